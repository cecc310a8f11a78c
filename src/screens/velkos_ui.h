/*
 * Declares the hub that the game's screens share: the categories and names by which views are
 * addressed, screen measurements, sensitivities, and the handlers that start modes. Measurements
 * are static and can be read without an instance, but hold useful values only after Reset().
 * Sensitivities come in pairs, a slider position and the factor derived from it, and the setters
 * keep the two in step. Start handlers lead to StartMode() or StartInLandscape(), which share the
 * CanStartMode() guard. Settings pages steer their Back button through settingsInDefaultMode.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/global.h"
#include "engine/core/variable.h"
#include "engine/services/text.h"
#include "framework/portrait_landscape.h"

namespace Brevmoor::Velkos {

// One term for each of the twenty modes that the start buttons reach: three basic ones, eight by
// direction, four by minutes, three by matches and two for two players. A new mode needs its term
// here as well as its handler.
struct VelkosLocalizedModeNames {
  Engine::Term SpClassic, SpCubeAttack, SpStationary;
  Engine::Term SpRotateUp, SpRotateDown, SpRotateLeft, SpRotateRight;
  Engine::Term SpRotateUpLeft, SpRotateUpRight, SpRotateDownLeft, SpRotateDownRight;
  Engine::Term Sp1Minute, Sp2Minutes, Sp5Minutes, Sp10Minutes;
  Engine::Term Sp20Matches, Sp50Matches, Sp100Matches;
  Engine::Term CoOpClassic, VsClassic;
};

struct VelkosLocalizedPointTypes {
  Engine::Term points, matches;
};

// Opens the game's interface, starts its modes, and holds what its screens share.
class VelkosUI final : public Engine::Component {
 public:
  // Empty until OnCreate() has run, so code that may run earlier has to wait for it.
  static inline Engine::Ref<VelkosUI> Instance;

  // The views' categories.
  static constexpr std::string_view VELKOS_MENUS = "VelkosMenus";
  static constexpr std::string_view VELKOS_SCREENS = "VelkosScreens";
  // Used together with DEFAULT, SHARED and DATA below; a view is addressed by its category and
  // name as a pair.
  static constexpr std::string_view VELKOS_SETTINGS = "VelkosSettings";
  static constexpr std::string_view VELKOS_CONTROLS = "VelkosControls";
  static constexpr std::string_view VELKOS_SHARED = "VelkosShared";
  static constexpr std::string_view VELKOS_EOG = "VelkosEOG";
  static constexpr std::string_view VELKOS_GAME_DATA_VIEW = "VelkosGameDataView";

  // The views' names.
  static constexpr std::string_view BACK = "Back";
  static constexpr std::string_view BG = "Bg";
  static constexpr std::string_view CREDITS = "Credits";
  // The settings' data sub-page; the names of the other two sub-pages are in VelkosSettingsMenu.
  static constexpr std::string_view DATA = "Data";
  static constexpr std::string_view DEFAULT = "Default";
  static constexpr std::string_view GAME_DATA = "GameData";
  static constexpr std::string_view GAME_MAIN = "GameMain";
  static constexpr std::string_view LANGUAGE = "Language";
  static constexpr std::string_view MOBILE = "Mobile";
  static constexpr std::string_view MODES_ALL = "ModesAll";
  static constexpr std::string_view MODES_SP = "ModesSp";
  static constexpr std::string_view MODES_AR = "ModesAR";
  static constexpr std::string_view MODES_TM = "ModesTm";
  static constexpr std::string_view MODES_MTCHS = "ModesMtchs";
  static constexpr std::string_view MSG = "Msg";
  static constexpr std::string_view OK_LETS_PLAY = "OKLetsPlay";
  static constexpr std::string_view PAUSE = "Pause";
  static constexpr std::string_view PC = "PC";
  static constexpr std::string_view PREVIOUS_GAMES = "PreviousGames";
  static constexpr std::string_view RECORD_SCORE = "RecordScore";
  static constexpr std::string_view RECORD_TIME = "RecordTime";
  static constexpr std::string_view SHARED = "Shared";
  static constexpr std::string_view TOTAL_MATCHES = "TotalMatches";

  // The reference screen, in pixels, whatever the orientation.
  static constexpr float MAX_SCREEN_SIZE_X_HORIZONTAL = 1920;
  // Both sizes are divisors in Reset() and must not be zero. Since they do not swap with the
  // orientation, a 1200 by 1920 portrait screen gives ratios of 0.625 and 1.6.
  static constexpr float MAX_SCREEN_SIZE_Y_HORIZONTAL = 1200;

  // The screen as Reset() last measured it: against the reference screen, and in pixels.
  static inline Engine::Global<float> ScreenRatioX, ScreenRatioY;
  static inline Engine::Global<float> ScreenHalfX, ScreenHalfY;
  // The horizontal centres of the left and right halves of the screen: 480 and 1440 at a width of
  // 1920.
  static inline Engine::Global<float> ScreenMid_Player1, ScreenMid_Player2;

  // The factors on camera input, and the sliders' values from which they follow.
  float MouseSensitivity_Actual = 1;
  // Matches the slider's default below: 1 + 3 * 1 = 4. Change one and the other has to follow.
  float KeyboardSensitivity_Actual = 4;
  float MouseSensitivity_Slider = 1;
  // Also the fallback when no keyboard value is stored: OnCreate() then derives the factor from
  // what this field already holds.
  float KeyboardSensitivity_Slider = 1;

  bool settingsInDefaultMode = true;  // False on any page that the settings' first page leads to.
  // Holds the toggles of both layouts, which are always set together.
  Common::PortraitLandscapeUITogglesList UISoundToggle;
  VelkosLocalizedModeNames modeNames;
  VelkosLocalizedPointTypes pointTypes;
  Engine::Variable<std::string> tosUrlSO, privacyPolicyUrlSO;
  // Raised when the screenshot could not be saved.
  Engine::Event<> shareFailed;

  // Takes a single measurement. The values do not follow the screen by themselves, so it has to be
  // called again after a change of size.
  static void Reset();
  static void Show_Shared_Bg();
  static void Hide_Shared_Bg();

  // Takes the slider's position, not the factor, and updates both fields. Nothing is stored until
  // SaveSensitivitySliderValues() is called, so a drag can call this repeatedly without writing
  // settings.
  void SetMouseSensitivity(float slider);
  void SetKeyboardSensitivity(float slider);
  void SaveSensitivitySliderValues();

  // Set when the settings return to their first page; Back then closes the screen instead of going
  // up a page.
  void SetSettingsInDefaultModeToTrue() { settingsInDefaultMode = true; }
  void SetSettingsInDefaultModeToFalse() { settingsInDefaultMode = false; }

  // A start is ignored while a mode runs or a two-player game waits for the screen to turn.
  void DoSpPuzzleModeButtonPress();
  // Forwards to the handler above, so both buttons pass the same guard and start the same mode.
  void ModeSelectPuzzleModeButtonPressedNewUI() { DoSpPuzzleModeButtonPress(); }
  void DoSpCubeAttackModeButtonPress();
  void DoSpStationaryCameraModeButtonPress();
  void DoUpButtonPress();
  void DoDownButtonPress();
  void DoLeftButtonPress();
  void DoRightButtonPress();
  void DoUpLeftButtonPress();
  void DoUpRightButtonPress();
  void DoDownLeftButtonPress();
  void DoDownRightButtonPress();
  void DoOneMinuteModeButtonPress();
  void DoTwoMinutesModeButtonPress();
  void DoFiveMinutesModeButtonPress();
  void DoTenMinutesModeButtonPress();
  void DoTwentyMatchesModeButtonPress();
  void DoFiftyMatchesModeButtonPress();
  void DoOneHundredMatchesModeButtonPress();
  // Unlike the single-player handlers, this one and the next return before the mode is active,
  // because the screen is turned to landscape first.
  void DoCoOpPuzzleModeButtonPress();
  void DoVersusModesButtonPress();
  // Gives up the running game for a new one of the same mode.
  void DoStartNewButtonPress();

  // This lock and the portrait one take effect after a delay, whereas
  // SwitchBackToSelectedSwitchMode() acts at once. A switch back made within the delay is
  // therefore followed by the lock.
  void LockOrientationModeToLandscapeOnly();
  void LockOrientationModeToPortraitOnly();
  void SwitchBackToSelectedSwitchMode();

  // Has to run before the two methods below have any effect, as they do nothing until the toggles
  // have been brought in line.
  void CheckAndToggleOnOffUISound();
  void SavePrefAndTurnOnUISound();
  void SavePrefAndTurnOffUISound();

  void OpenTOS();
  void OpenPrivacyPolicy();
  void RequestRating();

  // All three buttons share the same screenshot; nothing about the record or the win is passed
  // along.
  void TweetRecordTimeButtonPressed() { Share(); }
  void TweetRecordScoreButtonPressed() { Share(); }
  void TweetWonButtonPressed() { Share(); }
  // Share() comes here once the permissions are held. The routine goes on over later frames, so
  // the call returns before there is a picture.
  void StartDoShareScreenShot() { Start(ShareScreenShot()); }
  void StartDoShareScreenShotAction() { StartDoShareScreenShot(); }

 private:
  void OnCreate() override;
  Engine::Routine Open();

  bool CanStartMode() const;
  void StartMode(Engine::Object& mode);
  // Takes a pointer to a member function, so the mode to start is named at the press but only
  // looked up and activated after the delay.
  void StartInLandscape(void (VelkosUI::*start)());
  void SendGameStartedGameEvent();
  void StartCoOpPuzzleMode();
  void StartVersusMode();
  void DoLockOrientationModeToLandscapeOnly();
  void DoLockOrientationModeToPortraitOnly();

  void TurnOnUISound(bool save);
  void TurnOffUISound(bool save);

  void Share();
  Engine::Routine ShareScreenShot();

  bool wasShown = false;  // Whether the interface-sound toggles have been brought in line with the setting.
  // True from a two-player press until its delayed start. ActiveMode() finds nothing in that time,
  // so it could not stop a second press alone.
  bool twoPlayerStartPending_ = false;
};

}  // namespace Brevmoor::Velkos
