/*
 * Takes a popup from request to screen. A request waits in ShowWhenAllowed until the lockdown
 * permits it, then fetches a template into `popup`, enters a lockdown of its own and lets a
 * callback fill the popup in before Show. The message, more-games and mouse popups differ in the
 * templates they name and in that callback.
 */
#include "framework/systems_with_popups_base.h"

#include "engine/ui/control.h"
#include "framework/orientation_system.h"
#include "framework/string_utils.h"
#include "shell/external_links_system.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

// Takes its arguments by value, since a coroutine can outlive what its caller's references point
// to. Nothing is awaited between the last check and show(), so no frame passes in which another
// lockdown could begin.
Routine WaitAndShow(bool ignoreLockdown, Action show) {
  while (!ignoreLockdown && OrientationSystem::Instance->IsInLockdown()) co_await NextFrame{};
  show();
}

}  // namespace

void SystemsWithPopupsBase::HidePopup() {
  if (popup) popup->Hide();
}

ButtonMethod SystemsWithPopupsBase::HideThisPopup() const {
  // Captures the reference and not `this`, so the function does not depend on the system still
  // being there.
  return [own = popup] {
    if (own) own->Hide();
  };
}

void SystemsWithPopupsBase::ShowWhenAllowed(bool ig, Action show) { Start(WaitAndShow(ig, std::move(show))); }

void SystemsWithPopupsBase::ShowPopupBasedOnOrientation(const std::string& p, const std::string& l,
                                                        const ButtonMethodWithBool& b) {
  const bool isLandscape = !OrientationSystem::Instance->IsPortrait();
  popup = Popups::Get().Fetch(isLandscape ? l : p);
  FinishShowingPopup(isLandscape, b);
}

void SystemsWithPopupsBase::ShowPopupNotBasedOnOrientation(const std::string& s,
                                                           const ButtonMethodWithBool& b) {
  popup = Popups::Get().Fetch(s);
  // The callback is told portrait however the screen is held.
  FinishShowingPopup(IS_PORTRAIT, b);
}

void SystemsWithPopupsBase::FinishShowingPopup(bool isLandscape, const ButtonMethodWithBool& b) {
  // Leaves before the lockdown is entered; otherwise a missing template would lock the screen with
  // no popup to close.
  if (!popup) return;
  OrientationSystem::Instance->EnterLockdown();
  b(isLandscape);
  popup->Show();
}

Text SystemsWithPopupsBase::RemoveBracketBrIfLandscape(bool isLandscape, Text s) {
  // Hands over a function instead of a finished string, so `s` is resolved when that function
  // runs; "Play<br>again" then gives "Play again".
  return isLandscape ? Text::Composed([s] { return StringUtils::StripNewLine(s.Resolved()); }) : s;
}

void SystemsWithMsgOnlyPopups::ShowMsgOnlyPopup(Text m, std::string gem, float d, bool ig) {
  ShowWhenAllowed(ig, [=, this] {
    msg = m;
    gameEventMsg = gem;
    duration = d;
    ShowPopupBasedOnOrientation("P_MsgOnly", "L_MsgOnly", [this](bool) {
      popup->SetLabelTexts({msg});
      if (!gameEventMsg.empty()) popup->GameEventsOnHidden.push_back(gameEventMsg);
      popup->HideAfter = duration;
    });
  });
}

void SystemsWithMoreGamesPopup::ShowMoreGamesPopup(bool ig) {
  ShowWhenAllowed(ig, [this] {
    ShowPopupBasedOnOrientation("P_MoreGames", "L_MoreGames", [this](bool) {
      // The download button gets no hide listener; the second button is the one that closes the
      // popup.
      popup->Buttons.at(0)->Clicked.Add(*this, &SystemsWithMoreGamesPopup::Do_DownloadButton_Press);
      popup->Buttons.at(1)->Clicked.Add(HideThisPopup());
    });
  });
}

void SystemsWithMoreGamesPopup::Do_DownloadButton_Press() {
  ExternalLinksSystem::Instance->OpenMoreGamesLink();
}

void SystemsWithGetMousePopup::ShowGetMousePopup(int pn) {
  ShowWhenAllowed(IGNORE_LOCKDOWN, [this, pn] {
    playerNum = pn;
    ShowPopupNotBasedOnOrientation("L_GetMouse", [this](bool) {
      // Any number but 1 asks for the second player's mouse.
      popup->SetLabelTexts({playerNum == 1 ? getP1MouseString : getP2MouseString});
      popup->Buttons.at(0)->Clicked.Add(HideThisPopup());
    });
  });
}

}  // namespace Brevmoor::Common
