/*
 * Gives the events that games report one argument-free method each, which pairs a fixed event name
 * with the base helper that attaches the right set of values. The helper receives only the name,
 * so the base has to find the score, time and matches itself. Since the methods share one
 * signature, a table of modes can hold them as the AddEvent pointers of stats_table.h and call
 * them through an object of the first class. The second class does the same for the account and
 * its helper leaves the game out. Both publish themselves through a static reference when they are
 * created.
 */
#pragma once

#include "records/velkos_plus_stats_and_events_base.h"

namespace Brevmoor::VelkosPlus {

// Queues the game's events. An event's name does not always end as its operation's does.
class VelkosEvents final : public VelkosPlusStatsAndEventsBase {
 public:
  // The AddEvent pointers need an object to be called on, and this reference supplies it. OnCreate
  // fills it, so code that queues events has to run after that.
  static inline Engine::Ref<VelkosEvents> instance;

  // The other modes' event names are the base's.
  static constexpr const char* VELKOS_SP_2_MINUTES_MODE_TOTALS_EVENT = "VelkS2MnTtal";
  // Each name declared here has 12 characters: "Velk", four for the mode and four for the kind of
  // event. The kind is "Ttal" for totals and "Fini" for a result, whether the constant says
  // CLEARED or FINISHED. "VelkS2MnFini" is thus "Velk" + "S2Mn" + "Fini".
  static constexpr const char* VELKOS_SP_2_MINUTES_MODE_CLEARED_EVENT = "VelkS2MnFini";
  static constexpr const char* VELKOS_SP_5_MINUTES_MODE_TOTALS_EVENT = "VelkS5MnTtal";
  static constexpr const char* VELKOS_SP_5_MINUTES_MODE_CLEARED_EVENT = "VelkS5MnFini";
  // With two digits only one letter is left for the unit, and M serves for both units: S10M is ten
  // minutes, but S20M and S50M are matches. A new mode of twenty minutes could not take S20M.
  static constexpr const char* VELKOS_SP_10_MINUTES_MODE_TOTALS_EVENT = "VelkS10MTtal";
  static constexpr const char* VELKOS_SP_10_MINUTES_MODE_CLEARED_EVENT = "VelkS10MFini";
  // Totals shared by the modes that are played to a number of matches. They have no result name of
  // their own, because a result belongs to one of those modes.
  static constexpr const char* VELKOS_SP_MATCHES_MODES_TOTALS_EVENT = "VelkSMchTtal";
  static constexpr const char* VELKOS_SP_20_MATCHES_MODE_TOTALS_EVENT = "VelkS20MTtal";
  static constexpr const char* VELKOS_SP_20_MATCHES_MODE_CLEARED_EVENT = "VelkS20MFini";
  static constexpr const char* VELKOS_SP_50_MATCHES_MODE_TOTALS_EVENT = "VelkS50MTtal";
  static constexpr const char* VELKOS_SP_50_MATCHES_MODE_CLEARED_EVENT = "VelkS50MFini";
  static constexpr const char* VELKOS_SP_100_MATCHES_MODE_TOTALS_EVENT = "VelkS100Ttal";
  static constexpr const char* VELKOS_SP_100_MATCHES_MODE_CLEARED_EVENT = "VelkS100Fini";
  static constexpr const char* VELKOS_SP_POKER_MODE_TOTALS_EVENT = "VelkSPkrTtal";
  static constexpr const char* VELKOS_SP_POKER_MODE_CLEARED_EVENT = "VelkSPkrFini";
  static constexpr const char* VELKOS_CO_OP_CLASSIC_MODE_TOTALS_EVENT = "VelkCClaTtal";
  static constexpr const char* VELKOS_CO_OP_CLASSIC_MODE_CLEARED_EVENT = "VelkCClaFini";
  static constexpr const char* VELKOS_VS_CLASSIC_MODE_TOTALS_EVENT = "VelkVClaTtal";
  static constexpr const char* VELKOS_VS_CLASSIC_MODE_FINISHED_EVENT = "VelkVClaFini";

  // The only method of this class whose helper includes XP. The events of the single modes carry
  // none.
  void AddTotals() { AddGameXpPointsAndMatchesEvent(VELKOS_TOTALS_EVENT); }

  // The helper's name lists what the event carries. Here the totals take points and matches, while
  // the result below takes time and points, so the number of matches is found only in the totals
  // event.
  void AddSpClassicModeTotalsEvent() { AddGamePointsAndMatchesEvent(VELKOS_SP_CLASSIC_TOTALS_EVENT); }
  void AddSpClassicModeClearedEvent() { AddGameTimeAndPointsEvent(VELKOS_SP_CLASSIC_CLEARED_EVENT); }
  void AddSpCubeAttackModeTotalsEvent() { AddGamePointsAndMatchesEvent(VELKOS_SP_CUBE_ATTACK_TOTALS_EVENT); }
  void AddSpCubeAttackModeFinishedEvent() {
    // Unlike the classic result, this one carries the matches as well as the time and points.
    AddGameTimePointsAndMatchesEvent(VELKOS_SP_CUBE_ATTACK_FINISHED_EVENT);
  }
  void AddSpStationaryCameraModeTotalsEvent() {
    AddGamePointsAndMatchesEvent(VELKOS_SP_STATIONARY_TOTALS_EVENT);
  }
  void AddSpStationaryCameraModeFinishedEvent() {
    AddGameTimeAndPointsEvent(VELKOS_SP_STATIONARY_CLEARED_EVENT);
  }

  // This and the next method queue the same event name and differ only in whether a clear goes
  // with it. Call one of them for a game: calling both would send its points and matches twice
  // under that name.
  void AddSpRotateModesTotalsWithClearEvent() {
    AddGameClearPointsAndMatchesEvent(VELKOS_SP_ROTATE_TOTALS_EVENT);
  }
  void AddSpRotateModesTotalsWithoutClearEvent() {
    AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_TOTALS_EVENT);
  }
  void AddSpRotateUpModeTotalsEvent() { AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_UP_TOTALS_EVENT); }
  void AddSpRotateUpModeClearedEvent() { AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_UP_CLEARED_EVENT); }
  void AddSpRotateDownModeTotalsEvent() { AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_DOWN_TOTALS_EVENT); }
  void AddSpRotateDownModeClearedEvent() { AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_DOWN_CLEARED_EVENT); }
  void AddSpRotateLeftModeTotalsEvent() { AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_LEFT_TOTALS_EVENT); }
  void AddSpRotateLeftModeClearedEvent() { AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_LEFT_CLEARED_EVENT); }
  void AddSpRotateRightModeTotalsEvent() {
    AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_RIGHT_TOTALS_EVENT);
  }
  void AddSpRotateRightModeClearedEvent() { AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_RIGHT_CLEARED_EVENT); }
  void AddSpRotateUpLeftModeTotalsEvent() {
    AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_UP_LEFT_TOTALS_EVENT);
  }
  void AddSpRotateUpLeftModeClearedEvent() {
    AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_UP_LEFT_CLEARED_EVENT);
  }
  void AddSpRotateUpRightModeTotalsEvent() {
    AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_UP_RIGHT_TOTALS_EVENT);
  }
  void AddSpRotateUpRightModeClearedEvent() {
    AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_UP_RIGHT_CLEARED_EVENT);
  }
  void AddSpRotateDownLeftModeTotalsEvent() {
    AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_DOWN_LEFT_TOTALS_EVENT);
  }
  void AddSpRotateDownLeftModeClearedEvent() {
    AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_DOWN_LEFT_CLEARED_EVENT);
  }
  void AddSpRotateDownRightModeTotalsEvent() {
    AddGamePointsAndMatchesEvent(VELKOS_SP_ROTATE_DOWN_RIGHT_TOTALS_EVENT);
  }
  void AddSpRotateDownRightModeClearedEvent() {
    AddGameTimeAndPointsEvent(VELKOS_SP_ROTATE_DOWN_RIGHT_CLEARED_EVENT);
  }

  // Events of the time limit modes carry matches but neither time nor points. Totals and results
  // have the same contents here, so only the name tells them apart.
  void AddSpTimeLimitModesTotalsEvent() { AddGameAndMatchesEvent(VELKOS_SP_TIME_LIMIT_TOTALS_EVENT); }
  void AddSp1MinuteModeTotalsEvent() { AddGameAndMatchesEvent(VELKOS_SP_1_MINUTE_TOTALS_EVENT); }
  void AddSp1MinuteModeClearedEvent() { AddGameAndMatchesEvent(VELKOS_SP_1_MINUTE_CLEARED_EVENT); }
  void AddSp2MinutesModeTotalsEvent() { AddGameAndMatchesEvent(VELKOS_SP_2_MINUTES_MODE_TOTALS_EVENT); }
  void AddSp2MinutesModeClearedEvent() { AddGameAndMatchesEvent(VELKOS_SP_2_MINUTES_MODE_CLEARED_EVENT); }
  void AddSp5MinutesModeTotalsEvent() { AddGameAndMatchesEvent(VELKOS_SP_5_MINUTES_MODE_TOTALS_EVENT); }
  void AddSp5MinutesModeClearedEvent() { AddGameAndMatchesEvent(VELKOS_SP_5_MINUTES_MODE_CLEARED_EVENT); }
  void AddSp10MinutesModeTotalsEvent() { AddGameAndMatchesEvent(VELKOS_SP_10_MINUTES_MODE_TOTALS_EVENT); }
  void AddSp10MinutesModeClearedEvent() { AddGameAndMatchesEvent(VELKOS_SP_10_MINUTES_MODE_CLEARED_EVENT); }

  // The reverse of the time limit modes: these send the time and leave out the matches. The number
  // to reach is told by the event name, for example S50M.
  void AddSpMatchesModesTotalsEvent() { AddGameAndTimeEvent(VELKOS_SP_MATCHES_MODES_TOTALS_EVENT); }
  void AddSp20MatchesModeTotalsEvent() { AddGameAndTimeEvent(VELKOS_SP_20_MATCHES_MODE_TOTALS_EVENT); }
  void AddSp20MatchesModeClearedEvent() { AddGameAndTimeEvent(VELKOS_SP_20_MATCHES_MODE_CLEARED_EVENT); }
  void AddSp50MatchesModeTotalsEvent() { AddGameAndTimeEvent(VELKOS_SP_50_MATCHES_MODE_TOTALS_EVENT); }
  void AddSp50MatchesModeClearedEvent() { AddGameAndTimeEvent(VELKOS_SP_50_MATCHES_MODE_CLEARED_EVENT); }
  void AddSp100MatchesModeTotalsEvent() { AddGameAndTimeEvent(VELKOS_SP_100_MATCHES_MODE_TOTALS_EVENT); }
  void AddSp100MatchesModeClearedEvent() { AddGameAndTimeEvent(VELKOS_SP_100_MATCHES_MODE_CLEARED_EVENT); }

  void AddSpPokerModeTotalsEvent() { AddGamePointsAndMatchesEvent(VELKOS_SP_POKER_MODE_TOTALS_EVENT); }
  void AddSpPokerModeClearedEvent() { AddGameTimePointsAndMatchesEvent(VELKOS_SP_POKER_MODE_CLEARED_EVENT); }
  // The co-op totals leave out the matches, which the single-player classic totals include. The
  // matches of a co-op game go out with its result event instead.
  void AddCoOpClassicModeTotalsEvent() { AddGameAndPointsEvent(VELKOS_CO_OP_CLASSIC_MODE_TOTALS_EVENT); }
  void AddCoOpClassicModeClearedEvent() {
    AddGameTimePointsAndMatchesEvent(VELKOS_CO_OP_CLASSIC_MODE_CLEARED_EVENT);
  }
  // Versus games send no time, points or matches, in the totals or in the result.
  void AddVsClassicModeTotalsEvent() { AddGameOnlyEvent(VELKOS_VS_CLASSIC_MODE_TOTALS_EVENT); }
  void AddVsClassicModeFinishedEvent() { AddGameOnlyEvent(VELKOS_VS_CLASSIC_MODE_FINISHED_EVENT); }

 private:
  // The newest object wins: a second one would replace the first here. VelkosMetaGameSystem does
  // the opposite and keeps the first.
  void OnCreate() override { instance = this; }
};

// Queues the events of the player's account, which belong to no one game.
class VelkosPlusEvents final : public VelkosPlusStatsAndEventsBase {
 public:
  static inline Engine::Ref<VelkosPlusEvents> instance;

  // This helper takes no game, unlike the one behind VelkosEvents::AddTotals, so the two totals
  // events are not interchangeable.
  void AddTotals() { AddXpPointsAndMatchesEvent(VELKOSPLUS_TOTALS_EVENT); }

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace Brevmoor::VelkosPlus
