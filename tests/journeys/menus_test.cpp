/*
 * Journeys through the menus as a player meets them: moving in and out of screens, starting and
 * leaving modes, and changing settings that have to last. Tests press controls by their English
 * names and then compare the app's views, controls and sounds with the game's own state, the
 * reported analytics or the stored preferences. Launch() in mid-test starts the game again on the
 * same folder, so what is found afterwards must have been stored. Paths begin at the page that is
 * open, so a step has to end on the page where the next one starts.
 */
#include <gmock/gmock.h>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>

#include "engine/services/analytics.h"
#include "engine/services/audio.h"
#include "engine/services/localization.h"
#include "engine/services/storage.h"
#include "engine/ui/event_system.h"
#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_game_mode_base.h"
#include "screens/velkos_controls_menu.h"
#include "screens/velkos_ui.h"
#include "support/journey.h"

namespace {

using namespace Brevmoor::Velkos;
using namespace Engine;
using ::testing::ElementsAre;
using Path = std::vector<const char*>;

class Menus : public Testing::Journey {
 protected:
  void Follow(const Path& path) {
    for (const char* name : path) Press(name);
  }
  void Escape() {
    app->Key("Escape");
    app->Wait(0.4f);
  }
  // Finds controls that can be pressed now, so the slider's page has to be open. A control of that
  // name which is no slider throws as well, from the cast to a reference.
  static Slider& SliderNamed(std::string_view name) {
    for (Selectable* control : EventSystem::PressableControls()) {
      if (control->EnglishName() == name) return dynamic_cast<Slider&>(*control);
    }
    throw Drive::Failure("No slider named " + std::string(name));
  }
  // Clicks the slider at that fraction of its width, and answers with the value that it took.
  float Slide(std::string_view name, float fraction) {
    // Rectangles of the interface count y from the bottom and the mouse from the top, hence the
    // subtraction. In a window 960 high, a centre at 300 is clicked at 660.
    const Rect area = SliderNamed(name).Area().ScreenRect();
    app->Click({area.At({fraction, 0}).x, app->Size().y - area.Center().y});
    return SliderNamed(name).Value();
  }
  static VelkosGame& Game() { return *VelkosGame::Instance; }
  // Counts mode objects that are active: 0 in the menus and while a start is pending, 1 in a game.
  static auto RunningModes() {
    return std::ranges::count_if(Game().GameModes.All(), GameModesList::IsActive);
  }
};

class MenusInBothLayouts : public Menus, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, MenusInBothLayouts, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(MenusInBothLayouts, OnEveryScreenEscapeDoesWhatBackDoes) {
  ReachMainMenu("Tarnwick", GetParam());
  const struct {
    Path path;
    const char* view;
  } screens[] = {
      {{"Play", "Single Player", "Auto-Rotate"}, "VelkosMenus/ModesAR"},
      {{"Play", "Single Player", "Timed"}, "VelkosMenus/ModesTm"},
      {{"Play", "Single Player", "Matches"}, "VelkosMenus/ModesMtchs"},
      {{"Settings", "Display"}, "VelkosSettings/DisplayUI"},
      {{"Settings", "Cube Sounds"}, "VelkosSettings/CubeSounds"},
      {{"Settings", "Data"}, "VelkosSettings/Data"},
      {{"Settings", "Controls"}, "VelkosControls/Mobile"},
      {{"Settings", "Language"}, "VelkosMenus/Language"},
      {{"Credits"}, "VelkosScreens/Credits"},
      {{"Game Data"}, "VelkosScreens/GameData"},
      {{"Achievements"}, "GameService/Achievements"},
      {{"Leaderboards"}, "GameService/Leaderboards"},
  };
  for (const auto& screen : screens) {
    for (bool byKey : {false, true}) {
      SCOPED_TRACE(screen.view);
      std::vector<std::vector<std::string>> trail;
      for (const char* name : screen.path) {
        // The views before each press are kept, and leaving compares with them from the end. Play,
        // Single Player, Timed gives three entries, so three steps back, the last of which must
        // show the main menu again.
        trail.push_back(app->Views());
        Press(name);
      }
      ASSERT_TRUE(app->Shows(screen.view));
      for (; !trail.empty(); trail.pop_back()) {
        byKey ? Escape() : Press("Back");
        ASSERT_EQ(app->Views(), trail.back());
      }
    }
  }
  Escape();
  WaitFor("Shared/ContentSelector");
}

TEST_P(MenusInBothLayouts, NothingOfThePausedGameShowsOrAnswersThroughTheSettings) {
  ReachMainMenu("Tarnwick", GetParam());
  StartMode({"Single Player", "Classic"});
  Escape();
  Follow({"Settings", "Display", "Turn Timers Off"});
  EXPECT_FALSE(app->Shows("VelkosHUD/SpPlaytime"));
  Press("Turn Timers On");
  // The view is active again behind the settings; the count of labels below is what shows that
  // none of its text comes through.
  EXPECT_TRUE(app->Shows("VelkosHUD/SpPlaytime"));
  EXPECT_EQ(app->Labels().size(), 5u);  // Two titles and three buttons.
  EXPECT_FALSE(app->CanPress("Pause") || app->CanPress("Reset Camera"));

  // Two steps, from Display to Settings and from there to the pause screen. The third Escape
  // resumes the game.
  Escape();
  Escape();
  EXPECT_TRUE(app->Shows("VelkosMenus/Pause") && Game().IsPaused());
  Escape();
  EXPECT_TRUE(Game().IsPlaying() && app->CanPress("Pause"));
  EXPECT_FALSE(app->Cubes().empty() || app->Labels().empty());
}

TEST_F(Menus, EveryModeStartsFromItsButtonAndIsReportedInOrder) {
  ReachMainMenu("Animals");
  const Analytics::Entries opened{{"App", "Velkos"}, {"Platform", "Google"}};
  const Analytics::Entries game{{"Game", "Animals"}, {"App", "Velkos"}, {"Platform", "Google"}};
  std::vector<Analytics::Record> expected{{"AppOpen", opened}, {"VelkoGameOpen", game}, {"GameOpen", game}};

  const struct {
    Path path;
    const char* reported;
  } modes[] = {
      {{"Single Player", "Classic"}, "PuzzleMode"},
      {{"Single Player", "Cube Attack"}, "CubeAttackMode"},
      {{"Single Player", "Stationary"}, "StationaryCameraMode"},
      {{"Single Player", "Auto-Rotate", "Up"}, "AutoRotateUpMode"},
      {{"Single Player", "Auto-Rotate", "Down"}, "AutoRotateDownMode"},
      {{"Single Player", "Auto-Rotate", "Left"}, "AutoRotateLeftMode"},
      {{"Single Player", "Auto-Rotate", "Right"}, "AutoRotateRightMode"},
      {{"Single Player", "Auto-Rotate", "Up Left"}, "AutoRotateUpLeftMode"},
      {{"Single Player", "Auto-Rotate", "Up Right"}, "AutoRotateUpRightMode"},
      {{"Single Player", "Auto-Rotate", "Down Left"}, "AutoRotateDownLeftMode"},
      {{"Single Player", "Auto-Rotate", "Down Right"}, "AutoRotateDownRightMode"},
      {{"Single Player", "Timed", "1 Minute"}, "1MinuteMode"},
      {{"Single Player", "Timed", "2 Minutes"}, "2MinutesMode"},
      {{"Single Player", "Timed", "5 Minutes"}, "5MinutesMode"},
      {{"Single Player", "Timed", "10 Minutes"}, "10MinutesMode"},
      {{"Single Player", "Matches", "20 Matches"}, "20MatchesMode"},
      {{"Single Player", "Matches", "50 Matches"}, "50MatchesMode"},
      {{"Single Player", "Matches", "100 Matches"}, "100MatchesMode"},
      {{"Co-op"}, "CoOpPuzzleMode"},
      {{"Versus"}, "VersusMode"},
  };
  // Pressed once, as Switch Mode leads back to the choice of mode, where each path begins.
  Press("Play");
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.reported);
    Follow(mode.path);
    if (!Game().TutorialWasShown) Press("OK, Let's Play");
    ASSERT_TRUE(app->WaitUntil([] { return Game().IsPlaying(); }, 20));
    Follow({"Pause", "Switch Mode"});
    EXPECT_EQ(RunningModes(), 0);
    expected.push_back({"VelkoModeOpen", game});
    expected.back().Values.emplace_back("Mode", mode.reported);
  }
  // Comparing the whole list at the end also catches a report that is doubled, missing or out of
  // turn.
  EXPECT_EQ(Analytics::Recorded(), expected);
}

TEST_F(Menus, RestartKeepsTheBlockAndNewGameDealsAnother) {
  ReachMainMenu();
  StartMode({"Single Player", "Stationary"});
  const auto faces = [this] {
    app->WaitUntil([] { return Game().IsPlaying(); }, 20);
    // Keyed by slot, so two deals compare cube by cube whatever the order in which the cubes are
    // seen.
    std::map<int, int> bySlot;
    for (const auto& cube : app->Cubes()) bySlot[cube.Slot] = cube.Type;
    return bySlot;
  };
  // Lets the clock pass one second, or the check of Playtime after the restart would prove
  // nothing.
  app->Wait(5);
  const auto dealt = faces();
  ASSERT_FALSE(dealt.empty());

  Follow({"Pause", "Restart"});
  EXPECT_LT(Game().Playtime, 1);
  EXPECT_EQ(faces(), dealt);

  Follow({"Pause", "New Game"});
  // An empty map would differ from the first deal too, so it is ruled out.
  EXPECT_THAT(faces(), ::testing::AllOf(::testing::Ne(dealt), ::testing::Not(::testing::IsEmpty())));

  Follow({"Pause", "Stop"});
  EXPECT_TRUE(app->CanPress("Play"));
  EXPECT_EQ(RunningModes(), 0);
}

TEST_F(Menus, ASecondStartIsIgnoredWhileAModeRunsOrIsPending) {
  ReachMainMenu();
  VelkosUI& ui = *VelkosUI::Instance;
  // The handlers are called directly, so that three starts follow with no frame between them. The
  // first has to win.
  ui.DoCoOpPuzzleModeButtonPress();
  ui.DoVersusModesButtonPress();
  ui.DoSpPuzzleModeButtonPress();
  // A start takes about a second to become a running mode: none may run at 0.9 seconds, and by 1.1
  // the next two calls should meet a running one.
  app->Wait(0.9f);
  EXPECT_EQ(RunningModes(), 0);
  app->Wait(0.2f);
  ui.DoUpButtonPress();
  ui.DoVersusModesButtonPress();
  app->Wait(2);
  EXPECT_EQ(RunningModes(), 1);
  EXPECT_TRUE(Game().GameModes.CoOpClassicMode->IsActiveSelf());
}

TEST_F(Menus, TheControlsBeforePlayHaveNoWayBack) {
  ReachMainMenu();
  Follow({"Play", "Single Player", "Classic"});
  WaitFor("VelkosControls/OKLetsPlay");
  const auto views = app->Views();
  Escape();
  // The handler itself has to refuse, too, and not just the key.
  VelkosControlsMenu::Instance->Do_BackButton_PressIfOK();
  EXPECT_EQ(app->Views(), views);

  Press("OK, Let's Play");
  EXPECT_TRUE(Game().IsPlaying());
}

TEST_F(Menus, TheControlsComeBeforeTheFirstGameOnlyAndNotAgainAfterARestart) {
  ReachMainMenu();
  Follow({"Play", "Single Player", "Classic"});
  WaitFor("VelkosControls/OKLetsPlay");
  Press("OK, Let's Play");
  Follow({"Pause", "Stop"});
  // The second round launches the game again, so the tutorial having been shown must be read from
  // the store.
  for (bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "After a restart" : "In the same run");
    if (restarted) {
      Launch();
      ReachMainMenu();
    }
    Follow({"Play", "Single Player", "Cube Attack"});
    ASSERT_TRUE(app->WaitUntil([] { return Game().IsPlaying(); }, 20));
    EXPECT_FALSE(app->Shows("VelkosControls/OKLetsPlay"));
    Follow({"Pause", "Stop"});
  }
}

TEST_F(Menus, TwoPlayersKeepTheWideScreenUntilTheirGameIsLeft) {
  const auto isWide = [this] {
    app->Wait(2);
    return app->Size().x > app->Size().y;
  };
  ReachMainMenu();
  StartMode({"Versus"});
  EXPECT_TRUE(isWide());
  EXPECT_EQ(VelkosUI::ScreenHalfX, 640);
  app->Resize(1000, 700);
  app->Frame();
  // Half of the new width of 1000, as 640 was half of 1280; it is taken up in the frame before.
  EXPECT_EQ(VelkosUI::ScreenHalfX, 500);
  Follow({"Pause", "Stop"});
  EXPECT_FALSE(isWide());

  // Switching in mid-game changes the choice, whichever it was, and not the screen.
  for (bool choosesWide : {true, false}) {
    StartMode({"Co-op"});
    Follow({"Pause", "Settings", "Display", "Switch Orientation"});
    // Still wide in both rounds: the choice is stored at once, as 2 for wide and 1 for tall, but
    // waits until the game is left. The first round chooses wide, the second goes back to tall.
    EXPECT_TRUE(isWide());
    EXPECT_EQ(Storage::Preferences().GetInt("KLDfMjKeVnZq"), choosesWide ? 2 : 1);
    Follow({"Back", "Back", "Switch Mode"});
    EXPECT_EQ(isWide(), choosesWide);
    Press("Back");
  }
  Follow({"Settings", "Display", "Switch Orientation"});
  EXPECT_TRUE(isWide());
}

TEST_F(Menus, EachResetActsAtTheFirstPressAndOnlyOnItsOwnData) {
  const auto stored = [] {
    const Table& table = Storage::Preferences();
    // First whether an achievement is stored, then whether the list of last games is, which begins
    // with the name of the content.
    return std::pair(table.GetInt("StandStill") == 1, table.GetString("VelkL100Gms").starts_with("Food"));
  };
  ReachMainMenu("Food");
  StartMode({"Single Player", "Stationary"});
  Follow({"Pause", "Stop", "Settings", "Data", "Resend Achievements"});
  EXPECT_EQ(stored(), std::pair(true, true));
  Press("Reset Achievements");
  EXPECT_EQ(stored(), std::pair(false, true));
  Press("Reset Game Data");
  EXPECT_EQ(stored(), std::pair(false, false));
}

TEST_P(MenusInBothLayouts, ADoubleClickOnDataReachesNoReset) {
  ReachMainMenu("Tarnwick", GetParam());
  Press("Settings");
  const auto firstPage = app->Controls();
  const Rect data = std::ranges::find(firstPage, "Data", &Drive::SeenControl::Name)->Area;
  Press("Data");
  for (const auto& control : app->Controls()) {
    // The second click lands where Data was, so nothing on the page that opened may reach into
    // that area.
    EXPECT_TRUE(control.Area.Intersection(data).IsEmpty()) << control.Name;
  }
}

TEST_F(Menus, ASliderLetsGoWhenItsPageIsClosedUnderThePointer) {
  ReachMainMenu();
  Press("Settings");
  const Vec2 middle = SliderNamed("Music").Area().ScreenRect().Center();
  const Drive::Point knob{middle.x, app->Size().y - middle.y};
  app->Mouse(Drive::Motion::Down, knob);
  app->Frame();
  Escape();
  // A slider that still held the pointer would follow it to the left edge and fall to 0; the press
  // in the middle had set it to 0.5.
  app->Mouse(Drive::Motion::Up, {0, knob.y});
  app->Wait(0.1f);
  EXPECT_NEAR(Audio::Get().PlaylistVolume(), 0.5f, 0.01f);
}

TEST_F(Menus, OptionsAndSlidersSurviveARestart) {
  // A button names what pressing it will do, so after the press it has to carry the opposite text.
  const struct {
    const char* page;
    const char* before;
    const char* after;
  } options[] = {
      {"Display", "Turn Timers Off", "Turn Timers On"},
      {"Display", "Turn Background Off", "Turn Background On"},
      {"Cube Sounds", "Play Notes Only on a Match", "Always Play Notes"},
      {"Cube Sounds", "Turn Mismatch Sound Off", "Turn Mismatch Sound On"},
      {"Cube Sounds", "Turn Selection Sounds Off", "Turn Selection Sounds On"},
      {"Data", "Turn Leaderboards Off", "Turn Leaderboards On"},
      {"Controls", "Show Before Every Game", "Don't Show Before Every Game"},
  };
  ReachMainMenu();
  Press("Settings");
  for (const auto& option : options) {
    Follow({option.page, option.before});
    EXPECT_TRUE(app->CanPress(option.after)) << option.after;
    Press("Back");
  }
  // Button Sounds changes in place, so one Back returns to the settings. It silences the click
  // that is looked for after the launch.
  Follow({"Cube Sounds", "Button Sounds", "Back", "Controls"});
  const float sensitivity = Slide("Touch and Mouse", 0.9f);
  EXPECT_GT(VelkosUI::Instance->MouseSensitivity_Actual, 1.5f);
  const float keys = Slide("Keys", 0.2f);
  EXPECT_LT(VelkosUI::Instance->KeyboardSensitivity_Actual, 3);
  Press("Back");
  const float music = Slide("Music", 0.7f);
  // Empties the list of sounds, so that the next reading holds what the slider alone has played.
  app->TakeSounds();
  const float sound = Slide("Sound", 0.8f);
  EXPECT_THAT(app->TakeSounds(), ElementsAre("Selected"));
  EXPECT_GT(Audio::Get().PlaylistVolume(), 0.5f);
  EXPECT_GT(Audio::Get().MasterVolume(), 0.5f);
  Press("Back");

  Launch();
  ReachMainMenu();
  Press("Settings");
  EXPECT_THAT(app->TakeSounds(), ::testing::Not(::testing::Contains("Click")));
  EXPECT_FLOAT_EQ(SliderNamed("Music").Value(), music);
  EXPECT_FLOAT_EQ(SliderNamed("Sound").Value(), sound);
  for (const auto& option : options) {
    // Left for the end, where a game opens the controls first. Comparing with a string_view
    // compares the text and not two addresses.
    if (option.page == std::string_view("Controls")) continue;
    Press(option.page);
    EXPECT_TRUE(app->CanPress(option.after)) << option.after;
    Press("Back");
  }
  // The controls show what is stored even when a game, and not the settings, is first to open them.
  Follow({"Back", "Play", "Single Player", "Classic"});
  WaitFor("VelkosControls/OKLetsPlay");
  app->Wait(0.5f);
  EXPECT_TRUE(app->CanPress("Don't Show Before Every Game"));
  EXPECT_FLOAT_EQ(SliderNamed("Touch and Mouse").Value(), sensitivity);
  EXPECT_FLOAT_EQ(SliderNamed("Keys").Value(), keys);
}

TEST_F(Menus, KeysSetToTurnFasterDoSoInTheNextRunToo) {
  // How far, in degrees, Right held for a quarter of a second turns the block of a new classic game.
  const auto turnByKeys = [this] {
    StartMode({"Single Player", "Classic"});
    const Object& rig = Brevmoor::Common::OffAxisProjectionCameraOne::Instance->Owner();
    const Quat before = rig.Rotation();
    app->Key("Right", Drive::Motion::Down);
    app->Wait(0.25f);
    app->Key("Right", Drive::Motion::Up);
    app->Frame();
    // The new rotation times the inverse of the old is the turn in between, taken as one angle
    // whatever its axis.
    const float degrees = glm::degrees(glm::angle(rig.Rotation() * glm::inverse(before)));
    Follow({"Pause", "Stop"});
    return degrees;
  };

  ReachMainMenu();
  const float fresh = turnByKeys();
  // Guards the comparison at the end, since twice nothing would be beaten by any turn.
  EXPECT_GT(fresh, 10);
  Follow({"Settings", "Controls"});
  Slide("Keys", 0.99f);
  Follow({"Back", "Back"});

  Launch();
  ReachMainMenu();
  EXPECT_EQ(Storage::Preferences().GetFloat("kSensitivity"), 2);
  EXPECT_GT(turnByKeys(), 2 * fresh);
}

TEST_F(Menus, ShareOpensThePictureOrSaysThatItCouldNotBeSaved) {
  ReachMainMenu();
  StartMode({"Single Player", "Timed", "1 Minute"});
  // The game of one minute runs out by itself, which brings up the end screen with Share.
  app->Wait(61);
  Press("Share");
  app->Wait(1);
  const std::filesystem::path picture = folder.Path() / "SSFS.png";
  EXPECT_THAT(app->TakeOpened(), ElementsAre("file://" + picture.string()));
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);

  std::filesystem::remove(picture);
  // A folder of the picture's name makes the saving fail.
  std::filesystem::create_directory(picture);
  Press("Share");
  app->Wait(1.2f);
  EXPECT_TRUE(Says("could not be saved"));
  // The first link was taken out above, so any link here would come from the second press.
  EXPECT_TRUE(app->TakeOpened().empty());
}

TEST_F(Menus, EveryLanguageHasAButtonThatSetsIt) {
  ReachMainMenu();
  Follow({"Settings", "Language"});
  for (const Language& language : Localization::Languages()) {
    // Found by its English name, though the interface is by now in the language of the round
    // before.
    app->Press(language.Name);
    EXPECT_EQ(Localization::Get().CurrentLanguage().Name, language.Name);
    EXPECT_TRUE(Says(language.OwnName));
  }
}

}  // namespace
