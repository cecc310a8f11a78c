/*
 * Plays poker hands by naming their cards and checks points, the multiplier for hands in a row,
 * the card displays and the fading name of a hand. Card names are turned into cube types, and for
 * each card a standing cube of that type is selected; the fifth card completes the hand. The
 * displays are read the other way round, from picture back to type. Every test starts with the
 * mode already playing, because the fixture's constructor sees to it.
 */
#include <algorithm>
#include <sstream>

#include "game_stage.h"
#include "gameplay/modes/poker_mode.h"
#include "screens/velkos_hud.h"

namespace Testing {
namespace {

using namespace Brevmoor::Velkos;
using namespace Engine;

class Poker : public GameStage {
 protected:
  Poker() {
    // Has to come before Play(), which would otherwise open the default content.
    Open("Cards");
    Play(&GameModesList::SpPokerMode);
  }

  // Such as "As Th 7d 2c W": value and suit, or the wild card.
  static int TypeOf(const std::string& card) {
    if (card == "W") return 53;
    // Four suits to a value: "As" is 0, "Th" is 9 * 4 + 1 = 37 and "Kc" is 12 * 4 + 3 = 51.
    return int(std::string("A23456789TJQK").find(card[0]) * 4 + std::string("shdc").find(card[1]));
  }
  static void Pick(const std::string& cards) {
    std::istringstream list(cards);
    for (std::string card; list >> card;) {
      const std::vector<int> slots = Standing(TypeOf(card));
      // Takes the first copy that is not selected yet, so "7s 7s" finds two different cubes. A
      // hand must not name a card more often than it still stands in the block.
      Select(*std::ranges::find_if(slots, [](int slot) { return !Cube(slot).IsSelected(); }));
    }
  }
  static VelkosPokerModeHUDList& Hud() { return VelkosHUD::Instance->PokerMode; }
  // The types on the five displays; 54 is the empty card.
  static std::vector<int> Shown() {
    std::vector<int> types;
    for (const Image* display : Hud().CardDisplays) {
      // A type is the position of its picture in the sprite list; a picture that is not in the
      // list would give the list's length.
      types.push_back(
          int(std::ranges::find(Hud().CardSprites, display->Picture) - Hud().CardSprites.begin()));
    }
    return types;
  }
};

TEST_F(Poker, EveryRankScoresItsPoints) {
  // The wild card stands in for equal values but does not fill a gap in a run: 2 3 4 5 W is worth
  // a pair. The ace counts low in A 2 3 4 5 and high in T J Q K A, which is worth 50 more.
  const std::pair<const char*, int> hands[] = {
      {"2s 5h 9d Jc Ks", 0},   {"7s 7s 2h 9d Kc", 50},  {"2s 3h 4d 5c W", 50},   {"9s 7h Kd 7c 9h", 100},
      {"4s 4h 4d 9c Ks", 150}, {"2s Kh Kd 9c W", 150},  {"2s 7h W W 9d", 150},   {"6s 2h 4d 3c 5s", 200},
      {"As 2h 3d 4c 5s", 200}, {"Ks Th Ad Jc Qs", 250}, {"2h 2h 9h Jh Kh", 300}, {"3s 3h 8d 8c 8s", 400},
      {"3s 3h 8d 8c W", 400},  {"5s 5h 5d Kc W", 500},  {"3s 3h 8d W W", 500},   {"8s W W W W", 600},
      {"Qs Qs Qh Qd Qc", 600}, {"2d 3d 4d 5d 6d", 750}, {"Ac Tc Jc Qc Kc", 1000}};
  for (const auto& [hand, points] : hands) {
    // Brings back the cubes of the last hand and clears its score and multiplier. That is why each
    // hand leaves 216 - 5 = 211 cubes and scores its plain points.
    Running().Restart();
    Pick(hand);
    EXPECT_EQ(Game().Score, points) << hand;
    EXPECT_EQ(Standing().size(), 211u);
  }
}

TEST_F(Poker, HandsInARowMultiplyUntilOneIsNothing) {
  // The second pair counts double: 50 + 2 * 50 = 150. The third hand is nothing and resets the
  // multiplier, so the last pair adds a plain 50.
  const std::pair<const char*, int> hands[] = {
      {"2s 2h 5d 9c Ks", 50}, {"3s 3h 5d 9c Ks", 150}, {"2s 4h 5d 9c Ks", 150}, {"4s 4h 5d 9c Ks", 200}};
  for (const auto& [hand, total] : hands) {
    Pick(hand);
    EXPECT_EQ(Game().Score, total) << hand;
  }
  Pick("6s 6h 6d 9h Kh");
  // The pair's name is still on show behind the new one, and each shows the points of its own hand.
  const Object& newest = Hud().HandMsgs.ThreeOfAKind->Owner();
  EXPECT_TRUE(Hud().HandMsgs.Pair->Owner().IsActiveSelf());
  EXPECT_TRUE(newest.IsActiveSelf());
  EXPECT_EQ(newest.Parent()->Children().back().get(), &newest);
  EXPECT_EQ(Hud().HandPoints[0]->GetText(), "+50");
  // Three of a kind is worth 150, doubled as the second scoring hand in a row.
  EXPECT_EQ(Hud().HandPoints[2]->GetText(), "+300");
}

TEST_F(Poker, TheDisplaysShowTheHandInOrderAndItsNameFades) {
  Pick("Kc As");
  // Pressing a selected card once more must neither drop it nor add it twice. The displays stay
  // sorted by type, although the king was picked first.
  Select(Game().SelectedCubeNum[0]);
  EXPECT_EQ(Shown(), (std::vector{0, 51, 54, 54, 54}));
  // Two aces and the wild card make three of a kind.
  Pick("Ah 2s W");
  const Image& name = *Hud().HandMsgs.ThreeOfAKind;
  Wait(0.7f);
  EXPECT_EQ(Shown(), (std::vector{0, 1, 4, 51, 53}));
  EXPECT_TRUE(name.Owner().IsActiveSelf());

  // A card picked meanwhile survives the tidying of the old hand.
  Pick("3s");
  // The name is about half faded a second after the hand was completed and gone 0.4 seconds later.
  Wait(0.3f);
  EXPECT_NEAR(name.Area().Alpha, 0.5f, 0.15f);
  Wait(0.4f);
  EXPECT_FALSE(name.Owner().IsActiveSelf());
  // The three of spades is 2 * 4 + 0 = 8.
  EXPECT_EQ(Shown(), (std::vector{8, 54, 54, 54, 54}));

  const int held = Game().SelectedCubeNum[0];
  VelkosSpPokerMode::Instance->DeselectCubes();
  EXPECT_FALSE(Cube(held).IsSelected());
  EXPECT_EQ(Shown(), std::vector(5, 54));
}

TEST_F(Poker, AHandDoesNotOutliveItsGame) {
  Pick("2s 3s");
  StopGame();
  EXPECT_FALSE(Hud().CardDisplays[0]->Owner().IsActiveSelf());
  // Two cards were held when the game was stopped; the new game must begin with none.
  Play(&GameModesList::SpPokerMode);
  EXPECT_EQ(Game().NumSelectedCubes, 0);
  EXPECT_EQ(Shown(), std::vector(5, 54));
}

}  // namespace
}  // namespace Testing
