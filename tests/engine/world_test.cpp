/*
 * Checks rotations, ray casts, particle bursts and tweens against positions and angles worked out
 * by hand. Time passes only through Wait, so effects that remove themselves can be watched through
 * a Ref, which turns false once they are gone.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/world/box_collider.h"
#include "engine/world/particle_system.h"
#include "engine/world/tween.h"
#include "support/stage.h"

namespace {

using namespace Engine;
using World = Testing::Stage;

TEST_F(World, EulerAnglesTurnAboutZThenXThenY) {
  // The x axis goes to y by the turn about z, to z by the turn about x, and back to x by the turn
  // about y.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Vec3(0, 0, -1), Vec3(0, 1, 0)), 1e-5)
      << "The near side rises.";
  for (int i = 0; i < 100; ++i) {
    // The first case has a pitch of 90, where yaw and roll turn about the same axis and the angles
    // are not unique.
    const Quat rotation = i == 0 ? FromEuler({90, 40, 10}) : Random::Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-4);
  }
}

TEST_F(World, ARayHitsTheNearestBoxThatIsThere) {
  Object& block = Load([](Object&) {}).AddChild("Block");
  block.Rotate({0, 90, 0});
  const auto box = [&](float z) -> BoxCollider& {
    Object& object = block.AddChild("Box");
    object.SetPosition({0, 0, z});
    return object.Add<BoxCollider>();
  };
  BoxCollider &far = box(9), &near = box(5), &ungrown = box(2), &behind = box(-3);
  // Scaled to nothing, it must not be hit although it is nearer than the box at 5.
  ungrown.Owner().LocalScale = Vec3(0);

  EXPECT_EQ(Raycast({}, 100)->Collider, &near);
  EXPECT_NEAR(Raycast({}, 100)->Distance, 4.5, 1e-4);
  EXPECT_EQ(Raycast({{}, {0, 0, -1}}, 100)->Collider, &behind);
  EXPECT_FALSE(Raycast({{0.51f, 0, 0}}, 100));
  near.SetEnabled(false);
  EXPECT_EQ(Raycast({}, 100)->Collider, &far);
  // The far box begins at 9 - 0.5 = 8.5, beyond this reach.
  EXPECT_FALSE(Raycast({}, 8));
}

TEST_F(World, ABurstRemovesItselfWhenItHasFaded) {
  const Ref<ParticleSystem> burst = Make<ParticleSystem>();
  Wait(0.2f);
  EXPECT_EQ(burst->Particles({0, 1, 0}).size(), burst->Count);
  Wait(burst->Lifetime.Max);
  EXPECT_FALSE(burst);
}

// The decorations that keep turning rely on it going the long way round when told to.
TEST_F(World, ATweenTurnsEachAngleTheWayItIsToldAndThenRemovesItself) {
  Object& object = Make<BoxCollider>().Owner();
  object.SetRotation(FromEuler({0, 10, 0}));
  const Ref<Tween> tween = Tween::RotateTo(object, {0, 350, 0}, 2, Ease::Linear);
  const auto facing = [&](float yaw) {
    return glm::distance(object.Rotation() * Vec3(0, 0, 1), FromEuler({0, yaw, 0}) * Vec3(0, 0, 1));
  };
  Wait(1);
  // Halfway from 10 to 350 is 180, while the short way would be facing 0 by now.
  EXPECT_LT(facing(180), 0.1f) << "Not by the shorter way, through 0.";
  EXPECT_TRUE(tween);
  Wait(1.1f);
  EXPECT_FALSE(tween);
  EXPECT_LT(facing(350), 1e-4f);
}

}  // namespace
