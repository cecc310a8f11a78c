/*
 * Declares the credits screen, which other code reaches through Instance once OnCreate has set it.
 */
#pragma once

#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

class VelkosCreditsScreen final : public Common::SystemsWithUIBase {
 public:
  static inline Engine::Ref<VelkosCreditsScreen> Instance;

  void Show_All_UIViews();
  void Hide_All_UIViews();
  void Go_Back() override;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::Velkos
