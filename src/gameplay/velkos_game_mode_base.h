#pragma once

#include "engine/core/component.h"
#include "gameplay/velkos_game.h"

namespace Brevmoor::Common {
class OffAxisProjectionCameraBase;
}

namespace Brevmoor::Velkos {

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

  // Setting up. Activate() runs each time the object becomes active, and for each new game.
  virtual void Activate();
  // Unless a mode says otherwise: PrepareSetup(), a full block, OnBlockPlaced(), the spin, OnSetupDone().
  virtual Engine::Routine Setup();
  virtual void PrepareSetup();
  virtual void OnBlockPlaced();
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

  // Playing.
  void OnFrame() override;
  virtual void Play() = 0;
  static void RunSinglePlayerClock();
  virtual void HandleSinglePlayerInput();
  void HandleSinglePlayerInput_NoCamRot();
  void ProcessSinglePlayerSelectionInput(Engine::Vec2 position);
  virtual void ProcessSinglePlayerTwoCubesSelected();
  virtual void DoWhenMatched() {}
  // The cube that the rig's camera shows at a screen point, if any.
  static VelkosCube* PickCube(const Common::OffAxisProjectionCameraBase& rig, Engine::Vec2 position);
  static void TurnRig(Common::OffAxisProjectionCameraBase& rig, Engine::Vec2 movement);
  // For a player who holds two selections.
  static bool HoldsMatch(int playerNum);
  static void RemoveMatch(int playerNum);

  // Ending.
  void EOGEnteredCommon();
  // Compares with the games before, then saves whichever records the mode keeps and this game broke.
  void CompareAndSaveRecords() const;
  void ListAndShowGame() const;
  void AwardAndCountResult() const;
  static void ShowClassicTypeModeEOGMsg();
  // Whether it showed a record or a better-than message; if not, the mode's own is due.
  static bool ShowRecordOrBetterThanEOGMsg();
  static bool ShowBetterThanTimeScoreEOGMsg();
  virtual void Over();

  const ModeDescriptor& mode;

 private:
  void OnEnable() final { Activate(); }
  void OnFocus(bool focused) final;

  void HandleSinglePlayerMouseAndKeys();
  void ProcessSinglePlayerRotationInput(float deltaX, float deltaY);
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
