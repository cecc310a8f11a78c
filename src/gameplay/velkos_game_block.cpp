/*
 * Builds and clears the block of cubes. SetUpCubes() starts a routine that spawns the whole block
 * in one go, gives later groups a longer turn-on delay, and can then spin the cameras while the
 * cubes appear. Slots are drawn at random from a frontier, TestableSlotsList, which holds open
 * neighbours of slots already taken. CubeToBeTestedSlot carries the chosen slot into SpawnCube(),
 * and ProcessAddingToTestableSlots() has to follow, to take that slot off the frontier and put its
 * neighbours on.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "framework/objects_manager.h"
#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_cube.h"
#include "gameplay/velkos_game.h"

namespace Brevmoor::Velkos {

using namespace Common;
using namespace Engine;

namespace {

constexpr int kEdge = VelkosGame::NUM_CUBES_XYZ;

constexpr int kCubesAppearingTogether = 4;
constexpr float kShortestGap = 0.01f, kLongestGap = 0.03f;  // Seconds between two such groups.
constexpr float kShortestSpin = 390, kLongestSpin = 420;    // Degrees: once round, ending on a corner.
constexpr float kSpinTimePerAppearanceTime = 1.35f;

// A slot counts along x first, then y, then z. With an edge of 4 and 16 slots to a layer, slot 27
// would be cell {3, 2, 1}.
glm::ivec3 CellOf(int slot) {
  return {slot % kEdge, slot / kEdge % kEdge, slot / VelkosGame::NUM_ROWS_SQUARED};
}

}  // namespace

void VelkosGame::SetUpCubes(bool spinCamera) {
  Stop(setUp_);
  setUp_ = Start(SetupCubes(spinCamera));
}

Routine VelkosGame::SetupCubes(bool spinCamera) {
  const float lastDelay = FillBlock();
  if (spinCamera) {
    const float target = Random::Range(kShortestSpin, kLongestSpin);
    // The spin lasts 1.35 times the last delay, so it outlasts the appearing. For a delay of 0.4
    // s, a target of 400 and a physics step of 0.02 s, it takes 0.54 s at about 14.8 degrees a
    // step. The delay must be above zero.
    const float step = Time::kPhysicsStep * target / (lastDelay * kSpinTimePerAppearanceTime);
    for (float turned = 0; turned < target; turned += step) {
      OffAxisProjectionCameraOne::Instance->Owner().Rotate({0, step, 0});
      if (GameIsMultiplayer) OffAxisProjectionCameraTwo::Instance->Owner().Rotate({0, step, 0});
      co_await PhysicsStep{};
    }
  }
  // The mode's Setup() waits for this flag before it lets play begin.
  CubesSetupFinished = true;
}

// The block grows outward from its centre, pair by pair.
float VelkosGame::FillBlock() {
  ObjectsRoot->LocalRotation = kNoRotation;
  ResetFrontier();
  CubeToBeTestedSlot = NUM_CUBE_PUZZLE_MODE_INITIAL_SPAWN_SLOT;
  AddToTestableSlotsIfOpen(CubeToBeTestedSlot);

  std::vector<int> pairTypes(NUM_CUBE_PAIRS);
  // Spreads the cube types evenly over the pairs: with 32 pairs and 16 types, pairs 0 and 1 would
  // get type 0, pairs 2 and 3 type 1.
  for (int pair = 0; pair < NUM_CUBE_PAIRS; ++pair) pairTypes[pair] = pair * NUM_BASE_CUBES / NUM_CUBE_PAIRS;
  ObjectType = Random::Index(NUM_CUBE_PAIRS);
  ObjectTypeNumRepeated = 0;

  float delay = 0;
  for (int cube = 1; !TestableSlotsList.empty(); ++cube) {
    // ObjectType is an index into pairTypes here, not a type. A pair leaves the list once both its
    // cubes are placed, so no cube is left without a partner.
    if (ObjectTypeNumRepeated == 2) {
      pairTypes.erase(pairTypes.begin() + ObjectType);
      ObjectType = Random::Index(int(pairTypes.size()));
      ObjectTypeNumRepeated = 0;
    }
    // Counting from 1, cubes 1 to 3 come at once, and 4 to 7 share the next delay.
    if (cube % kCubesAppearingTogether == 0) delay += Random::Range(kShortestGap, kLongestGap);
    SpawnCube(pairTypes[ObjectType], delay, true);
    ++ObjectTypeNumRepeated;
    ProcessAddingToTestableSlots(CubeToBeTestedSlot);
    if (!TestableSlotsList.empty()) CubeToBeTestedSlot = RandomFrontierSlot();
  }
  return delay;
}

void VelkosGame::SpawnCube(int cubeTypeToSpawn, float turnOnDelay, bool playSpawnSound) {
  const int slot = CubeToBeTestedSlot;
  const Vec3 at = Vec3(CellOf(slot)) - CUBES_POSITION_SHIFT_VALUE;
  const Ref<Object> object = ObjectsManager::Instance->SpawnObject(cubeTypeToSpawn, at.x, at.y, at.z);
  const Ref<VelkosCube> cube = object->Get<VelkosCube>();
  cube->TurnOnDelay = turnOnDelay;
  cube->PlaySpawnSound = playSpawnSound;
  cube->SetCubeNum(slot);
  SpawnedObjects[slot] = cube;
  object->SetParent(*ObjectsRoot);
  ++Player1NumCubesLeft;
}

// Adds one pair of a random type. The frontier must hold a slot before each of the two draws,
// which is not checked here.
void VelkosGame::SpawnCubes() {
  ObjectType = Random::Index(ObjectsManager::Instance->NumPrefabs());
  for (int cube = 0; cube < 2; ++cube) {
    CubeToBeTestedSlot = RandomFrontierSlot();
    SpawnCube(ObjectType, 0, false);
    ProcessAddingToTestableSlots(CubeToBeTestedSlot);
  }
}

void VelkosGame::DeleteSpawedCubes(bool playCubeSound) {
  RemoveCubes(playCubeSound, SpawnCubeResetParticles);
}

void VelkosGame::RemoveCubes(bool playCubeSound, bool spawnParticles) {
  for (VelkosCube* cube : SpawnedObjects) {
    if (!cube) continue;
    // Cubes already matched are off, so they go without sound or particles.
    if (cube->IsEnabled()) cube->TurnOff(playCubeSound, spawnParticles);
    cube->Delete();
  }
}

void VelkosGame::ResetFrontier() {
  TestableSlotsList.clear();
  AlreadyUsedSlotsTrackingArray = {};
}

void VelkosGame::ProcessAddingToTestableSlots(int slot) {
  const glm::ivec3 cell = CellOf(slot);
  // The tests on x and y keep a step from wrapping into the next row or layer: with an edge of 4,
  // slot 3 ends a row and slot 4 starts another.
  if (cell.x < kEdge - 1) AddToTestableSlotsIfOpen(slot + 1);
  if (cell.x > 0) AddToTestableSlotsIfOpen(slot - 1);
  if (cell.y < kEdge - 1) AddToTestableSlotsIfOpen(slot + kEdge);
  if (cell.y > 0) AddToTestableSlotsIfOpen(slot - kEdge);
  if (slot < NUM_SPAWNED_CUBES_MINUS_NUM_ROWS_SQUARED) AddToTestableSlotsIfOpen(slot + NUM_ROWS_SQUARED);
  if (slot >= NUM_ROWS_SQUARED) AddToTestableSlotsIfOpen(slot - NUM_ROWS_SQUARED);
  std::erase(TestableSlotsList, slot);
}

void VelkosGame::AddToTestableSlotsIfOpen(int slot) {
  // The mark is set on listing and outlasts removal from the list, so a slot is listed at most
  // once between resets.
  if (!std::exchange(AlreadyUsedSlotsTrackingArray[slot], true)) TestableSlotsList.push_back(slot);
}

int VelkosGame::RandomFrontierSlot() const {
  return TestableSlotsList[Random::Index(int(TestableSlotsList.size()))];
}

}  // namespace Brevmoor::Velkos
