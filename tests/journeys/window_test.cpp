// The `velkos` executable itself, in a real window.

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

#include "engine/services/storage.h"
#include "framework/orientation_system.h"
#include "framework/volume_settings.h"
#include "platform/sqlite_database.h"
#include "platform/sqlite_store.h"
#include "shell/player_age_system.h"
#include "support/journey.h"
#include "support/virtual_display.h"

namespace Brevmoor::Velkos {
namespace {

namespace fs = std::filesystem;
using namespace Common;
using Testing::Eventually, Testing::Process;
using testing::HasSubstr;

// The copy in the build folder, which has its assets beside it. A test that needs other assets
// passes Start the path of a copy made elsewhere.
constexpr const char* kExecutable = VELKOS_BUILD_DIR "/velkos";

// Allows for a blinking caret, and for a graphics card that smooths edges in its own way.
bool LookAlike(const std::string& one, const std::string& other) {
  // Pictures of different sizes never match. Neither does the empty string that expected_ starts
  // as, so the first Await passes its check against the picture before.
  if (one.size() != other.size()) return false;
  const auto *a = reinterpret_cast<const unsigned char*>(one.data()),
             *b = reinterpret_cast<const unsigned char*>(other.data());
  std::size_t unlike = 0;
  // Counts colour bytes, not pixels, that differ by more than 32. A window of 1280 by 800 has
  // 3,072,000 bytes, so up to 3071 of them may differ. The unsigned type matters: with signed
  // bytes, 127 and 128 would seem far apart.
  for (std::size_t i = 0, size = one.size(); i < size; ++i) unlike += std::abs(a[i] - b[i]) > 32;
  return unlike < one.size() / 1000;
}

// Nothing can be asked of the real game, so `app` plays along beside it, on a store of its own: it knows
// where the controls are and what the window ought to show.
class RealWindow : public Testing::Journey {
 protected:
  // Runs the game on the virtual display with its data under home. Insert keeps a key that is
  // already there, so a value passed in changes wins over the default below.
  Process Start(Process::Environment changes = {}, const std::string& executable = kExecutable) {
    // Every start is one with no sound device.
    changes.insert({{"DISPLAY", display.Name()},
                    {"WAYLAND_DISPLAY", ""},
                    {"XDG_RUNTIME_DIR", ""},
                    {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                    {"SDL_VIDEODRIVER", ""},
                    {"SDL_AUDIODRIVER", "none"},
                    {"VELKOS_DEPLOYMENT", ""},
                    {"XDG_DATA_HOME", home.Path()}});
    return Process({executable}, changes);
  }

  std::string DataFolder() const { return home.Path() / "velkos"; }

  Engine::Table Stored() const {
    Platform::SqliteStore store(DataFolder());
    return Engine::Storage(store).Open("preferences");
  }

  // Waits until the window shows the screen that has that control.
  Drive::Point Await(std::string_view control) {
    // The app beside the game must get there first, since its picture is what the real window is
    // measured against.
    if (!app->WaitUntil([&] { return app->CanPress(control); })) throw Drive::Failure(std::string(control));
    app->Wait(2);
    const std::string file = folder.Path() / "expected.png";
    app->Shot(file);
    // ImageMagick unpacks the PNG into bare 8-bit RGB bytes, the form in which LookAlike compares
    // it with the window's pixels.
    Process convert({"convert", file, "-depth", "8", "rgb:-"});
    EXPECT_EQ(convert.ExitCode(), 0);
    const std::string before = std::exchange(expected_, convert.Output());
    // If the new picture resembled the last one, the wait below could succeed while the window
    // still showed the old screen.
    EXPECT_FALSE(LookAlike(before, expected_)) << "The screens cannot be told apart";

    if (!Eventually([&] { return LookAlike(display.WindowPixels(), expected_); }))
      throw Drive::Failure("The window never shows the screen with " + std::string(control));
    const auto controls = app->Controls();
    return std::ranges::find(controls, control, &Drive::SeenControl::Name)->Area.Center();
  }

  // Both games get the same click, or they would drift apart and the next Await would compare
  // different screens. The app's pointer then moves to the corner, so that no hover effect gets
  // into its picture.
  void Click(Drive::Point at) {
    display.Click(at);
    app->Click(at);
    app->Mouse(Drive::Motion::Move, {2, 2});
    app->Wait(0.4f);
  }

  Testing::VirtualDisplay display;
  Testing::TempFolder home;

 private:
  std::string expected_;
};

TEST_F(RealWindow, AFirstStartAsksAndReshapesTheWindowAndTheSecondDoesNotAsk) {
  Launch();
  Process first = Start();
  const Drive::Point landscape = Await("Landscape");
  EXPECT_EQ(display.WindowSize(), Drive::Point(540, 960));
  Click(landscape);
  const Drive::Point accept = Await("Accept");
  EXPECT_EQ(display.WindowSize(), Drive::Point(1280, 800));
  Click(accept);
  Click(Await("OK"));  // The terms.

  // The button's place is taken before anything is typed. Two digits change few pixels, so a
  // second Await after them could find the screens too much alike.
  const Drive::Point confirmAge = Await("OK");
  display.Type("42");
  app->Type("42");
  Click(confirmAge);
  while (app->WaitUntil([this] { return app->CanPress("OK"); }, 5)) Click(Await("OK"));
  Click(Await("Tarnwick"));
  Await("Play");

  display.CloseWindow();
  // The game must have ended before its store is read, so that what it writes on the way out is
  // there.
  ASSERT_EQ(first.ExitCode(), 0) << first.Errors();
  EXPECT_EQ(Stored().GetInt(OrientationSystem::SELECTED_ORIENTATION_PREF), int(SwitchMode::LandscapeOnly));
  EXPECT_EQ(Stored().GetInt(PlayerAgeSystem::PLAYER_AGE), 42);

  Launch();
  Process second = Start();
  // The size comes from the first run's choice, as nothing has been clicked in this one.
  EXPECT_EQ(display.WindowSize(), Drive::Point(1280, 800));
  Await("Tarnwick");
}

TEST_F(RealWindow, EveryWayOfAskingItToEndCommitsWhatIsPending) {
  // Zero is not the number of a signal, so it can stand for closing the window in the same list.
  constexpr int kByClosing = 0;
  for (const int signal : {kByClosing, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove_all(DataFolder());
    // SQLite creates a missing database file but not the folder around it.
    fs::create_directory(DataFolder());
    // A first start stores the default volumes. The lock keeps them pending.
    Platform::SqliteDatabase rival(DataFolder() + "/preferences.sqlite");
    // BEGIN IMMEDIATE takes the write lock at once. In WAL mode others can still read, but the
    // game's own writes fail until the rollback.
    rival.Execute("PRAGMA journal_mode = WAL; BEGIN IMMEDIATE");
    Process game = Start();
    ASSERT_TRUE(Eventually([&] { return game.Errors().find("cannot be written") != std::string::npos; }));

    // It sleeps through the unlocking, so the next thing that it does is to end.
    game.Signal(SIGSTOP);
    rival.Execute("ROLLBACK");
    // A stopped process does not act on SIGTERM or SIGINT until it continues, so the request is
    // already waiting when SIGCONT wakes it.
    signal == kByClosing ? display.CloseWindow() : game.Signal(signal);
    game.Signal(SIGCONT);
    ASSERT_EQ(game.ExitCode(), 0) << game.Errors();
    // The write failed while the lock was held, so finding the value shows that ending the game
    // stored it.
    EXPECT_EQ(Stored().GetFloat(VolumeSettings::MUSIC_VOLUME_KEY), VolumeSettings::DEFAULT_MUSIC_VOLUME);
  }
}

TEST_F(RealWindow, WhatKeepsItFromStartingIsSaidInOneLine) {
  const auto expectRefusal = [](Process game, const std::string& reason) {
    EXPECT_EQ(game.ExitCode(), 1) << reason;
    // The pattern must match the whole output and allows a single newline at the end, so a second
    // line of errors fails it.
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("Velkos cannot run: [^\n]*\n"));
    EXPECT_THAT(game.Errors(), HasSubstr(reason));
  };
  expectRefusal(Start({{"DISPLAY", ""}}), "there is no display");
  expectRefusal(Start({{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", home.Path()}}), "there is no display");
  expectRefusal(Start({{"__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent"}}), "OpenGL ES");
  expectRefusal(Start({{"MESA_GLES_VERSION_OVERRIDE", "2.0"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}}), "OpenGL ES");
  expectRefusal(Start({{"VELKOS_DEPLOYMENT", "/nonexistent.json"}}), "/nonexistent.json");
  // Well-formed JSON with a value of the wrong type: the message has to name the key at fault.
  expectRefusal(Start({{"VELKOS_DEPLOYMENT", folder.Write("own.json", R"({"links": 1})")}}), "\"links\"");

  const fs::path copy = folder.Path() / "velkos", assets = folder.Path() / "data/assets";
  fs::copy_file(kExecutable, copy);
  // The copy has no assets beside it yet. Below it gets the full set less one file, and the
  // message must name that file.
  expectRefusal(Start({}, copy), "assets");
  fs::create_directories(assets);
  fs::copy(VELKOS_BUILD_DIR "/data/assets/", assets, fs::copy_options::recursive);
  fs::remove(assets / "languages/English.json");
  expectRefusal(Start({}, copy), "English.json");

  Process first = Start();
  display.WindowSize();
  // Shares the display and the data folder with the first copy, which has to go on running
  // undisturbed.
  expectRefusal(Start(), "another copy");
  EXPECT_FALSE(first.HasEnded());
}

}  // namespace
}  // namespace Brevmoor::Velkos
