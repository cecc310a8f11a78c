#pragma once

#include "records/velkos_plus_stats_and_events_base.h"

namespace Brevmoor::VelkosPlus {

// Queues the game's events. An event's name does not always end as its operation's does.
class VelkosEvents final : public VelkosPlusStatsAndEventsBase {
 public:
  static inline Engine::Ref<VelkosEvents> instance;

  void AddTotals() { AddGameXpPointsAndMatchesEvent(VELKOS_TOTALS_EVENT); }

  void AddSpClassicModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSClaTtal"); }
  void AddSpClassicModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSClaClrd"); }
  void AddSpCubeAttackModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSCAtTtal"); }
  void AddSpCubeAttackModeFinishedEvent() { AddGameTimePointsAndMatchesEvent("VelkSCAtFini"); }
  void AddSpStationaryCameraModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSStaTtal"); }
  void AddSpStationaryCameraModeFinishedEvent() { AddGameTimeAndPointsEvent("VelkSStaClrd"); }

  void AddSpRotateModesTotalsWithClearEvent() { AddGameClearPointsAndMatchesEvent("VelkSRotTtal"); }
  void AddSpRotateModesTotalsWithoutClearEvent() { AddGamePointsAndMatchesEvent("VelkSRotTtal"); }
  void AddSpRotateUpModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRUpTtal"); }
  void AddSpRotateUpModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRUpClrd"); }
  void AddSpRotateDownModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRDnTtal"); }
  void AddSpRotateDownModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRDnClrd"); }
  void AddSpRotateLeftModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRLtTtal"); }
  void AddSpRotateLeftModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRLtClrd"); }
  void AddSpRotateRightModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRRtTtal"); }
  void AddSpRotateRightModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRRtClrd"); }
  void AddSpRotateUpLeftModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRULTtal"); }
  void AddSpRotateUpLeftModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRULClrd"); }
  void AddSpRotateUpRightModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRURTtal"); }
  void AddSpRotateUpRightModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRURClrd"); }
  void AddSpRotateDownLeftModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRDLTtal"); }
  void AddSpRotateDownLeftModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRDLClrd"); }
  void AddSpRotateDownRightModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSRDRTtal"); }
  void AddSpRotateDownRightModeClearedEvent() { AddGameTimeAndPointsEvent("VelkSRDRClrd"); }

  void AddSpTimeLimitModesTotalsEvent() { AddGameAndMatchesEvent("VelkSTLmTtal"); }
  void AddSp1MinuteModeTotalsEvent() { AddGameAndMatchesEvent("VelkS1MnTtal"); }
  void AddSp1MinuteModeClearedEvent() { AddGameAndMatchesEvent("VelkS1MnClrd"); }
  void AddSp2MinutesModeTotalsEvent() { AddGameAndMatchesEvent("VelkS2MnTtal"); }
  void AddSp2MinutesModeClearedEvent() { AddGameAndMatchesEvent("VelkS2MnFini"); }
  void AddSp5MinutesModeTotalsEvent() { AddGameAndMatchesEvent("VelkS5MnTtal"); }
  void AddSp5MinutesModeClearedEvent() { AddGameAndMatchesEvent("VelkS5MnFini"); }
  void AddSp10MinutesModeTotalsEvent() { AddGameAndMatchesEvent("VelkS10MTtal"); }
  void AddSp10MinutesModeClearedEvent() { AddGameAndMatchesEvent("VelkS10MFini"); }

  void AddSpMatchesModesTotalsEvent() { AddGameAndTimeEvent("VelkSMchTtal"); }
  void AddSp20MatchesModeTotalsEvent() { AddGameAndTimeEvent("VelkS20MTtal"); }
  void AddSp20MatchesModeClearedEvent() { AddGameAndTimeEvent("VelkS20MFini"); }
  void AddSp50MatchesModeTotalsEvent() { AddGameAndTimeEvent("VelkS50MTtal"); }
  void AddSp50MatchesModeClearedEvent() { AddGameAndTimeEvent("VelkS50MFini"); }
  void AddSp100MatchesModeTotalsEvent() { AddGameAndTimeEvent("VelkS100Ttal"); }
  void AddSp100MatchesModeClearedEvent() { AddGameAndTimeEvent("VelkS100Fini"); }

  void AddSpPokerModeTotalsEvent() { AddGamePointsAndMatchesEvent("VelkSPkrTtal"); }
  void AddSpPokerModeClearedEvent() { AddGameTimePointsAndMatchesEvent("VelkSPkrFini"); }
  void AddCoOpClassicModeTotalsEvent() { AddGameAndPointsEvent("VelkCClaTtal"); }
  void AddCoOpClassicModeClearedEvent() { AddGameTimePointsAndMatchesEvent("VelkCClaFini"); }
  void AddVsClassicModeTotalsEvent() { AddGameOnlyEvent("VelkVClaTtal"); }
  void AddVsClassicModeFinishedEvent() { AddGameOnlyEvent("VelkVClaFini"); }

 private:
  void OnCreate() override { instance = this; }
};

// Queues the events of the player's account, which belong to no one game.
class VelkosPlusEvents final : public VelkosPlusStatsAndEventsBase {
 public:
  static inline Engine::Ref<VelkosPlusEvents> instance;

  void AddTotals() { AddXpPointsAndMatchesEvent(VELKOSPLUS_TOTALS_EVENT); }

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace Brevmoor::VelkosPlus
