/*
 * Checks that the off-axis cameras draw, pick and follow a viewer consistently, in both
 * orientations and with incomplete wiring. A rig holds a camera and a projection component, which
 * replaces the camera's matrices according to a point of view in front of a window. Orientation
 * changes move that point for the rigs, and in the room scene a tracked visitor moves it. Most
 * tests let a few frames pass first, so that the rig has installed its projection before the
 * matrices are read.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/services/draw_list.h"
#include "engine/world/box_collider.h"
#include "engine/world/renderer.h"
#include "framework/off_axis/demonstrations.h"
#include "framework/off_axis_projection_camera.h"
#include "framework_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using namespace OffAxis;

class CameraRig : public Testing::FrameworkStage {
 protected:
  // The eye sits 14.5 behind the rig's own origin, so turning the rig swings the camera round that
  // point. Both fields of the rig are wired here, since its type looks for them there.
  template <class Rig>
  Rig& AddRig() {
    return Make<Rig>([](Rig& rig) {
      Object& eye = rig.Owner().AddChild("Camera");
      eye.LocalPosition = {0, 0, -14.5f};
      rig.Camera = eye.Add<Camera>();
      rig.Camera->FieldOfView = 42;
      rig.cameraOffAxisProjection = eye.Add<CameraOffAxisProjection>();
    });
  }

  // Where the graphics card puts a point, given the picture's own matrices.
  static Vec2 DrawnAt(const DrawList::CameraView& view, Vec4 world) {
    const Vec4 clip = view.Projection * view.WorldToCamera * world;
    // Dividing by w gives -1 to 1, and halving and adding a half gives 0 to 1 across the viewport.
    // For example, 0.5 becomes 0.75, three quarters of the way along.
    return view.Viewport.At(Vec2(clip) / clip.w * 0.5f + 0.5f);
  }

  static void ExpectNear(const Mat4& actual, const Mat4& expected) {
    for (int column = 0; column < 4; ++column)
      EXPECT_LT(glm::distance(actual[column], expected[column]), 1e-3f);
  }
};

TEST_F(CameraRig, TheRayThroughACubesDrawnCentreHitsThatCube) {
  auto& rig = AddRig<OffAxisProjectionCameraOne>();
  rig.Owner().SetRotation(FromEuler({15, 25, 0}));
  // One wall of the block, so that no cube hides the centre of another.
  const auto material = std::make_shared<Material>(Material{std::make_shared<FaceSheet>()});
  Load([&](Object& scene) {
    for (int slot = 0; slot < 36; ++slot) {
      Object& cube = scene.AddChild("Cube");
      // Slot 8 is column 2 of row 1, so x is -0.5 and y is -1.5. The row relies on integer
      // division.
      cube.LocalPosition = {slot % 6 - 2.5f, slot / 6 - 2.5f, -2.5f};
      // The ray needs the collider and the picture needs the renderer, so each cube has both.
      cube.Add<BoxCollider>();
      cube.Add<Renderer>().SharedMaterial = material;
    }
  });

  // The last case draws in the right half of the screen only, so a ray that ignored the viewport's
  // offset would miss.
  const struct {
    UiOrientation layout;
    Rect viewport;
    float fieldOfView;
  } cases[] = {{UiOrientation::Portrait, {0, 0, 1, 1}, 42},
               {UiOrientation::Landscape, {0, 0, 1, 1}, 42},
               {UiOrientation::Landscape, {0.5f, 0, 0.5f, 1}, 53}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    display.Reshape(c.layout == UiOrientation::Landscape);
    OrientationDetector::Get().Set(c.layout);
    rig.Camera->Viewport = c.viewport;
    rig.Camera->FieldOfView = c.fieldOfView;
    // The matrices are taken from the drawn picture, so a new one must really have been drawn for
    // this case.
    ASSERT_TRUE(Frame(kFrame, Runtime::Drawing::WhenChanged));

    ASSERT_EQ(display.Picture.Cubes.size(), 36u);
    const DrawList::CameraView& view = display.Picture.Cameras.at(0);
    for (const DrawList::Cube& cube : display.Picture.Cubes) {
      // The fourth column of the matrix is the translation, which is the cube's centre in the
      // world.
      const Vec2 pixel = DrawnAt(view, cube.LocalToWorld[3]);
      EXPECT_TRUE(view.Viewport.Contains(pixel));
      // Goes back from the pixel to the world by the camera's own route. If picking and drawing
      // used different matrices, the ray would strike a neighbour or nothing.
      const auto hit = Raycast(rig.Camera->ScreenPointToRay(pixel), 100);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->Collider->Owner().Position(), Vec3(cube.LocalToWorld[3]));
    }
  }
}

TEST_F(CameraRig, LandscapeIsThePlainViewAndPortraitAWiderRaisedOne) {
  auto& rig = AddRig<OffAxisProjectionCameraOne>();
  rig.Owner().SetRotation(FromEuler({40, 200, 10}));
  // Read before this test runs a frame, as the reference for the landscape view.
  const Mat4 plainProjection = rig.Camera->Projection(), plainView = rig.Camera->WorldToCamera();
  Wait(0.1f);
  // Without a custom projection the comparisons below would only set the plain camera against
  // itself.
  ASSERT_TRUE(rig.Camera->CustomProjection);
  ExpectNear(rig.Camera->Projection(), plainProjection);
  ExpectNear(rig.Camera->WorldToCamera(), plainView);

  OrientationDetector::Get().Set(UiOrientation::Portrait);
  Frame();
  // Half the height of a window 0.3 away under a field of view of 42, so half the angle is 21 and
  // the result is about 0.115.
  const float halfWindow = 0.3f * std::tan(21 * kRadiansPerDegree);
  // The eye has moved 0.16 towards the window, leaving 0.14. The scale drops from 0.3 / 0.115,
  // about 2.6, to about 1.2, which is the wider view.
  EXPECT_NEAR(rig.Camera->Projection()[1][1], (0.3f - 0.16f) / halfWindow, 1e-3f);
  // This entry shifts the picture vertically, by about 0.3 of half its height. It would be 0 for
  // an eye level with the window's centre.
  EXPECT_NEAR(rig.Camera->Projection()[2][1], 0.035f / halfWindow, 1e-3f);
}

TEST_F(CameraRig, PlayerTwosRigStartsOffAndStillFollowsLaterChanges) {
  OrientationDetector::Get().Set(UiOrientation::Portrait);
  const auto one = AddRig<OffAxisProjectionCameraOne>().cameraOffAxisProjection;
  const auto two = AddRig<OffAxisProjectionCameraTwo>().cameraOffAxisProjection;
  Wait(0.1f);
  EXPECT_FALSE(OffAxisProjectionCameraTwo::Instance->Owner().IsActiveSelf());
  EXPECT_EQ(one->PointOfView.z, 0.16f);
  // Rig two is switched off and has not taken up the portrait position, although portrait was set
  // before it was made.
  EXPECT_EQ(two->PointOfView.z, 0);

  OffAxisProjectionCameraOne::Instance->Owner().Destroy();
  // Portrait is already set, so going through landscape makes the next line a change again. Rig
  // two must hear of it although its object is inactive and rig one is gone.
  OrientationDetector::Get().Set(UiOrientation::Landscape);
  OrientationDetector::Get().Set(UiOrientation::Portrait);
  EXPECT_EQ(two->PointOfView.z, 0.16f);
}

TEST_F(CameraRig, AWindowOfItsOwnSizeIsSeenFromEitherSideAndFromWithin) {
  auto& rig = AddRig<OffAxisProjectionCameraOne>();
  Wait(0.1f);
  CameraOffAxisProjection& projection = *rig.cameraOffAxisProjection;
  projection.UseFixedAspectRatio = projection.UseAspectAsViewportSize = projection.SetNearClipPlane = true;
  projection.SetAspectWidth(4);
  projection.SetAspectHeight(2);
  projection.SetViewportPosition({0, 0, 1});
  projection.ConfigureCamera();
  EXPECT_EQ(projection.ViewportSize(), Vec2(4, 2));
  // Half the height is 1 and the window is 1 away, which makes 45 degrees to each side of the
  // axis.
  EXPECT_NEAR(rig.Camera->FieldOfView, 90, 0.01f);
  // The near plane is put on the window itself.
  EXPECT_NEAR(rig.Camera->NearClipPlane, 1, 1e-4f);
  // The window fills the screen, so its upper right corner falls on the last pixel in both
  // directions.
  EXPECT_LT(glm::distance(rig.Camera->WorldToScreenPoint(projection.UpperRightCorner()), display.Pixels), 1);

  // From z 3 the window at z 1 is seen from behind, so left and right change places and the upper
  // left corner now lands at the top right.
  projection.PointOfView = {0.5f, 0, 3};
  projection.ConfigureCamera();
  EXPECT_LT(glm::distance(rig.Camera->WorldToScreenPoint(projection.UpperLeftCorner()), display.Pixels), 1);

  // The eye lies in the plane of the window, which is also given no height. Distance and height
  // are both zero, yet the matrix must not end up with infinities or NaN.
  projection.PointOfView = {0, 0, 1};
  projection.SetAspectHeight(0);
  projection.ConfigureCamera();
  for (int column = 0; column < 4; ++column)
    EXPECT_TRUE(std::isfinite(glm::length(rig.Camera->Projection()[column])));

  // Undoes each override made above, down to the camera's earlier near plane of 0.3.
  projection.Reset();
  EXPECT_FALSE(rig.Camera->CustomProjection || rig.Camera->CustomAspect || projection.UseFixedAspectRatio);
  EXPECT_EQ(rig.Camera->NearClipPlane, 0.3f);
}

TEST_F(CameraRig, TheEyeFollowsAVisitorForAsLongAsTheyAreInTheRoom) {
  auto& rig = AddRig<OffAxisProjectionCameraOne>();
  // It is made before the scene gives it an eye, so it says so.
  auto& follower = rig.Camera->Owner().Add<CameraPointOfViewController>();
  EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("'Camera' has not been assigned.")));

  Ref<Object> visitor, panel;
  Load([&](Object& scene) {
    visitor = scene.AddChild("Visitor");
    visitor->Add<BoxCollider>();
    visitor->Add<CaveTransformTracker>();
    Object& room = scene.AddChild("Room");
    room.LocalPosition = {10, 0, 0};
    room.Add<Trigger>().Size = Vec3(4);
    auto& tracking = room.Add<CaveTrackingController>();
    tracking.localViewPoinTransform = room.AddChild("Viewpoint");
    auto& notice = room.Add<CaveCanvasController>();
    notice.caveTrackingController = tracking;
    notice.panelNotificationGameObject = panel = scene.AddChild("Panel");
    follower.PointOfViewTransform = scene.AddChild("Eye");
    // Closes the chain: the visitor's place in the room goes to Viewpoint, is copied to Eye, and
    // from there moves the projection's point of view.
    follower.PointOfViewTransform->Add<CopyLocalPosition>().sourceTransform = tracking.localViewPoinTransform;
  });
  const auto eyeAfterWalkingTo = [&](float x) {
    visitor->LocalPosition = {x, 0, 0};
    // Several frames, so that the trigger, the copy and the follower have all had their turn.
    Wait(0.2f);
    return rig.cameraOffAxisProjection->WorldPointOfView().x;
  };
  // The room is centred on 10, so a visitor at 11 stands at 1 in its coordinates, and that is what
  // the eye takes.
  EXPECT_NEAR(eyeAfterWalkingTo(11), 1, 1e-4f);
  EXPECT_TRUE(panel->IsActiveSelf());
  // The trigger reaches from 8 to 12, so 20 is outside. The eye stays where it was last put, and
  // walking on to 30 changes nothing.
  const float lastSeen = eyeAfterWalkingTo(20);
  EXPECT_EQ(eyeAfterWalkingTo(30), lastSeen);
  EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(CameraRig, ComponentsThatTheSceneLeftUnwiredDoNothing) {
  Ref<Object> walker;
  Ref<CaveTrackingController> room;
  Ref<Camera> camera;
  Load([&](Object& scene) {
    walker = scene.AddChild("Walker");
    walker->Add<BoxCollider>();
    walker->Add<CaveTransformTracker>();
    // A room that the walker stands in, with nowhere to put the viewpoint; and one without a door.
    Object& open = scene.AddChild("Room");
    open.Add<Trigger>().Size = Vec3(4);
    room = open.Add<CaveTrackingController>();
    scene.AddChild("Closed").Add<CaveTrackingController>();
    // An eye to follow but no projection to move it in, and neither.
    scene.AddChild("Lens").Add<CameraPointOfViewController>().PointOfViewTransform = walker;
    scene.AddChild("Blind").Add<CameraPointOfViewController>();
    camera = scene.AddChild("Camera").Add<Camera>();
    // The first place is empty, so the real camera starts switched off. F1 moves on to it, and F1
    // again returns to the empty place.
    scene.AddChild("Switcher").Add<CameraSwitcher>().cameras = {nullptr, camera};
  });
  Wait(0.1f);
  // The room notices the walker even though it has no viewpoint to move.
  EXPECT_TRUE(room->Tracking());
  EXPECT_FALSE(camera->IsEnabled());
  PressKey(Key::F1);
  EXPECT_TRUE(camera->IsEnabled());
  PressKey(Key::F1);
  EXPECT_FALSE(camera->IsEnabled());
  // Only the follower without an eye logs anything; the other gaps are passed over in silence.
  EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr(
                          "' Point Of View Transform' of 'CameraPointOfViewController' of the game object "
                          "'Blind' has not been assigned.")));
}

TEST_F(CameraRig, F1GoesRoundTheCameras) {
  // A switcher without cameras runs beside the real one and must not disturb it when F1 is
  // pressed.
  Make<CameraSwitcher>();
  Camera* cameras[] = {&Make<Camera>(), &Make<Camera>()};
  Make<CameraSwitcher>().cameras = {cameras[0], cameras[1]};
  Frame();
  // The first round checks the start, before a key is pressed. The next two show the step to the
  // second camera and the return to the first.
  for (const int expected : {0, 1, 0}) {
    EXPECT_THAT(Camera::All(), testing::ElementsAre(cameras[expected]));
    PressKey(Key::F1);
  }
}

}  // namespace
}  // namespace Brevmoor::Common
