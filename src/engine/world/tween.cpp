/*
 * Sets the object's rotation on each frame from the time elapsed.
 */
#include "engine/world/tween.h"

#include "engine/core/object.h"

namespace Engine {

Ref<Tween> Tween::RotateTo(Object& object, Vec3 eulerDegrees, float seconds, Ease ease) {
  return object.Add<Tween>(ToEuler(object.Rotation()), eulerDegrees, seconds, ease);
}

void Tween::OnFrame() {
  elapsed_ += Time::Delta();
  const bool over = elapsed_ >= seconds_;
  // Progress is 1 once time is up, which also avoids dividing by a duration of 0.
  Owner().SetRotation(FromEuler(from_ + (to_ - from_) * Eased(ease_, over ? 1 : elapsed_ / seconds_)));
  if (over) Destroy();
}

}  // namespace Engine
