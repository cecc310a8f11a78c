/*
 * Feeds made-up pointer and key events to the input system and checks what a component sees of
 * them from its frame callback. The tests queue events through the stage or push them directly,
 * run frames, then read what the Player has gathered. Frames must run before the checks, because
 * the Player reads the input only in its frame callback.
 */
#include <gmock/gmock.h>

#include "scenes/kit/node.h"
#include "support/stage.h"

namespace {

using namespace Engine;
using Brevmoor::Common::Node;
using testing::ElementsAre;
using Kind = InputEvent::Kind;

// Reads the mouse the way the modes do.
struct Player final : Component {
  void OnFrame() override {
    // The exchange stores the new position while handing back the old one, so last is already
    // current when a release is noted below.
    const Vec2 movement = Input::MousePosition() - std::exchange(last, Input::MousePosition());
    // Handled before the travel is added up, so a release reports what earlier frames gathered and
    // leaves zero for the next press.
    if (Input::MouseReleased()) releases.emplace_back(last.x, std::exchange(travel, 0));
    if (Input::MouseHeld()) travel += glm::length(movement);
    for (const Touch& touch : Input::Touches()) {
      if (touch.Phase == TouchPhase::Ended) tapCounts.push_back(touch.TapCount);
    }
    turned += Input::Axis("P1CamHoriz");
  }

  Vec2 last{0};
  float travel = 0, turned = 0;
  std::vector<std::pair<float, float>> releases;  // Where, and after how much travel.
  std::vector<int> tapCounts;
};

class Pointers : public Testing::Stage {
 protected:
  void Tap(Vec2 at, int pointer) {
    PointerDown(at, pointer);
    PointerUp(at, pointer);
  }
  Player& player = Make<Player>();
};

TEST_F(Pointers, ClicksThatShareAFrameAllArriveAndOnlyMovementInsideAPressIsADrag) {
  Tap({100, 0}, kMouse);
  Tap({400, 0}, kMouse);
  PointerDown({0, 0});
  PointerUp({50, 0});
  PointerMove({300, 0});
  Settle();
  // The last press goes from 0 to 50, hence 50 of travel; the jump from 400 before it and the move
  // to 300 after it add nothing.
  EXPECT_THAT(player.releases, ElementsAre(std::pair(100, 0), std::pair(400, 0), std::pair(50, 50)));
}

TEST_F(Pointers, ATapCountsTwiceOnlyWhenCloseInTimeAndPlace) {
  for (const float x : {100.f, 104.f, 200.f}) Tap({x, 0}, 0);
  Wait(1);
  Tap({200, 0}, 0);
  Settle();
  // 104 is near 100 and follows at once, so it counts 2. 200 is too far off, and its repeat comes
  // a second too late.
  EXPECT_THAT(player.tapCounts, ElementsAre(1, 2, 1, 1));
  EXPECT_TRUE(player.releases.empty()) << "A touch is not also a mouse.";
}

TEST_F(Pointers, APressOnAControlIsNeverSeenByTheGame) {
  int clicks = 0;
  Load([&](Object& scene) {
    Node::Canvas(scene, "Canvas", 0).Button("Go").Anchors({0, 0}, {0.5f, 1}).Calls([&] { ++clicks; });
  });
  const Vec2 onButton(100, 480), beside(500, 480);
  Drag(onButton, beside);
  Click(onButton);
  Tap(onButton, 0);
  Settle();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(player.releases.empty() && player.tapCounts.empty());

  Drag(beside, onButton);
  // A press belongs to whatever it began on, so ending over the button does not click it.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(player.releases.size(), 1);
}

TEST_F(Pointers, LosingTheFocusLetsGoOfEverythingWithoutATap) {
  PointerDown({10, 10});
  Input::Get().Push({.Type = Kind::KeyDown, .Code = Key::D});
  Input::Get().Push({.Type = Kind::Focus, .Focused = false});
  Settle();
  EXPECT_FALSE(Input::MouseHeld() || Input::KeyHeld(Key::D));
  EXPECT_TRUE(player.releases.empty());
}

TEST_F(Pointers, KeysTurnEquallyFastAtAnyFrameRate) {
  for (const int rate : {30, 60, 240}) {
    player.turned = 0;
    Input::Get().Push({.Type = Kind::KeyDown, .Code = Key::Right});
    // Each rate covers one second, 30 frames of 1/30 or 240 of 1/240, so a sum near 60 shows that
    // the axis is scaled by frame time.
    for (int frame = 0; frame < rate; ++frame) Frame(1 / float(rate));
    Input::Get().Push({.Type = Kind::KeyUp, .Code = Key::Right});
    Frame();
    EXPECT_NEAR(player.turned, 60, 1.01) << rate;
  }
}

}  // namespace
