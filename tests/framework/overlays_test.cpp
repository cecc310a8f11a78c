/*
 * Checks two kinds of overlay: toasts that take turns on the screen, and tooltips that appear
 * beside a button. Toasts are added through the shared instance and watched through the opacity of
 * their text and background. Tooltips are driven by resting the mouse or by a direct call, and the
 * panel on show is reached through a static reference. References to destroyed objects turn false,
 * which is how the tests see that a toast or panel is gone.
 */
#include "scenes/kit/overlays.h"

#include "framework/shared_pop_ups.h"
#include "framework/widgets/shared_tooltip.h"
#include "framework_stage.h"
#include "scenes/kit/node.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;

class Toasts : public Testing::FrameworkStage {
 protected:
  Toasts() { Load(BuildOverlays); }

  SharedPopUp& Add(int style, SharedPopUp::Type type, const char* text) {
    SharedPopUps::Instance->AddPopUp(style, type, text);
    // Takes the last child of the shared object, so it relies on AddPopUp appending the new toast
    // at the end.
    return *SharedPopUps::Instance->Owner().Children().back()->Get<SharedPopUp>();
  }
};

TEST_F(Toasts, ThoseAddedTogetherFadeInAndOutOneAfterAnother) {
  std::vector<Ref<SharedPopUp>> toasts;
  for (const char* text : {"a", "b", "c"}) toasts.push_back(Add(0, SharedPopUp::Type::Achievements, text));
  for (const Ref<SharedPopUp>& current : toasts) {
    // Each pair is a wait and the opacity expected after it: half way in at 1/3 second, full at 2
    // 1/3 and half way out at 3. The extra half second below completes the fade, and the next
    // toast then goes through the same times.
    for (const auto& [seconds, alpha] : {std::pair{1 / 3.f, 0.5f}, {2.f, 1.f}, {2 / 3.f, 0.5f}}) {
      Wait(seconds);
      for (const Ref<SharedPopUp>& toast : toasts) {
        if (!toast) continue;
        // Toasts that are still waiting must be invisible, so just the current one may have any
        // opacity. The tolerance of 0.15 absorbs the steps of single frames.
        EXPECT_NEAR(toast->Text->Ink.Tint.A, toast == current ? alpha : 0, 0.15f);
        EXPECT_EQ(toast->BgImage->Fill.Tint.A, toast->Text->Ink.Tint.A);
      }
    }
    Wait(0.5f);
    EXPECT_FALSE(current);
  }
}

TEST_F(Toasts, StylesWrapAroundAndBothWidthsFitBothLayouts) {
  auto& orientation = StartOrientationSystem();
  const SharedPopUp& narrow = Add(60, SharedPopUp::Type::Achievements, "Clear 10 blocks");
  const SharedPopUp& wide = Add(0, SharedPopUp::Type::Notices, "Welcome");
  // Style 60 wraps around to entry 6. Changing the number of entries can move it to another one
  // and break this check.
  EXPECT_EQ(narrow.Icon->Picture, SharedPopUps::Instance->PopUpsInfo[6].Icon);
  for (const SwitchMode mode : {SwitchMode::PortraitOnly, SwitchMode::LandscapeOnly}) {
    orientation.SetMode(mode);
    // The two waits add up to 1.2 seconds, well within the life of the first toast, so the plain
    // references stay valid.
    Wait(0.6f);
    Canvas::LayOut();
    for (const auto& [toast, width] : {std::pair{&narrow, 1000.f}, {&wide, 1400.f}}) {
      EXPECT_NEAR(toast->BgImage->Area().Bounds().Width, width, 0.1f);
      // The text leaves 130 units free, so it is 870 wide in the narrow toast and 1270 in the wide
      // one.
      EXPECT_NEAR(toast->Text->Area().Bounds().Width, width - 130, 0.1f);
      const Rect drawn = toast->BgImage->Area().ScreenRect();
      EXPECT_TRUE(display.SafeArea().Contains(drawn.Min()) && display.SafeArea().Contains(drawn.Max()));
    }
  }
}

class Tooltip : public Testing::FrameworkStage {
 protected:
  Tooltip() {
    LoadCanvas([this](Object& canvas) {
      tip = Node(canvas).IconButton("Reset Camera", "replay").At(Style::kTopLeft, {10, 10});
    });
  }
  static Rect PanelRect() {
    Canvas::LayOut();
    return RectTransform::Of(*SharedTooltip::tooltip).ScreenRect();
  }
  void RestAt(Vec2 point, float seconds) {
    PointerMove(point);
    Wait(seconds);
  }

  static constexpr Vec2 kOnButton{40, 920};
  Ref<SharedTooltip> tip;
};

TEST_F(Tooltip, AnIconButtonSaysItsNameOnceTheMouseRestsAndStillTakesTheClick) {
  RestAt(kOnButton, tip->showDelay - 0.1f);
  // Together the two rests outlast the delay, but the move by one pixel starts it again. The 0.2
  // seconds that follow carry the second rest 0.1 past the delay.
  RestAt(kOnButton + Vec2(1, 0), tip->showDelay - 0.1f);
  EXPECT_FALSE(SharedTooltip::tooltip);
  Wait(0.2f);
  ASSERT_TRUE(SharedTooltip::tooltip);
  Label& info = *SharedTooltip::tooltip->Find("Info")->Get<Label>();
  EXPECT_EQ(info.GetText(), "Reset Camera");
  EXPECT_GE(PanelRect().X, -0.01f) << "kept on the screen";
  EXPECT_LE(PanelRect().Max().y, tip->Area().ScreenRect().Y);
  EXPECT_TRUE(info.Fits());
  // The panel must not catch the pointer meant for its button.
  EXPECT_TRUE(CanPress("Reset Camera"));

  RestAt({300, 300}, 0.1f);
  EXPECT_FALSE(SharedTooltip::tooltip);
  RestAt(kOnButton, 1);
  // Switching the button off under a resting mouse has to take the panel along, as no pointer
  // movement would do it.
  tip->Owner().SetActive(false);
  EXPECT_FALSE(SharedTooltip::tooltip);
}

TEST_F(Tooltip, WithNoRoomBelowItStandsAboveItsButton) {
  Node(tip->Owner()).At(Style::kBottomRight, {10, 10});
  // The direct call skips the delay, so only the placement is tested.
  tip->DisplayTooltip();
  EXPECT_GE(PanelRect().Y, tip->Area().ScreenRect().Max().y);
  EXPECT_LE(PanelRect().Max().x, display.Pixels.x);
}

TEST_F(Tooltip, ASidePanelIsAsLargeAsItsPartsAndLeansTowardsTheMiddle) {
  tip->tooltipType = SharedTooltip::TooltipType::Side;
  tip->icon = Sprite::Icon("star");
  tip->header = "Header";
  tip->info = "";
  RestAt({400, 300}, 0.1f);
  tip->DisplayTooltip();
  const Ref<Object> first = SharedTooltip::tooltip;
  // A second call replaces the panel, and the old one is destroyed, so panels do not pile up.
  tip->DisplayTooltip();
  EXPECT_FALSE(first);

  Object& panel = *SharedTooltip::tooltip;
  EXPECT_FALSE(panel.Find("Info")->IsActiveSelf());
  const Vec2 size = PanelRect().Size();
  const Vec2 header = RectTransform::Of(*panel.Find("Header")).Bounds().Size();
  // The content is as wide as the header and as high as header and icon together. The hidden info
  // text takes no room.
  const Vec2 content{header.x, header.y + RectTransform::Of(*panel.Find("Icon")).Bounds().Height};
  EXPECT_LT(glm::distance(size, content + Vec2(2 * tip->spacingWidth, 4 * tip->spacingHeight)), 0.1f);
  // The panel moves from the pointer by a quarter of its content, to the left and up. Content of
  // 200 by 100 would put it at (350, 325).
  EXPECT_LT(glm::distance(RectTransform::Of(panel).ScreenPosition(),
                          Vec2(400, 300) + content * Vec2(-0.25f, 0.25f)),
            0.1f);
}

}  // namespace
}  // namespace Brevmoor::Common
