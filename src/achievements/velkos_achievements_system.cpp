/*
 * Keeps the named achievements as flags in memory and in the settings store, and passes unlocked
 * ones on to the game service. One table ties each flag to its key, its second name and, for a
 * milestone, its match total; loading, checking, resetting and resending all look things up there.
 * OnCreate has to run before the checks, because the loaded flags are what keeps an achievement
 * from being unlocked again. The match checks also need VelkosMetaGameSystem to exist.
 */
#include "achievements/velkos_achievements_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "achievements/game_services_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/settings_utils.h"
#include "records/velkos_meta_game_system.h"

namespace Brevmoor::Velkos {

using namespace Engine;
namespace SettingsUtils = Common::SettingsUtils;

namespace {

using List = Velkos_AchievementsList;

struct Achievement {
  // A pointer to member, which both reaches the flag in the list and serves as the entry's
  // identity in lookups.
  bool List::*Flag;
  const char* Key;  // In the store and on the service alike; saved games rely on it.
  const char* SecondName;
  // Zero marks an achievement that does not depend on the match total.
  float NumMatches = 0;  // The total that unlocks a milestone.
};

// In the order of every load, reset and resend.
constexpr Achievement kAchievements[] = {
    {&List::Puzzled, "Puzzled", "ACH_PUZZLED"},
    {&List::Attack, "Attack", "ACH_ATTACK"},
    {&List::StandStill, "StandStill", "ACH_STAND_STILL"},
    {&List::NoRotatingAround, "NoRotatingAround", "ACH_NO_ROTATING_AROUND"},
    {&List::LetItSpin, "LetItSpin", "ACH_LET_IT_SPIN"},
    {&List::Up, "Up", "ACH_UP"},
    {&List::Down, "Down", "ACH_DOWN"},
    {&List::Left, "Left", "ACH_LEFT"},
    {&List::Right, "Right", "ACH_RIGHT"},
    {&List::UpLeft, "UpLeft", "ACH_UP_LEFT"},
    {&List::UpRight, "UpRight", "ACH_UP_RIGHT"},
    {&List::DownLeft, "DownLeft", "ACH_DOWN_LEFT"},
    {&List::DownRight, "DownRight", "ACH_DOWN_RIGHT"},
    {&List::TickTock, "TickTock", "ACH_TICK_TOCK"},
    {&List::JustAMinute, "JustAMinute", "ACH_JUST_A_MINUTE"},
    {&List::JustTwoMinutes, "JustTwoMinutes", "ACH_JUST_TWO_MINUTES"},
    {&List::InFive, "InFive", "ACH_IN_FIVE"},
    {&List::JustOneTenMinutes, "JustOneTenMinutes", "ACH_JUST_ONE_TEN_MINUTES"},
    {&List::MatchMaker, "MatchMaker", "ACH_MATCH_MAKER"},
    {&List::Twenty, "Twenty", "ACH_TWENTY"},
    {&List::Fifty, "Fifty", "ACH_FIFTY"},
    {&List::OneHundred, "OneHundred", "ACH_ONE_HUNDRED"},
    {&List::JokersWild, "JokersWild", "ACH_JOKERS_WILD"},
    {&List::WorkTogether, "WorkTogether", "ACH_WORK_TOGETHER"},
    {&List::BringIt, "BringIt", "ACH_BRING_IT"},
    {&List::Thousand, "1000", "ACH_1000", 1000},
    {&List::TwoThousand, "2000", "ACH_2000", 2000},
    {&List::ThreeThousand, "3000", "ACH_3000", 3000},
    {&List::FourThousand, "4000", "ACH_4000", 4000},
    {&List::FiveThousand, "5000", "ACH_5000", 5000},
    {&List::SixThousand, "6000", "ACH_6000", 6000},
    {&List::SevenThousand, "7000", "ACH_7000", 7000},
    {&List::EightThousand, "8000", "ACH_8000", 8000},
    {&List::NineThousand, "9000", "ACH_9000", 9000},
    {&List::TenThousand, "10000", "ACH_10000", 10000},
    {&List::FifteenThousand, "15000", "ACH_15000", 15000},
    {&List::TwentyThousand, "20000", "ACH_20000", 20000},
    {&List::TwentyFiveThousand, "25000", "ACH_25000", 25000},
    {&List::ThirtyThousand, "30000", "ACH_30000", 30000},
    {&List::ThirtyFiveThousand, "35000", "ACH_35000", 35000},
    {&List::FortyThousand, "40000", "ACH_40000", 40000},
    {&List::FortyFiveThousand, "45000", "ACH_45000", 45000},
    {&List::FiftyThousand, "50000", "ACH_50000", 50000},
    {&List::FiftyFiveThousand, "55000", "ACH_55000", 55000},
    {&List::SixtyThousand, "60000", "ACH_60000", 60000},
    {&List::SixtyFiveThousand, "65000", "ACH_65000", 65000},
    {&List::SeventyThousand, "70000", "ACH_70000", 70000},
    {&List::SeventyFiveThousand, "75000", "ACH_75000", 75000},
    {&List::EightyThousand, "80000", "ACH_80000", 80000},
    {&List::EightyFiveThousand, "85000", "ACH_85000", 85000},
    {&List::NinetyThousand, "90000", "ACH_90000", 90000},
    {&List::NinetyFiveThousand, "95000", "ACH_95000", 95000},
    {&List::HundredThousand, "100000", "ACH_100000", 100000},
};

// Lives in the same store as the achievement keys, so none of them may have this name.
constexpr const char* kSynchedKey = "Synched";

// The flag must be in the table: for one that is not, the search would return the end, which must
// not be dereferenced.
const Achievement& Of(bool List::*flag) {
  return *std::ranges::find(kAchievements, flag, &Achievement::Flag);
}

}  // namespace

void VelkosAchievementsSystem::OnCreate() {
  // A second instance destroys its owner and leaves before it loads anything, so Instance keeps
  // pointing to the first.
  if (Instance && Instance != this) {
    Owner().Destroy();
    return;
  }
  Instance = this;
  for (const Achievement& achievement : kAchievements) LoadLocalAchievement(achievement.Flag);
  SettingsUtils::InitToggle(kSynchedKey, false);
  Synched = SettingsUtils::GetToggle(kSynchedKey);
}

void VelkosAchievementsSystem::CheckMatchAchievements() {
  for (const Achievement& achievement : kAchievements) {
    // Without this test the entries with a total of zero would pass the comparison in
    // CheckMatchesAchievement and unlock at once.
    if (achievement.NumMatches > 0) CheckMatchesAchievement(achievement.Flag);
  }
}

void VelkosAchievementsSystem::ResetLocalAchievments() {
  for (const Achievement& achievement : kAchievements) ResetLocalAchievment(achievement.Flag);
  // The match total is not reset, so milestones it already covers come straight back and are
  // reported again. With a total of 2500, 1000 and 2000 are set again while 3000 stays locked.
  CheckMatchAchievements();
}

void VelkosAchievementsSystem::LoadLocalAchievement(Flag flag) {
  SettingsUtils::InitToggle(Of(flag).Key, false);
  Achievements.*flag = SettingsUtils::GetToggle(Of(flag).Key);
}

// Does not ask whether the flag is already set, which is what lets ResendAchievement use it to
// report once more. Callers that want a single unlock test the flag first.
void VelkosAchievementsSystem::SetAchievement(Flag flag) {
  const Achievement& achievement = Of(flag);
  Achievements.*flag = true;
  // Stored as a number under the same key that LoadLocalAchievement reads as a toggle.
  SettingsUtils::SetInt(achievement.Key, 1);
  Log::Info(fmt::format("{}{}", achievement.Key, ACHIEVED));
  // Without a service the achievement still counts locally, and DoResendAchievements can report it
  // later.
  if (GameServicesSystem::Instance) {
    GameServicesSystem::Instance->SetAchievement(achievement.Key, achievement.SecondName);
  }
}

void VelkosAchievementsSystem::CheckNonMatchesAchievement(Flag flag) {
  if (!(Achievements.*flag)) SetAchievement(flag);
}

void VelkosAchievementsSystem::CheckMatchesAchievement(Flag flag) {
  const float total = VelkosMetaGameSystem::Instance->Total.Matches;
  // The total itself is enough: exactly 1000 matches unlock the first milestone. Several
  // milestones can unlock in one pass if the total has jumped.
  if (!(Achievements.*flag) && Of(flag).NumMatches <= total) {
    Log::Info(fmt::format("Total Matches is {}", total));
    SetAchievement(flag);
  }
}

// Clears the stored and the loaded flag together, so a reload gives the same state. The service is
// not told.
void VelkosAchievementsSystem::ResetLocalAchievment(Flag flag) {
  SettingsUtils::SetInt(Of(flag).Key, 0);
  Achievements.*flag = false;
}

void VelkosAchievementsSystem::ResendAchievement(Flag flag) {
  // The flag and the stored value are merely written again; the point is the repeated call to the
  // service.
  if (Achievements.*flag) SetAchievement(flag);
}

// A coroutine that spreads the calls over time. The pause follows locked entries as well, so a
// full run over the 53 entries has 51 pauses whatever the player has unlocked.
Routine VelkosAchievementsSystem::DoResendAchievements() {
  for (const Achievement& achievement : kAchievements) {
    // Skipped before the pause, so this entry costs no waiting time either.
    if (achievement.Flag == &List::JokersWild) continue;
    ResendAchievement(achievement.Flag);
    // HundredThousand is the last entry and needs no pause after it. If another entry is added
    // behind it, this test has to name the new last one.
    if (achievement.Flag != &List::HundredThousand) co_await Seconds{RESEND_ACHIEVEMENTS_INTERVAL};
  }
}

}  // namespace Brevmoor::Velkos
