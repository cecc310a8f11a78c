/*
 * Shows popups with one, two or three buttons along one path. A Show method wraps its arguments in
 * a function for ShowWhenAllowed; when that runs, it copies them into members, has the template
 * for the orientation fetched, and fills in the texts and then each button through SetUpButton.
 * The kinds with more buttons inherit the members of those with fewer, so a value left by one
 * popup stays until another overwrites it.
 */
#include "framework/systems_with_button_popups.h"

#include <tuple>

#include "engine/core/log.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace Brevmoor::Common {

using namespace Engine;

void SystemsWithButtonPopups::SetUpButton(int index, Color color, const ButtonMethod& method,
                                          bool addHidePopup) {
  // The fetched template must have a button at `index`.
  Button& button = *popup->Buttons.at(index);
  if (color != kClear) button.Owner().Get<Image>()->Fill = color;
  // A popup can outlive the scene of the system that showed it; then it can still be closed.
  if (method) button.Clicked.Add(*this, method);
  if (addHidePopup) button.Clicked.Add(HideThisPopup());
}

void SystemsWith1ButtonPopups::Show1ButtonPopup(Text m, Text b0lt, Color b0c, ButtonMethod b0bm,
                                                bool /*ig*/) {
  ShowWhenAllowed(IGNORE_LOCKDOWN, [=, this] {
    msg = m;
    b0LabelText = b0lt;
    b0Color = b0c;
    b0ButtonMethod = b0bm;
    // Set each time, because the popups with more buttons share this member and may have left it
    // false.
    b0AddHidePopup = true;
    // The filling function is called before ShowPopupBasedOnOrientation returns, so it can read
    // the members just set instead of capturing copies.
    ShowPopupBasedOnOrientation("P_1Button", "L_1Button", [this](bool isLandscape) {
      popup->SetLabelTexts({msg});
      popup->SetButtonTexts({RemoveBracketBrIfLandscape(isLandscape, b0LabelText)});
      SetUpButton(0, b0Color, b0ButtonMethod, b0AddHidePopup);
    });
  });
}

void SystemsWith2ButtonPopups::Show2ButtonPopup(Text m, Text b0lt, Text b1lt, bool b0ahp, ButtonMethod b0bm,
                                                bool ig) {
  // Captures the arguments by value, since the function may run many frames after the caller has
  // returned. The members are set inside it, so a popup that still waits does not disturb the one
  // on show.
  ShowWhenAllowed(ig, [=, this] {
    msg = m;
    b0LabelText = b0lt;
    b1LabelText = b1lt;
    b0AddHidePopup = b0ahp;
    b0ButtonMethod = b0bm;
    ShowPopupBasedOnOrientation("P_2Button", "L_2Button", [this](bool isLandscape) {
      popup->SetLabelTexts({msg});
      popup->SetButtonTexts({RemoveBracketBrIfLandscape(isLandscape, b0LabelText),
                             RemoveBracketBrIfLandscape(isLandscape, b1LabelText)});
      // Passes clear rather than b0Color, which may still hold the colour of an earlier popup.
      SetUpButton(0, kClear, b0ButtonMethod, b0AddHidePopup);
      SetUpButton(1, kClear, {}, b1AddHidePopup);
    });
  });
}

void SystemsWith3ButtonPopups::Show3ButtonPopup(Text h, Text m, Text b0lt, Text b1lt, Text b2lt,
                                                ButtonMethod b0bm, ButtonMethod b1bm, ButtonMethod b2bm,
                                                bool ig) {
  // The three bools select the overload without colours, whose default arguments supply the
  // template names.
  Show3ButtonPopup(h, m, b0lt, b1lt, b2lt, ADD_HIDE, ADD_HIDE, ADD_HIDE, b0bm, b1bm, b2bm, ig);
}

void SystemsWith3ButtonPopups::Show3ButtonPopup(Text h, Text m, Text b0lt, Text b1lt, Text b2lt, bool b0ahp,
                                                bool b1ahp, bool b2ahp, ButtonMethod b0bm, ButtonMethod b1bm,
                                                ButtonMethod b2bm, bool ig, std::string pPopUpName,
                                                std::string lPopUpName) {
  // The colours select the overload that does the work; the other two just fill in arguments.
  Show3ButtonPopup(h, m, b0lt, b1lt, b2lt, kClear, kClear, kClear, b0ahp, b1ahp, b2ahp, b0bm, b1bm, b2bm, ig,
                   pPopUpName, lPopUpName);
}

void SystemsWith3ButtonPopups::Show3ButtonPopup(Text h, Text m, Text b0lt, Text b1lt, Text b2lt, Color b0c,
                                                Color b1c, Color b2c, bool b0ahp, bool b1ahp, bool b2ahp,
                                                ButtonMethod b0bm, ButtonMethod b1bm, ButtonMethod b2bm,
                                                bool ig, std::string pPopUpName, std::string lPopUpName) {
  ShowWhenAllowed(ig, [=, this] {
    // This only logs. The popup still appears, and closing it is then up to a button's method or a
    // call of HidePopup.
    if (!b0ahp && !b1ahp && !b2ahp)
      Log::Error("3 Button Popup error: At least one button must hide the popup.");
    // Each tie assigns through references, so one statement copies a whole group of captured
    // values into its members.
    std::tie(hText, msg) = std::tie(h, m);
    std::tie(b0LabelText, b0Color, b0AddHidePopup, b0ButtonMethod) = std::tie(b0lt, b0c, b0ahp, b0bm);
    std::tie(b1LabelText, b1Color, b1AddHidePopup, b1ButtonMethod) = std::tie(b1lt, b1c, b1ahp, b1bm);
    std::tie(b2LabelText, b2Color, b2AddHidePopup, b2ButtonMethod) = std::tie(b2lt, b2c, b2ahp, b2bm);
    // Both names must belong to templates with two labels and three buttons, as SetUp3ButtonPopup
    // fills them all whichever pair is passed.
    ShowPopupBasedOnOrientation(pPopUpName, lPopUpName,
                                [this](bool isLandscape) { SetUp3ButtonPopup(isLandscape); });
  });
}

void SystemsWith3ButtonPopups::SetUp3ButtonPopup(bool isLandscape) {
  // The header comes first, then the message; the popups with fewer buttons pass the message
  // alone.
  popup->SetLabelTexts({hText, msg});
  popup->SetButtonTexts({RemoveBracketBrIfLandscape(isLandscape, b0LabelText),
                         RemoveBracketBrIfLandscape(isLandscape, b1LabelText),
                         RemoveBracketBrIfLandscape(isLandscape, b2LabelText)});
  SetUpButton(0, b0Color, b0ButtonMethod, b0AddHidePopup);
  SetUpButton(1, b1Color, b1ButtonMethod, b1AddHidePopup);
  SetUpButton(2, b2Color, b2ButtonMethod, b2AddHidePopup);
}

}  // namespace Brevmoor::Common
