#pragma once

#include "engine/ui/rect_transform.h"

namespace Brevmoor::Common {

// Keeps a rectangle clear of notches and rounded corners, by moving its anchors.
class AdjustToSafeArea final : public Engine::Component {
 public:
  enum class Orientation { Portrait = 0, Landscape = 1 };
  enum class Constraint {
    None = 0,
    Snap = 1,     // The edge goes to the safe area's.
    Push = 2,     // The rectangle moves away from the edge by the inset.
    Enlarge = 3,  // The rectangle grows by the inset, at its opposite edge.
  };
  enum class HorizontalConstraint { Left = 0, Right = 1, LeftAndRight = 2 };
  enum class VerticalConstraint { Top = 0, Bottom = 1, TopAndBottom = 2 };

  Engine::Ref<Engine::RectTransform> rectTransform;
  // A screen of the other shape is taken to be about to turn, and is measured as it will be then.
  Orientation orientation = Orientation::Portrait;
  Engine::Vec2 defaultAnchorMin{0, 0}, defaultAnchorMax{1, 1};
  Constraint horizontalConstraintType = Constraint::Snap;
  HorizontalConstraint horizontalConstraint = HorizontalConstraint::LeftAndRight;
  Constraint verticalConstraintType = Constraint::Snap;
  VerticalConstraint verticalConstraint = VerticalConstraint::TopAndBottom;

  static Orientation ScreenShape();

  void ApplySafeArea();
  // In pixels. An empty one is ignored.
  void ApplySafeArea(const Engine::Rect& newSafeArea);
  void ApplySafeAreaIfNeeded();
  void RestoreDefaultAnchorValues();
  void deviceScreenSize_Is_AsIs();
  void deviceScreenSize_Is_Swapped();

 private:
  void OnEnable() override { ApplySafeArea(); }
  void OnFrame() override { ApplySafeAreaIfNeeded(); }
  void Fit(int axis, Constraint type, bool nearEdge, bool farEdge);

  Engine::Rect lastSafeArea{-1, -1, -1, -1};
  Engine::Vec2 deviceScreenSize{0};
};

}  // namespace Brevmoor::Common
