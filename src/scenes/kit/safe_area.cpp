#include "scenes/kit/safe_area.h"

#include "engine/services/screen.h"
#include "framework/adjust_to_safe_area.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

// A fitter takes a screen of the other shape for one that is about to turn. But a window may keep any
// shape under either layout, so the fitter is always told that its layout is made for the present one.
class WindowShapeFollower final : public Component {
 public:
  explicit WindowShapeFollower(AdjustToSafeArea& fitter) : fitter_(fitter) {}

 private:
  void OnEnable() override { Refit(); }
  void OnAfterFrame() override {
    if (Screen::Size() != fittedSize_) Refit();
  }

  void Refit() {
    fittedSize_ = Screen::Size();
    fitter_->orientation = AdjustToSafeArea::ScreenShape();
    fitter_->ApplySafeArea();
  }

  Ref<AdjustToSafeArea> fitter_;
  Vec2 fittedSize_{0};
};

}  // namespace

void KeepInSafeArea(Object& page) {
  auto& fitter = page.Add<AdjustToSafeArea>();
  fitter.rectTransform = RectTransform::Of(page);
  page.Add<WindowShapeFollower>(fitter);
}

}  // namespace Brevmoor::Common
