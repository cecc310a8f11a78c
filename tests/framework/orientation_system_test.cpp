/*
 * Follows the choice between portrait and landscape from the first question to the stored setting,
 * and the rules for when the screen may turn. Launch starts the system with its popup and a next
 * scene that records the orientation it was loaded in; the other tests start the system bare. Time
 * drives most results: the tests stop just before and just after a delay, so changing a delay in
 * the system means changing the waits here.
 */
#include "engine/services/scenes.h"
#include "engine/ui/image.h"
#include "framework/settings_utils.h"
#include "framework_stage.h"
#include "scenes/kit/popup_templates.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;

// The settings key of the stored choice. The tests find 1 under it after portrait and 2 after
// landscape.
constexpr const char* kChoice = "KLDfMjKeVnZq";

class Orientation : public Testing::FrameworkStage {
 protected:
  OrientationSystem& Launch() {
    // The templates have to exist before the system starts, because a first start puts up the
    // popup that asks.
    DefinePopupTemplates();
    Scenes::Get().Register("Next",
                           [this](Object&) { loadedIn.push_back(OrientationDetector::Get().Current()); });
    return StartOrientationSystem([this](OrientationSystem& orientation) {
      orientation.checkSettingsAtAwake = true;
      orientation._nextSceneName = "Next";
      orientation.portrait = {"Portrait"};
      orientation.landscape = {"Landscape"};
      orientation.accept = {"Accept"};
      orientation.settingSelected.Add([this] { ++selections; });
    });
  }
  void Answer(std::string_view button) {
    // The wait gives the popup time to appear and settle before its button is pressed.
    Wait(1);
    Press(button);
  }
  // Reads the display itself, which can lag behind the layout the system reports: during a
  // lockdown the mode may already be landscape while this is still false.
  bool ScreenIsWide() const { return display.Pixels.x > display.Pixels.y; }

  std::vector<UiOrientation> loadedIn;
  int selections = 0;
};

TEST_F(Orientation, TheFirstStartAsksAndTheSecondRemembers) {
  Launch();
  Answer("Portrait");
  Answer("Landscape");
  EXPECT_TRUE(OrientationSystem::Instance->IsLandscape());
  Wait(5);
  EXPECT_TRUE(View::IsShown("Popup", "L_3Button_UniformButtons"));
  EXPECT_TRUE(ScreenIsWide());
  EXPECT_TRUE(loadedIn.empty());
  EXPECT_FALSE(SettingsUtils::HasKey(kChoice)) << "trying one out is not choosing it";
  Answer("Accept");
  Wait(2.2f);
  EXPECT_EQ(SettingsUtils::GetInt(kChoice), 2);
  EXPECT_EQ(loadedIn, std::vector{UiOrientation::Landscape});

  Restart();
  loadedIn.clear();
  Launch();
  // With a stored choice no popup appears, and the next scene loads between 0.9 and 1.2 seconds
  // after the start.
  Wait(0.9f);
  EXPECT_TRUE(View::AllShown().empty());
  EXPECT_TRUE(loadedIn.empty());
  Wait(0.3f);
  EXPECT_EQ(loadedIn, std::vector{UiOrientation::Landscape});
  // Unlike loadedIn, this count is not cleared at the restart, so 2 is the total of both runs.
  EXPECT_EQ(selections, 2);
}

TEST_F(Orientation, APlayerCanTryLandscapeAndComeBack) {
  Launch();
  for (const char* button : {"Landscape", "Portrait", "Accept"}) Answer(button);
  Wait(2.2f);
  EXPECT_EQ(SettingsUtils::GetInt(kChoice), 1);
  EXPECT_EQ(loadedIn, std::vector{UiOrientation::Portrait});
  EXPECT_FALSE(ScreenIsWide());
}

TEST_F(Orientation, AForcedModeIsUndoneButAToggleIsKept) {
  auto& orientation = StartOrientationSystem();
  orientation.SetMode(SwitchMode::LandscapeOnly);
  // A mode set with SetMode is not remembered as the choice, so switching back returns to
  // portrait.
  orientation.SwitchBackToSelectedSwitchMode();
  EXPECT_TRUE(orientation.IsPortrait());

  orientation.ToggleOrientation();
  // A toggle takes effect between 0.4 and 0.6 seconds after the call, and it is stored, so
  // switching back afterwards changes nothing.
  Wait(0.4f);
  EXPECT_TRUE(orientation.IsPortrait());
  Wait(0.2f);
  orientation.SwitchBackToSelectedSwitchMode();
  EXPECT_TRUE(orientation.IsLandscape());
  EXPECT_EQ(SettingsUtils::GetInt(kChoice), 2);

  orientation.SetModeToPortraitAndLandscape();
  orientation.DoOrientationToggle();
  EXPECT_EQ(orientation.CurrentSwitchMode, SwitchMode::PortraitAndLandscape);
  EXPECT_EQ(SettingsUtils::GetInt(kChoice), 2);
}

TEST_F(Orientation, TheScreenFollowsATurnThatLastsButNoWobble) {
  display.Device = ScreenOrientation::Portrait;
  auto& orientation = StartOrientationSystem();
  orientation.SetModeToPortraitAndLandscape();
  // Two wobbles of 0.4 seconds add up to more than the delay. The frame back in portrait has to
  // reset the wait, or the second one would turn the screen.
  for (int wobble = 0; wobble < 2; ++wobble) {
    display.Device = ScreenOrientation::LandscapeRight;
    Wait(0.4f);
    EXPECT_TRUE(orientation.IsPortrait());
    display.Device = ScreenOrientation::Portrait;
    Frame();
  }
  display.Device = ScreenOrientation::FaceUp;
  Wait(0.6f);
  EXPECT_TRUE(orientation.IsLandscape());
  EXPECT_EQ(OrientationDetector::Get().Current(), UiOrientation::Landscape);
  EXPECT_TRUE(ScreenIsWide());
}

TEST_F(Orientation, AnArmedLockdownFreezesTheScreenAndEndsAfterFiveAndAHalfSeconds) {
  auto& orientation = StartOrientationSystem();
  orientation.okayToSwitchIndicator = Make<Image>();
  orientation.EnableLockdownAutoUnlock();
  Wait(4);
  // Disarming has to discard the 4 seconds already counted. If they were kept, the lockdown would
  // end 1.5 seconds after it is armed again, long before the check at 5.4.
  orientation.DisableLockdownAutoUnlock();
  Wait(4);
  orientation.EnableLockdownAutoUnlock();
  orientation.SetMode(SwitchMode::LandscapeOnly);
  Wait(5.4f);
  EXPECT_TRUE(orientation.IsInLockdown());
  EXPECT_FALSE(ScreenIsWide());
  Wait(0.2f);
  EXPECT_TRUE(orientation.NotInLockdown());
  EXPECT_EQ(orientation.okayToSwitchIndicator->Fill.Tint, (Color{0, 0, 1, 1}));
  // The landscape mode asked for during the lockdown is not lost: the screen turns once the
  // release and the usual delay have passed.
  Wait(0.6f);
  EXPECT_TRUE(ScreenIsWide()) << "a release that came more than once would keep restarting the wait";
}

}  // namespace
}  // namespace Brevmoor::Common
