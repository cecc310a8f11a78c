/*
 * Builds two fixed tables, one of achievements and one of the modes with their leaderboards, and
 * hands each out by const reference. Keys and board names are put together from literals and a
 * counter, and both tables draw on the same list of directions. Names and descriptions are kept as
 * terms or composed texts, not as finished strings. Each table is filled on the first call of its
 * accessor and then kept.
 */
#include "scenes/service/service_catalogue.h"

#include "framework/string_utils.h"

namespace Brevmoor::Velkos::ServiceCatalogue {

using namespace Engine;

namespace {

struct Direction {
  const char* Name;
  const char* Icon;
};

// Each name serves as an achievement key and as the end of a mode name and of a board stem: UpLeft
// also gives SpRotateUpLeft and AutoRotateUpLeft. Changing one therefore changes all three.
constexpr Direction kDirections[] = {
    {"Up", "north"},
    {"Down", "south"},
    {"Left", "west"},
    {"Right", "east"},
    {"UpLeft", "north_west"},
    {"UpRight", "north_east"},
    {"DownLeft", "south_west"},
    {"DownRight", "south_east"},
};

Term ModeName(const std::string& mode) { return {"mode." + mode}; }

Text Filled(const std::string& term, const Text& value) {
  // The lambda captures copies of both arguments, so it can still run once the caller's
  // temporaries are gone. It translates the term at that moment and puts the value in place of the
  // #.
  return Text::Composed(
      [=] { return Common::StringUtils::StringWithVal(Term{term}.Translated(), value.Resolved(), "#"); });
}

Text Start(const Term& mode) { return Filled("service.start", mode); }
Text Finish(const std::string& mode) { return Filled("service.finish", ModeName(mode)); }

std::vector<Achievement> ListAchievements() {
  std::vector<Achievement> all;
  const auto add = [&](const std::string& key, const char* icon, const Text& description) {
    all.push_back({key, icon, Term{"service." + key}, description});
  };
  const auto addForMode = [&](const char* key, const char* icon, const std::string& mode) {
    all.push_back({key, icon, ModeName(mode), Term{"service.finishThis"}});
  };

  add("Puzzled", "extension", Finish("SpClassic"));
  add("Attack", "bolt", Finish("SpCubeAttack"));
  add("StandStill", "push_pin", Start(ModeName("SpStationary")));
  add("NoRotatingAround", "sync_disabled", Finish("SpStationary"));
  add("LetItSpin", "autorenew", Start(Term{"menu.autoRotate"}));
  for (const auto& [name, icon] : kDirections) addForMode(name, icon, std::string("SpRotate") + name);
  add("TickTock", "timer", Start(Term{"menu.timed"}));
  add("JustAMinute", "looks_one", Finish("Sp1Minute"));
  add("JustTwoMinutes", "looks_two", Finish("Sp2Minutes"));
  add("InFive", "looks_5", Finish("Sp5Minutes"));
  add("JustOneTenMinutes", "hourglass_bottom", Finish("Sp10Minutes"));
  add("MatchMaker", "favorite", Start(Term{"menu.matches"}));
  addForMode("Twenty", "directions_walk", "Sp20Matches");
  addForMode("Fifty", "directions_run", "Sp50Matches");
  addForMode("OneHundred", "sports_score", "Sp100Matches");
  add("JokersWild", "style", Term{"service.unavailable"});
  add("WorkTogether", "group", Start(ModeName("CoOpClassic")));
  add("BringIt", "sports_kabaddi", Start(ModeName("VsClassic")));

  // Steps by 1000 up to 10,000 and by 5000 from there, which makes 10 + 18 = 28 milestones. The
  // last step goes from 95,000 to exactly 100,000, so the end value is included. The icon changes
  // at 10,000 and at 50,000.
  for (int total = 1000; total <= 100'000; total += total < 10'000 ? 1000 : 5000) {
    const std::string key = std::to_string(total);
    const char* icon = total < 10'000 ? "star" : total < 50'000 ? "military_tech" : "emoji_events";
    all.push_back({key, icon, Filled("service.milestone", key), Filled("service.reach", key)});
  }
  return all;
}

std::vector<Mode> ListModes() {
  std::vector<Mode> all;
  // Appends ModeTime and ModeScore to the stem, so Puzzle gives PuzzleModeTime and
  // PuzzleModeScore. Only the time's measure varies, as the score is always in points.
  const auto addPair = [&](const std::string& mode, const std::string& stem,
                           Measure time = Measure::FastestTime) {
    all.push_back({ModeName(mode), {{stem + "ModeTime", time}, {stem + "ModeScore", Measure::Points}}});
  };
  // Takes the board's full name and adds no suffix.
  const auto addOne = [&](const char* mode, const char* board, Measure measure) {
    all.push_back({ModeName(mode), {{board, measure}}});
  };

  addPair("SpClassic", "Puzzle");
  addPair("SpCubeAttack", "CubeAttack", Measure::LongestTime);
  addPair("SpStationary", "StationaryCamera");
  for (const Direction& direction : kDirections) {
    addPair(std::string("SpRotate") + direction.Name, std::string("AutoRotate") + direction.Name);
  }
  addOne("Sp1Minute", "Matches1Minute", Measure::Matches);
  addOne("Sp2Minutes", "Matches2Minutes", Measure::Matches);
  addOne("Sp5Minutes", "Matches5Minutes", Measure::Matches);
  addOne("Sp10Minutes", "Matches10Minutes", Measure::Matches);
  addOne("Sp20Matches", "TwentyMatchesModeTime", Measure::FastestTime);
  addOne("Sp50Matches", "FiftyMatchesModeTime", Measure::FastestTime);
  addOne("Sp100Matches", "OneHundredMatchesModeTime", Measure::FastestTime);
  addPair("CoOpClassic", "CoOpPuzzle");
  return all;
}

}  // namespace

const std::vector<Achievement>& Achievements() {
  // A local static is initialised once, on the first call, so references handed out earlier stay
  // good.
  static const std::vector<Achievement> all = ListAchievements();
  return all;
}

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> all = ListModes();
  return all;
}

}  // namespace Brevmoor::Velkos::ServiceCatalogue
