/*
 * Holds the player behind a blocker and a popup until the terms of use are accepted, unless a
 * stored key shows that they already were. Either way control ends in Proceed, which invokes
 * doNext after 0.3 seconds. CheckTOS starts the whole run, from the timer of OnCreate or from
 * outside.
 */
#include "shell/tos_notice_system.h"

#include "engine/services/system.h"
#include "engine/ui/control.h"
#include "framework/settings_utils.h"
#include "shell/app_ui.h"

namespace Brevmoor::Common {

using namespace Engine;

void TOSNoticeSystem::OnCreate() {
  if (showAtAwake) After(1.75f, &TOSNoticeSystem::CheckTOS);
}

void TOSNoticeSystem::CheckTOS() {
  if (SettingsUtils::HasKey(TOS_WAS_ACCEPTED_PREF)) return Proceed();

  AppUI::HideLoading();
  AppUI::ShowBlocker();
  After(0.75f, &TOSNoticeSystem::ShowTOSPopup);
}

void TOSNoticeSystem::ShowTOSPopup() {
  const auto opens = [](Variable<std::string> address) {
    return [address] { System::Get().Open(address.Value()); };
  };
  const auto accepts = [this] { TOSAccepted(); };
  Show3ButtonPopup(headerString, tosMsgString, okayString, termsOfUseString, privacyPolicyString, ADD_HIDE,
                   DONT_ADD_HIDE, DONT_ADD_HIDE, accepts, opens(tosUrlSO), opens(privacyPolicyUrlSO),
                   IGNORE_LOCKDOWN);
  if (!popup) return;
  // A deployment may do without either page, and a button must lead somewhere.
  popup->Buttons[1]->Owner().SetActive(!tosUrlSO.Value().empty());
  popup->Buttons[2]->Owner().SetActive(!privacyPolicyUrlSO.Value().empty());
}

void TOSNoticeSystem::TOSAccepted() {
  // CheckTOS only looks whether the key exists, so the text stored under it carries no meaning.
  SettingsUtils::SetString(TOS_WAS_ACCEPTED_PREF, "X");
  Proceed();
}

void TOSNoticeSystem::Proceed() {
  After(0.3f, [this] { doNext.Invoke(); });
}

}  // namespace Brevmoor::Common
