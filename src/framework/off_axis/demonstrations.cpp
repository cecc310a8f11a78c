#include "framework/off_axis/demonstrations.h"

#include "engine/core/input.h"
#include "engine/world/box_collider.h"

namespace OffAxis {

using namespace Engine;

void CopyLocalPosition::OnFrame() {
  if (sourceTransform) Owner().LocalPosition = sourceTransform->LocalPosition;
}

void CameraSwitcher::OnFrame() {
  if (cameras.empty() || !Input::KeyPressed(Key::F1)) return;
  activeIndex = (activeIndex + 1) % cameras.size();
  EnableActiveCamera();
}

// A place in the list that the scene left empty, or whose camera has gone, is passed over.
void CameraSwitcher::EnableActiveCamera() {
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]) cameras[i]->SetEnabled(i == activeIndex);
  }
}

// Without a trigger on its object nobody can enter, and it never tracks.
void CaveTrackingController::OnCreate() {
  const Ref<Trigger> trigger = Owner().Get<Trigger>();
  if (!trigger) return;
  trigger->Entered.Add(*this, [this](BoxCollider& other) {
    if (!Tracking()) currentCaveTransformTracker = other.Owner().Get<CaveTransformTracker>();
  });
  trigger->Exited.Add(*this, [this](BoxCollider& other) {
    if (other.Owner().Get<CaveTransformTracker>() == currentCaveTransformTracker.Get()) {
      currentCaveTransformTracker = nullptr;
    }
  });
}

void CaveTrackingController::OnFrame() {
  if (!Tracking() || !localViewPoinTransform) return;
  localViewPoinTransform->LocalPosition =
      Owner().InverseTransformPoint(currentCaveTransformTracker->Owner().Position());
}

void CaveCanvasController::OnFrame() {
  if (panelNotificationGameObject && caveTrackingController) {
    panelNotificationGameObject->SetActive(caveTrackingController->Tracking());
  }
}

}  // namespace OffAxis
