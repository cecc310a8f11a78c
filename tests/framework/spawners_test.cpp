/*
 * Checks that cubes and particle bursts come out of their managers as the templates and shared
 * settings say, and that billboards and noise behave as decoration needs. The spawner tests hand
 * prefab functions to the two managers and then inspect what was made: a cube through the returned
 * pointer, a burst through the newest entry of the global particle list. The decoration tests use
 * the plain stage and compare rotations, noise values and the bytes of a generated texture.
 */
#include <set>

#include "engine/world/camera.h"
#include "engine/world/particle_system.h"
#include "engine/world/renderer.h"
#include "framework/decoration/noise.h"
#include "framework/decoration/ornaments.h"
#include "framework/effects_manager.h"
#include "framework/objects_manager.h"
#include "framework_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;

// Members are initialised before the constructor body runs, so the material and both managers
// exist by the time the body fills them in.
class Spawners : public Testing::FrameworkStage {
 protected:
  Spawners() {
    for (int type = 0; type < 3; ++type) {
      // Captures the type by value, because the template runs long after the loop has ended. The
      // 45 degree turn is there to be undone: without it the test could not tell that a spawned
      // cube is reset to no rotation.
      objects.prefabs.push_back([type](Object& cube) {
        cube.LocalRotation = FromEuler({0, 45, 0});
        cube.Add<Renderer>().Frame = type;
      });
    }
    effects.sharedParticlesMaterial = material;
  }
  static Template Burst(int count) {
    return [count](Object& burst) { burst.Add<ParticleSystem>().Count = count; };
  }
  // Needs at least one living particle system, and relies on the newest one being last in the
  // list.
  static ParticleSystem& Latest() { return *ParticleSystem::All().back(); }

  std::shared_ptr<Material> material = std::make_shared<Material>();
  ObjectsManager& objects = Make<ObjectsManager>();
  EffectsManager& effects = Make<EffectsManager>();
};

TEST_F(Spawners, ACubeComesFromItsTemplateUnturnedAndInTheSharedMaterial) {
  objects.sharedObjectsMaterial = material;
  const Object* cube = objects.SpawnObject(2, 1, 2, 3);
  EXPECT_EQ(cube->Get<Renderer>()->Frame, 2);
  EXPECT_EQ(cube->Get<Renderer>()->SharedMaterial, material);
  EXPECT_EQ(cube->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(cube->Rotation(), kNoRotation);
  // With three templates, 3 and -1 lie just outside the valid indices 0 to 2, and both must yield
  // null.
  EXPECT_FALSE(objects.SpawnObject(3, 0, 0, 0) || objects.SpawnObject(-1, 0, 0, 0));
}

TEST_F(Spawners, OneParticleTemplateServesEveryTypeByItsFrame) {
  effects.particlesPrefabs = {Burst(1)};
  // A single template cannot be indexed by type, so 53 ends up as the frame of the burst instead.
  effects.SpawnEffects(53, {1, 2, 3});
  EXPECT_EQ(Latest().Frame(), 53);
  EXPECT_EQ(Latest().SharedMaterial, material);
  EXPECT_EQ(Latest().Owner().Position(), Vec3(1, 2, 3));
  // Keeps the template's own range. Its maximum must be below 1 so that the 2 set below is a
  // visible change, while the minimum has to stay as it was.
  const FloatRange own = Latest().StartSize;
  EXPECT_LT(own.Max, 1);

  effects.maxParticleSize = 2;
  std::set<int> frames;
  // Fifty draws make it practically certain that all three frames turn up: with even odds, one
  // would be missing about once in 200 million runs.
  for (int firework = 0; firework < 50; ++firework) {
    effects.SpawnRandomParticle(-4, 4);
    frames.insert(Latest().Frame());
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(Latest().Owner().Position()[axis]), 4);
  }
  EXPECT_EQ(frames, (std::set{0, 1, 2}));
  EXPECT_EQ(std::pair(Latest().StartSize.Min, Latest().StartSize.Max), std::pair(own.Min, 2.f));
}

TEST_F(Spawners, SeveralParticleTemplatesAreUsedAsTheyAreAndAMissingOneSpawnsNothing) {
  effects.SpawnEffects(0, {});
  effects.SpawnRandomParticle(-4, 4);
  effects.particlesPrefabs = {Burst(1), Burst(2)};
  // With two templates the type is an index, so 2 is one past the end and 1 picks the burst of two
  // particles.
  effects.SpawnEffects(2, {});
  EXPECT_TRUE(ParticleSystem::All().empty());
  effects.SpawnEffects(1, {});
  EXPECT_EQ(Latest().Count, 2);
  EXPECT_EQ(Latest().Frame(), 0);
  EXPECT_FALSE(Latest().SharedMaterial);
}

using Decoration = Testing::FrameworkStage;

TEST_F(Decoration, ABillboardKeepsFacingACameraThatNeverStopsTurning) {
  Object& camera = Make<Camera>().Owner();
  camera.Add<RandomRotateOvertime>();
  Object& board = Make<BillBoard>().Owner();
  for (int leg = 0; leg < 3; ++leg) {
    const Quat before = camera.Rotation();
    Wait(10);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign carries no meaning, hence abs. A value of 0.999 stands for about 5 degrees: the
    // camera must have turned further than that, and the board must be closer than that to it.
    EXPECT_LT(std::abs(glm::dot(before, camera.Rotation())), 0.999f);
    EXPECT_GT(std::abs(glm::dot(board.Rotation(), camera.Rotation())), 0.999f);
  }
}

TEST_F(Decoration, NoiseHasItsPublishedValueAndRepeatsWithoutSeams) {
  EXPECT_NEAR(Perlin::Noise(3.14f, 42, 7), 0.13692f, 1e-4f);
  const auto at = [](Vec3 p, float octave) {
    return Perlin::TileableTurbulence3(p.x, p.y, p.z, 6.4f, 6.4f, 6.4f, octave);
  };
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 start{0.3f, 1.7f, 2.9f}, end = start;
    start[axis] = 0;
    end[axis] = 6.4f;
    // The period is 6.4 on each axis, so the values at 0 and at 6.4 must meet. The two checks
    // below rule out a function that is seamless merely because it is constant.
    EXPECT_NEAR(at(start, 2), at(end, 2), 1e-4f);
    EXPECT_NE(at(start, 2), at(start, 1));
    EXPECT_NE(at(start, 0.5f), 0);
  }
}

TEST_F(Decoration, MaterialsShareOneNoiseTexture) {
  const std::vector materials{std::make_shared<Material>(), std::make_shared<Material>()};
  Make<SharedNoise3D>([&](SharedNoise3D& noise) { noise.Materials = materials; });
  const auto texture = materials[0]->Textures.at("_NoiseTex3D");
  EXPECT_EQ(materials[1]->Textures.at("_NoiseTex3D"), texture);
  // Halving 64 down to 1 gives 64, 32, 16, 8, 4, 2, 1: seven levels.
  EXPECT_EQ(texture->Levels.size(), 7u);
  const float value = Perlin::TileableTurbulence3(0.3f, 0.5f, 1.2f, 6.4f, 6.4f, 6.4f, 2);
  // A texel spans 6.4 / 64 = 0.1, so the point (0.3, 0.5, 1.2) is texel (3, 5, 12), at three bytes
  // a texel byte 148425. Noise from -1 to 1 is mapped to 0 to 255, and the tolerance of 1 absorbs
  // the rounding to a byte.
  EXPECT_NEAR(texture->Levels[0].at(3 * (3 + 64 * (5 + 64 * 12))), 255 * (0.5f * value + 0.5f), 1);
}

}  // namespace
}  // namespace Brevmoor::Common
