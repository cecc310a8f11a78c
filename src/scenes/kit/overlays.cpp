/*
 * Sets up the toasts and the console of a scene, and the tooltips of single controls. The toast
 * and tooltip components receive plain functions as their prefabs, each of which turns a bare
 * object into a finished panel. Toasts are laid out in larger units and shrunk by their host, so
 * sizes taken from the kit are divided by that scale first.
 */
#include "scenes/kit/overlays.h"

#include <array>

#include "engine/ui/canvas.h"
#include "engine/ui/stack.h"
#include "framework/shared_console.h"
#include "framework/shared_pop_ups.h"
#include "framework/widgets/shared_tooltip.h"
#include "scenes/kit/node.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

// A canvas with a higher order than this would cover the toasts.
constexpr int kOverlayOrder = 1100;

// Toasts have units of their own. At this scale the widest just fits a portrait screen.
constexpr float kToastScale = (Canvas::kPortraitSize.x - 16) / SharedPopUps::LEADERBOARDS_POP_UP_WIDTH;
constexpr float kToastHeight = 180;

// Every icon on every colour makes the 54 styles.
constexpr std::array kToastIcons{"emoji_events", "star",     "military_tech", "whatshot",    "flash_on",
                                 "verified",     "favorite", "extension",     "auto_awesome"};
constexpr std::array kToastColors{Color::Hex(0x5b3fd1), Color::Hex(0x1660c4), Color::Hex(0x0b7269),
                                  Color::Hex(0xa64a0c), Color::Hex(0xb02a5b), Color::Hex(0x8a2fb5)};

void BuildToast(Object& object) {
  const Node toast(object);
  toast.Area().AnchorMin = toast.Area().AnchorMax = Style::kMiddle;
  toast.Area().SetHeight(kToastHeight);

  auto& popUp = object.Add<SharedPopUp>();
  popUp.BgImage = object.Add<Image>(Style::kCardFill, Style::kRadius / kToastScale);
  popUp.Icon = toast.Icon("star", 80, Color::Hex(0xffe08a)).At(Style::kLeft, {26, 0});

  // Dividing by the scale cancels the host's shrinking, so the text appears at 19 on screen. The
  // icon's 80 and the margins are not divided and do shrink.
  const Node text = toast.Label({}, Style::kStrong).FontSize(19 / kToastScale).Anchors({1, 0}, {1, 1});
  // Both anchors lie on the right edge and both offsets are -22, which leaves a strip of no width
  // 22 inside that edge. With the pivot on the right, any width it gets grows to the left.
  text.Inset(-22, 0, 22, 0).Area().Pivot = Style::kRight;
  popUp.Text = text;
  popUp.Text->MinSize = Label::kSmallestSize / kToastScale;
}

void BuildToastHost(Node canvas) {
  const Node host = canvas.Group("Toasts").Anchors(Style::kBottom, Style::kBottom);
  host.Area().Shift = {0, 12};
  host.Area().Scale = Vec2(kToastScale);
  host.Area().TakesInput = false;

  auto& toasts = host.Object().Add<SharedPopUps>();
  toasts.PopUpPrefab = BuildToast;
  for (std::size_t i = 0; i < toasts.PopUpsInfo.size(); ++i) {
    // Neighbours differ in both icon and colour, since achievements come in runs.
    const std::size_t icon = i % kToastIcons.size();
    // The colour moves on by one each time the icons start over: slot 8 has icon 8 and colour 2,
    // slot 9 has icon 0 and colour 1. Each icon thus meets all six colours within 54 slots, and
    // slot 54 repeats slot 0.
    const std::size_t color = (icon + i / kToastIcons.size()) % kToastColors.size();
    toasts.PopUpsInfo[i] = {Sprite::Icon(kToastIcons[icon]), kWhite, kToastColors[color]};
  }
}

void BuildTooltip(Object& object) {
  const Node panel(object);
  RectTransform& area = panel.Area();
  area.AnchorMin = area.AnchorMax = Style::kMiddle;
  // A pivot above 1 lies over the panel, by 0.45 of its height here: a panel 100 high has its top
  // 45 below the anchor point.
  area.Pivot = {0.5f, 1.45f};  // So that it hangs clear of an icon button.
  area.SetSize({320, 320});    // The room that its children may take.
  object.Add<Image>(Color::Hex(0x07061a, 0.92f), 10.f);
  object.Add<Stack>(Axis::Vertical).Along = Align::Center;

  panel.Icon({}).Named("Icon");
  for (const char* name : {"Header", "Info"}) {
    panel.Label({}, Style::kDetail).Ink(Style::kInk).Named(name).Area().FitsWidth = true;
  }
  object.Find("Header")->SetActive(false);  // An empty line would take room.
}

}  // namespace

void BuildOverlays(Object& scene) {
  BuildToastHost(Node::Canvas(scene, "Overlays", kOverlayOrder));
  scene.AddChild("Console").Add<SharedConsole>();
}

// Only the builder and the settings are stored; the panel itself is not built here.
void AddTooltip(Object& control, Text name) {
  auto& tooltip = control.Add<SharedTooltip>();
  tooltip.tooltipType = SharedTooltip::TooltipType::Bottom;
  tooltip.tooltipPrefab = BuildTooltip;
  tooltip.info = std::move(name);
  tooltip.spacingWidth = 12;
  tooltip.spacingHeight = 3.5f;
  tooltip.showDelay = 0.6f;
}

}  // namespace Brevmoor::Common
