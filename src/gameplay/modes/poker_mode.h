#pragma once

#include <array>

#include "gameplay/velkos_game_mode_base.h"

namespace Engine {
class Image;
}

namespace Brevmoor::Velkos {

// Every cube is a playing card, and five picks make a hand. It keeps no records and has no end.
class VelkosSpPokerMode final : public ConcreteMode<VelkosSpPokerMode, VelkosGameModeBase> {
 public:
  // In rising rank.
  enum class CardHand {
    None,
    Pair,
    Two_Pairs,
    Three_Of_A_Kind,
    Straight,
    Ace_High_Straight,
    Flush,
    Full_House,
    Four_Of_A_Kind,
    Five_Of_A_Kind,
    Straight_Flush,
    Royal_Straight_Flush,
  };

  static constexpr float POKER_MODE_COMBO_TIME = 12;  // Seconds.
  static constexpr int kHandSize = 5;

  VelkosSpPokerMode();

  // These describe a hand only while it is being evaluated.
  CardHand CurrentHand = CardHand::None;
  bool IsStraight = false, IsAceHighStraight = false, IsFlush = false;
  // The hand's slots by rising type, which is by rising value with the wild cards last.
  std::array<int, kHandSize> SortedCardOrder{};

  Family Kind() const override { return Family::Poker; }
  void SelectCube(int slot);
  void DeselectCubes();

 private:
  // The game is reported and listed only once its block stands.
  void Activate() override { StartSetup(); }
  Engine::Routine Setup() override;
  void Play() override { HandleSinglePlayerInput(); }
  void OnDisable() override;

  void SortSelectedCubes();
  void UpdateCardDisplays() const;
  void CheckHand_FiveCards();
  void EvaluateHand();
  void ScoreHand() const;
  void EmptyHand();
  void TurnOffCardDisplaysIfNoCubesSelected();
  static Engine::Routine ShowHandName(Engine::Ref<Engine::Image> banner);
};

// For the button that empties the poker hand.
class VelkosClearCards final : public Engine::Component {
 public:
  void ClearCardsButtonSelected() { VelkosSpPokerMode::Instance->DeselectCubes(); }
};

}  // namespace Brevmoor::Velkos
