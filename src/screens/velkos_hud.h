#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "framework/portrait_landscape.h"
#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

struct VelkosSinglePlayerHUDChangeablesList {
  Common::PortraitLandscapeTextsList RecordPlayTimeVal, RecordMtchPlayTimeVal, CurrentPlayTimeVal;
  Common::PortraitLandscapeTextsList RecordScoreVal, CurrentScoreVal;
  Common::PortraitLandscapeTextsList RecordNumMatchesVal, CurrentNumMatchesVal;
  Common::PortraitLandscapeTextsList CurrentMultiplierVal, TimeRemainingVal, MatchesRemainingVal;
  Engine::Ref<Engine::RectTransform> PortraitSpResetCam;
};

struct VelkosCoOpHUDChangeablesList {
  Common::PortraitLandscapeTextsList RecordPlayTimeVal, CurrentPlayTimeVal;
  Common::PortraitLandscapeTextsList RecordScoreVal, CurrentScoreVal, CurrentMultiplierVal;
};

struct VelkosVersusHUDChangeablesList {
  Common::PortraitLandscapeTextsList Player1ScoreVal, Player2ScoreVal;
};

// Each hand's name is a plate with its wording on it, so it fades as a whole: by `Area().Alpha`.
struct PokerModeHandMsgsList {
  Engine::Ref<Engine::Image> Pair, TwoPairs, ThreeOfAKind, Straight, AceHighStraight, Flush, FullHouse,
      FourOfAKind, FiveOfAKind, StraightFlush, RoyalStraightFlush;
};

struct VelkosPokerModeHUDList {
  static constexpr int kEmptyCard = 54;

  Engine::Ref<Engine::Button> ClearCardsButton;
  std::array<Engine::Ref<Engine::Image>, 5> CardDisplays;  // In hand order.
  std::array<Engine::Sprite, kEmptyCard + 1> CardSprites;  // By cube type.
  PokerModeHandMsgsList HandMsgs;
  std::vector<Engine::Ref<Engine::Label>> HandPoints;  // One on each hand's plate, in the order of the names.
};

// The buttons and values that stand over the block during play. It keeps no game state: whoever changes a
// value pushes its finished text in.
class VelkosHUD final : public Common::SystemsWithUIBase {
  using Value = const std::string&;

 public:
  static inline Engine::Ref<VelkosHUD> Instance;

  static constexpr std::string_view VELKOS_HUD = "VelkosHUD";
  static constexpr std::string_view kSpPause = "SpPause", kSpResetCam = "SpResetCam",
                                    kCoOpPause = "CoOpPause", kCoOpResetCam = "CoOpResetCam",
                                    kVsPause = "VsPause", kVsResetCam = "VsResetCam";
  static constexpr std::string_view kSpPlaytime = "SpPlaytime", kSpRecordPlaytime = "SpRecordPlaytime",
                                    kSpScoresAndMultiplier = "SpScoresAndMultiplier", kSpTimed = "SpTimed",
                                    kSpMatches = "SpMatches", kSpRecordMtchPlaytime = "SpRecordMtchPlaytime",
                                    kCoOpTimers = "CoOpTimers", kVsTimers = "VsTimers";

  VelkosSinglePlayerHUDChangeablesList SinglePlayer;
  VelkosCoOpHUDChangeablesList CoOp;
  VelkosVersusHUDChangeablesList Versus;
  VelkosPokerModeHUDList PokerMode;

  void SetSingleplayerRecordPlayTimeValTexts(Value t) { SinglePlayer.RecordPlayTimeVal.SetText(t); }
  void SetSingleplayerRecordMtchPlayTimeValTexts(Value t) { SinglePlayer.RecordMtchPlayTimeVal.SetText(t); }
  void SetSingleplayerCurrentPlayTimeValTexts(Value t) { SinglePlayer.CurrentPlayTimeVal.SetText(t); }
  void SetSingleplayerRecordScoreValTexts(Value t) { SinglePlayer.RecordScoreVal.SetText(t); }
  void SetSingleplayerCurrentScoreValTexts(Value t) { SinglePlayer.CurrentScoreVal.SetText(t); }
  void SetSingleplayerRecordNumMatchesValTexts(Value t) { SinglePlayer.RecordNumMatchesVal.SetText(t); }
  void SetSingleplayerCurrentNumMatchesValTexts(Value t) { SinglePlayer.CurrentNumMatchesVal.SetText(t); }
  void SetSingleplayerTimeRemainingValTexts(Value t) { SinglePlayer.TimeRemainingVal.SetText(t); }
  void SetSingleplayerMatchesRemainingValTexts(Value t) { SinglePlayer.MatchesRemainingVal.SetText(t); }
  void SetCoOpRecordPlayTimeValTexts(Value t) { CoOp.RecordPlayTimeVal.SetText(t); }
  void SetCoOpCurrentPlayTimeValTexts(Value t) { CoOp.CurrentPlayTimeVal.SetText(t); }
  void SetCoOpRecordScoreValTexts(Value t) { CoOp.RecordScoreVal.SetText(t); }
  void SetCoOpCurrentScoreValTexts(Value t) { CoOp.CurrentScoreVal.SetText(t); }
  void SetVersusPlayer1ScoreValTexts(Value t) { Versus.Player1ScoreVal.SetText(t); }
  void SetVersusPlayer2ScoreValTexts(Value t) { Versus.Player2ScoreVal.SetText(t); }
  void SetSingleplayerCurrentMultiplierValTexts(Value t) {
    SinglePlayer.CurrentMultiplierVal.SetText(t + "x");
  }
  void SetCoOpCurrentMultiplierValTexts(Value t) { CoOp.CurrentMultiplierVal.SetText(t + "x"); }

  // A family's buttons and, unless the player turned the timers off, its displays.
  void Show_SpClassic_HUD();
  void Show_SpStationary_HUD();
  void Show_SpTimed_HUD(float duration);  // Seconds.
  void Show_SpMatches_HUD(int numMatchesToMake);
  void Show_CoOp_HUD();
  void Show_Vs_HUD();

  void Show_SpClassic_Displays();
  void Show_SpTimed_Displays();
  void Show_SpMatches_Displays();
  void Show_CoOp_HUD_Displays();
  void Show_Vs_HUD_Displays();
  // Those of the running mode.
  void Show_HUD_Displays();

  void Hide_All_Buttons();
  void Hide_All_Displays();
  void Hide();
  void Hide_ALL() { Hide(); }

  void Do_PauseButton_PressIfOK();
  void Do_PauseButton_Press();
  // 2 is player two's camera; any other number is player one's.
  void ResetCameraButtonPressed(int CameraToReset);
  // These two act on the stationary mode.
  void RestartButtonPressed();
  void StartNewButtonPressed();

  void ResetPokerModeCardDisplays();
  // `hand` is the hand's rank: 1 for a pair, up to 11 for a royal straight flush.
  void SetPokerModeHandPoints(int hand, int points);
  void ShowPokerModeUI();
  // Takes the cards, their button and any hand's name off the screen.
  void HidePokerModeUI();

  void ShowPortraitResetCam();
  void HidePortraitResetCam();

 private:
  void OnCreate() override { Instance = this; }
  void ShowDisplaysIfWanted(void (VelkosHUD::*show)());
  void SetPokerModeUIActive(bool active);
  void DoShowPortraitResetCam();
};

}  // namespace Brevmoor::Velkos
