/*
 * Shows popups of each kind and checks when they appear, what their buttons do and how they go
 * away. The fixture creates an orientation system, still in its lockdown, and a host that puts up
 * the popups, then defines the templates. Shown lists the visible views by template name, where P_
 * marks portrait and L_ landscape. Most tests pass the flag that ignores the lockdown or use the
 * one-button kind, since other popups would wait for the lockdown to end.
 */
#include <gmock/gmock.h>

#include "engine/ui/control.h"
#include "engine/ui/game_events.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework_stage.h"
#include "scenes/kit/popup_templates.h"
#include "shell/external_links_system.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PopupBases : public Testing::FrameworkStage {
 protected:
  PopupBases() { DefinePopupTemplates(); }

  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const View* view : View::AllShown()) names.push_back(view->Name);
    return names;
  }
  void PressAndRest(std::string_view name) {
    // The rests let a popup finish appearing before the press and finish hiding after it, so the
    // caller can check the result at once.
    Wait(0.5f);
    Press(name);
    Wait(0.5f);
  }

  // Members are built in the order of their declaration and before the constructor body, so the
  // orientation system exists when the host is made.
  OrientationSystem& orientation = StartOrientationSystem();
  PopUpsSystem& host = Make<PopUpsSystem>();
};

TEST_F(PopupBases, TheLockdownHoldsBackPopupsButNeverTheOneButtonKind) {
  host.Show2ButtonPopup("waits", "Yes", "No");
  host.Show1ButtonPopup("notice", "OK", host.DONT_IGNORE_LOCKDOWN);
  host.Show3ButtonPopup("urgent", "", "A", "B", "C", {}, {}, {}, host.IGNORE_LOCKDOWN);
  auto& leaving = Make<PopUpsSystem>();
  leaving.ShowMsgOnlyPopup("dropped with its system", "", 1.f);
  Wait(1);
  // The one-button popup appears although it was told to respect the lockdown. The two-button
  // popup and the message are still waiting.
  EXPECT_THAT(Shown(), ElementsAre("P_1Button", "P_3Button"));

  // Switching off the system discards its waiting message, so only the two-button popup joins when
  // the lockdown ends.
  leaving.Owner().SetActive(false);
  orientation.DoExitLockdown();
  Frame();
  EXPECT_THAT(Shown(), ElementsAre("P_1Button", "P_3Button", "P_2Button"));
}

TEST_F(PopupBases, BackIsDeadDuringTheLockdownAndAliveEverAfter) {
  struct Page : SystemsWithUIBase {
    void Go_Back() override { ++backs; }
    int backs = 0;
  };
  auto& page = Make<Page>();
  page.Do_BackButton_PressIfOK();
  EXPECT_EQ(page.backs, 0);
  orientation.DoExitLockdown();
  // A second lockdown does not block Back again: once the first has ended, the press gets through
  // and the count goes from 0 to 1.
  orientation.EnterLockdown();
  page.Do_BackButton_PressIfOK();
  EXPECT_EQ(page.backs, 1);
}

TEST_F(PopupBases, EachOfTwoStackedPopupsIsClosedByItsOwnButton) {
  host.Show1ButtonPopup("lower", "First");
  host.Show1ButtonPopup("upper", "Second");
  PressAndRest("Second");
  EXPECT_EQ(Shown().size(), 1u);
  PressAndRest("First");
  EXPECT_THAT(Shown(), IsEmpty());

  host.Show1ButtonPopup("lower", "First");
  host.Show1ButtonPopup("upper", "Second");
  // HidePopup closes the popup shown last, which leaves the lower one free to take the press.
  host.HidePopup();
  Wait(0.5f);
  EXPECT_TRUE(CanPress("First"));
}

TEST_F(PopupBases, APopupThatOutlivesItsSystemStillClosesAndCallsNothing) {
  bool called = false;
  host.Show2ButtonPopup(
      "", "Yes", "No", host.ADD_HIDE, [&] { called = true; }, host.IGNORE_LOCKDOWN);
  // The popup outlives the host. Its button must still hide it, but may no longer run the method
  // that belonged to the destroyed system.
  host.Owner().Destroy();
  PressAndRest("Yes");
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_FALSE(called);
}

TEST_F(PopupBases, AButtonRunsItsMethodAndHidesOnlyIfAsked) {
  int calls = 0;
  host.Show2ButtonPopup(
      "", "Again", "Close", host.DONT_ADD_HIDE, [&] { ++calls; }, host.IGNORE_LOCKDOWN);
  PressAndRest("Again");
  // The second press proves that the popup stayed open after the first, as the button was told not
  // to hide it.
  PressAndRest("Again");
  PressAndRest("Close");
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(PopupBases, LandscapeJoinsTheLinesOfButtonsButNotOfTheMessage) {
  host.Show1ButtonPopup("a<br>b", "c<br>d");
  EXPECT_EQ(host.popup->Buttons[0]->Caption->GetText(), "c<br>d");
  // Each call shows a new popup under the present orientation, because texts are prepared when a
  // popup is shown and an open one is not converted.
  const auto expectLandscape = [&] {
    host.Show1ButtonPopup("a<br>b", "c<br>d");
    EXPECT_EQ(host.popup->Name, "L_1Button");
    EXPECT_EQ(host.popup->Labels[0]->GetText(), "a<br>b");
    EXPECT_EQ(host.popup->Buttons[0]->Caption->GetText(), "c d");
  };
  orientation.SetMode(SwitchMode::LandscapeOnly);
  expectLandscape();
  // So too before any orientation is known: only a known portrait keeps the lines apart.
  orientation.currentUiOrientation = UiOrientation::Unknown;
  expectLandscape();
}

TEST_F(PopupBases, ThreeButtonsTakeTheirColoursAndAPopupWithNoWayOutIsReported) {
  const Color red{1, 0, 0, 1};
  host.Show3ButtonPopup("h", "m", "A", "B", "C", kClear, red, kClear, false, false, false, {}, {}, {}, true);
  const auto colorOf = [&](int i) { return host.popup->Buttons[i]->Owner().Get<Image>()->Fill.Resolved(); };
  // A clear colour means that the button keeps its own, so the first button must not turn
  // transparent while the second becomes red.
  EXPECT_NE(colorOf(0), kClear);
  EXPECT_EQ(colorOf(1), red);
  EXPECT_THAT(logged, ElementsAre("3 Button Popup error: At least one button must hide the popup."));

  host.Show3ButtonPopup("h", "m", "A", "B", "C", true, true, true, {}, {}, {}, true, "Unknown", "Unknown");
  // Two popups were asked for, but just one is on the screen. Event names that nobody listens to
  // do no harm.
  EXPECT_THAT(Shown(), ElementsAre("P_3Button"));
}

TEST_F(PopupBases, AMessageHidesItselfAndThenSendsItsEvent) {
  int sent = 0;
  GameEvents::Named("Read").Add([&] { ++sent; });
  host.ShowMsgOnlyPopup("Saved", "Read", 2.f, host.IGNORE_LOCKDOWN);
  // The message lasts 2 seconds. At 1.9 it is still up and its event unsent; a second later it is
  // gone and the event has been sent exactly once.
  Wait(1.9f);
  EXPECT_THAT(Shown(), ElementsAre("P_MsgOnly"));
  EXPECT_EQ(sent, 0);
  Wait(1);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(sent, 1);
}

TEST_F(PopupBases, MoreGamesOpensTheLinkAndStaysUntilItIsClosed) {
  struct Offer : SystemsWithMoreGamesPopup {};
  Make<ExternalLinksSystem>().googleMoreGamesLink = "https://example.org/games";
  auto& offer = Make<Offer>();
  offer.ShowMoreGamesPopup(offer.IGNORE_LOCKDOWN);
  PressAndRest(offer.popup->Buttons[0]->EnglishName());
  EXPECT_THAT(system.Opened, ElementsAre("https://example.org/games"));
  // This press can succeed only if opening the link left the popup open.
  PressAndRest(offer.popup->Buttons[1]->EnglishName());
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(PopupBases, TheMouseRequestNamesItsPlayerAndIsAlwaysWide) {
  auto& mice = Make<MultiMouseSystem>();
  mice.getP1MouseString = {"one"};
  mice.getP2MouseString = {"two"};
  // The call goes through the static instance, which is the system made above, so the text for
  // player 2 turns up in its popup.
  SystemsWithGetMousePopup::Instance->ShowGetMousePopup(2);
  EXPECT_THAT(Shown(), ElementsAre("L_GetMouse"));
  EXPECT_EQ(mice.popup->Labels[0]->GetText(), "two");
  PressAndRest(mice.popup->Buttons[0]->EnglishName());
  EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace Brevmoor::Common
