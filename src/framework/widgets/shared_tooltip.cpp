/*
 * Shows a panel filled from a template once the pointer has rested on an element, and keeps it
 * inside the screen's safe area. Entering the element starts a waiting routine that ends in
 * DisplayTooltip; leaving it, or disabling the component, stops the routine and removes the panel.
 * The panel and the delay counter are static, so showing one tooltip takes down another element's.
 * The panel is filled before it is measured, as its size follows from its content.
 */
#include "framework/widgets/shared_tooltip.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/services/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

constexpr float kEdgeMargin = 8;  // Canvas units.

// Icon buttons stand in the corners, where part of the panel would be cut off. One that has no room under
// `anchor` goes over it, rather than cover it.
void KeepOnScreen(RectTransform& panel, Vec2 anchor) {
  const Vec2 position = panel.ScreenPosition();
  const Rect rect = panel.ScreenRect();
  const Rect safe = Screen::SafeArea();
  const float margin = kEdgeMargin * Canvas::Scale();
  Vec2 corner = rect.Min();
  // Mirrors the panel about the anchor. With the anchor at 100 and a panel from -20 to 60, the new
  // corner is 140: the gap of 40 is kept, now above.
  if (corner.y < safe.Y) corner.y = 2 * anchor.y - rect.Max().y;
  // The lower bound is applied last, so a panel too large for the area keeps its lower left corner
  // in view.
  corner = glm::max(safe.Min() + margin, glm::min(corner, safe.Max() - margin - rect.Size()));
  panel.SetScreenPosition(position + corner - rect.Min());
}

}  // namespace

void SharedTooltip::OnPointerExit() {
  StopAllRoutines();
  HideTooltip();
}

Routine SharedTooltip::WaitForRest() {
  showDelayCounter = 0;
  Vec2 restingPlace = EventSystem::Get().PointerPosition();
  while (true) {
    co_await EndOfFrame{};
    // Tested after a frame has ended, so even a delay of 0 waits one frame.
    if (*showDelayCounter >= showDelay) break;
    const Vec2 pointer = EventSystem::Get().PointerPosition();
    // Any movement starts the count again.
    showDelayCounter = pointer == restingPlace ? *showDelayCounter + Time::Delta() : 0;
    restingPlace = pointer;
  }
  DisplayTooltip();
}

void SharedTooltip::HideTooltip() {
  if (tooltip) tooltip->Destroy();
}

void SharedTooltip::DisplayTooltip() {
  HideTooltip();
  const Canvas* canvas = Owner().GetInParents<Canvas>();
  if (!tooltipPrefab || !canvas) return;
  tooltip = canvas->Owner().Instantiate(tooltipPrefab, "Tooltip");
  Fill(*tooltip);
  SizeAndPlace(RectTransform::Of(*tooltip));
}

void SharedTooltip::Fill(Object& panel) const {
  // A panel that caught the pointer would take it from the element, and so hide itself.
  RectTransform::Of(panel).TakesInput = false;

  Image& picture = *panel.Find("Icon")->Get<Image>();
  picture.Owner().SetActive(!icon.IsEmpty());
  picture.Picture = icon;
  picture.Fill = color;

  if (header) {
    Label& label = *panel.Find("Header")->Get<Label>();
    label.Owner().SetActive(true);
    label.SetText(*header);
    label.Style.Typeface = headerFont;
    label.Style.Size *= 2;
    label.Ink = headerColor;
  }

  Label& details = *panel.Find("Info")->Get<Label>();
  details.SetText(info);
  details.Owner().SetActive(!details.GetText().empty());
}

void SharedTooltip::SizeAndPlace(RectTransform& panel) const {
  // The texts have just changed, and the bounds read below must be the new ones.
  Canvas::LayOut();
  const auto& children = panel.Owner().Children();
  Vec2 content{0};
  for (const auto& child : children) {
    const Rect& bounds = RectTransform::Of(*child).Bounds();
    content = {std::max(content.x, bounds.Width), content.y + bounds.Height};
  }
  panel.Angle = 0;
  panel.Scale = {1, 1};
  panel.SetSize(content + Vec2(2 * spacingWidth, spacingHeight * float(children.size() + 1)));

  const bool below = tooltipType == TooltipType::Bottom;
  const Vec2 anchor = below ? Area().ScreenRect().Center() : EventSystem::Get().PointerPosition();
  // Points to the middle of the screen, where there is more room.
  const Vec2 inward{anchor.x < Screen::Width() / 2 ? 1 : -1, anchor.y < Screen::Height() / 2 ? 1 : -1};
  const Vec2 shift = below ? Vec2(0, -content.y) : inward * content / 4.f;
  panel.SetScreenPosition(anchor + shift * Canvas::Scale());
  KeepOnScreen(panel, anchor);
}

}  // namespace Brevmoor::Common
