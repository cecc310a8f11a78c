#pragma once

#include <optional>

#include "engine/core/global.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace Brevmoor::Common {

// Shows a small panel when the pointer has rested on its element. There is one panel at most.
class SharedTooltip final : public Engine::Control {
 public:
  enum class TooltipType { Side = 0, Bottom = 1 };  // Beside the pointer, or below the element.

  static inline Engine::Ref<Engine::Object> tooltip;

  TooltipType tooltipType = TooltipType::Side;
  Engine::Template tooltipPrefab;  // It has the children "Icon", "Header" and "Info".
  Engine::Sprite icon;
  Engine::Color color = Engine::kWhite;  // The icon's.
  std::optional<Engine::Text> header;
  Engine::Font headerFont = Engine::Font::Title;
  Engine::Color headerColor = Engine::kWhite;
  Engine::Text info;
  float spacingWidth = 0, spacingHeight = 0;  // Canvas units.
  float showDelay = 0;                        // Seconds.

  void DisplayTooltip();
  static void HideTooltip();

  void OnPointerEnter() override { Start(WaitForRest()); }
  void OnPointerExit() override;

 private:
  void OnDisable() override { OnPointerExit(); }
  Engine::Routine WaitForRest();
  void Fill(Engine::Object& panel) const;
  void SizeAndPlace(Engine::RectTransform& panel) const;

  static inline Engine::Global<float> showDelayCounter;  // Seconds.
};

}  // namespace Brevmoor::Common
