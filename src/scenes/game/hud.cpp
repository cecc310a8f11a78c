/*
 * Builds the display over a running game: pause and camera buttons, times, scores and matches for
 * one or two players, and the poker hand. Nearly all of it is split into small named views, so
 * that a mode can show just the values it uses. Labels are collected in the lists of VelkosHUD,
 * through which the game later writes to both orientations at once. The poker table is the
 * exception: it exists once and is moved when the orientation changes.
 */
#include "scenes/game/hud.h"

#include "framework/layout_settings.h"
#include "gameplay/modes/poker_mode.h"
#include "scenes/content.h"
#include "scenes/kit/safe_area.h"
#include "screens/velkos_hud.h"
#include "screens/velkos_hud_buttons.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

using Texts = PortraitLandscapeTextsList;

constexpr float kEdge = 36;  // Between the screen's side and the values.
constexpr float kValueWidth = 234;
// These heights also serve as offsets: the value starts 20 below its caption, and the best value
// 20 + 53 = 73 below it.
constexpr float kCaptionHeight = 20, kValueHeight = 53, kBestHeight = 24;
constexpr Vec2 kButtonMargin{Style::kMargin, Style::kMargin};

enum class Side { Left, Right };

void AddView(Node ui, std::string_view name, const Node::Build& build) {
  ui.View(VelkosHUD::VELKOS_HUD, name, build, Motion::Fade);
}

// A line of values in an upper corner, `drop` below the first. In portrait the buttons have the corners
// themselves, and the values stand under them.
Node Line(Node page, Side side, float drop, float height) {
  // The first line starts 148 down in portrait and 34 down in landscape. A value, with a drop of
  // 20, therefore stands at 168 or 54.
  return page.Row(6)
      .Along(side == Side::Left ? Align::Start : Align::End)
      .Size(kValueWidth, height)
      .At(side == Side::Left ? Style::kTopLeft : Style::kTopRight, {kEdge, page.Pick(148.f, 34.f) + drop});
}

// Caption and value are separate lines at fixed offsets, so a change in the value's width never
// moves the caption. The "0" stands until the game writes a value.
void Value(Node page, Side side, const char* caption, Texts& value) {
  Line(page, side, 0, kCaptionHeight).Label(Term{caption}, Style::kCaption).OneLine();
  Line(page, side, kCaptionHeight, kValueHeight)
      .Label("0", Style::kBigValue)
      .FontSize(40)
      .OneLine()
      .Into(value);
}

void Best(Node page, Side side, Texts& value) {
  Node line = Line(page, side, kCaptionHeight + kValueHeight, kBestHeight);
  line.Label(Term{"hud.best"}, Style::kDetail).OneLine();
  line.Label("0", Style::kDetail).OneLine().Into(value);
}

void Multiplier(Node page, Texts& value) {
  Node pill = page.Row().Padding(16, 0).Fill(Style::kAccent, 16).Height(42);
  // In landscape the pill sits under the right-hand values: the best line ends at 34 + 73 + 24 =
  // 131, and the pill starts at 140. In portrait it is centred, below both corners.
  pill.At(page.Pick(Style::kTop, Style::kTopRight), page.Pick(Vec2{0, 280}, Vec2{kEdge, 140}));
  pill.Label("1x", Style::kValue).Ink(Style::kOnAccent).OneLine().Into(value);
}

Node PauseButton(Node page, VelkosHUD& hud) {
  return page.IconButton(Term{"hud.pause"}, "pause")
      .Calls(hud, &VelkosHUD::Do_PauseButton_PressIfOK)
      .OnBackKeyToo();
}

Node ResetCameraButton(Node page, VelkosHUD& hud, int player) {
  return page.IconButton(Term{"hud.resetCamera"}, "3d_rotation")
      .Calls(hud, &VelkosHUD::ResetCameraButtonPressed, player);
}

// Several of these views use the same corner. The time left stands where the play time does, and
// the matches left where the score does, so views that share a place must not be shown together.
void BuildSinglePlayer(Node ui, VelkosHUD& hud) {
  VelkosSinglePlayerHUDChangeablesList& values = hud.SinglePlayer;
  AddView(ui, VelkosHUD::kSpPause, [&](Node page) {
    // The buttons move to the bottom in landscape, where the values take the upper corners.
    PauseButton(page, hud).At(page.Pick(Style::kTopLeft, Style::kBottomLeft), kButtonMargin);
  });
  AddView(ui, VelkosHUD::kSpResetCam, [&](Node page) {
    Node button = ResetCameraButton(page, hud, 1);
    button.At(page.Pick(Style::kTopRight, Style::kBottomRight), kButtonMargin);
    // Only the portrait button is handed over, so whatever is done through this reference leaves
    // the landscape one as it is.
    if (page.IsPortrait()) button.Assign(values.PortraitSpResetCam);
  });

  AddView(ui, VelkosHUD::kSpPlaytime,
          [&](Node page) { Value(page, Side::Left, "hud.time", values.CurrentPlayTimeVal); });
  AddView(ui, VelkosHUD::kSpRecordPlaytime,
          [&](Node page) { Best(page, Side::Left, values.RecordPlayTimeVal); });
  AddView(ui, VelkosHUD::kSpScoresAndMultiplier, [&](Node page) {
    Value(page, Side::Right, "hud.score", values.CurrentScoreVal);
    Best(page, Side::Right, values.RecordScoreVal);
    Multiplier(page, values.CurrentMultiplierVal);
  });
  AddView(ui, VelkosHUD::kSpTimed, [&](Node page) {
    Value(page, Side::Left, "hud.timeLeft", values.TimeRemainingVal);
    Value(page, Side::Right, "hud.matches", values.CurrentNumMatchesVal);
    Best(page, Side::Right, values.RecordNumMatchesVal);
  });
  AddView(ui, VelkosHUD::kSpMatches,
          [&](Node page) { Value(page, Side::Right, "hud.matchesLeft", values.MatchesRemainingVal); });
  AddView(ui, VelkosHUD::kSpRecordMtchPlaytime,
          [&](Node page) { Best(page, Side::Left, values.RecordMtchPlayTimeVal); });
}

// Adds the given component to a button and tells it the ordinary fill colour. It returns the
// component so that the caller can set more on it, such as CamNum.
template <class Kind>
Kind& Mark(Node button) {
  Kind& mark = button.Object().Add<Kind>();
  mark.NormalColor = Style::kButtonFill.Tint;
  return mark;
}

// The line between the halves goes with the pause button, which stays when the timers are turned off.
void BuildSplitScreenButtons(Node ui, VelkosHUD& hud, std::string_view pause, std::string_view resetCameras) {
  Node view = ui.PlainView(VelkosHUD::VELKOS_HUD, pause);
  // The line is 2 wide, one unit to each side of the centre. It ends a margin above the room kept
  // for the pause button, so the two don't touch.
  view.Box(Color::Hex(0xffffff, 0.22f))
      .Named("Divider")
      .Anchors({0.5f, 0}, {0.5f, 1})
      .Inset(-1, Style::kMargin, -1, 2 * Style::kMargin + Style::kIconButtonSize);
  view.BothLayouts([&](Node page) {
    Mark<VelkosMultiPlayerHUDPauseButton>(PauseButton(page, hud).At(Style::kBottom, {0, Style::kMargin}));
  });

  AddView(ui, resetCameras, [&](Node page) {
    // The same number picks the corner, the camera that is reset and the component's CamNum, so a
    // button always belongs to the half it stands in.
    for (const int player : {1, 2}) {
      Node button = ResetCameraButton(page, hud, player);
      button.At(player == 1 ? Style::kBottomLeft : Style::kBottomRight, kButtonMargin);
      Mark<VelkosMultiPlayerHUDResetCameraButton>(button).CamNum = player;
    }
  });
}

void BuildTwoPlayers(Node ui, VelkosHUD& hud) {
  BuildSplitScreenButtons(ui, hud, VelkosHUD::kCoOpPause, VelkosHUD::kCoOpResetCam);
  AddView(ui, VelkosHUD::kCoOpTimers, [&](Node page) {
    Value(page, Side::Left, "hud.time", hud.CoOp.CurrentPlayTimeVal);
    Best(page, Side::Left, hud.CoOp.RecordPlayTimeVal);
    Value(page, Side::Right, "hud.score", hud.CoOp.CurrentScoreVal);
    Best(page, Side::Right, hud.CoOp.RecordScoreVal);
    Multiplier(page, hud.CoOp.CurrentMultiplierVal);
  });

  // Versus play has the same buttons under view names of its own, so either family can be shown
  // without the other.
  BuildSplitScreenButtons(ui, hud, VelkosHUD::kVsPause, VelkosHUD::kVsResetCam);
  AddView(ui, VelkosHUD::kVsTimers, [&](Node page) {
    Value(page, Side::Left, "hud.player1", hud.Versus.Player1ScoreVal);
    Value(page, Side::Right, "hud.player2", hud.Versus.Player2ScoreVal);
  });
}

// A hand's name and its points are one plate, which fades as a whole. The newest stands in front and hides
// one that is still fading, so that two hands in quick succession never jumble their points.
void BuildHandNames(Node place, VelkosPokerModeHUDList& poker) {
  PokerModeHandMsgsList& names = poker.HandMsgs;
  // The pairs hold references, so that Assign() below fills the fields of HandMsgs and not copies
  // of them. The order matters too, as HandPoints is filled in the same order.
  const std::pair<Ref<Image>&, const char*> hands[] = {
      {names.Pair, "hud.pair"},
      {names.TwoPairs, "hud.twoPairs"},
      {names.ThreeOfAKind, "hud.threeOfAKind"},
      {names.Straight, "hud.straight"},
      {names.AceHighStraight, "hud.aceHighStraight"},
      {names.Flush, "hud.flush"},
      {names.FullHouse, "hud.fullHouse"},
      {names.FourOfAKind, "hud.fourOfAKind"},
      {names.FiveOfAKind, "hud.fiveOfAKind"},
      {names.StraightFlush, "hud.straightFlush"},
      {names.RoyalStraightFlush, "hud.royalFlush"},
  };
  // The constness applies to the pair and not to the image it refers to, which can still be
  // assigned.
  for (const auto& [image, term] : hands) {
    Node plate =
        place.Box(Style::kAccent, Style::kRadius).Anchors({0, -1}, {1, 1}).Active(false).Assign(image);
    Node lines = plate.Column(0).Along(Align::Center).Padding(12, 6);
    lines.Label(Term{term}, Style::kValue).Ink(Style::kOnAccent).OneLine();
    // The points have no name of their own. They are found by position, so the first entry belongs
    // to the first hand in the table above.
    poker.HandPoints.push_back(lines.Label("", Style::kValue).Ink(Style::kOnAccent).OneLine());
  }
}

// The mode writes to one set of cards, so that one set moves to wherever the block leaves room.
void BuildPoker(Object& owner, Node ui, VelkosHUD& hud) {
  VelkosPokerModeHUDList& poker = hud.PokerMode;
  // The faces come with the content, so the sprites are made when it has loaded. The handler
  // refers to a member of hud, which is also the object it is registered with.
  ContentLoaded->Add(hud, [&poker](const Content& content) {
    for (int type = 0; type < Content::kFaceCount; ++type) {
      poker.CardSprites[type] = Sprite::Tile(content.Sheet->Faces[type]);
    }
    // An empty place gets a tile without a picture, tinted with the glow colour and a little
    // white.
    poker.CardSprites[VelkosPokerModeHUDList::kEmptyCard] =
        Sprite::Tile({.Picture = "", .Tint = Mix(content.Colors.Glow, kWhite, 0.14f)});
  });

  Node safeArea = ui.Group("Poker");
  KeepInSafeArea(safeArea.Object());
  Node table = safeArea.Group("Table");
  Node cards = table.Group("Cards").Anchors({0, 0.62f}, {1, 1});
  // The cards share the width equally, however many displays there are.
  const float cardWidth = 1.f / float(poker.CardDisplays.size());
  for (std::size_t i = 0; i < poker.CardDisplays.size(); ++i) {
    Node card = cards.Box(kWhite).Anchors({cardWidth * float(i), 0}, {cardWidth * float(i + 1), 1}).Inset(3);
    // Cards start hidden and are handed to the poker list, through which they can be shown.
    card.Active(false).Assign(poker.CardDisplays[i]);
  }
  // Poker has no pause button, so the back key is its way out.
  table.Chip(Term{"hud.clearCards"})
      .At(Style::kMiddle, {0, -8})
      .Calls(owner.Add<VelkosClearCards>(), &VelkosClearCards::ClearCardsButtonSelected)
      .OnBackKey(Call(hud, &VelkosHUD::Do_PauseButton_PressIfOK))
      .Active(false)
      .Assign(poker.ClearCardsButton);
  BuildHandNames(table.Group("HandNames").Anchors({0, 0}, {1, 0.26f}).Inset(3), poker);

  // In portrait the table is 460 wide and 240 high, centred under the top edge. In landscape it is
  // 280 by 190 in the upper left corner. The right and bottom values are negative because they
  // reach away from the anchor, which is a single point.
  const RectTransformWithPortraitLandscapeSettings place{
      .rectTransform = table,
      .portraitSettings{
          .left = -230, .right = -230, .top = -56, .bottom = -296, .anchorMin{0.5f, 1}, .anchorMax{0.5f, 1}},
      .landscapeSettings{
          .left = 24, .right = -304, .top = -24, .bottom = -214, .anchorMin{0, 1}, .anchorMax{0, 1}}};
  // The settings are captured by value, since the handler is still called after this function has
  // returned.
  const auto follow = [place](UiOrientation orientation) {
    orientation == UiOrientation::Landscape ? place.SetToLandscapeSettings() : place.SetToPortraitSettings();
  };
  // Places the table for the present orientation, as the subscription below only hears of later
  // changes.
  follow(OrientationDetector::Get().Current());
  // Registered with the table's own object, the one that the handler moves.
  OrientationDetector::Get().Changed.Add(table.Object(), follow);
}

}  // namespace

void BuildHud(Object& systems, Node ui) {
  Object& owner = systems.AddChild("HUD");
  auto& hud = owner.Add<VelkosHUD>();
  BuildSinglePlayer(ui, hud);
  BuildTwoPlayers(ui, hud);
  BuildPoker(owner, ui, hud);
}

}  // namespace Brevmoor::Velkos
