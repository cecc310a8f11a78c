/*
 * Shows and hides the app-wide views and mutes or unmutes the bus for interface sounds. Every
 * sound change goes through SetUISound(), which keeps PlayUISound and the bus in agreement.
 */
#include "shell/app_ui.h"

#include "engine/services/audio.h"
#include "engine/services/system.h"
#include "engine/ui/view.h"
#include "framework/settings_utils.h"

namespace Brevmoor::Common {

using namespace Engine;

void AppUI::OnCreate() {
  Instance = this;
  // Sound is on by default. The value was just loaded, so it is applied without being written
  // back.
  SetUISound(SettingsUtils::LoadToggle(PLAY_UI_SOUND, true), DONT_SAVE);
}

void AppUI::SetUISound(bool on, bool save) {
  PlayUISound = on;
  if (save) SettingsUtils::SetToggle(PLAY_UI_SOUND, on);
  if (on) {
    Audio::Get().UnmuteBus(UI_BUS);
  } else {
    Audio::Get().MuteBus(UI_BUS);
  }
}

void AppUI::ShowBlocker() { View::Show(SHARED, BLOCKER); }
void AppUI::HideBlocker() { View::Hide(SHARED, BLOCKER); }

void AppUI::ShowLoading() {
  ShowBlocker();
  View::Show(SHARED, LOADING);
}

void AppUI::HideLoading() {
  HideBlocker();
  View::Hide(SHARED, LOADING);
}

void AppUI::ShowPleaseWait() {
  ShowBlocker();
  View::Show(SHARED, PLEASE_WAIT);
}

void AppUI::HidePleaseWait() {
  HideBlocker();
  View::Hide(SHARED, PLEASE_WAIT);
}

void AppUI::ShowContentSelector() { View::Show(SHARED, CONTENT_SELECTOR); }
void AppUI::HideContentSelector() { View::Hide(SHARED, CONTENT_SELECTOR); }

Routine AppUI::RevealSelector() {
  ShowContentSelector();
  // The selector gets a quarter of a second to appear behind the loading view before that view
  // goes.
  co_await Seconds{0.25f};
  HideLoading();
  HideBlocker();
}

void AppUI::Quit() { System::Get().Quit(); }

}  // namespace Brevmoor::Common
