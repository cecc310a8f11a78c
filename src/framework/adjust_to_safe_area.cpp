/*
 * Turns the screen's safe area from pixels into anchors, separately for each axis. A new area
 * starts from the default anchors, picks the screen size to divide by, then fits both axes. Fit
 * reads lastSafeArea and deviceScreenSize, so both must be set before it runs.
 */
#include "framework/adjust_to_safe_area.h"

#include "engine/services/screen.h"

namespace Brevmoor::Common {

using namespace Engine;

void AdjustToSafeArea::ApplySafeArea() { ApplySafeArea(Screen::SafeArea()); }

void AdjustToSafeArea::ApplySafeAreaIfNeeded() {
  const Rect safeArea = Screen::SafeArea();
  if (safeArea != lastSafeArea) ApplySafeArea(safeArea);
}

void AdjustToSafeArea::ApplySafeArea(const Rect& newSafeArea) {
  if (newSafeArea.IsEmpty()) return;
  lastSafeArea = newSafeArea;
  // Push and Enlarge add to the anchors, so without this reset the insets would pile up with each
  // new area.
  RestoreDefaultAnchorValues();
  if (orientation == ScreenShape()) {
    deviceScreenSize_Is_AsIs();
  } else {
    deviceScreenSize_Is_Swapped();
  }
  Fit(0, horizontalConstraintType, horizontalConstraint != HorizontalConstraint::Right,
      horizontalConstraint != HorizontalConstraint::Left);
  Fit(1, verticalConstraintType, verticalConstraint != VerticalConstraint::Top,
      verticalConstraint != VerticalConstraint::Bottom);
}

// The near edge is the left or the bottom one.
void AdjustToSafeArea::Fit(int axis, Constraint type, bool nearEdge, bool farEdge) {
  // With a width of 1000 pixels and a safe area from 50 to 980, these are 0.05 and 0.98, which
  // makes the insets 0.05 and 0.02.
  const float safeMin = lastSafeArea.Min()[axis] / deviceScreenSize[axis];
  const float safeMax = lastSafeArea.Max()[axis] / deviceScreenSize[axis];
  const float nearInset = nearEdge ? safeMin : 0;
  const float farInset = farEdge ? 1 - safeMax : 0;
  float& anchorMin = rectTransform->AnchorMin[axis];
  float& anchorMax = rectTransform->AnchorMax[axis];
  switch (type) {
    case Constraint::None: break;
    case Constraint::Snap:
      if (nearEdge) anchorMin = safeMin;
      if (farEdge) anchorMax = safeMax;
      break;
    case Constraint::Push:
      // Both anchors move by the same amount, so the size stays; insets of 0.05 and 0.02 move them
      // by 0.03.
      anchorMin += nearInset - farInset;
      anchorMax += nearInset - farInset;
      break;
    case Constraint::Enlarge:
      anchorMin -= farInset;
      anchorMax += nearInset;
      break;
  }
}

void AdjustToSafeArea::RestoreDefaultAnchorValues() {
  rectTransform->AnchorMin = defaultAnchorMin;
  rectTransform->AnchorMax = defaultAnchorMax;
}

AdjustToSafeArea::Orientation AdjustToSafeArea::ScreenShape() {
  return Screen::Width() >= Screen::Height() ? Orientation::Landscape : Orientation::Portrait;
}

void AdjustToSafeArea::deviceScreenSize_Is_AsIs() { deviceScreenSize = Screen::Size(); }

void AdjustToSafeArea::deviceScreenSize_Is_Swapped() {
  deviceScreenSize = {Screen::Height(), Screen::Width()};
}

}  // namespace Brevmoor::Common
