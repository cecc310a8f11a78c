#pragma once

#include <string>

#include "engine/core/component.h"
#include "gameplay/velkos_game.h"

namespace Brevmoor::Common {
class OffAxisProjectionCameraBase;
}

namespace Brevmoor::Velkos {

class VelkosEOGScreen;
struct ModeDescriptor;

// A way to play. Activating its object sets a game up, and it runs until its object is deactivated.
// The screens reach the running one through GameModesList::ActiveMode().
class VelkosGameModeBase : public Engine::Component {
 public:
  // What ends a game. The classic type is every mode that ends with an empty block and a score.
  enum class Family { ClassicType, CubeAttack, Timed, Matches, Versus, Poker };

  // The mode's own copy of the game's state, on which its frame step switches.
  VelkosGame::GameState GameState = VelkosGame::GameState::NotInGame;

  virtual Family Kind() const { return Family::ClassicType; }

  virtual void SetModeToPlay();
  // The same block again, from its start. The caller has put the game back in play.
  virtual void Restart() { RestartClassicTypeGame(); }
  // A new block.
  virtual void StartNew();

  // The mode's start-new-and-stop statistics, if it keeps any.
  void CountAbandonedGame() const;
  // The mode's statistics and leaderboard reports for a finished game, if it keeps any.
  void CountResult() const;
  // Seconds; below 0 when there is none, or the mode keeps none.
  float RecordTime() const;

  virtual void Show_HUD_All();
  virtual void ShowHUD_ButtonsOnly();
  virtual void Show_HUD_Displays();

 protected:
  explicit VelkosGameModeBase(const ModeDescriptor& descriptor) : mode(descriptor) {}

  static VelkosGame& Game() { return *VelkosGame::Instance; }

  // Setting up. Activate() runs each time the object becomes active, and for each new game.
  virtual void Activate();
  void StartSetup();
  // Unless a mode says otherwise: PrepareSetup(), a full block with its spin, OnSetupDone().
  virtual Engine::Routine Setup();
  virtual void PrepareSetup();
  virtual void OnSetupDone() { ShowControlsOrStartPlay(); }
  void AllSetupCommon();
  void FullCubesSetupCommon();
  void ShowControlsOrStartPlay();
  static void RestartClassicTypeGame();
  // Brings back the matched cubes.
  static void RestoreBlock();

  virtual void Show_HUD();
  virtual void Hide_HUD_Buttons();
  virtual void Set_HUD_Record_Displays();
  std::string RecordTimeText() const;
  std::string RecordScoreText() const;

  // Playing.
  void OnFrame() override;
  virtual void Play() = 0;
  static void RunSinglePlayerClock();
  // One frame of a one-player game that has a multiplier: clock, input, decay and pair test.
  void PlayWithCombos();
  virtual void HandleSinglePlayerInput();
  void HandleSinglePlayerInput_NoCamRot();
  void ProcessSinglePlayerSelectionInput(Engine::Vec2 position);
  virtual void ProcessSinglePlayerTwoCubesSelected();
  virtual void DoWhenMatched() {}
  static bool IsTap(float travel, int tapCount);
  // The cube that the rig's camera shows at a screen point, if any.
  static VelkosCube* PickCube(const Common::OffAxisProjectionCameraBase& rig, Engine::Vec2 position);
  static void TurnRig(Common::OffAxisProjectionCameraBase& rig, Engine::Vec2 movement);
  // For a player who holds two selections.
  static bool IsMatch(VelkosGame::Selection selection);
  static void RemoveMatch(VelkosGame::Selection selection);

  // Ending.
  void EOGEnteredCommon();
  // The whole of a game over. The mode's own message is for a game that outdid none before it.
  void FinishTimeAndScoreGame(void (VelkosEOGScreen::*ownMessage)());
  // Compares the game with those before it, saves the records that it broke, lists it and shows the list.
  void CheckAndRecordRecords() const;
  void AwardAndCountResult() const;
  static void ShowClassicTypeModeEOGMsg();
  // Tells whether there was such a message to show.
  static bool ShowBetterThanTimeScoreEOGMsg();
  virtual void Over();

  const ModeDescriptor& mode;

 private:
  void OnEnable() final { Activate(); }
  void OnFocus(bool focused) final;

  void HandleSinglePlayerMouseAndKeys();
  void ContinuePress(Engine::Vec2 movement);
  void EndPress(Engine::Vec2 position, int tapCount);
  void ProcessSinglePlayerRotationInput(float deltaX, float deltaY);
  void CompareAndSaveRecords() const;
  void ListAndShowGame() const;
  static void ShowTimeAndScoreEOGMsg(void (VelkosEOGScreen::*ownMessage)());

  Engine::RoutineId setUp_ = 0;
};

// Gives a concrete mode its Instance, which is set when the mode is first started.
template <class Mode, class Base>
class ConcreteMode : public Base {
 public:
  static inline Engine::Ref<Mode> Instance;

 protected:
  using Base::Base;

 private:
  void OnCreate() final { Instance = static_cast<Mode*>(this); }
};

}  // namespace Brevmoor::Velkos
