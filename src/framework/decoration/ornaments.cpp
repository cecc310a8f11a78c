/*
 * Sets the rotation of decorative objects, either by one random turn after another or by copying
 * the main camera's rotation on each frame.
 */
#include "framework/decoration/ornaments.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/world/camera.h"
#include "engine/world/tween.h"

namespace Brevmoor::Common {

using namespace Engine;

void RandomRotateOvertime::OnFirstFrame() {
  Owner().SetRotation(Random::Rotation());
  Start(KeepTurning());
}

Routine RandomRotateOvertime::KeepTurning() {
  while (true) {
    const Vec3 target = ToEuler(Random::Rotation());
    // The loop below waits until this reference goes empty, so one turn ends before the next
    // begins.
    const Ref<Tween> tween = Tween::RotateTo(Owner(), target, Random::Range(5, 10), Ease::InOutSine);
    while (tween) co_await NextFrame{};
  }
}

void BillBoard::OnFrame() {
  if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

}  // namespace Brevmoor::Common
