/*
 * Unlocks the game service's achievements by naming each one with a pointer to its bool in a plain
 * struct, so a few private functions can serve them all. The public methods without parameters
 * pick a flag and hand it to one of two checks: one for milestones in the total of matches, the
 * other for the rest. Loading, resetting and resending take the same kind of pointer. Resending
 * runs as a routine, so it follows the component's rules for starting and stopping.
 */
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace Brevmoor::Velkos {

// The empty braces start every flag at false, so a fresh list has nothing unlocked. The members
// have to stay plain bools: a pointer to member cannot point at a bit-field, and the class below
// reaches them in no other way.
struct Velkos_AchievementsList {
  bool Puzzled{}, Attack{}, StandStill{}, NoRotatingAround{};
  bool LetItSpin{}, Up{}, Down{}, Left{}, Right{}, UpLeft{}, UpRight{}, DownLeft{}, DownRight{};
  bool TickTock{}, JustAMinute{}, JustTwoMinutes{}, InFive{}, JustOneTenMinutes{};
  bool MatchMaker{}, Twenty{}, Fifty{}, OneHundred{};
  bool JokersWild{}, WorkTogether{}, BringIt{};
  // Milestones in the total of matches.
  bool Thousand{}, TwoThousand{}, ThreeThousand{}, FourThousand{}, FiveThousand{}, SixThousand{},
      SevenThousand{}, EightThousand{}, NineThousand{}, TenThousand{};
  // Past ten thousand the milestones lie five thousand apart instead of one thousand, which makes
  // 18 flags from fifteen thousand to a hundred thousand.
  bool FifteenThousand{}, TwentyThousand{}, TwentyFiveThousand{}, ThirtyThousand{}, ThirtyFiveThousand{},
      FortyThousand{}, FortyFiveThousand{}, FiftyThousand{}, FiftyFiveThousand{}, SixtyThousand{},
      SixtyFiveThousand{}, SeventyThousand{}, SeventyFiveThousand{}, EightyThousand{}, EightyFiveThousand{},
      NinetyThousand{}, NinetyFiveThousand{}, HundredThousand{};
};

// Keeps the game service's achievements as once-only flags. An unlock is recorded here first, so one that
// was earned while nobody was signed in can be sent again later.
class VelkosAchievementsSystem : public Engine::Component {
 public:
  // A mutable static may do without the Global wrapper here because it is a Ref.
  static inline Engine::Ref<VelkosAchievementsSystem> Instance;
  // A wait of this length between two sends lets through at most about ten a second.
  static constexpr float RESEND_ACHIEVEMENTS_INTERVAL = 0.1f;  // Seconds.
  static constexpr std::string_view ACHIEVED = " achieved.";

  // Open to reading from outside, but a flag that is written here directly goes round the checks
  // below.
  Velkos_AchievementsList Achievements;
  bool Synched = false;

  // List is declared further down, which works because bodies inside a class are compiled once the
  // whole class is known. The argument names the member and not its value, so the callee can both
  // read the flag and set it.
  void AchievedPuzzled() { CheckNonMatchesAchievement(&List::Puzzled); }
  void AchievedAttack() { CheckNonMatchesAchievement(&List::Attack); }
  void AchievedStandStill() { CheckNonMatchesAchievement(&List::StandStill); }
  void AchievedNoRotatingAround() { CheckNonMatchesAchievement(&List::NoRotatingAround); }
  // From here to DownRight the word Achieved ends the method's name instead of opening it.
  void LetItSpinAchieved() { CheckNonMatchesAchievement(&List::LetItSpin); }
  void UpAchieved() { CheckNonMatchesAchievement(&List::Up); }
  void DownAchieved() { CheckNonMatchesAchievement(&List::Down); }
  void LeftAchieved() { CheckNonMatchesAchievement(&List::Left); }
  void RightAchieved() { CheckNonMatchesAchievement(&List::Right); }
  void UpLeftAchieved() { CheckNonMatchesAchievement(&List::UpLeft); }
  void UpRightAchieved() { CheckNonMatchesAchievement(&List::UpRight); }
  void DownLeftAchieved() { CheckNonMatchesAchievement(&List::DownLeft); }
  void DownRightAchieved() { CheckNonMatchesAchievement(&List::DownRight); }
  void AchievedTickTock() { CheckNonMatchesAchievement(&List::TickTock); }
  void AchievedJustAMinute() { CheckNonMatchesAchievement(&List::JustAMinute); }
  void AchievedJustTwoMinutes() { CheckNonMatchesAchievement(&List::JustTwoMinutes); }
  void AchievedInFive() { CheckNonMatchesAchievement(&List::InFive); }
  void AchievedJustOneTenMinutes() { CheckNonMatchesAchievement(&List::JustOneTenMinutes); }
  void AchievedMatchMaker() { CheckNonMatchesAchievement(&List::MatchMaker); }
  // Twenty, Fifty and OneHundred sound like counts of matches, yet they take the path of the other
  // achievements. The flags from Thousand upward are the ones that go to the milestone check.
  void AchievedTwenty() { CheckNonMatchesAchievement(&List::Twenty); }
  void AchievedFifty() { CheckNonMatchesAchievement(&List::Fifty); }
  void AchievedOneHundred() { CheckNonMatchesAchievement(&List::OneHundred); }
  void AchievedWorkTogether() { CheckNonMatchesAchievement(&List::WorkTogether); }
  void AchievedBringIt() { CheckNonMatchesAchievement(&List::BringIt); }

  // Unlocks every milestone that the total of matches has reached, smallest first.
  void CheckMatchAchievements();
  // No total is passed in, so the check has to find it for itself. Each method hands on its own
  // flag alone: CheckThreeThousand() does not pass on Thousand or TwoThousand.
  void CheckThousand() { CheckMatchesAchievement(&List::Thousand); }
  void CheckTwoThousand() { CheckMatchesAchievement(&List::TwoThousand); }
  void CheckThreeThousand() { CheckMatchesAchievement(&List::ThreeThousand); }
  void CheckFourThousand() { CheckMatchesAchievement(&List::FourThousand); }
  void CheckFiveThousand() { CheckMatchesAchievement(&List::FiveThousand); }
  void CheckSixThousand() { CheckMatchesAchievement(&List::SixThousand); }
  void CheckSevenThousand() { CheckMatchesAchievement(&List::SevenThousand); }
  void CheckEightThousand() { CheckMatchesAchievement(&List::EightThousand); }
  void CheckNineThousand() { CheckMatchesAchievement(&List::NineThousand); }
  void CheckTenThousand() { CheckMatchesAchievement(&List::TenThousand); }
  void CheckFifteenThousand() { CheckMatchesAchievement(&List::FifteenThousand); }
  void CheckTwentyThousand() { CheckMatchesAchievement(&List::TwentyThousand); }
  void CheckTwentyFiveThousand() { CheckMatchesAchievement(&List::TwentyFiveThousand); }
  void CheckThirtyThousand() { CheckMatchesAchievement(&List::ThirtyThousand); }
  void CheckThirtyFiveThousand() { CheckMatchesAchievement(&List::ThirtyFiveThousand); }
  void CheckFortyThousand() { CheckMatchesAchievement(&List::FortyThousand); }
  void CheckFortyFiveThousand() { CheckMatchesAchievement(&List::FortyFiveThousand); }
  void CheckFiftyThousand() { CheckMatchesAchievement(&List::FiftyThousand); }
  void CheckFiftyFiveThousand() { CheckMatchesAchievement(&List::FiftyFiveThousand); }
  void CheckSixtyThousand() { CheckMatchesAchievement(&List::SixtyThousand); }
  void CheckSixtyFiveThousand() { CheckMatchesAchievement(&List::SixtyFiveThousand); }
  void CheckSeventyThousand() { CheckMatchesAchievement(&List::SeventyThousand); }
  void CheckSeventyFiveThousand() { CheckMatchesAchievement(&List::SeventyFiveThousand); }
  void CheckEightyThousand() { CheckMatchesAchievement(&List::EightyThousand); }
  void CheckEightyFiveThousand() { CheckMatchesAchievement(&List::EightyFiveThousand); }
  void CheckNinetyThousand() { CheckMatchesAchievement(&List::NinetyThousand); }
  void CheckNinetyFiveThousand() { CheckMatchesAchievement(&List::NinetyFiveThousand); }
  // The highest milestone. No flag lies above it, so a larger total has nothing further to unlock.
  void CheckHundredThousand() { CheckMatchesAchievement(&List::HundredThousand); }

  // The milestones that the total has reached come back at once.
  void ResetLocalAchievments();
  // The routine runs up to its first wait before this returns. On an inactive object nothing is
  // sent, and deactivating the object midway stops the rest. The routine's id is dropped, so a
  // caller can end it early only through StopAllRoutines().
  void ResendAchievements() { Start(DoResendAchievements()); }

 private:
  using List = Velkos_AchievementsList;
  using Flag = bool List::*;

  void OnCreate() override;

  // A pointer to member can be compared with others, so this one argument both reaches the flag
  // and tells which achievement is meant. A bool& would do only the first.
  void LoadLocalAchievement(Flag flag);
  void SetAchievement(Flag flag);
  void CheckNonMatchesAchievement(Flag flag);
  void CheckMatchesAchievement(Flag flag);
  void ResetLocalAchievment(Flag flag);
  void ResendAchievement(Flag flag);
  Engine::Routine DoResendAchievements();
};

}  // namespace Brevmoor::Velkos
