#pragma once

#include "engine/core/component.h"
#include "engine/core/global.h"

namespace Brevmoor::Common {

// The views that belong to the whole app, and the sound of its controls.
class AppUI : public Engine::Component {
 public:
  static constexpr bool SAVE = true;
  static constexpr bool DONT_SAVE = false;
  static constexpr const char* PLAY_UI_SOUND = "PUISND";
  static constexpr const char* UI_BUS = "UI";

  static constexpr const char* SHARED = "Shared";
  static constexpr const char* BLOCKER = "Blocker";
  static constexpr const char* LOADING = "Loading";
  static constexpr const char* PLEASE_WAIT = "PleaseWait";
  static constexpr const char* CONTENT_SELECTOR = "ContentSelector";

  static inline Engine::Ref<AppUI> Instance;
  static inline Engine::Global<bool> PlayUISound;

  static void TurnOnUISound(bool save) { SetUISound(true, save); }
  static void TurnOffUISound(bool save) { SetUISound(false, save); }

  // The blocker catches all input. The loading and please-wait views bring it and take it with them.
  static void ShowBlocker();
  static void HideBlocker();
  static void ShowLoading();
  static void HideLoading();
  static void ShowPleaseWait();
  static void HidePleaseWait();
  static void ShowContentSelector();
  static void HideContentSelector();

  // The last step of the start-up.
  void ShowContentSelectorFirstTime() { Start(RevealSelector()); }
  void Quit();

 private:
  void OnCreate() override;
  static void SetUISound(bool on, bool save);
  static Engine::Routine RevealSelector();
};

}  // namespace Brevmoor::Common
