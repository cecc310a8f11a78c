#pragma once

#include "engine/ui/view.h"

// Records that carry a rectangle's place or a view's animations as scene data.
namespace Brevmoor::Common {

struct RectTransformSettings {
  // Canvas units from the anchors. `top` counts outward; the other three count inward.
  float left = 0, right = 0, top = 0, bottom = 0;
  Engine::Vec2 anchorMin{0, 0}, anchorMax{0, 0};
  Engine::Vec2 pivot{0.5f, 0.5f};  // Not applied.
};

template <class T>
struct AnimationSettings {
  bool enabled = false;
  float delay = 0;     // Seconds.
  float duration = 0;  // Seconds.
  bool customFromAndTo = false;
  T from{}, to{};
  Engine::EaseType easeType = Engine::EaseType::Curve;
  Engine::Ease ease = Engine::Ease::Linear;
};
using MoveRotateScaleSettings = AnimationSettings<Engine::Vec3>;
using FadeSettings = AnimationSettings<float>;

struct ShowHideSettings {
  MoveRotateScaleSettings move{}, rotate{}, scale{};
  FadeSettings fade{};
};

struct UIViewSettings {
  ShowHideSettings show{}, hide{};
};

namespace RectTransformUtils {
void ApplySettings(Engine::RectTransform& rt, const RectTransformSettings& rts);
}

namespace UIViewUtils {
// A setting that is disabled only switches its animation off.
void ApplySettings(Engine::View& u, const UIViewSettings& uvs);
}  // namespace UIViewUtils

namespace UIElementUtils {
void ApplySettings(Engine::RectTransform& rt, const RectTransformSettings& rts, Engine::View& uiv,
                   const UIViewSettings& uivs);
}

struct RectTransformAndUIViewSettings {
  RectTransformSettings rectTransform;
  UIViewSettings uiView;
};

struct PortraitAndLandscapeRectTransformSettings {
  RectTransformSettings portrait, landscape;
};

struct PortraitAndLandscapeUIViewSettings {
  UIViewSettings portraitSettings, landscapeSettings;
};

struct RectTransformWithPortraitLandscapeSettings {
  Engine::Ref<Engine::RectTransform> rectTransform;
  RectTransformSettings portraitSettings, landscapeSettings;

  void SetToPortraitSettings() const { RectTransformUtils::ApplySettings(*rectTransform, portraitSettings); }
  void SetToLandscapeSettings() const {
    RectTransformUtils::ApplySettings(*rectTransform, landscapeSettings);
  }
};

struct PortraitAndLandscapeUIView {
  Engine::Ref<Engine::View> uiView;
  UIViewSettings portraitSettings, landscapeSettings;

  // A view keeps its animations when the layout changes.
  void SetToPortraitSettings() const {}
  void SetToLandscapeSettings() const {}
};

struct RectTransformAndUIViewWithPortraitLandscapeSettings {
  RectTransformWithPortraitLandscapeSettings rect;
  PortraitAndLandscapeUIView ui;

  void SetToPortraitSettings() const;
  void SetToLandscapeSettings() const;
};

}  // namespace Brevmoor::Common
