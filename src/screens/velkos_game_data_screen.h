#pragma once

#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

// The main menu's way to the records and previous games. It opens on the classic mode's.
class VelkosGameDataScreen final : public Common::SystemsWithUIBase {
 public:
  static inline Engine::Ref<VelkosGameDataScreen> Instance;

  void Show_All_UIViews();
  void Hide_All_UIViews();
  void Go_Back() override;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::Velkos
