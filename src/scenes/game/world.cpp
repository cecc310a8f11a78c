/*
 * Assembles the scene objects behind the interface and wires them to the game state. BuildWorld
 * makes the backdrops, then the two camera rigs, then the object that carries the game, and last
 * the block's root and the modes. Rigs and modes come from templates that differ only in the
 * component type they add. The game component receives references to the background, the block
 * root and the modes by assignment, after it has been created.
 */
#include "scenes/game/world.h"

#include "engine/world/renderer.h"
#include "framework/off_axis_projection_camera.h"
#include "framework/timer.h"
#include "gameplay/modes/auto_rotate_modes.h"
#include "gameplay/modes/classic_modes.h"
#include "gameplay/modes/poker_mode.h"
#include "gameplay/modes/timed_and_matches_modes.h"
#include "gameplay/modes/two_player_modes.h"
#include "gameplay/velkos_stop_button.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

// From here the whole block fits however it is turned.
constexpr Vec3 kCameraOnePosition{0, 0, -14.5f};

// A window may be narrower than its layout expects, and the block must still fit.
void KeepBlockInView(Camera& camera) {
  // The event reports changes only, so the function is also called once directly for the layout
  // already in effect. Without that call the camera would keep its default limit until the first
  // turn of the screen.
  const auto follow = [&camera](UiOrientation layout) {
    camera.NarrowestAspect = layout == UiOrientation::Portrait ? 0.5f : 0.8f;
  };
  follow(OrientationDetector::Get().Current());
  OrientationDetector::Get().Changed.Add(camera, follow);
}

// The rig component sits on a pivot and the camera on a child of it, so the offset lives in the
// child's local position and the pivot can move without changing it. The camera has to be assigned
// before KeepBlockInView, which takes it through the rig's reference.
template <class Rig>
void AddRig(Object& world, std::string name, Vec3 cameraPosition, float fieldOfView, Rect viewport) {
  Object& pivot = world.AddChild(std::move(name));
  Rig& rig = pivot.Add<Rig>();
  Object& eye = pivot.AddChild("Camera");
  eye.LocalPosition = cameraPosition;
  rig.Camera = eye.Add<Camera>();
  rig.Camera->FieldOfView = fieldOfView;
  rig.Camera->Viewport = viewport;
  KeepBlockInView(*rig.Camera);
  rig.cameraOffAxisProjection = eye.Add<OffAxis::CameraOffAxisProjection>();
}

// The object is created inactive and the mode is added to it in that state. Nothing in this
// builder switches a mode on afterwards.
template <class Mode>
Object& AddMode(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name), false);
  object.Add<Mode>();
  return object;
}

// Braced initialisers run in the order written, so the children are created in this order too. The
// designators must follow the order in which the members of GameModesList are declared, or the
// code does not compile.
GameModesList AddModes(Object& modes) {
  return {
      .SpClassicMode = AddMode<VelkosSpClassicMode>(modes, "SpClassicMode"),
      .SpCubeAttackMode = AddMode<VelkosSpCubeAttackMode>(modes, "SpCubeAttackMode"),
      .SpStationaryMode = AddMode<VelkosSpStationaryMode>(modes, "SpStationaryMode"),
      .SpARUpMode = AddMode<VelkosSpARUpMode>(modes, "SpARUpMode"),
      .SpARDownMode = AddMode<VelkosSpARDownMode>(modes, "SpARDownMode"),
      .SpARLeftMode = AddMode<VelkosSpARLeftMode>(modes, "SpARLeftMode"),
      .SpARRightMode = AddMode<VelkosSpARRightMode>(modes, "SpARRightMode"),
      .SpARUpLeftMode = AddMode<VelkosSpARUpLeftMode>(modes, "SpARUpLeftMode"),
      .SpARUpRightMode = AddMode<VelkosSpARUpRightMode>(modes, "SpARUpRightMode"),
      .SpARDownLeftMode = AddMode<VelkosSpARDownLeftMode>(modes, "SpARDownLeftMode"),
      .SpARDownRightMode = AddMode<VelkosSpARDownRightMode>(modes, "SpARDownRightMode"),
      .Sp1MinuteMode = AddMode<VelkosSp1MinuteMode>(modes, "Sp1MinuteMode"),
      .Sp2MinutesMode = AddMode<VelkosSp2MinutesMode>(modes, "Sp2MinutesMode"),
      .Sp5MinutesMode = AddMode<VelkosSp5MinutesMode>(modes, "Sp5MinutesMode"),
      .Sp10MinutesMode = AddMode<VelkosSp10MinutesMode>(modes, "Sp10MinutesMode"),
      .Sp20MatchesMode = AddMode<VelkosSp20MatchesMode>(modes, "Sp20MatchesMode"),
      .Sp50MatchesMode = AddMode<VelkosSp50MatchesMode>(modes, "Sp50MatchesMode"),
      .Sp100MatchesMode = AddMode<VelkosSp100MatchesMode>(modes, "Sp100MatchesMode"),
      .SpPokerMode = AddMode<VelkosSpPokerMode>(modes, "SpPokerMode"),
      .CoOpClassicMode = AddMode<VelkosCoOpClassicMode>(modes, "CoOpClassicMode"),
      .VsClassicMode = AddMode<VelkosVsClassicMode>(modes, "VsClassicMode"),
  };
}

}  // namespace

void BuildWorld(Object& systems) {
  Object& world = systems.AddChild("World");

  // The plain backdrop is what remains when the player turns the background off.
  world.AddChild("PlainBackdrop").Add<Backdrop>(Backdrop::Style::Plain);
  Object& background = world.AddChild("Background");
  background.Add<Backdrop>(Backdrop::Style::Glow);
  background.Add<VelkosBgSystem>();

  AddRig<Common::OffAxisProjectionCameraOne>(world, "CameraOne", kCameraOnePosition,
                                             VelkosGame::CAMERA_SINGLE_PLAYER_FOV, {0, 0, 1, 1});
  // The viewport is x, y, width and height as shares of the screen: 0.5 with a width of 0.5 covers
  // the right half, from 0.5 to 1.
  AddRig<Common::OffAxisProjectionCameraTwo>(world, "CameraTwo", VelkosMpModeBase::kCameraPosition,
                                             VelkosGame::CAMERA_MULTI_PLAYER_FOV, {0.5f, 0, 0.5f, 1});

  Object& state = world.AddChild("Game");
  // The component exists before the three assignments below, so nothing that runs during its
  // creation can rely on them.
  VelkosGame& game = state.Add<VelkosGame>();
  game.BgBox = background;
  game.ObjectsRoot = world.AddChild("Block");
  game.GameModes = AddModes(world.AddChild("Modes"));
  state.Add<VelkosStopButton>();
  state.Add<Common::Timer>();
}

}  // namespace Brevmoor::Velkos
