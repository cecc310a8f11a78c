/*
 * Runs a solo game in which five picked cubes are scored as a poker hand. Each pick adds a slot to
 * the game's shared selection, sorts a copy of it and redraws the cards. The fifth pick evaluates
 * the hand at once, shows its name, scores it, turns the cubes off and empties the selection.
 * Naming and scoring both read CurrentHand, so evaluation has to come before them and emptying
 * after them.
 */
#include "gameplay/modes/poker_mode.h"

#include <algorithm>

#include "gameplay/modes/mode_descriptor.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_cube.h"
#include "records/velkos_meta_game_system.h"
#include "screens/velkos_hud.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

using Banners = PokerModeHandMsgsList;

// Types from this number up are wild. Being the highest, they sort behind every ordinary card.
constexpr int kFirstWildType = 53;
constexpr float kHandNameSeconds = 0.8f, kHandNameFadeSeconds = 0.4f;
constexpr float kScoredHandSeconds = 1;  // For how long its cards stay on show.

// A row is found by casting the hand to an index, so the rows must keep the order of the enum:
// Full_House is 7 and finds the row with 400 points.
struct Reward {
  int Points;
  // Names a field of the HUD's banner list, so the table can be built before there is a HUD. Null
  // means that no name is shown.
  Ref<Image> Banners::*Banner;
};

// By CardHand.
constexpr Reward kRewards[] = {
    {0, nullptr},
    {50, &Banners::Pair},
    {100, &Banners::TwoPairs},
    {150, &Banners::ThreeOfAKind},
    {200, &Banners::Straight},
    {250, &Banners::AceHighStraight},
    {300, &Banners::Flush},
    {400, &Banners::FullHouse},
    {500, &Banners::FourOfAKind},
    {600, &Banners::FiveOfAKind},
    {750, &Banners::StraightFlush},
    {1000, &Banners::RoyalStraightFlush},
};

VelkosCube& CardIn(int slot) { return *VelkosGame::Instance->SpawnedObjects[slot]; }

}  // namespace

Routine VelkosSpPokerMode::Setup() {
  VelkosGame& game = Game();
  PrepareSetup();
  VelkosAudioManager::PlayBgMusicRandom();
  GameState = VelkosGame::GameState::Setup;
  // Slots are indexes into SpawnedObjects, so a selection left from an earlier game would point at
  // cubes of the new block.
  EmptyHand();
  VelkosHUD::Instance->ResetPokerModeCardDisplays();
  VelkosHUD::Instance->ShowPokerModeUI();
  game.SetUpCubes(true);
  while (!game.CubesSetupFinished) co_await PhysicsStep{};

  ShowControlsOrStartPlay();
  VelkosMetaGameSystem::Instance->AddCurrentGameToLast100Games();
  mode.ReportStart();
}

void VelkosSpPokerMode::OnDisable() {
  // The HUD may already be gone when the mode is disabled.
  if (VelkosHUD::Instance) VelkosHUD::Instance->HidePokerModeUI();
}

void VelkosSpPokerMode::SelectCube(int slot) {
  VelkosGame& game = Game();
  // The hand before may still be on show.
  if (game.NumSelectedCubes == 0) VelkosHUD::Instance->ResetPokerModeCardDisplays();
  // The count doubles as the next free index and must be below kHandSize here. The fifth pick
  // keeps to that by emptying the hand before this method returns.
  game.SelectedCubeNum[game.NumSelectedCubes++] = slot;
  SortSelectedCubes();
  UpdateCardDisplays();
  if (game.NumSelectedCubes == kHandSize) CheckHand_FiveCards();
}

void VelkosSpPokerMode::DeselectCubes() {
  // Needs the slots and the count, so it comes before EmptyHand.
  for (int i = 0; i < Game().NumSelectedCubes; ++i) CardIn(Game().SelectedCubeNum[i]).Deselect();
  EmptyHand();
  VelkosHUD::Instance->ResetPokerModeCardDisplays();
}

void VelkosSpPokerMode::EmptyHand() {
  Game().SelectedCubeNum = {};
  Game().NumSelectedCubes = 0;
  CurrentHand = CardHand::None;
  IsStraight = IsAceHighStraight = IsFlush = false;
}

void VelkosSpPokerMode::SortSelectedCubes() {
  SortedCardOrder = Game().SelectedCubeNum;
  // Sorts just the filled part. The rest holds 0, which is also a slot number, and would bring a
  // card into the hand that nobody picked.
  std::stable_sort(SortedCardOrder.begin(), SortedCardOrder.begin() + Game().NumSelectedCubes,
                   [](int a, int b) { return CardIn(a).CubeTypeNum() < CardIn(b).CubeTypeNum(); });
}

// Redraws the whole hand, because a low card picked late moves the higher ones along: a 5 added to
// 3 and 9 takes the second place and pushes the 9 to the third.
void VelkosSpPokerMode::UpdateCardDisplays() const {
  VelkosPokerModeHUDList& hud = VelkosHUD::Instance->PokerMode;
  for (int i = 0; i < Game().NumSelectedCubes; ++i) {
    hud.CardDisplays[i]->Picture = hud.CardSprites[CardIn(SortedCardOrder[i]).CubeTypeNum()];
  }
}

// The five cubes leave the block whether or not they made a hand.
void VelkosSpPokerMode::CheckHand_FiveCards() {
  EvaluateHand();
  if (const auto banner = kRewards[int(CurrentHand)].Banner) {
    Start(ShowHandName(VelkosHUD::Instance->PokerMode.HandMsgs.*banner));
  }
  ScoreHand();

  // Goes through the full array, which is right only because the hand is known to hold five slots.
  for (const int slot : Game().SelectedCubeNum) CardIn(slot).TurnOff(true, true);
  Game().Player1NumCubesLeft -= kHandSize;
  EmptyHand();
  // The cards stay on show after the hand is emptied. If the next hand has been started by then,
  // the delayed call leaves its cards alone.
  After(kScoredHandSeconds, &VelkosSpPokerMode::TurnOffCardDisplaysIfNoCubesSelected);
}

// A wild card joins the largest set of equal values. In a straight or a flush it is only itself.
void VelkosSpPokerMode::EvaluateHand() {
  // sets counts the ordinary cards of each value in sorted order, while wild cards are counted
  // apart. 7, 7, 9, 9 and a wild card give sets of 2 and 2 and one wild.
  std::array<int, kHandSize> values{}, sets{};
  int wilds = 0;
  IsStraight = IsFlush = true;
  for (int i = 0, set = 0; i < kHandSize; ++i) {
    const VelkosCube& card = CardIn(SortedCardOrder[i]);
    values[i] = card.CubeVal();
    // Equal values are neighbours after the sort, so a change of value starts the next set. Five
    // cards make at most five sets, which fits the array.
    if (i > 0 && values[i] != values[i - 1]) ++set;
    ++(card.CubeTypeNum() >= kFirstWildType ? wilds : sets[set]);
    IsStraight &= values[i] == values[0] + i;
    IsFlush &= card.CubeSuit() == CardIn(SortedCardOrder[0]).CubeSuit();
  }
  // An ace has value 1 and sorts first, so 10 to ace fails the step-by-one test above and needs
  // this one.
  IsAceHighStraight = values == std::array{1, 10, 11, 12, 13};
  std::sort(sets.rbegin(), sets.rend());
  // 7, 7, 9, 9 and a wild card make three of a kind with another pair, so a full house. One wild
  // card and no equal values still make a pair.
  const int ofAKind = sets[0] + wilds;
  const bool anotherPair = sets[1] >= 2;

  // Tested from the highest rank down, so a hand that fits several descriptions gets the best one.
  CurrentHand = IsAceHighStraight && IsFlush  ? CardHand::Royal_Straight_Flush
                : IsStraight && IsFlush       ? CardHand::Straight_Flush
                : ofAKind == 5                ? CardHand::Five_Of_A_Kind
                : ofAKind == 4                ? CardHand::Four_Of_A_Kind
                : ofAKind == 3 && anotherPair ? CardHand::Full_House
                : IsFlush                     ? CardHand::Flush
                : IsAceHighStraight           ? CardHand::Ace_High_Straight
                : IsStraight                  ? CardHand::Straight
                : ofAKind == 3                ? CardHand::Three_Of_A_Kind
                : anotherPair                 ? CardHand::Two_Pairs
                : ofAKind == 2                ? CardHand::Pair
                                              : CardHand::None;
}

// A hand scores with the multiplier that it finds, and then raises or breaks it.
void VelkosSpPokerMode::ScoreHand() const {
  VelkosGame& game = Game();
  game.OpenComboWindow(POKER_MODE_COMBO_TIME);
  if (CurrentHand != CardHand::None) {
    // A full house at a multiplier of 3 gives 400 * 3 = 1200 points.
    const int points = kRewards[int(CurrentHand)].Points * game.Player1CurrentMultiplier;
    game.Score += points;
    VelkosHUD::Instance->SetPokerModeHandPoints(int(CurrentHand), points);
    game.ContinueCombo();
  } else {
    game.Player1CurrentMultiplier = 1;
    VelkosAudioManager& audio = *VelkosAudioManager::Instance;
    if (!audio.onlyPlaySoundsOnMatch) audio.PlayMismatchSound(0);
  }
  VelkosHUD::Instance->SetSingleplayerCurrentScoreValTexts(std::to_string(game.Score));
  VelkosHUD::Instance->SetSingleplayerCurrentMultiplierValTexts(
      std::to_string(game.Player1CurrentMultiplier));
}

void VelkosSpPokerMode::TurnOffCardDisplaysIfNoCubesSelected() {
  if (Game().NumSelectedCubes == 0) VelkosHUD::Instance->ResetPokerModeCardDisplays();
}

Routine VelkosSpPokerMode::ShowHandName(Ref<Image> banner) {
  Object& plate = banner->Owner();
  plate.SetParent(*plate.Parent(), false);  // Last in its group, so in front of the names still fading.
  banner->Area().Alpha = 1;
  plate.SetActive(true);
  co_await Seconds{kHandNameSeconds};
  // Alpha falls from 1 to 0 over kHandNameFadeSeconds whatever the frame rate: 0.1 seconds take
  // off a quarter.
  for (float alpha = 1; (alpha -= Time::Delta() / kHandNameFadeSeconds) > 0;) {
    banner->Area().Alpha = alpha;
    co_await NextFrame{};
  }
  banner->Owner().SetActive(false);
  banner->Area().Alpha = 1;
}

}  // namespace Brevmoor::Velkos
