#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/shared_better_than_info.h"
#include "gameplay/game_modes_list.h"

namespace Brevmoor::Velkos {

class VelkosCube;

// The blackboard of the game in progress, which the modes, the screens and the records all read and write.
// Its block operations are in velkos_game_block.cpp, its texts in velkos_game_texts.cpp.
class VelkosGame final : public Engine::Component {
 public:
  enum class GameState { NotInGame, Setup, MidgameSetup, Play, Paused, GameOver };

  // The cube at (x, y, z) has the slot 36 z + 6 y + x.
  static constexpr int NUM_BASE_CUBES = 54;
  static constexpr int NUM_CUBES_XYZ = 6;
  static constexpr int NUM_ROWS_SQUARED = NUM_CUBES_XYZ * NUM_CUBES_XYZ;
  static constexpr int NUM_SPAWNED_CUBES = NUM_ROWS_SQUARED * NUM_CUBES_XYZ;
  static constexpr int NUM_CUBE_PAIRS = NUM_SPAWNED_CUBES / 2;
  static constexpr int NUM_SPAWNED_CUBES_MINUS_NUM_ROWS_SQUARED = NUM_SPAWNED_CUBES - NUM_ROWS_SQUARED;
  static constexpr int NUM_CUBE_PUZZLE_MODE_INITIAL_SPAWN_SLOT = 86;
  static constexpr int kNoCube = -1;
  static constexpr float CUBES_POSITION_SHIFT_VALUE = 2.5f;
  static constexpr int BASE_POINTS_PER_MATCH = 10;
  static constexpr float GAME_END_POP_SPAWN_LOC_MIN = -4, GAME_END_POP_SPAWN_LOC_MAX = 4;
  static constexpr float ROTATION_INPUT_DISTANCE_LIMIT = 24;  // Pixels: less is a tap, more is a drag.
  static constexpr float CAMERA_SINGLE_PLAYER_FOV = 42, CAMERA_MULTI_PLAYER_FOV = 53;
  static constexpr const char* DEFAULT_RECORD_TIME_STRING = "59:59:99";
  // Seconds.
  static constexpr float COMBO_TIME = 2.5f;
  static constexpr float WON_GAME_FIRST_POP_TIME = 1;
  static constexpr float GAME_END_POP_NEXT_POP_TIME_MIN = 0.05f, GAME_END_POP_NEXT_POP_TIME_MAX = 0.2f;
  static constexpr float GAME_SETUP_CUBE_APPEARANCE_GAP_TIME = 0.005f;
  static constexpr float CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MIN = 4, CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MAX = 24;
  static constexpr float CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_RANGE =
      CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MAX - CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MIN;
  static constexpr float CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MAX_TIME = 1800;

  // One player's three selection fields. A slot beyond the count is stale.
  struct Selection {
    int& Count;
    int& First;
    int& Second;

    bool Holds(int slot) const { return (Count >= 1 && First == slot) || (Count == 2 && Second == slot); }
    void Add(int slot) const;
    void Clear() const;
  };

  static inline Engine::Ref<VelkosGame> Instance;

  // Set in the scene.
  Engine::Ref<Engine::Object> ObjectsRoot;  // The parent of every cube.
  Engine::Ref<Engine::Object> BgBox;
  GameModesList GameModes;
  bool ClearSettings = false;  // Wipes the whole preference store at creation.
  bool SpawnCubeResetParticles = false;

  // The game.
  std::string VelkoName;  // The content's name.
  bool GameIsMultiplayer = false;
  float Playtime = 0;  // Seconds.
  int Score = 0;
  int NumMatches = 0;
  int NumMatchesLeftToClear = 0;
  int Player1NumCubesLeft = 0;  // Both players share the block.
  int Player1Score = 0, Player2Score = 0;
  int Player1CurrentMultiplier = 1;
  float MultiplierTimer = 0;      // Seconds left of the combo window.
  float MultiplierDownTimer = 0;  // Seconds until the multiplier drops by one.

  // The block.
  std::array<Engine::Ref<VelkosCube>, NUM_SPAWNED_CUBES> SpawnedObjects;
  std::vector<int> TestableSlotsList;  // The frontier: open slots next to placed cubes.
  std::array<bool, NUM_SPAWNED_CUBES> AlreadyUsedSlotsTrackingArray{};  // Has ever been in the frontier.
  int CubeToBeTestedSlot = NUM_CUBE_PUZZLE_MODE_INITIAL_SPAWN_SLOT;     // Where the next cube goes.
  int ObjectType = 0;
  int ObjectTypeNumRepeated = 0;
  bool CubesSetupFinished = false;
  float CubeTimer = 0;  // The clock of the selected cubes' pulse.

  // Selections and input.
  int Player1NumSelectedCubes = 0;
  int Player1FirstSelectedCubeNum = kNoCube, Player1SecondSelectedCubeNum = kNoCube;
  int Player2NumSelectedCubes = 0;
  int Player2FirstSelectedCubeNum = kNoCube, Player2SecondSelectedCubeNum = kNoCube;
  int NumSelectedCubes = 0;  // The poker hand.
  std::array<int, 5> SelectedCubeNum{};
  Engine::Ref<Engine::Object> CurrentCubeObject;  // What the last selection ray hit.
  Engine::Ref<VelkosCube> CurrentCube;
  float InputDistanceP1 = 0, InputDistanceP2 = 0;  // Pixels travelled since the press.
  Engine::Vec2 MouseDelta{0};                      // Pixels in this frame.
  float CurrentRotAmtX = 0, CurrentRotAmtY = 0;    // Degrees.

  // The finished game.
  bool NewRecordTimeAllTimeAchieved = false;
  bool NewRecordTimeTodayAchieved = false;
  bool NewRecordTimeThisMonthAchieved = false;
  bool NewRecordScoreAllTimeAchieved = false;
  bool NewRecordScoreTodayAchieved = false;
  bool NewRecordScoreThisMonthAchieved = false;
  bool NewRecordMatchesAllTimeAchieved = false;
  bool NewRecordMatchesTodayAchieved = false;
  bool NewRecordMatchesThisMonthAchieved = false;
  Common::Shared_BetterThanInfo BetterThanInfoTime, BetterThanInfoScore;
  int SharedInt = 0;  // How many past games the comparison looked at.
  // The statistics set this when they count the game's result, so that leaving the end screen does not
  // count the game again as an abandoned one. It is cleared with the score.
  bool ResultWasCounted = false;
  float GameEndPopTimer = 0, GameEndNextPopTime = 0;  // Seconds.

  // Options. All but the last are stored.
  bool ShowTutorial = false;
  bool TutorialWasShown = false;
  bool ShowTimers = true;
  bool ShowBg = true;
  bool ScrollDownToZoomOut = false;

  void SetModeToSetup() { currentGameState = GameState::Setup; }
  void SetModeToPlay() { currentGameState = GameState::Play; }
  void SetModeToPaused() { currentGameState = GameState::Paused; }
  void SetModeToGameOver() { currentGameState = GameState::GameOver; }
  bool IsNotInGame() const { return currentGameState == GameState::NotInGame; }
  bool IsInSetup() const { return currentGameState == GameState::Setup; }
  bool IsPlaying() const { return currentGameState == GameState::Play; }
  bool IsPaused() const { return currentGameState == GameState::Paused; }
  bool IsGameOver() const { return currentGameState == GameState::GameOver; }

  // Forgets the cubes without destroying them; ClearGame() does that.
  void Reset();
  void ResetCurrentScoreAndMultiplierAndPlaytime();
  void ResetSelectedCubeNums();
  void ClearGame();
  void SaveTotalMadeMatchesAndCheckMatchAchievements();
  // One frame of the fireworks.
  void DoGameEndPops();

  // Fills the block at once; CubesSetupFinished follows when the camera has spun around it.
  void SetUpCubes(bool spinCamera);
  void SpawnCube(int cubeTypeToSpawn, float turnOnDelay, bool playSpawnSound);
  // Empties the frontier and forgets which slots have been in it.
  void ResetFrontier();
  // One random pair, somewhere in the frontier.
  void SpawnCubes();
  // Moves the frontier past a slot that has just been filled.
  void ProcessAddingToTestableSlots(int slot);
  void DeleteSpawedCubes(bool playCubeSound);
  void RemoveCubes(bool playCubeSound, bool spawnParticles);

  // Players are numbered 1 and 2.
  Selection SelectionOf(int playerNum);
  static int OtherPlayer(int playerNum) { return 3 - playerNum; }
  void SelectCube_SinglePlayer(int slot) { Select(slot, 1); }
  void SelectCube_CoOp(int slot, int playerNum) { Select(slot, playerNum); }
  void SelectCube_Versus(int slot, int playerNum) { Select(slot, playerNum); }
  // After a second selection that made no match, only that one stays.
  void DeselectSelectedCubes_SinglePlayer(bool cubesAreSame);
  void DeselectSelectedCubes_CoOp(bool cubesAreSame, int playerNum);
  void DeselectSelectedCubes_Versus(bool cubesAreSame, int playerNum);

  void GivePoints_SinglePlayer();
  void GivePoints_CoOp();
  void GivePoints_Versus_Player1();
  void GivePoints_Versus_Player2();
  void OpenComboWindow(float seconds) { MultiplierTimer = MultiplierDownTimer = seconds; }
  void CloseComboWindow() { OpenComboWindow(0); }
  // Raises the multiplier if a combo is running, and tells whether it did.
  bool ContinueCombo();
  void ProcessMultiplier_SinglePlayer();
  void ProcessMultiplier_CoOp();

  void ResetInputDistanceP1() { InputDistanceP1 = 0; }
  void ResetInputDistanceP2() { InputDistanceP2 = 0; }
  void AddToInputDistanceP1() { AddToInputDistanceP1(MouseDelta); }
  void AddToInputDistanceP2() { AddToInputDistanceP2(MouseDelta); }
  void AddToInputDistanceP1(Engine::Vec2 movement) { InputDistanceP1 += glm::length(movement); }
  void AddToInputDistanceP2(Engine::Vec2 movement) { InputDistanceP2 += glm::length(movement); }

  void ToggleShowTutorial();
  void SetTutorialWasShownAndSave(bool value);
  void ToggleShowTimers();
  void ToggleShowBg();
  // The camera has no zoom, so there is no direction to swap.
  void ToggleScrollDownToZoomOut() {}

  // "01:05:25" is a minute, five seconds and 25 hundredths; from an hour on, "2h 2m 5s".
  static std::string ReturnFormattedTimePlayed(float seconds);
  static std::string ReturnFormattedTimePlayedNoSubSeconds(float seconds);
  static std::string ReturnFormattedScore(float score);
  std::string ReturnFormattedCurrentPlayedTime() const { return ReturnFormattedTimePlayed(Playtime); }
  std::string ScoreWithPoints() const;
  std::string MatchesWithMatches() const;
  std::string ReturnFormattedPlayTimeForTwitter(bool returnRecordPlayTime) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void SetModeToNotInGame() { currentGameState = GameState::NotInGame; }
  void Select(int slot, int playerNum);
  void KeepSecondSelection(bool unmarkFirst, int playerNum);
  bool DecayMultiplier();

  Engine::Routine SetupCubes(bool spinCamera);
  // Answers the seconds until the last cube starts to appear.
  float FillBlock();
  void AddToTestableSlotsIfOpen(int slot);
  int RandomFrontierSlot() const;

  GameState currentGameState = GameState::NotInGame;
  Engine::Vec2 MouseLastPos{0};
  Engine::RoutineId setUp_ = 0;
};

// Sits on the background, which the background option hides and shows.
class VelkosBgSystem final : public Engine::Component {
 public:
  static inline Engine::Ref<VelkosBgSystem> Instance;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
};

}  // namespace Brevmoor::Velkos
