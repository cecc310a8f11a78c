/*
 * Checks how the game's UI object turns sliders into factors, saves its sound toggle, asks for a
 * rating and shares a picture. The tests steer the stage's fake system and display and read back
 * what these recorded. The records add up within a test, so later expectations include the earlier
 * calls.
 */
#include "screens/velkos_ui.h"

#include "engine/services/storage.h"
#include "framework/orientation_system.h"
#include "records/velkos_meta_game_system.h"
#include "shell/app_ui.h"
#include "shell/runtime_permission_system.h"
#include "support/stage.h"

namespace {

using namespace Brevmoor::Common;
using namespace Brevmoor::Velkos;
using namespace Engine;

using InterfaceController = Testing::Stage;

TEST_F(InterfaceController, SlidersGiveTheirFactors) {
  auto& ui = Make<VelkosUI>();
  EXPECT_EQ(Storage::Preferences().GetFloat("mSensitivity"), 1);
  EXPECT_EQ(ui.MouseSensitivity_Actual, 1);
  EXPECT_EQ(ui.KeyboardSensitivity_Actual, 4);

  // The sample at 1.01 shows that the rule changes just past 1. Above 1 the mouse values fit 1.5x
  // - 0.5, which also gives 1 at 1. The keyboard values fit 7x - 2, so 1.01 gives 5.07, while 1
  // itself still gives 4.
  const struct {
    float slider, mouse, keyboard;
  } cases[] = {{0, 0.5f, 1}, {1, 1, 4}, {1.01f, 1.015f, 5.07f}, {2, 2.5f, 12}};
  for (const auto& c : cases) {
    ui.SetMouseSensitivity(c.slider);
    ui.SetKeyboardSensitivity(c.slider);
    EXPECT_NEAR(ui.MouseSensitivity_Actual, c.mouse, 1e-4) << c.slider;
    EXPECT_NEAR(ui.KeyboardSensitivity_Actual, c.keyboard, 1e-4) << c.slider;
  }
}

TEST_F(InterfaceController, SoundToggleCountsOnlyOnceItShowsTheSetting) {
  Make<AppUI>();
  auto& ui = Make<VelkosUI>();
  ui.SavePrefAndTurnOffUISound();
  EXPECT_TRUE(AppUI::PlayUISound);

  // Until this call has run, the same save call leaves the sound on, as the check above shows.
  ui.CheckAndToggleOnOffUISound();
  ui.SavePrefAndTurnOffUISound();
  EXPECT_FALSE(AppUI::PlayUISound);
  EXPECT_EQ(Storage::Preferences().GetInt("PUISND", -1), 0);
}

TEST_F(InterfaceController, AsksForARatingOnlyPastAThousandMatchesAndWhenAllowed) {
  auto& records = Make<VelkosMetaGameSystem>();
  auto& ui = Make<VelkosUI>();
  const struct {
    float matches;
    bool allowed;
    int requests;
  } cases[] = {{1000, true, 0}, {1001, false, 0}, {1001, true, 1}};
  // The request counter is not reset between rows, so the two rows that must not ask come first.
  // Exactly 1000 matches is not enough.
  for (const auto& c : cases) {
    records.Total.Matches = c.matches;
    system.AllowsRating = c.allowed;
    ui.RequestRating();
    EXPECT_EQ(system.RatingRequests, c.requests) << c.matches;
  }
}

TEST_F(InterfaceController, SharesOnlyWithPermissionAndOnlyAPictureThatWasWritten) {
  Make<OrientationSystem>([](OrientationSystem& orientation) {
    orientation.notInLockdown = true;
  }).Initialize();
  Make<RuntimePermissionSystem>();
  int failures = 0;
  auto& ui = Make<VelkosUI>([&](VelkosUI& made) { made.shareFailed.Add([&] { ++failures; }); });

  system.Permissions[RuntimePermissionSystem::kWriteStorage] = Permission::Denied;
  ui.TweetWonButtonPressed();
  Wait(2);
  EXPECT_TRUE(display.Saved.empty());

  // FakeSystem grants a permission that is not listed, so clearing the map lifts the denial and
  // leaves the display as the sole cause of failure.
  system.Permissions.clear();
  display.CanSave = false;
  ui.TweetWonButtonPressed();
  Wait(2);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(system.Opened.empty());

  display.CanSave = true;
  ui.TweetWonButtonPressed();
  // The picture is opened between 0.9 and 1.1 s after the press, so a check right after the press
  // would prove nothing.
  Wait(0.9f);
  EXPECT_TRUE(system.Opened.empty());
  Wait(0.2f);
  EXPECT_EQ(system.Opened, std::vector<std::string>{"/data/SSFS.png"});
  EXPECT_EQ(failures, 1);
}

}  // namespace
