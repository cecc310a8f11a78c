/*
 * Copies layout records into live rectangles and views. A view's record goes down through its show
 * and hide sets to four animations each, and a rectangle's becomes anchors and offsets. The
 * portrait and landscape methods pass the call on to the rectangle and then the view.
 */
#include "framework/layout_settings.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

template <class T>
void Apply(Animation<T>& animation, const AnimationSettings<T>& settings) {
  animation.Enabled = settings.enabled;
  // The other fields keep their old values, so a record meant to change the timing must be
  // enabled.
  if (!settings.enabled) return;
  animation.StartDelay = settings.delay;
  animation.Duration = settings.duration;
  animation.UseCustomFromAndTo = settings.customFromAndTo;
  animation.From = settings.from;
  animation.To = settings.to;
  animation.Kind = settings.easeType;
  animation.Curve = settings.ease;
}

void Apply(ViewAnimations& animations, const ShowHideSettings& settings) {
  Apply(animations.Move, settings.move);
  Apply(animations.Rotate, settings.rotate);
  Apply(animations.Scale, settings.scale);
  Apply(animations.Fade, settings.fade);
}

}  // namespace

void RectTransformUtils::ApplySettings(RectTransform& rt, const RectTransformSettings& rts) {
  rt.AnchorMin = rts.anchorMin;
  rt.AnchorMax = rts.anchorMax;
  rt.OffsetMin = {rts.left, rts.bottom};
  // Offsets count right and up as positive, so a right of 10 is stored as -10, while a top of 10
  // stays 10 and reaches beyond the anchor.
  rt.OffsetMax = {-rts.right, rts.top};
}

void UIViewUtils::ApplySettings(View& u, const UIViewSettings& uvs) {
  Apply(u.ShowAnimations, uvs.show);
  Apply(u.HideAnimations, uvs.hide);
}

void UIElementUtils::ApplySettings(RectTransform& rt, const RectTransformSettings& rts, View& uiv,
                                   const UIViewSettings& uivs) {
  RectTransformUtils::ApplySettings(rt, rts);
  UIViewUtils::ApplySettings(uiv, uivs);
}

void RectTransformAndUIViewWithPortraitLandscapeSettings::SetToPortraitSettings() const {
  rect.SetToPortraitSettings();
  ui.SetToPortraitSettings();
}

void RectTransformAndUIViewWithPortraitLandscapeSettings::SetToLandscapeSettings() const {
  rect.SetToLandscapeSettings();
  ui.SetToLandscapeSettings();
}

}  // namespace Brevmoor::Common
