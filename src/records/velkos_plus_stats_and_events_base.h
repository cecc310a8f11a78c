/*
 * Gives the statistics components their shared codes, experience awards and submission queues.
 * Entries are appended to a static queue, and a routine later walks it, copying each entry into a
 * shared current slot and pausing before the next. A queued statistic carries its own value, but a
 * queued event carries only a name and a type, and its values are read from the shared ToSubmit
 * fields when its turn comes. Because this state is static, the derived components all work on the
 * same queues and values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/global.h"

namespace Brevmoor::VelkosPlus {

// Declared outside the class and aliased inside it, so both spellings name the same type.
enum class StatTimeRange { Today, ThisMonth, AllTime };

// The codes from which statistics keys, event names and leaderboard codes are formed, and the queues of
// what an online account would be sent. No account is ever signed in, so the queues go nowhere.
class VelkosPlusStatsAndEventsBase : public Engine::Component {
 public:
  using StatTimeRange = VelkosPlus::StatTimeRange;
  enum class StatLoadState { NotLoaded, Loaded, Failed };
  // Which values an event carries.
  enum class VelkosPlusEventType {
    // Reported with the same values as GameXpPointsAndMatches; only the type tells the two apart.
    XpPointsAndMatches,
    GameXpPointsAndMatches,
    // Carries points and matches, with a clear count that is written as 1.
    GameClearsPointsAndMatches,
    GameTimePointsAndMatches,
    GameTimeAndPoints,
    GamePointsAndMatches,
    GameAndTime,
    GameAndPoints,
    GameAndMatches,
    // Reported by name alone, with no values.
    GameOnly,
  };

  struct VelkosPlusEventData {
    std::string Name;
    // The empty braces give the first enumerator, XpPointsAndMatches, so a default event does not
    // read as one without values.
    VelkosPlusEventType EventType{};

    bool operator==(const VelkosPlusEventData&) const = default;
  };

  // The value is converted and stored when the entry is made, so later changes to the source do
  // not reach a queued statistic.
  struct StatToSubmit {
    StatToSubmit() = default;
    StatToSubmit(std::string name, float value, bool valueIsTime, bool submitGameName);

    std::string Name;
    std::int64_t Value = 0;  // A time is in hundredths of a second.
    // Tells how to read Value: 1250 is 12.5 seconds when this is true and a plain 1250 when it is
    // false.
    bool ValueIsTime = false;
    bool SubmitGameName = false;
  };
  // Names for the two neighbouring bool arguments of StatToSubmit. Swapped arguments would still
  // compile, so pass these names and not bare true or false.
  static constexpr bool VALUE_IS_TIME = true, VALUE_IS_NOT_TIME = false;
  static constexpr bool SUBMIT_GAME_NAME = true, DONT_SUBMIT_GAME_NAME = false;

  // The codes are in the keys of saved statistics, so none can ever change.
  static constexpr const char* VELKOS_CODE = "Velk";

  // The mode codes are four characters each. They follow the game code and precede what is
  // recorded: "Velk", "SCla" and "Ttal" make "VelkSClaTtal".
  static constexpr const char* SP_CLASSIC_CODE = "SCla";
  static constexpr const char* SP_CUBE_ATTACK_CODE = "SCAt";
  static constexpr const char* SP_STATIONARY_CODE = "SSta";
  static constexpr const char* SP_ROTATE_CODE = "SRot";
  static constexpr const char* SP_ROTATE_UP_CODE = "SRUp";
  static constexpr const char* SP_ROTATE_DOWN_CODE = "SRDn";
  static constexpr const char* SP_ROTATE_LEFT_CODE = "SRLt";
  static constexpr const char* SP_ROTATE_RIGHT_CODE = "SRRt";
  static constexpr const char* SP_ROTATE_UP_LEFT_CODE = "SRUL";
  static constexpr const char* SP_ROTATE_UP_RIGHT_CODE = "SRUR";
  static constexpr const char* SP_ROTATE_DOWN_LEFT_CODE = "SRDL";
  static constexpr const char* SP_ROTATE_DOWN_RIGHT_CODE = "SRDR";
  static constexpr const char* SP_TIME_LIMIT_CODE = "STLm";
  static constexpr const char* SP_1_MINUTE_CODE = "S1Mn";
  static constexpr const char* SP_2_MINUTES_CODE = "S2Mn";
  static constexpr const char* SP_5_MINUTES_CODE = "S5Mn";
  // The final M belongs to minutes here but to matches in S20M and S50M, so the letter alone does
  // not tell the kind of mode.
  static constexpr const char* SP_10_MINUTES_CODE = "S10M";
  static constexpr const char* SP_MATCHES_CODE = "SMch";
  static constexpr const char* SP_20_MATCHES_CODE = "S20M";
  static constexpr const char* SP_50_MATCHES_CODE = "S50M";
  static constexpr const char* SP_100_MATCHES_CODE = "S100";
  static constexpr const char* SP_POKER_CODE = "SPkr";
  static constexpr const char* SP_PUZZLES_CODE = "SPzl";
  static constexpr const char* CO_OP_CLASSIC_CODE = "CCla";
  static constexpr const char* VS_CLASSIC_MODE_CODE = "VCla";

  static constexpr const char* CLEARS_CODE = "Clrs";
  static constexpr const char* POINTS_CODE = "Pnts";
  static constexpr const char* MATCHES_CODE = "Mtch";
  static constexpr const char* PLAYTIME_CODE = "Pytm";
  static constexpr const char* BEST_TIME_CODE = "BtTm";
  static constexpr const char* BEST_SCORE_CODE = "BtSc";
  static constexpr const char* BEST_MATCHES_CODE = "BtMa";
  static constexpr const char* PLAYED_CODE = "Plyd";
  // Shorter than the four characters of its neighbours, as are Xp and Oa, so a key cannot be split
  // into codes at fixed widths.
  static constexpr const char* WON_CODE = "Won";
  static constexpr const char* XP_CODE = "Xp";

  static constexpr const char* TOTAL_CODE = "Ttal";
  static constexpr const char* OVERALL_CODE = "Oa";
  static constexpr const char* PER_GAME_CODE = "PG";
  static constexpr const char* CLEARED_CODE = "Clrd";
  static constexpr const char* FINISHED_CODE = "Fini";

  // The time range comes last in a key: the "VePlTtalXpTM" that SubmitXp writes ends in this
  // month's code. That key is spelled out there, so a change here would not reach it.
  static constexpr const char* TODAY_CODE = "TD";
  static constexpr const char* THIS_MONTH_CODE = "TM";
  static constexpr const char* ALL_TIME_CODE = "AT";
  static constexpr const char* YESTERDAY_CODE = "YD";
  static constexpr const char* LAST_MONTH_CODE = "LM";

  // The event names are written out in full and not built from the codes above, so the two must be
  // kept in step by hand.
  static constexpr const char* VELKOS_TOTALS_EVENT = "VelkTtal";
  static constexpr const char* VELKOSPLUS_TOTALS_EVENT = "VePlTtal";
  static constexpr const char* VELKOS_SP_CLASSIC_TOTALS_EVENT = "VelkSClaTtal";
  static constexpr const char* VELKOS_SP_CLASSIC_CLEARED_EVENT = "VelkSClaClrd";
  static constexpr const char* VELKOS_SP_CUBE_ATTACK_TOTALS_EVENT = "VelkSCAtTtal";
  // The one event name in this list that ends in the finished code and not in the cleared or total
  // code.
  static constexpr const char* VELKOS_SP_CUBE_ATTACK_FINISHED_EVENT = "VelkSCAtFini";
  static constexpr const char* VELKOS_SP_STATIONARY_TOTALS_EVENT = "VelkSStaTtal";
  static constexpr const char* VELKOS_SP_STATIONARY_CLEARED_EVENT = "VelkSStaClrd";
  // Rotation as a whole has only a totals event, while each of the eight directions below has both
  // a totals and a cleared event.
  static constexpr const char* VELKOS_SP_ROTATE_TOTALS_EVENT = "VelkSRotTtal";
  static constexpr const char* VELKOS_SP_ROTATE_UP_TOTALS_EVENT = "VelkSRUpTtal";
  static constexpr const char* VELKOS_SP_ROTATE_UP_CLEARED_EVENT = "VelkSRUpClrd";
  static constexpr const char* VELKOS_SP_ROTATE_DOWN_TOTALS_EVENT = "VelkSRDnTtal";
  static constexpr const char* VELKOS_SP_ROTATE_DOWN_CLEARED_EVENT = "VelkSRDnClrd";
  static constexpr const char* VELKOS_SP_ROTATE_LEFT_TOTALS_EVENT = "VelkSRLtTtal";
  static constexpr const char* VELKOS_SP_ROTATE_LEFT_CLEARED_EVENT = "VelkSRLtClrd";
  static constexpr const char* VELKOS_SP_ROTATE_RIGHT_TOTALS_EVENT = "VelkSRRtTtal";
  static constexpr const char* VELKOS_SP_ROTATE_RIGHT_CLEARED_EVENT = "VelkSRRtClrd";
  static constexpr const char* VELKOS_SP_ROTATE_UP_LEFT_TOTALS_EVENT = "VelkSRULTtal";
  static constexpr const char* VELKOS_SP_ROTATE_UP_LEFT_CLEARED_EVENT = "VelkSRULClrd";
  static constexpr const char* VELKOS_SP_ROTATE_UP_RIGHT_TOTALS_EVENT = "VelkSRURTtal";
  static constexpr const char* VELKOS_SP_ROTATE_UP_RIGHT_CLEARED_EVENT = "VelkSRURClrd";
  static constexpr const char* VELKOS_SP_ROTATE_DOWN_LEFT_TOTALS_EVENT = "VelkSRDLTtal";
  static constexpr const char* VELKOS_SP_ROTATE_DOWN_LEFT_CLEARED_EVENT = "VelkSRDLClrd";
  static constexpr const char* VELKOS_SP_ROTATE_DOWN_RIGHT_TOTALS_EVENT = "VelkSRDRTtal";
  static constexpr const char* VELKOS_SP_ROTATE_DOWN_RIGHT_CLEARED_EVENT = "VelkSRDRClrd";
  static constexpr const char* VELKOS_SP_TIME_LIMIT_TOTALS_EVENT = "VelkSTLmTtal";
  static constexpr const char* VELKOS_SP_1_MINUTE_TOTALS_EVENT = "VelkS1MnTtal";
  static constexpr const char* VELKOS_SP_1_MINUTE_CLEARED_EVENT = "VelkS1MnClrd";

  // The experience points of one game.
  static constexpr int XP_VELKOS_CLASSIC_TYPE_CLEAR = 42;
  static constexpr int XP_VELKOS_SP_CUBE_ATTACK_FINISH = 10;
  static constexpr int XP_VELKOS_SP_STATIONARY_CLEAR = 192;
  // The time-limit awards come to 5 points a minute: 5, 10, 25 and 50 for 1, 2, 5 and 10 minutes.
  static constexpr int XP_VELKOS_SP_1_MINUTE_FINISH = 5;
  static constexpr int XP_VELKOS_SP_2_MINUTES_FINISH = 10;
  static constexpr int XP_VELKOS_SP_5_MINUTES_FINISH = 25;
  static constexpr int XP_VELKOS_SP_10_MINUTES_FINISH = 50;
  // The match awards are not proportional, with 5 for 20 matches, 10 for 50 and 25 for 100, so
  // they cannot be worked out from the count.
  static constexpr int XP_VELKOS_SP_20_MATCHES_CLEAR = 5;
  static constexpr int XP_VELKOS_SP_50_MATCHES_CLEAR = 10;
  static constexpr int XP_VELKOS_SP_100_MATCHES_CLEAR = 25;
  static constexpr int XP_VELKOS_POKER_CLEAR = 42;

  static inline Engine::Global<StatLoadState> CurrentStatLoadState;
  static Engine::Global<std::vector<StatToSubmit>> statsToSubmit;
  static Engine::Global<std::vector<VelkosPlusEventData>> eventsToSubmit;
  // The entries that the two submissions have reached.
  static Engine::Global<StatToSubmit> statToSubmit;
  // A copy of the queue entry, which still holds the last event after the walk has ended.
  static Engine::Global<VelkosPlusEventData> eventToSubmitData;
  // The values that go with the queued events.
  static inline Engine::Global<std::int64_t> timeToSubmit;  // Hundredths of a second.
  // One set of values serves the whole queue, so two queued events cannot report different points
  // or matches.
  static inline Engine::Global<std::int64_t> pointsToSubmit, matchesToSubmit;
  static inline Engine::Global<int> xpToSubmit;

  // The Add methods only queue. The values the type calls for are set separately, before
  // DoSubmitEvents reaches the event.
  static void AddXpPointsAndMatchesEvent(std::string name);
  static void AddGameXpPointsAndMatchesEvent(std::string name);
  static void AddGameClearPointsAndMatchesEvent(std::string name);
  static void AddGameTimePointsAndMatchesEvent(std::string name);
  static void AddGameTimeAndPointsEvent(std::string name);
  static void AddGamePointsAndMatchesEvent(std::string name);
  static void AddGameAndTimeEvent(std::string name);
  static void AddGameAndPointsEvent(std::string name);
  static void AddGameAndMatchesEvent(std::string name);
  static void AddGameOnlyEvent(std::string name);
  // Empties the queue but keeps the values, the reverse of PostSubmitEvents.
  static void ResetEventsToSubmit() { eventsToSubmit->clear(); }
  static void ResetStatsToSubmit() { statsToSubmit->clear(); }
  // The cast comes before the division to keep the fraction: 1250 gives 12.5, where whole-number
  // division would give 12.
  static float TimeDivBy100(std::int64_t hundredths) { return static_cast<float>(hundredths) / 100; }

  Engine::Routine DoSubmitEvents();

  // A component that knows the game in progress supplies its values through these.
  virtual void SubmitEvents() {}
  // An override must call this version if the shared values are still to be zeroed after a
  // submission.
  virtual void PostSubmitEvents();
  virtual std::int64_t PlaytimeTimerX100() const { return 0; }
  virtual std::int64_t PlaytimeTimerX1000() const { return 0; }
  virtual bool scoreAndMatchesAreNotZero() const { return true; }

 protected:
  // With the end delay, a queue of three entries takes 3 x 0.2 + 0.1 = 0.7 seconds.
  static constexpr float kSubmitInterval = 0.2f;  // Seconds after each entry of a queue.
  static constexpr float kSubmitEndDelay = 0.1f;  // Seconds more after the last.

  // Protected, so that the class serves only as a base and cannot be created on its own from
  // outside.
  VelkosPlusStatsAndEventsBase() = default;
};

using StatLoadState = VelkosPlusStatsAndEventsBase::StatLoadState;

}  // namespace Brevmoor::VelkosPlus
