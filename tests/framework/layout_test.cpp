/*
 * Checks how layouts adapt to the screen: a fitter that moves anchors to respect the safe area,
 * pages that fill that area, and settings that are copied onto a view. The tests set the size and
 * safe area of the fake display, run a frame or apply the change directly, then compare anchors,
 * offsets or screen rectangles. Anchors are fractions of the screen, so an inset of 100 pixels on
 * a width of 1000 counts as 0.1.
 */
#include "framework/adjust_to_safe_area.h"
#include "framework/layout_settings.h"
#include "framework_stage.h"
#include "scenes/kit/node.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using Constraint = AdjustToSafeArea::Constraint;
using Horizontal = AdjustToSafeArea::HorizontalConstraint;
using Vertical = AdjustToSafeArea::VerticalConstraint;

class Layout : public Testing::FrameworkStage {
 protected:
  AdjustToSafeArea& Fitter() {
    return Make<AdjustToSafeArea>(
        [](auto& fitter) { fitter.rectTransform = RectTransform::Of(fitter.Owner()); });
  }
  static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
  }
};

TEST_F(Layout, EachConstraintMovesTheAnchorsOfItsEdges) {
  // The insets are 10% left, 20% right, 5% below and 15% above.
  display.Pixels = {1000, 2000};
  display.Safe = Rect{100, 100, 700, 1600};
  // Snap puts an edge on the safe area: left 0.1, right 1 - 0.2 = 0.8. Push shifts both anchors
  // and keeps the size: from the right, 0.3 and 0.6 become 0.1 and 0.4, and from both sides they
  // move by 0.1 - 0.2 = -0.1. Enlarge grows the far edge by the inset: a left inset of 0.1 takes
  // the right anchor from 0.6 to 0.7.
  const struct {
    Constraint type;
    Horizontal horizontal;
    Vertical vertical;
    Vec2 min, max;
  } cases[] = {
      {Constraint::None, Horizontal::LeftAndRight, Vertical::TopAndBottom, {0.3f, 0.3f}, {0.6f, 0.6f}},
      {Constraint::Snap, Horizontal::LeftAndRight, Vertical::TopAndBottom, {0.1f, 0.05f}, {0.8f, 0.85f}},
      {Constraint::Snap, Horizontal::Left, Vertical::Top, {0.1f, 0.3f}, {0.6f, 0.85f}},
      {Constraint::Push, Horizontal::Right, Vertical::Bottom, {0.1f, 0.35f}, {0.4f, 0.65f}},
      {Constraint::Push, Horizontal::LeftAndRight, Vertical::TopAndBottom, {0.2f, 0.2f}, {0.5f, 0.5f}},
      {Constraint::Enlarge, Horizontal::Left, Vertical::Top, {0.3f, 0.15f}, {0.7f, 0.6f}},
  };
  auto& fitter = Fitter();
  fitter.defaultAnchorMin = {0.3f, 0.3f};
  fitter.defaultAnchorMax = {0.6f, 0.6f};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    fitter.horizontalConstraintType = fitter.verticalConstraintType = c.type;
    fitter.horizontalConstraint = c.horizontal;
    fitter.verticalConstraint = c.vertical;
    // One fitter serves all rows, so each call has to start from the default anchors. Starting
    // from the current ones would add up the shifts of earlier rows.
    fitter.ApplySafeArea();
    ExpectNear(fitter.rectTransform->AnchorMin, c.min);
    ExpectNear(fitter.rectTransform->AnchorMax, c.max);
  }
}

TEST_F(Layout, TheFitterActsOnlyOnANewAndRealSafeArea) {
  auto& fitter = Fitter();
  fitter.rectTransform->AnchorMax = {0.5f, 0.5f};
  Frame();
  // An area without size must be ignored, or the anchors would collapse to a point.
  display.Safe = Rect{0, 0, 0, 0};
  Frame();
  ExpectNear(fitter.rectTransform->AnchorMax, {0.5f, 0.5f});

  // A portrait layout measures a wide screen as if it had already turned.
  display.Pixels = {2000, 1000};
  display.Safe = Rect{0, 0, 1000, 1800};
  Frame();
  // With the sides exchanged the screen measures 1000 by 2000, which gives 1000 / 1000 = 1 and
  // 1800 / 2000 = 0.9. Against the raw size the result would be 0.5 and 1.8.
  ExpectNear(fitter.rectTransform->AnchorMax, {1, 0.9f});
}

TEST_F(Layout, APageFillsTheSafeAreaOfAWindowOfEitherShape) {
  Ref<RectTransform> portraitPage;
  StartOrientationSystem();
  LoadCanvas([&](Object& canvas) {
    // The callback runs for each of the two layouts, and only the portrait page is kept. The
    // second window is wide, so that page is also measured in a shape it was not made for.
    Node(canvas).BothLayouts([&](Node page) {
      if (page.IsPortrait()) portraitPage = page.Area();
    });
  });
  const std::pair<Vec2, Rect> windows[] = {
      {{540, 960}, {0, 20, 540, 900}}, {{1280, 800}, {40, 0, 1240, 800}}, {{600, 1000}, {0, 0, 600, 1000}}};
  for (const auto& [size, safe] : windows) {
    display.Pixels = size;
    display.Safe = safe;
    Frame();
    Canvas::LayOut();
    ExpectNear(portraitPage->ScreenRect().Min(), safe.Min(), 0.5f);
    ExpectNear(portraitPage->ScreenRect().Max(), safe.Max(), 0.5f);
  }
}

TEST_F(Layout, SettingsCountTheTopOutwardAndLeaveADisabledAnimationItsValues) {
  Ref<View> view;
  LoadCanvas([&](Object& canvas) { view = canvas.AddChild("View").Add<View>("Test", "View"); });
  view->ShowAnimations.Move = {.Enabled = true, .Duration = 3};
  UIElementUtils::ApplySettings(view->Area(), {.left = 1, .right = 10, .top = 10, .bottom = 2}, *view,
                                {.show = {.move = {.enabled = false, .duration = 9}},
                                 .hide = {.fade = {.enabled = true, .delay = 1, .duration = 2, .to = 0.5f}}});
  // Right is an inward distance and changes sign, 10 to -10, while top keeps its sign and reaches
  // 10 beyond the parent.
  ExpectNear(view->Area().OffsetMin, {1, 2});
  ExpectNear(view->Area().OffsetMax, {-10, 10});
  EXPECT_FALSE(view->ShowAnimations.Move.Enabled);
  // The disabled setting turns the animation off but does not write its duration of 9 over the 3.
  EXPECT_EQ(view->ShowAnimations.Move.Duration, 3);
  const auto& fade = view->HideAnimations.Fade;
  EXPECT_EQ(std::tuple(fade.Enabled, fade.StartDelay, fade.Duration, fade.To),
            std::tuple(true, 1.f, 2.f, 0.5f));
}

}  // namespace
}  // namespace Brevmoor::Common
