/*
 * Makes the building blocks of the in-app screens: pages, tile grids, headings, tabs and score
 * lists, as functions that add nodes to a given parent. Screen ties such a build to a game event
 * and delays it until the event first comes. Two widgets give the nodes behaviour: FadesIn raises
 * the opacity from 0 after its object is enabled, and Cells lays out its shown children to suit
 * the width at hand.
 */
#include "scenes/plus/parts.h"

#include <algorithm>

#include "engine/ui/game_events.h"
#include "scenes/kit/safe_area.h"

namespace Brevmoor::Velkos::PlusParts {

using namespace Engine;
using namespace Common;
using namespace VelkosPlus;

namespace {

constexpr float kPageWidth = 940;

class FadesIn final : public Widget {
  static constexpr float kSeconds = 0.18f;

  void OnEnable() override { Area().Alpha = 0; }
  // Adds the frame's share of the fade: a frame of 0.06 s adds a third, so three such frames reach
  // 1, where std::min stops it.
  void OnFrame() override { Area().Alpha = std::min(1.f, Area().Alpha + Time::Delta() / kSeconds); }
};

class Cells final : public Widget {
 public:
  explicit Cells(Vec2 smallest) : smallest_(smallest) {}

  float PreferredHeight(float width) override {
    // Rounds up, so five children in three columns give (5 + 2) / 3 = 2 rows. Without children
    // there are 0 rows, and max below turns the lone negative gap into a height of 0.
    const int rows = (static_cast<int>(Area().ShownChildren().size()) + Columns(width) - 1) / Columns(width);
    return std::max(0.f, float(rows) * (smallest_.y + Style::kGap) - Style::kGap);
  }

  void Arrange() override {
    const Rect& room = Area().Bounds();
    const int columns = Columns(room.Width);
    // One gap is added before dividing and taken off after, so n cells and their n - 1 gaps fill
    // the width exactly.
    const Vec2 size{(room.Width + Style::kGap) / float(columns) - Style::kGap, smallest_.y};
    const Vec2 step = size + Style::kGap;
    const std::vector<RectTransform*> cells = Area().ShownChildren();
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
      const int row = i / columns;
      const int missing = std::max(0, (row + 1) * columns - count);  // A short last row is centred.
      // Five cells in three columns leave one place free in the second row, so its two cells move
      // half a step to the right.
      const float left = room.X + (float(i % columns) + float(missing) / 2) * step.x;
      cells[i]->PlaceAt({left, room.Max().y - float(row) * step.y - size.y, size.x, size.y});
    }
  }

 private:
  // As few as give the fewest rows, so that five cells stand as three and two rather than four and one.
  int Columns(float width) const {
    const int fitting = std::max(1, static_cast<int>((width + Style::kGap) / (smallest_.x + Style::kGap)));
    // With five children and room for four, rows is (5 + 3) / 4 = 2 and the result (5 + 1) / 2 =
    // 3. Counting at least one child keeps rows, which is a divisor, from being 0.
    const int count = std::max(1, static_cast<int>(Area().ShownChildren().size()));
    const int rows = (count + fitting - 1) / fitting;
    return (count + rows - 1) / rows;
  }

  Vec2 smallest_;
};

Node Rim(Node parent, Paint ink, float width) {
  Node rim = parent.Box(ink, Style::kRadius);
  rim.As<Image>().Outline = width;
  return rim;
}

Ref<Label> ScoreList(Node grid, Text title, std::vector<Ref<LeaderboardViewScoreEntry>>& rows) {
  Node list = grid.Panel(4);
  Node heading = list.Label(std::move(title), Style::kStrong).Aligned(Align::Start).Height(36);
  for (std::size_t i = 0; i < LeaderboardView::kRowCount; ++i) {
    Node row = list.Row().Fill(Color::Hex(0xffffff, 0.05f), 10).Padding(12, 0).Flex();
    auto& entry = row.Object().Add<LeaderboardViewScoreEntry>();
    entry.Rank = row.Label("", Style::kDetail).Width(32);
    entry.PlayerIcon = row.Icon("person", 22, Style::kSoftInk).Active(false);
    entry.PlayerName = row.Label("").Aligned(Align::Start).OneLine().Flex(2);
    entry.Score = row.Label("").Aligned(Align::End).OneLine().Flex();
    rows.emplace_back(entry);
  }
  return heading;
}

}  // namespace

void Screen(Node ui, const std::string& event, std::function<Action(Node)> build) {
  // Cuts four characters without comparing them: "OpenAccount" gives "Account". An event name
  // shorter than that would make substr throw.
  Node screen = ui.Group(event.substr(std::string_view("Open").size())).Active(false);
  // The lambda is mutable so that open lasts from one event to the next. While open is empty the
  // screen counts as not built, so build must return a non-empty action.
  GameEvents::Named(event).Add(screen.Object(), [screen, build, open = Action{}]() mutable {
    if (!open) {
      screen.Object().Add<GlowImage>();
      open = build(Fading(screen).Blocks());
    }
    open();
    screen.Active(true);
  });
}

Node Page(Node screen, Text title, Action back) {
  Node safe = screen.Group("SafeArea");
  KeepInSafeArea(safe.Object());
  return safe.Page(std::move(title), std::move(back), kPageWidth).Along(Align::Center);
}

Node Fading(Node node) {
  node.Object().Add<FadesIn>();
  return node;
}

Node Grid(Node parent, float cellWidth, float cellHeight) {
  Node grid = parent.Group("Grid");
  grid.Object().Add<Cells>(Vec2{cellWidth, cellHeight});
  return grid;
}

Node TileGrid(Node parent) { return Grid(parent, 210, 112); }

Node Tile(Node grid, const Topic& topic) {
  Node tile = grid.Column(4).Named(topic.Key).Fill(Style::kButtonFill).Padding(12, 8).Along(Align::Center);
  tile.Icon(topic.Icon, 34, Style::kAccent);
  tile.Object().Add<Button>().Caption = tile.Label(topic.Name(), Style::kStrong).FontSize(19);
  return tile;
}

Node HeadingLine(Node column) { return column.Row(28).Named("Headings").Height(56).Along(Align::Center); }

Node Heading(Node line, const Topic& topic) {
  Node heading = line.Row(10).Named(topic.Key).Active(false);
  heading.Icon(topic.Icon, 30, Style::kAccent);
  heading.Label(topic.Name(), Style::kStrong);
  return heading;
}

LeaderboardViewTimeRangeButtonList Tab(Node row, Text caption, Action press) {
  constexpr float kHeight = 56;
  Node tab = row.Group("Tab").Flex().Height(kHeight);
  // Both looks are made here and told apart by the caller through the returned nodes; the clear
  // button is separate from them and serves either state.
  Node active = tab.Box(Style::kHighlightFill, Style::kRadius).Active(false);
  Rim(active, Style::kAccent, 2);
  Node inactive = tab.Box(Style::kPanelFill, Style::kRadius);
  Node button =
      tab.Button(std::move(caption)).Fill(kClear).Padding(8, 0).Height(kHeight).Calls(std::move(press));
  button.Caption().FontSize(18);
  return {.Active = active, .Inactive = inactive, .button = button};
}

ScoreTitles ScoreLists(Node column, LeaderboardViewScoreListingsList& scores) {
  Node grid = Grid(column.Scroll(), 400, 470);
  // A braced list is evaluated in order, so the friends come first in the grid. The lists stand
  // side by side once the column is 800 plus one gap wide.
  return {.Friends = ScoreList(grid, Term{"plus.friends"}, scores.Friends),
          .Overall = ScoreList(grid, Term{"plus.everyone"}, scores.Overall)};
}

}  // namespace Brevmoor::Velkos::PlusParts
