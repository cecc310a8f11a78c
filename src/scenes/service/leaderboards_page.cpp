/*
 * Shows the best results of one game mode at a time, with a panel for each of the mode's boards.
 * BuildLeaderboardsPage makes the chooser, arrows in portrait or a list of buttons otherwise, and
 * attaches a LeaderboardsPage component to the page. A press just changes chosenMode; the
 * component notices this after the frame and redraws the panels from the service. Since chosenMode
 * is shared, pages that exist at the same time follow the same choice.
 */
#include "scenes/service/leaderboards_page.h"

#include <fmt/core.h>

#include <ctime>
#include <optional>

#include "engine/core/global.h"
#include "engine/services/game_service.h"
#include "scenes/service/service_catalogue.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;
using ServiceCatalogue::Board;
using ServiceCatalogue::Measure;
using ServiceCatalogue::Modes;

namespace {

// The screen reopens on the mode that was looked at last.
Global<std::size_t> chosenMode;

bool IsTime(Measure measure) { return measure == Measure::FastestTime || measure == Measure::LongestTime; }

// The service is only told whole seconds, so there are no hundredths to show.
std::string TimeText(std::int64_t milliseconds) {
  // The divisions drop the remainder, so 59,999 ms shows as 0:59. 3,725,000 ms give 3725 s, 62 min
  // and 1 h, shown as 1:02:05.
  const std::int64_t seconds = milliseconds / 1000, minutes = seconds / 60, hours = minutes / 60;
  return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes % 60, seconds % 60)
                   : fmt::format("{}:{:02}", minutes, seconds % 60);
}

std::string DateText(std::time_t time) {
  std::tm day{};
  // A time that can't be converted gives an empty date, so the entry still shows its value. Below,
  // std::tm counts years from 1900 and months from 0.
  if (!localtime_r(&time, &day)) return {};
  return fmt::format("{}-{:02}-{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

void AddHeading(Node panel, const char* icon, const Term& title) {
  Node row = panel.Row(8).Height(44).Along(Align::Center);
  row.Icon(icon, 22, Style::kAccent);
  row.Label(title, Style::kStrong).OneLine();
}

// Two boards side by side in portrait have no room for a date beside its value.
void AddEntry(Node row, const std::string& value, const std::string& date, bool narrow, Paint dateInk) {
  const Node cell = narrow ? row.Column(0).Along(Align::Center) : row.Row();
  // In the narrow column the value must not stretch downwards, so it takes the spare room just in
  // a row, where this pushes the date to the end.
  cell.Flex().Label(value, Style::kStrong).Aligned(Align::Start).OneLine().Flex(narrow ? 0 : 1);
  cell.Label(date, Style::kDetail).Ink(dateInk).FontSize(narrow ? 14 : 16).Aligned(Align::Start).OneLine();
}

void AddBoard(Node parent, const Board& board, bool narrow) {
  Node panel = parent.Column(0).Named(board.Name).Flex().Padding(10, 10);
  panel.Fill(Style::kPanelFill, Style::kPanelRadius);
  switch (board.Of) {
    case Measure::FastestTime:
    case Measure::LongestTime: AddHeading(panel, "timer", {"hud.time"}); break;
    case Measure::Points: AddHeading(panel, "star", {"plus.points"}); break;
    case Measure::Matches: AddHeading(panel, "view_in_ar", {"hud.matches"}); break;
  }

  const std::vector<GameService::Entry> best = GameService::Get().Best(board.Name);
  // Draws kBoardLength rows however few results there are, so boards side by side have the same
  // number of places. Those without a result get a dash.
  for (std::size_t place = 0; place < GameService::kBoardLength; ++place) {
    Node row = panel.Row(20).Flex().Padding(16, 0);
    // Soft ink would be too faint on the first place's highlight.
    const Paint ink = place == 0 && !best.empty() ? Style::kInk : Style::kSoftInk;
    row.Label(std::to_string(place + 1), Style::kDetail).Ink(ink).Width(24).OneLine();
    if (place >= best.size()) {
      row.Label("–", Style::kDetail);
      continue;
    }
    const auto [value, time] = best[place];
    if (place == 0) row.Fill(Style::kHighlightFill, 16);
    AddEntry(row, IsTime(board.Of) ? TimeText(value) : std::to_string(value), DateText(time), narrow, ink);
  }
}

// Shows the chosen mode in whichever of its parts a layout has.
class LeaderboardsPage final : public Component {
 public:
  explicit LeaderboardsPage(Node boards) : boards_(boards) {}

  Ref<Label> Title;
  std::vector<Ref<Image>> ModeButtons;

  void Choose(std::size_t mode) { chosenMode = mode; }
  // Adding the number of modes keeps the unsigned sum from wrapping below zero: with 8 modes, a
  // step of -1 from 0 gives (0 + 8 - 1) % 8 = 7. There must be at least one mode, and by must not
  // go below minus their number.
  void Step(int by) { Choose((chosenMode + Modes().size() + by) % Modes().size()); }

 private:
  // Both layouts' pages follow the one choice.
  void OnAfterFrame() override {
    // shown_ starts empty, which equals no index, so the first call draws even mode 0.
    if (shown_ == *chosenMode) return;
    shown_ = *chosenMode;
    const ServiceCatalogue::Mode& mode = Modes()[*shown_];
    // Title is set in portrait and ModeButtons are filled otherwise, so a page uses one of the
    // two.
    if (Title) Title->SetText(mode.Name);
    for (std::size_t i = 0; i < ModeButtons.size(); ++i) {
      ModeButtons[i]->Fill = i == shown_ ? Style::kHighlightFill : Style::kPanelFill;
    }
    const Node panels = boards_.Clear().Row();
    for (const Board& board : mode.Boards)
      AddBoard(panels, board, panels.IsPortrait() && mode.Boards.size() > 1);
  }

  Node boards_;
  std::optional<std::size_t> shown_;
};

}  // namespace

void BuildLeaderboardsPage(Node page) {
  Node body = page.IsPortrait() ? page.Column().Flex() : page.Row(24).Flex();
  Node chooser = page.IsPortrait() ? body.Row() : body.Column().Width(340);
  auto& boards = page.Object().Add<LeaderboardsPage>(body.Group("Boards").Flex());

  if (page.IsPortrait()) {
    chooser.IconButton(Term{"end.previousMode"}, "chevron_left").Calls(boards, &LeaderboardsPage::Step, -1);
    chooser.Label("", Style::kValue).Flex().Height(72).Assign(boards.Title);
    chooser.IconButton(Term{"end.nextMode"}, "chevron_right").Calls(boards, &LeaderboardsPage::Step, 1);
  } else {
    Node list = chooser.Scroll(8);
    for (std::size_t i = 0; i < Modes().size(); ++i) {
      // The position in ModeButtons has to be the mode's index, since OnAfterFrame finds the
      // button to highlight by it.
      boards.ModeButtons.push_back(
          list.Button(Modes()[i].Name).Height(56).Calls(boards, &LeaderboardsPage::Choose, i));
    }
  }
}

}  // namespace Brevmoor::Velkos
