#pragma once

#include "framework/language_menu.h"

namespace Brevmoor::Velkos {

// The language screen, which the settings lead to.
class VelkosLanguageMenu final : public Common::LanguageMenu {
 public:
  static inline Engine::Ref<VelkosLanguageMenu> Instance;

  void Show();
  void Do_BackButton_PressIfOK() override;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::Velkos
