/*
 * Checks the questions that stand between a start and the selector, and the storage permission
 * prompts that come later. Gates begins with all questions answered but one, so a test meets just
 * the popup it is about, and then reads the stored settings and the popups on show.
 * StoragePermission begins at the selector and plays out permission states through the fake
 * system.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/text_field.h"
#include "shell/player_age_system.h"
#include "shell/runtime_permission_system.h"
#include "shell_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

class Gates : public ShellStage {
 protected:
  // The key has to go after AnswerAllGates, which writes it, and before StartShell, which runs the
  // gates. The wait gives the popup time to open.
  void StartAsking(const std::string& unansweredKey) {
    AnswerAllGates();
    SettingsUtils::DeleteKey(unansweredKey);
    StartShell();
    Wait(1.5f);
  }
  // Types into whatever control is selected, so the age popup must be open with its field in
  // focus. The cast to a reference throws if another kind of control is selected.
  void Answer(const std::string& age) {
    dynamic_cast<TextField&>(*EventSystem::Get().Selected()).SetText(age);
    Press("OK");
    Wait(1.5f);
  }
};

TEST_F(Gates, TheTermsAreAcceptedByOkAloneAndTheirPagesLeaveThePopupOpen) {
  deployment.Links = {.Terms = "terms", .Privacy = "privacy"};
  Restart();
  StartAsking("XTPGQSJKQ");

  Press("Terms of Use");
  Press("Privacy Policy");
  Wait(3);
  EXPECT_THAT(system.Opened, ElementsAre("terms", "privacy"));
  EXPECT_FALSE(SettingsUtils::HasKey("XTPGQSJKQ"));
  // AnswerAllGates has stored an age of 30, but it is not taken up while the terms are still open.
  EXPECT_TRUE(PlayerAgeSystem::ageNotAcquiredYet());

  Press("OK");
  Wait(2);
  EXPECT_EQ(SettingsUtils::GetString("XTPGQSJKQ", ""), "X");
  EXPECT_TRUE(CanPress("Tarnwick"));
}

TEST_F(Gates, APageWithNoAddressHasNoButton) {
  deployment.Links = {.Terms = "terms"};
  Restart();
  StartAsking("XTPGQSJKQ");
  EXPECT_TRUE(CanPress("Terms of Use"));
  EXPECT_FALSE(CanPress("Privacy Policy"));
}

TEST_F(Gates, AnAgeIsStoredAndPassesTheGateOnce) {
  // 13 is the first age that counts as adult, and a negative number is stored as 0. The events are
  // compared as one string, which fixes their order, \"adult\" before \"next\", and would show a
  // second firing.
  const struct {
    std::string typed;
    int stored;
    std::string events;
  } cases[] = {{"12", 12, "next "}, {"13", 13, "adult next "}, {"-5", 0, "next "}};

  for (const auto& [typed, stored, events] : cases) {
    SCOPED_TRACE(typed);
    std::string fired;
    StartAsking("BXDYIKRBFW");
    PlayerAgeSystem::Instance->doIfNotChild.Add([&] { fired += "adult "; });
    PlayerAgeSystem::Instance->doNext.Add([&] { fired += "next "; });
    // An age that is not known yet counts as a child's.
    EXPECT_TRUE(PlayerAgeSystem::isChild());

    Answer(typed);
    Wait(2);
    EXPECT_EQ(SettingsUtils::GetInt("BXDYIKRBFW"), stored);
    EXPECT_EQ(fired, events);
    Restart();
  }
}

TEST_F(Gates, WhatIsNoWholeNumberLeavesTheAgeQuestionOpen) {
  StartAsking("BXDYIKRBFW");
  // The last text is one more than a 32-bit int can hold, and \"12.5\" must not be cut to 12.
  // SetAge is called directly, so the field has no part in what is refused.
  for (const char* text : {"", "-", "ten", "12.5", "2147483648"}) {
    PlayerAgeSystem::Instance->SetAge(text);
    Wait(1.5f);
    EXPECT_EQ(SettingsUtils::GetInt("BXDYIKRBFW"), -1) << text;
    EXPECT_TRUE(ShowsPopup("P_AgeAsk")) << text;
  }
  Answer("40");
  EXPECT_TRUE(PlayerAgeSystem::isNotChild());
}

TEST_F(Gates, AnotherNewestContentIsAnnouncedAndRememberedBeforeThePress) {
  AnswerAllGates();
  // A remembered name other than the newest content's makes the notice appear. The new name is
  // stored while the notice is still open, so a run that ends before OK does not announce it
  // again.
  SettingsUtils::SetString("PNSAN", "Food");
  StartShell();
  Wait(3);
  EXPECT_TRUE(Says("try: Animals!"));
  EXPECT_EQ(SettingsUtils::GetString("PNSAN", ""), "Animals");
  EXPECT_FALSE(View::IsShown("Shared", "ContentSelector"));

  Press("OK");
  Wait(1.6f);
  EXPECT_TRUE(CanPress("Animals"));
}

class StoragePermission : public ShellStage {
 protected:
  using Pair = std::pair<Permission, Permission>;

  // The first state is for reading and the second for writing. The same map type serves for the
  // current permissions and for the answers to a request.
  static auto Named(Pair states) {
    return decltype(system.Permissions){{"android.permission.READ_EXTERNAL_STORAGE", states.first},
                                        {"android.permission.WRITE_EXTERNAL_STORAGE", states.second}};
  }
  // The answer is taken before the wait, which is there so that the caller can look for a popup.
  bool Check(Pair states) {
    system.Permissions = Named(states);
    const bool answer = RuntimePermissionSystem::Instance->HasPermissions();
    Wait(0.5f);
    return answer;
  }
};

TEST_F(StoragePermission, OnlyBothTogetherCount) {
  using enum Permission;
  ReachSelector();
  EXPECT_TRUE(Check({Granted, Granted}));
  EXPECT_FALSE(ShowsPopup("P_1Button"));
  EXPECT_FALSE(Check({Granted, ShouldAsk}));
  EXPECT_TRUE(Says("Storage access is turned off"));
}

TEST_F(StoragePermission, ARequestEndsAtTheFirstAnswerThatIsNoGrant) {
  using enum Permission;
  // The last row shows where the request stops: ShouldAsk comes first and ends it without an
  // explanation. Had the Denied behind it been reached, the explanation would show, as it does in
  // the row above.
  const struct {
    Pair answers;
    bool acquired, explained;
  } cases[] = {{{Granted, Granted}, true, false},
               {{Denied, Granted}, false, true},
               {{Granted, Denied}, false, true},
               {{ShouldAsk, Denied}, false, false}};

  for (const auto& [answers, acquired, explained] : cases) {
    bool ran = false;
    ReachSelector();
    RuntimePermissionSystem::PostPermissionAcquisitionAction->Add([&] { ran = true; });
    system.PermissionAnswers = Named(answers);
    EXPECT_FALSE(Check({ShouldAsk, ShouldAsk}));

    Press("OK");
    Wait(1.5f);
    EXPECT_EQ(ran, acquired);
    EXPECT_EQ(Says("Storage access is turned off"), explained);
    EXPECT_FALSE(ShowsPopup("P_2Button"));
    Restart();
  }
}

}  // namespace
}  // namespace Brevmoor::Common
