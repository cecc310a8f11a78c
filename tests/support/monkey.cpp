/*
 * Sends random presses, drags, keys and window changes to the running app and throws at the first
 * broken rule. Play alternates between Act, which picks one action, and a random number of frames.
 * Pointer actions end in Move, which keeps held_ equal to the pointers that are down, and Run
 * checks the screens and the cubes after each frame it runs. Note collects the latest steps, which
 * Fail puts into its message. All draws come from one seeded generator, so a seed repeats a run as
 * long as the app shows the same things.
 */
#include "support/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/input.h"
#include "engine/world/box_collider.h"
#include "gameplay/velkos_cube.h"
#include "gameplay/velkos_game.h"
#include "screens/velkos_dev_mode.h"

namespace Testing {

using namespace Brevmoor::Velkos;
using namespace Drive;
using Engine::kMouse;

namespace {

constexpr std::size_t kStepsReported = 30;
// Each step back runs 25 frames, so the way back may take 2000 frames before it counts as missing.
constexpr int kMostStepsBack = 80;

constexpr const char* kKeys[] = {"Escape", "Return", "Space", "Tab", "Backspace", "Delete", "Home",
                                 "End",    "Left",   "Right", "Up",  "Down",      "W",      "Left Shift"};
constexpr const char* kTexts[] = {"7", "30", "-1", "99999999999", "a@b.c", " ", "<br>", "ไทย😀", "\xff\xc3"};
constexpr Point kSizes[] = {{540, 960}, {1280, 800}, {240, 240}, {1500, 260}, {260, 1100}, {801, 799}};

// In order of preference.
constexpr const char* kWaysBack[] = {"OK",   "Accept",      "Cancel", "Back", "OK, Let's Play",
                                     "Stop", "Switch Game", "Pause"};

// The views of which each takes the whole screen. The developer's and the game service's pages are not
// among them: they cover whatever is shown.
bool IsScreen(const std::string& view) {
  static const std::set<std::string> kScreens{"Shared/ContentSelector", "Shared/GameMain",
                                              "VelkosControls/Shared", "VelkosEOG/Back"};
  // If "VelkosSettings/Shared" counted too, showing it together with another settings page would
  // be reported as two screens.
  return kScreens.contains(view) || view.starts_with("VelkosMenus/") || view.starts_with("VelkosScreens/") ||
         (view.starts_with("VelkosSettings/") && view != "VelkosSettings/Shared");
}

// Ways out are taken less often than ways in, or no game would get far.
int Appeal(const std::string& control) {
  // Weights relative to the 10 of a control that is not listed: "Play" with 40 is drawn four times
  // as often as such a control, "Share" with 2 a fifth as often.
  static const std::map<std::string, int> kAppeals{
      {"Switch Game", 3},    {"Stop", 8},         {"Share", 2},   {"Back", 15},          {"Settings", 5},
      {"Language", 2},       {"Reset Camera", 3}, {"Play", 40},   {"Credits", 20},       {"Version", 30},
      {"Single Player", 60}, {"Finish Game", 50}, {"Resume", 20}, {"OK, Let's Play", 40}};
  const auto found = kAppeals.find(control);
  return found == kAppeals.end() ? 10 : found->second;
}

// The selector has no game instance, so the pointer is tested before it is used.
bool IsPlaying() { return VelkosGame::Instance && VelkosGame::Instance->IsPlaying(); }

}  // namespace

void Monkey::Play(int frames) {
  // Frames that an action runs by itself count as well, so the last action may carry the run past
  // the end.
  for (const long end = frame_ + frames; frame_ < end;) {
    Act();
    // Within the same frame, in the middle of a transition, or at a player's pace.
    constexpr int kLongestPauses[] = {1, 4, 4, 20, 20, 60};
    // Below excludes its limit: a pause of 1 gives no frame at all, so the next action falls into
    // the same frame, and 60 gives at most 59.
    Run(Below(kLongestPauses[Below(std::size(kLongestPauses))]));
  }
}

void Monkey::Act() {
  if (IsPlaying() && OneIn(60)) return PlayOn();
  // Out of 100 draws, 60 press a control or match pairs, 8 tap, 7 drag, 9 move a pointer, 9 use
  // keys, 3 turn the wheel and 4 change the window. During play, three in four of the first 60
  // match pairs.
  const int choice = Below(100);
  if (choice < 60) return IsPlaying() && !OneIn(4) ? MatchPairs() : PressAControl();
  if (choice < 68) return Tap(AnyPointer(), Anywhere());
  if (choice < 75) return Drag();
  if (choice < 84) return MoveAPointer();
  if (choice < 93) return UseKeys();
  if (choice < 96) return app_.Wheel(Anywhere(), float(Below(41) - 20) / 2);
  ChangeWindow();
}

// Now and then two at once with two fingers, or one twice.
void Monkey::PressAControl() {
  const std::vector<SeenControl> controls = app_.Controls();
  if (controls.empty()) return;
  std::vector<int> appeals;
  for (const SeenControl& control : controls) appeals.push_back(Appeal(control.Name));
  std::discrete_distribution<std::size_t> draw(appeals.begin(), appeals.end());
  // The two draws are independent and can give the same control, which two fingers then press
  // together.
  const SeenControl &one = controls[draw(random_)], &other = controls[draw(random_)];

  if (OneIn(5)) {
    Note("press " + one.Name + " and " + other.Name);
    // Both fingers go down before either comes up, so the presses overlap.
    for (const Motion motion : {Motion::Down, Motion::Up}) {
      Move(0, motion, one.Area.Center());
      Move(1, motion, other.Area.Center());
    }
    return;
  }
  const int times = OneIn(8) ? 2 : 1;
  Note(fmt::format("press {} x{}", one.Name, times));
  for (int i = 0; i < times; ++i) Tap(AnyPointer(), Within(one.Area));
}

// Every pair that one look shows, without looking again while the block turns or changes.
void Monkey::MatchPairs() {
  std::vector<SeenCube> cubes = app_.Cubes();
  std::ranges::shuffle(cubes, random_);
  Note("match pairs");
  const int pointer = AnyPointer();
  // The cubes still without a twin, by camera and type, since only two cubes seen by the same
  // camera make a pair here. With types 3, 5, 3 the second 3 finds the first, both are tapped and
  // the entry goes, so another 3 would start a new pair.
  std::map<std::pair<int, int>, Point> singles;
  for (const SeenCube& cube : cubes) {
    const auto [twin, isNew] = singles.try_emplace({cube.Camera, cube.Type}, cube.At);
    if (isNew) continue;
    Tap(pointer, twin->second);
    Tap(pointer, cube.At);
    singles.erase(twin);
    Run(4);
    if (!IsPlaying() || OneIn(20)) return;
  }
}

// Without such spells of patience no game would reach its own end, nor a block its refill.
void Monkey::PlayOn() {
  if (OneIn(3)) {
    Note("look on");
    // At most 70 times 60 frames, which is 4200, and less if play stops.
    for (int seconds = 0; seconds < 70 && IsPlaying(); ++seconds) Run(60);
  } else {
    for (int looks = 0; looks < 60 && IsPlaying(); ++looks) {
      MatchPairs();
      if (IsPlaying()) Drag();
    }
  }
}

void Monkey::Drag() {
  Note("drag");
  const int pointer = AnyPointer();
  Point at = Anywhere();
  // A sixth of the way to a second point. The loop below makes one to eight such moves, so the
  // drag can stop short of that point or overshoot it by a third.
  const Point step = (Anywhere() - at) / 6.f;
  Move(pointer, Motion::Down, at);
  for (int steps = Below(8); steps >= 0; --steps) {
    Move(pointer, Motion::Move, at += step);
    Run(Below(2));
  }
  Move(pointer, Motion::Up, at);
}

// One that goes down here stays down through whatever comes next.
void Monkey::MoveAPointer() {
  // While something is held, nothing new is pressed here: one time in four the lowest numbered
  // pointer moves, otherwise it is lifted where it is.
  if (!held_.empty()) {
    const auto [pointer, at] = *held_.begin();
    Note("move or lift a pointer");
    return OneIn(4) ? Move(pointer, Motion::Move, Anywhere()) : Move(pointer, Motion::Up, at);
  }
  if (OneIn(2)) return Move(kMouse, Motion::Move, Anywhere());
  const std::vector<SeenControl> controls = app_.Controls();
  if (controls.empty()) return;
  const SeenControl& control = controls[Below(int(controls.size()))];
  Note("hold " + control.Name);
  Move(AnyPointer(), Motion::Down, OneIn(4) ? Anywhere() : Within(control.Area));
}

void Monkey::UseKeys() {
  if (OneIn(4)) return app_.Type(kTexts[Below(std::size(kTexts))]);
  // Escape comes up about 30 times in 100: a quarter of the draws outright, and one in 14 of the
  // others.
  const std::string key = OneIn(4) ? "Escape" : kKeys[Below(std::size(kKeys))];
  Note("key " + key);
  app_.Key(key, Motion::Down);
  // One key in eight stays down, so the actions that follow meet it held.
  if (!OneIn(8)) app_.Key(key, Motion::Up);
}

void Monkey::ChangeWindow() {
  if (OneIn(2)) {
    Note("lose focus");
    app_.Focus(false);
    Run(Below(3));
    return app_.Focus(true);
  }
  // Half the draws use only the first two sizes, which makes them two thirds of all resizes.
  const Point size = kSizes[Below(OneIn(2) ? 2 : std::size(kSizes))];
  Note(fmt::format("resize {} {}", size.x, size.y));
  app_.Resize(int(size.x), int(size.y));
  if (OneIn(8)) app_.Bench(1);  // Draws it.
}

void Monkey::ReturnToSelector() {
  Note("return to the selector");
  // Goes through a copy, because Move erases from held_ when a pointer comes up.
  for (const auto& [pointer, at] : std::map(held_)) Move(pointer, Motion::Up, at);
  app_.Resize(540, 960);
  for (int step = 0; step < kMostStepsBack; ++step) {
    Run(25);
    const std::vector<SeenControl> controls = app_.Controls();
    const auto find = [&](const char* name) { return std::ranges::find(controls, name, &SeenControl::Name); };
    // All three must hold: a game may still exist while the view changes, and the loading view may
    // still cover the selector.
    if (!VelkosGame::Instance && find("Music") != controls.end() && !app_.Shows("Shared/Loading")) return;

    const auto way = std::ranges::find_if(kWaysBack, [&](auto name) { return find(name) != controls.end(); });
    if (way == std::end(kWaysBack)) continue;
    Note(std::string("press ") + *way);
    // A field must hold a plausible age before the button will do. Backspace deletes to the left,
    // so the cursor goes to the end first; twelve of them clear up to twelve characters that
    // UseKeys may have left.
    if (const auto age = std::ranges::find(controls, "field", &SeenControl::Kind); age != controls.end()) {
      Tap(kMouse, age->Area.Center());
      app_.Key("End");
      for (int digit = 0; digit < 12; ++digit) app_.Key("Backspace");
      app_.Type("30");
    }
    Tap(kMouse, find(*way)->Area.Center());
  }
  Fail("There is no way back to the selector");
}

void Monkey::Tap(int pointer, Point at) {
  Move(pointer, Motion::Down, at);
  Move(pointer, Motion::Up, at);
}

void Monkey::Move(int pointer, Motion motion, Point at) {
  // No device puts down a pointer that is down already.
  if (motion == Motion::Down && held_.contains(pointer)) Move(pointer, Motion::Up, held_[pointer]);
  pointer == kMouse ? app_.Mouse(motion, at) : app_.Touch(pointer, motion, at);
  if (motion == Motion::Up) {
    // Only pointers that are down are recorded. A mouse that merely hovers leaves no entry, or it
    // would later be lifted without having been pressed.
    held_.erase(pointer);
  } else if (motion == Motion::Down || held_.contains(pointer)) {
    held_[pointer] = at;
  }
}

Point Monkey::Within(const Engine::Rect& area) {
  // The fractions run from 0 to 0.99, so the far edges are never hit: an area from 10 with a width
  // of 200 gives 10 to 208.
  const float x = float(Below(100)) / 100, y = float(Below(100)) / 100;
  return {area.X + area.Width * x, area.Y + area.Height * y};
}

// A pointer that is held can also leave the window.
Point Monkey::Anywhere() { return Within({-20, -20, app_.Size().x + 40, app_.Size().y + 40}); }

void Monkey::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    app_.Frame();
    ++frame_;
    CheckScreens();
    CheckCubes();
  }
  app_.TakeSounds();
}

void Monkey::CheckCubes() {
  // The developer's finishing tools end a game by falsifying its count.
  if (VelkosDevMode* tools = VelkosDevMode::Instance; tools && !watchedTools_) {
    // Remembered so that the listener is not added again in every frame.
    watchedTools_ = tools;
    tools->onFinishGame.Add([falsified = countIsFalsified_] { *falsified = true; });
  }
  const VelkosGame* game = VelkosGame::Instance;
  if (game && game->IsGameOver()) return;  // Some modes sweep the block away without counting.

  const auto isCube = [](const Engine::BoxCollider* box) {
    return box->Owner().Get<VelkosCube>() != nullptr;
  };
  const auto standing = std::ranges::count_if(Engine::BoxCollider::All(), isCube);
  // Outside a game no cube may stand, so the expected count is 0 then.
  const int counted = game && !game->IsNotInGame() ? game->Player1NumCubesLeft : 0;
  // A falsified count is excused only until the two numbers agree again; from then on a difference
  // fails as before.
  if (counted == standing) {
    *countIsFalsified_ = false;
  } else if (!*countIsFalsified_) {
    Fail(fmt::format("{} cubes are counted but {} stand", counted, standing));
  }
}

void Monkey::CheckScreens() {
  std::vector<std::string> screens;
  const std::vector<std::string> views = app_.Views();
  for (const std::string& view : views) {
    ++viewsSeen_[view];
    if (IsScreen(view)) screens.push_back(view);
  }
  // Play counts as a screen, so a menu left over it is caught as well. Under the loading view two
  // may overlap while one replaces the other.
  if (IsPlaying()) screens.push_back("play");
  if (screens.size() > 1 && !std::ranges::count(views, "Shared/Loading"))
    Fail("Two screens are shown at once");
}

void Monkey::Note(std::string step) {
  // Compares without the frame number: after "120: drag" another "drag" is dropped, and the entry
  // keeps the frame in which the repetition began.
  if (!lastSteps_.empty() && lastSteps_.back().ends_with(": " + step)) return;
  lastSteps_.push_back(fmt::format("{}: {}", frame_, step));
  if (lastSteps_.size() > kStepsReported) lastSteps_.pop_front();
}

void Monkey::Fail(const std::string& fault) const {
  throw Failure(fmt::format("{} in frame {}.\nShown: {}{}\nLast steps:\n{}", fault, frame_,
                            fmt::join(app_.Views(), " "), IsPlaying() ? " and play" : "",
                            fmt::join(lastSteps_, "\n")));
}

}  // namespace Testing
