// The measures of scripts/bench that the driver can take. Prints them as shell assignments, and leaves a
// returning landscape player's store in the folder that it is given, for the measures in a real window.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "support/journey.h"
#include "support/player.h"

namespace {

using Drive::Motion;
using Drive::Point;
using Testing::Player;

void Report(const char* name, double value) { std::printf("%s=%.3f\n", name, value); }

double SecondsOf(const std::function<void()>& steps) {
  const auto start = std::chrono::steady_clock::now();
  steps();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The second field of statm is the resident size in pages. With pages of 4096 bytes, 25600 of them
// come to 100 MB.
double ResidentMegabytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Bench : Testing::Visit {
 public:
  // The order matters, since each measure starts on the screen where the one before it stopped.
  // Launches() ends in the game's menu, where Classic() picks its mode, and the later ones come
  // back to it by pressing Stop.
  void Run(const std::string& storeFolder) {
    NoteRoute(storeFolder);
    Launch();
    ReachSelector(true);
    Launches();
    Classic();
    SplitScreen();
    FlungList();
  }

 private:
  // Prints the control's centre in whole pixels as 'x y' and clicks it. The extra half second lets
  // the control come to rest before its place is read.
  void PressAndNote(const char* variable, std::string_view name) {
    app->WaitUntil([&] { return app->CanPress(name); });
    app->Wait(0.5f);
    for (const Drive::SeenControl& control : app->Controls()) {
      if (control.Name != name) continue;
      std::printf("%s='%.0f %.0f'\n", variable, control.Area.Center().x, control.Area.Center().y);
      return app->Click(control.Area.Center());
    }
  }

  // Where the buttons on the way to a classic game are.
  void NoteRoute(const std::string& storeFolder) {
    Launch({.DataFolder = storeFolder});
    ReachSelector(true);
    PressAndNote("at_content", "Tarnwick");
    PressAndNote("at_play", "Play");
    PressAndNote("at_single_player", "Single Player");
    PressAndNote("at_classic", "Classic");
    WaitFor("VelkosControls/OKLetsPlay");
    Press("OK, Let's Play");
  }

  // A frame that takes longer than its share makes the player wait that much longer.
  double RealSecondsUntil(const std::function<bool()>& condition) {
    // Frames are drawn and timed one by one, and each counts for at least a sixtieth of a second.
    // One that took 10 ms adds 16.7 ms, one that took 40 ms adds 40 ms.
    double seconds = 0;
    while (!condition()) seconds += std::max(app->Bench(1).MedianMs / 1000, double{app->kFrameSeconds});
    return seconds;
  }

  // The first launch alone is timed. Memory is read after the 5th and the 50th, so that growth
  // over repeated launches shows. The last round returns before "Switch Game" and so leaves the
  // menu open for Classic().
  void Launches() {
    // Waiting does not draw, so these short benches are what puts the screen just reached through
    // real drawing.
    app->Bench(2);
    for (int launch = 1; launch <= 50; ++launch) {
      app->Press("Tarnwick");
      const auto inMenu = [this] { return app->CanPress("Play"); };
      launch == 1 ? Report("launch_s", RealSecondsUntil(inMenu)) : void(app->WaitUntil(inMenu));
      StartMode({"Single Player", "Classic"});
      app->Bench(2);
      Press("Pause");
      Press("Stop");
      app->Bench(2);
      if (launch == 50) return Report("after_50_mb", ResidentMegabytes());
      if (launch == 5) Report("after_5_mb", ResidentMegabytes());
      Press("Switch Game");
      ReachSelector();
    }
  }

  void Classic() {
    // The bench spans all frames that StartMode runs, so a hitch while the game is set up shows in
    // the 99th percentile.
    Report("setup_p99_ms", app->Bench([this] { StartMode({"Single Player", "Classic"}); }).P99Ms);
    app->Wait(1);

    // Once round, as the bare program goes.
    Point pointer(300, 400);
    app->Mouse(Motion::Down, pointer);
    // The pointer moves 2 pixels a frame for 360 frames, 720 pixels in all, and stays down
    // throughout.
    Report("frame_ms", app->Bench([&] {
                            for (int frame = 0; frame < 360; ++frame) {
                              app->Mouse(Motion::Move, pointer += Point(2, 0));
                              app->Frame();
                            }
                          })
                           .MedianMs);
    app->Mouse(Motion::Up, pointer);

    constexpr float kTenMinutes = 600;
    // Outside a bench, frames run without drawing. Ten minutes are 36000 frames, so 0.9 real
    // seconds would come to 25 microseconds a frame.
    Report("undrawn_us",
           SecondsOf([this] { app->Wait(kTenMinutes); }) * 1e6 * app->kFrameSeconds / kTenMinutes);
    Report("matches_p99_ms", app->Bench([this] { Player(*app).Match(60); }).P99Ms);
    Player(*app).Match(47);
    Report("over_p99_ms", app->Bench([this] {
                               Player(*app).Match();
                               app->Wait(8);
                             })
                              .P99Ms);
    Press("Stop");
  }

  void SplitScreen() {
    StartMode({"Co-op"});
    app->Wait(1);
    Report("split_p99_ms", app->Bench([this] {
                                // The turns alternate between players 1 and 2, 15 each.
                                for (int turn = 0; turn < 30; ++turn) Player(*app, 1 + turn % 2).Match();
                              })
                               .P99Ms);
    Press("Pause");
    Press("Stop");
  }

  void FlungList() {
    StartMode({"Single Player", "Matches", "20 Matches"});
    // The first 19 matches are played outside the bench, so that just the frames of the last one,
    // which ends the game, are measured.
    Report("game_over_frame_ms", [this] {
      Player(*app).Match(19);
      return app->Bench([this] { Player(*app).Match(); }).P99Ms;
    }());
    // With the game above, these 99 make 100 finished games before the list is flung.
    for (int game = 1; game < 100; ++game) {
      Press("Play Again");
      app->Wait(3);
      Player(*app).PlayToEnd();
    }
    app->Wait(1);
    Report("fling_p99_ms", app->Bench([this] {
                                // Two flings up and two down, so that the list moves both ways.
                                for (const float direction : {-1.f, -1.f, 1.f, 1.f}) Fling(direction);
                              })
                               .P99Ms);
  }

  // Drags 200 pixels in four steps. No frame runs between the last move and the release, so the
  // pointer is let go while still in motion.
  void Fling(float direction) {
    Point pointer(340, 450);
    app->Mouse(Motion::Down, pointer);
    for (int frame = 0; frame < 4; ++frame) {
      app->Frame();
      app->Mouse(Motion::Move, pointer += Point(0, 50 * direction));
    }
    app->Mouse(Motion::Up, pointer);
    app->Wait(1.5f);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: velkos-bench STORE_FOLDER\n"), 2;
  Bench().Run(argv[1]);
}
