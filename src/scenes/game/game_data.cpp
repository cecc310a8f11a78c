/*
 * Builds the view of a mode's records and previous games, which appears both on the end screen and
 * on a browsing screen of its own. The layout code runs once for each orientation and stores its
 * rectangles and texts in the matching half of VelkosGameDataView. Next to each rectangle it
 * stores one placement for the end screen and one for the browsing screen, so the view can move
 * between them without being rebuilt. On the browsing screen, ModeBrowser calls the view's Show
 * methods in turn.
 */
#include "scenes/game/game_data.h"

#include "engine/ui/canvas.h"
#include "engine/ui/view.h"
#include "scenes/game/menus/pages.h"
#include "screens/meta_game_data_scroll_view.h"
#include "screens/velkos_game_data_screen.h"
#include "screens/velkos_game_data_view.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

using DataView = VelkosGameDataView;

constexpr std::string_view kCategory = VelkosUI::VELKOS_GAME_DATA_VIEW;
constexpr float kEdge = 24;          // In portrait.
constexpr float kScreenWidth = 720;  // Of the game-data screen in landscape.
constexpr float kTileHeight = 72;
constexpr float kRowHeight = 50;
constexpr float kRowFontSize = 20;
// Steps through the modes that keep records, round and round.
class ModeBrowser final : public Component {
 public:
  // Moves the index only and shows nothing. After it, Step(1) shows the second entry of kModes and
  // Step(-1) the last.
  void Rewind() { shown_ = 0; }
  void Step(int direction) {
    // Adding kCount keeps the sum from going negative, as % would then give a negative index. From
    // 0, a step of -1 gives (0 - 1 + 19) % 19 = 18, the last mode, and a step of 1 from 18 gives
    // 0.
    shown_ = (shown_ + direction + kCount) % kCount;
    ((*DataView::Instance).*kModes[shown_])();
  }

 private:
  // The order here is the order of browsing. The first entry is where Rewind() returns to.
  static constexpr void (DataView::*kModes[])() = {
      &DataView::Show_SpClassic,        &DataView::Show_SpCubeAttack,      &DataView::Show_SpStationary,
      &DataView::Show_SpRotateUp,       &DataView::Show_SpRotateDown,      &DataView::Show_SpRotateLeft,
      &DataView::Show_SpRotateRight,    &DataView::Show_SpRotateUpLeft,    &DataView::Show_SpRotateUpRight,
      &DataView::Show_SpRotateDownLeft, &DataView::Show_SpRotateDownRight, &DataView::Show_Sp1Minute,
      &DataView::Show_Sp2Minutes,       &DataView::Show_Sp5Minutes,        &DataView::Show_Sp10Minutes,
      &DataView::Show_Sp20Matches,      &DataView::Show_Sp50Matches,       &DataView::Show_Sp100Matches,
      &DataView::Show_CoOpClassic};
  // Taken from the table, so a mode added there is browsed without further changes.
  static constexpr int kCount = int(std::size(kModes));

  int shown_ = 0;
};

// The tiles stand in thirds of a shelf. For a mode that has only two, the shelf grows until two thirds of
// it fill the width.
class ShelfFitter final : public Widget {
 public:
  Ref<RectTransform> Shelf, TimeTile, ScoreTile;

  void Arrange() override {
    // Asks for each tile's own active flag, so a hidden parent doesn't make a tile count as
    // missing.
    const bool three = TimeTile->Owner().IsActiveSelf() && ScoreTile->Owner().IsActiveSelf();
    // A third of a shelf 1.5 times as wide as its frame is half the frame, so two tiles fill it
    // exactly.
    Shelf->AnchorMax.x = three ? 1 : 1.5f;
  }
};

// On an ordering button: it is marked while the list stands in its order.
class OrderMark final : public Widget {
 public:
  explicit OrderMark(DataView::Order order) : order_(order) {}

  void Draw(Painter& painter) override {
    // The order is read at each drawing, so pressing one button moves the mark without the buttons
    // knowing of each other.
    if (DataView::Instance->CurrentOrder() != order_) return;
    painter.Box(Area().Bounds(), Style::kAccent.Resolved(), Owner().Get<Image>()->Radius, /*outline=*/2);
  }

 private:
  DataView::Order order_;
};

// As Node::Anchors() and Node::Inset().
constexpr RectTransformSettings Place(Vec2 min, Vec2 max, float left, float top, float right, float bottom) {
  // The top inset is measured downwards but stored as an upward offset, hence the sign: an inset
  // of 112 becomes -112. The other three keep theirs.
  return {.left = left, .right = right, .top = -top, .bottom = bottom, .anchorMin = min, .anchorMax = max};
}

constexpr RectTransformSettings Inset(float left, float top, float right, float bottom) {
  return Place({0, 0}, {1, 1}, left, top, right, bottom);
}

// Picks the half that belongs to the layout being built. Any node of that layout will do as the
// page, since it is asked only for its orientation.
template <class T>
T& Half(Node page, DataView::PerOrientation<T>& pair) {
  return page.IsPortrait() ? pair.portrait : pair.landscape;
}

void BuildTile(Node shelf, DataView::ValueDisplay& display, std::string_view view, const char* caption) {
  Node tile = shelf.PlainView(kCategory, view)
                  .Panel(0)
                  .Fill(Style::kDenseFill, Style::kPanelRadius)
                  .Padding(8, 2)
                  .Along(Align::Center);
  tile.Label(Term{caption}, Style::kCaption);
  // The tile is handed over without a position. The view places it by the display rows set in
  // BuildTiles.
  Half(shelf, display) = {.rectTransform = tile, .value = tile.Label({}, Style::kValue).OneLine()};
}

void BuildTiles(Node root, DataView& view) {
  constexpr float kHalfGap = Style::kGap / 2;
  // The frame reaches half a gap past the root on both sides. Each tile is inset by the same half,
  // so the outer tiles end flush with the root and neighbours stand a full gap apart.
  Node frame = root.Group("Tiles").Anchors({0, 1}, {1, 1}).Inset(-kHalfGap, 0, -kHalfGap, -kTileHeight);
  Node shelf = frame.Group("Shelf");
  BuildTile(shelf, view.recordTimeDisplay, VelkosUI::RECORD_TIME, "end.bestTime");
  BuildTile(shelf, view.recordScoreDisplay, VelkosUI::RECORD_SCORE, "end.bestScore");
  BuildTile(shelf, view.totalMatchesDisplay, VelkosUI::TOTAL_MATCHES, "end.totalMatches");

  float third = 0;
  // The rows cover 0 to 1/3, 1/3 to 2/3 and 2/3 to 1 of the shelf, the same on both screens.
  for (DataView::DisplayRowSettings* row : {&view.displayRow1, &view.displayRow2, &view.displayRow3}) {
    const RectTransformSettings place = Place({third / 3, 0}, {(third + 1) / 3, 1}, kHalfGap, 0, kHalfGap, 0);
    Half(root, *row) = {.EOGScreenMode = place, .GameDataScreenMode = place};
    ++third;
  }

  auto& fitter = frame.Object().Add<ShelfFitter>();
  // This has to follow the BuildTile calls, which fill in the two tile rectangles read here.
  fitter.Shelf = shelf;
  fitter.TimeTile = Half(root, view.recordTimeDisplay).rectTransform;
  fitter.ScoreTile = Half(root, view.recordScoreDisplay).rectTransform;
}

// Makes both the list's live rows and the prefab measured in BuildList. The names given here are
// looked up there by path, so the two must change together.
void BuildRow(Object& item) {
  Node row(item);
  row.Box(Style::kHighlightFill, 14).Named("Selected");
  row.Label({}).Ink(Style::kSoftInk).OneLine().Named("Number").Size(48, kRowHeight).At(Style::kLeft);
  row.Picture({}, 28).Named("Icon").At(Style::kLeft, {56, 0});
  // The left inset of 100 clears the number, 48 wide, and the icon, which ends at 56 + 28 = 84.
  Node values = row.Row().Named("Values").Inset(100, 0, 14, 0);
  for (const char* column : {"Time", "Score"}) {
    values.Group(column).Flex().Label({}).Aligned(Align::End).OneLine().Named("Text");
  }
}

void BuildHeader(Node panel, DataView& view) {
  Node row = panel.Row(8).Height(Style::kSmallestControl);
  DataView::HeaderPerOrientation& header = Half(panel, view.previousGames.header);
  header.gameModeText = row.Label({}, Style::kStrong).Aligned(Align::Start).Flex();
  using Order = DataView::Order;
  // Pairs the button's action with the order its mark stands for. Both must name the same order,
  // or the wrong button would be marked.
  const auto chip = [&](Text caption, Order order, void (DataView::*apply)()) {
    Node button = row.Chip(std::move(caption)).Calls(view, apply);
    button.Object().Add<OrderMark>(order);
    return button;
  };
  chip(Term{"end.played"}, Order::Played, &DataView::Order_PreviousGames_By_Played);
  header.orderByTimeRect = chip(Term{"hud.time"}, Order::Time, &DataView::Order_PreviousGames_By_Time);
  // Starts without a caption, as the view is given the text to fill in below.
  Node byScore = chip({}, Order::Score, &DataView::Order_PreviousGames_By_Score);
  header.orderByScoreRect = byScore;
  header.orderByScoreText = byScore.Caption();
}

Node BuildEmptyNotice(Node area) {
  Node notice = area.Column(20).Inset(Style::kGap).Along(Align::Center);
  Emblem(notice, "history", 108);
  notice.Label(Term{"end.noGames"}).Ink(Style::kSoftInk);
  return notice;
}

// Builds one layout's list of games and registers it, with its measurements, in that layout's half
// of the view.
MetaGameDataScrollView& BuildList(Node panel, DataView& view) {
  Node area = panel.Group("Games").Flex();
  auto& list = area.Group("List").Object().Add<MetaGameDataScrollView>();
  list.ItemTemplate = BuildRow;
  list.contentRect = list.Content();
  list.Params.EmptyNotice = BuildEmptyNotice(area);
  Half(panel, view.previousGames.gamesDataScrollView) = list;

  // A sample row beside the list, made by the same BuildRow, so its parts match those of the rows
  // on show.
  Object& prefab = area.Object().AddChild("ItemPrefab", false);
  BuildRow(prefab);
  list.Params.ItemPrefab = prefab;
  // The result is dereferenced at once, so each path must name a part that BuildRow creates.
  const auto part = [&](std::string_view path) { return Node(*prefab.Find(path)); };
  Half(panel, view.previousGames.itemPrefab) = {.rectTransform = Node(prefab).Area(),
                                                .itemSize = kRowHeight,
                                                .timeValueRect = part("Values/Time"),
                                                .scoreValueRect = part("Values/Score"),
                                                .numberText = part("Number"),
                                                .timeValueText = part("Values/Time/Text"),
                                                .scoreValueText = part("Values/Score/Text"),
                                                .fontSizeMax = kRowFontSize};
  return list;
}

// On the end screen it leaves room for the message and the buttons; on its own screen, for the title and
// the two buttons that change the mode.
void BuildView(Node page, DataView& view) {
  // The tiles are 72 high, and the list starts one gap below them.
  constexpr float kUnderTiles = kTileHeight + Style::kGap;
  constexpr float kButtonRoom = Style::kSmallestControl + Style::kGap;
  constexpr float kAboveBrowser = Style::kMargin + Style::kButtonHeight + Style::kGap;

  Node root = page.Group("Root").MaxWidth(kScreenWidth);
  // On the end screen the portrait insets leave 204 above for the message, which ends at 190
  // there, and 260 below for the buttons. In landscape the view keeps to the left 55 percent,
  // because the message starts at 0.55.
  Half(page, view.gameDataRoot) = {
      .rectTransform = root,
      .EOGScreenMode = page.Pick(Inset(kEdge, 204, kEdge, 260), Place({0, 0}, {0.55f, 1}, 48, 70, 36, 50)),
      .GameDataScreenMode = Inset(Style::kMargin, 112, Style::kMargin, kAboveBrowser)};
  BuildTiles(root, view);

  Node panel = root.PlainView(kCategory, VelkosUI::PREVIOUS_GAMES).Panel(8).Padding(18, 16);
  panel.Fill(Style::kDenseFill, Style::kPanelRadius);
  // Only the end screen gives up a strip under the list, for the button that goes to this game. On
  // the browsing screen the list reaches down to the root's edge.
  Half(page, view.previousGames.rectTransform) = {.rectTransform = panel,
                                                  .EOGScreenMode = Inset(0, kUnderTiles, 0, kButtonRoom),
                                                  .GameDataScreenMode = Inset(0, kUnderTiles, 0, 0)};
  BuildHeader(panel, view);
  MetaGameDataScrollView& list = BuildList(panel, view);

  Node foot = root.PlainView(kCategory, DataView::PreviousGames::GO_TO_THIS_GAME).Row().Along(Align::Center);
  // Each layout's button drives the list built beside it.
  foot.Chip(Term{"end.thisGame"})
      .Fill(Style::kDenseFill, 16)
      .Calls(list, &MetaGameDataScrollView::GoToThisGame);
  // A strip as high as the smallest control along the root's bottom edge. It fits into
  // kButtonRoom, which is one gap higher.
  const RectTransformSettings underList = Place({0, 0}, {1, 0}, 0, -Style::kSmallestControl, 0, 0);
  Half(page, view.previousGames.goToThisGameButton) = {foot, underList, underList};
}

void BuildScreen(Object& owner, Node ui) {
  auto& screen = owner.Add<VelkosGameDataScreen>();
  auto& browser = owner.Add<ModeBrowser>();
  Node view = ui.View(VelkosUI::VELKOS_SCREENS, VelkosUI::GAME_DATA, [&](Node page) {
    const Action back = Call(screen, &VelkosGameDataScreen::Do_BackButton_PressIfOK);
    Node buttons = page.Page(Term{"menu.gameData"}, back, kScreenWidth).Along(Align::End).Row();
    buttons.Button(Term{"end.previousMode"}, "chevron_left").Calls(browser, &ModeBrowser::Step, -1);
    buttons.Button(Term{"end.nextMode"}).Calls(browser, &ModeBrowser::Step, 1).Icon("chevron_right");
  });
  // Each visit starts browsing from the first mode again, wherever the last one stopped.
  view.As<View>().Showing.Add(browser, &ModeBrowser::Rewind);
}

}  // namespace

void BuildGameData(Object& systems, Node ui) {
  Object& owner = systems.AddChild("GameData");
  Node layer = ui.Group("GameData");
  BuildScreen(owner, layer);
  auto& view = owner.Add<DataView>();
  // The view is one component shared by both layouts, and each pass fills its own half.
  layer.BothLayouts([&](Node page) { BuildView(page, view); });
}

}  // namespace Brevmoor::Velkos
