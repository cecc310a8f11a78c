/*
 * Shows a mode's records, its previous games and the total of matches, both on the end screen and
 * on the game data screen. Show finds the mode in kModes, has the meta system build its rows, and
 * lets the values the mode keeps a record of decide the columns and displays. Whether the game is
 * over picks one of two placements for each part. The ordering methods then swap the list's
 * entries without touching the layout, so they rely on an earlier Show for the mode.
 */
#include "screens/velkos_game_data_view.h"

#include <fmt/core.h>
#include <cstdint>

#include <optional>

#include "engine/ui/view.h"
#include "gameplay/velkos_game.h"
#include "records/velkos_meta_game_system.h"
#include "screens/meta_game_data_scroll_view.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

using Meta = VelkosMetaGameSystem;
using Names = VelkosLocalizedModeNames;
using Records = Velkos_RecordsList;

constexpr std::string_view kCategory = VelkosUI::VELKOS_GAME_DATA_VIEW;

// Which of the two a mode keeps decides its displays, its columns and its ordering buttons. A score with
// no time beside it is a timed mode's count of matches.
struct Best {
  std::optional<float> Time;
  std::optional<int> Score;
};

// One overload for each record type. A missing value means the mode doesn't keep it, which is
// different from a record of 0.
Best AsBest(const RecordTimeScoreGameEntry& record) { return {record.Time, record.Score}; }
Best AsBest(const RecordTimeGameEntry& record) { return {record.Time, std::nullopt}; }
Best AsBest(const RecordScoreGameEntry& record) { return {std::nullopt, record.Score}; }

// Entry is a pointer to a member of Records, and its type selects the AsBest overload. This gives
// records of different types the same signature, so they fit in one table.
template <auto Entry>
Best BestOf(const Records& records) {
  return AsBest(records.*Entry);
}

// What Show needs to know of a mode: how its rows are built, which name it goes by and how its
// record is read.
struct ModeData {
  void (Meta::*BuildRows)();
  Term Names::*Name;
  Best (*Record)(const Records&);
};

// In the order of RecordedMode.
constexpr ModeData kModes[] = {
    {&Meta::SetScrollViewData_SpClassic, &Names::SpClassic, &BestOf<&Records::SpClassic>},
    {&Meta::SetScrollViewData_SpCubeAttack, &Names::SpCubeAttack, &BestOf<&Records::SpCubeAttack>},
    {&Meta::SetScrollViewData_SpStationary, &Names::SpStationary, &BestOf<&Records::SpStationary>},
    {&Meta::SetScrollViewData_SpRotateUp, &Names::SpRotateUp, &BestOf<&Records::SpRotateUp>},
    {&Meta::SetScrollViewData_SpRotateDown, &Names::SpRotateDown, &BestOf<&Records::SpRotateDown>},
    {&Meta::SetScrollViewData_SpRotateLeft, &Names::SpRotateLeft, &BestOf<&Records::SpRotateLeft>},
    {&Meta::SetScrollViewData_SpRotateRight, &Names::SpRotateRight, &BestOf<&Records::SpRotateRight>},
    {&Meta::SetScrollViewData_SpRotateUpLeft, &Names::SpRotateUpLeft, &BestOf<&Records::SpRotateUpLeft>},
    {&Meta::SetScrollViewData_SpRotateUpRight, &Names::SpRotateUpRight, &BestOf<&Records::SpRotateUpRight>},
    {&Meta::SetScrollViewData_SpRotateDownLeft, &Names::SpRotateDownLeft,
     &BestOf<&Records::SpRotateDownLeft>},
    {&Meta::SetScrollViewData_SpRotateDownRight, &Names::SpRotateDownRight,
     &BestOf<&Records::SpRotateDownRight>},
    {&Meta::SetScrollViewData_Sp1Minute, &Names::Sp1Minute, &BestOf<&Records::Sp1Minute>},
    {&Meta::SetScrollViewData_Sp2Minutes, &Names::Sp2Minutes, &BestOf<&Records::Sp2Minutes>},
    {&Meta::SetScrollViewData_Sp5Minutes, &Names::Sp5Minutes, &BestOf<&Records::Sp5Minutes>},
    {&Meta::SetScrollViewData_Sp10Minutes, &Names::Sp10Minutes, &BestOf<&Records::Sp10Minutes>},
    {&Meta::SetScrollViewData_Sp20Matches, &Names::Sp20Matches, &BestOf<&Records::Sp20Matches>},
    {&Meta::SetScrollViewData_Sp50Matches, &Names::Sp50Matches, &BestOf<&Records::Sp50Matches>},
    {&Meta::SetScrollViewData_Sp100Matches, &Names::Sp100Matches, &BestOf<&Records::Sp100Matches>},
    {&Meta::SetScrollViewData_CoOpClassic, &Names::CoOpClassic, &BestOf<&Records::CoOpClassic>},
};
// Show indexes the table by the mode's value. This catches a missing or surplus row, but not two
// rows in the wrong order.
static_assert(std::size(kModes) == std::size_t(RecordedMode::CoOpClassic) + 1);

// The same view serves two screens, and the game's state alone tells them apart.
bool OnEndScreen() { return VelkosGame::Instance->IsGameOver(); }

// Takes whatever type carries both placements, so record displays, the list and the button all go
// through here.
void Place(RectTransform& area, const auto& layouts) {
  Common::RectTransformUtils::ApplySettings(
      area, OnEndScreen() ? layouts.EOGScreenMode : layouts.GameDataScreenMode);
}

void Place(VelkosGameDataView::RectTransformOrientationModeSettings& part) {
  part.ForEach([](const auto& one) { Place(*one.rectTransform, one); });
}

// Switches the objects themselves, apart from showing or hiding their view.
void SetActive(auto& part, bool active) {
  part.ForEach([=](const auto& one) { one.rectTransform->Owner().SetActive(active); });
}

// Row and list get the same size, so the list's spacing agrees with the height of its rows.
void ApplyRowStyle(const VelkosGameDataView::ItemPrefabPerOrientation& row, MetaGameDataScrollView& list) {
  row.rectTransform->SetHeight(row.itemSize);
  list.ItemSize = row.itemSize;
  for (Label* label : {row.numberText, row.timeValueText, row.scoreValueText}) {
    label->Style.Size = row.fontSizeMax;
  }
  // Show sets the entries before this runs, so rows may already exist; a change to the prefab's
  // labels alone wouldn't reach them.
  for (Label* label : list.contentRect->Owner().GetAllInChildren<Label>())
    label->Style.Size = row.fontSizeMax;
}

}  // namespace

void VelkosGameDataView::Show(RecordedMode mode) {
  const ModeData& data = kModes[std::size_t(mode)];
  Meta& meta = *Meta::Instance;
  const VelkosUI& ui = *VelkosUI::Instance;
  const Best best = data.Record(meta.Record);

  (meta.*data.BuildRows)();
  previousGames.header.ForEach([&](const HeaderPerOrientation& header) {
    header.gameModeText->SetText(ui.modeNames.*data.Name);
    // A score with a time beside it is in points. Without one it is a count of matches, and the
    // column is headed so.
    if (best.Score)
      header.orderByScoreText->SetText(best.Time ? ui.pointTypes.points : ui.pointTypes.matches);
  });
  // The columns are set on the row prefab before the entries are handed over, so rows made from it
  // have the right ones.
  SetColumns(best.Time.has_value(), best.Score.has_value());
  Order_PreviousGames_By_Played();
  ShowPreviousGames();

  // Both displays are set for each mode, on or off, so one shown straight after another doesn't
  // keep a record the new mode lacks.
  SetActive(recordTimeDisplay, best.Time.has_value());
  SetActive(recordScoreDisplay, best.Score.has_value());
  if (best.Time) {
    // A time of zero or less means no record yet and shows the default string. A score has no such
    // case, and 0 is shown as it is.
    const std::string time = *best.Time > 0 ? VelkosGame::ReturnFormattedTimePlayed(*best.Time)
                                            : VelkosGame::DEFAULT_RECORD_TIME_STRING;
    ShowDisplay(recordTimeDisplay, displayRow1, time, VelkosUI::RECORD_TIME);
  }
  if (best.Score) {
    // The displays close up from the top. With both records, time, score and total take rows 1, 2
    // and 3; with one, it takes row 1 and the total row 2.
    ShowDisplay(recordScoreDisplay, best.Time ? displayRow2 : displayRow1, std::to_string(*best.Score),
                VelkosUI::RECORD_SCORE);
  }
  // The total is a floating-point number, printed without decimals: 250.0 reads "250".
  ShowDisplay(totalMatchesDisplay, best.Time && best.Score ? displayRow3 : displayRow2,
              fmt::format("{:.0f}", meta.Total.Matches), VelkosUI::TOTAL_MATCHES);
}

// Header and rows are switched together, so the headings stay over their values.
void VelkosGameDataView::SetColumns(bool time, bool score) {
  previousGames.header.ForEach([=](const HeaderPerOrientation& header) {
    header.orderByTimeRect->Owner().SetActive(time);
    header.orderByScoreRect->Owner().SetActive(score);
  });
  previousGames.itemPrefab.ForEach([=](const ItemPrefabPerOrientation& row) {
    row.timeValueRect->Owner().SetActive(time);
    row.scoreValueRect->Owner().SetActive(score);
  });
}

// Only the end screen has a game just played to point out.
void VelkosGameDataView::ShowPreviousGames() {
  const bool hasThisGame = OnEndScreen();
  GamesDataScrollView& lists = previousGames.gamesDataScrollView;

  Place(gameDataRoot);
  lists.ForEach([=](const auto& list) { hasThisGame ? list->TintSelected() : list->DontTintSelected(); });
  ApplyRowStyle(previousGames.itemPrefab.portrait, *lists.portrait);
  ApplyRowStyle(previousGames.itemPrefab.landscape, *lists.landscape);
  Place(previousGames.rectTransform);

  // Off the end screen the button is made inactive; on it, the button is also placed and its view
  // shown.
  SetActive(previousGames.goToThisGameButton, hasThisGame);
  if (hasThisGame) {
    Place(previousGames.goToThisGameButton);
    View::Show(kCategory, PreviousGames::GO_TO_THIS_GAME);
  }
  View::Show(kCategory, VelkosUI::PREVIOUS_GAMES);
}

// Each layout's display takes its position from the same row, and each row holds a placement for
// either screen.
void VelkosGameDataView::ShowDisplay(ValueDisplay& display, const DisplayRowSettings& row,
                                     const std::string& value, std::string_view view) {
  Place(*display.portrait.rectTransform, row.portrait);
  Place(*display.landscape.rectTransform, row.landscape);
  display.ForEach([&](const RectTransformAndValue& one) { one.value->SetText(value); });
  View::Show(kCategory, view);
}

void VelkosGameDataView::Hide_All_UIViews() {
  for (std::string_view view : {VelkosUI::PREVIOUS_GAMES, PreviousGames::GO_TO_THIS_GAME,
                                VelkosUI::RECORD_TIME, VelkosUI::RECORD_SCORE, VelkosUI::TOTAL_MATCHES}) {
    View::Hide(kCategory, view);
  }
}

// The three orderings ask the meta system for its entries in that order; nothing is sorted here.
void VelkosGameDataView::Order_PreviousGames_By_Played() {
  SetEntries(Order::Played, Meta::Instance->ScrollViewEntries_Played());
}
void VelkosGameDataView::Order_PreviousGames_By_Time() {
  SetEntries(Order::Time, Meta::Instance->ScrollViewEntries_Time());
}
void VelkosGameDataView::Order_PreviousGames_By_Score() {
  SetEntries(Order::Score, Meta::Instance->ScrollViewEntries_Score());
}

// Both layouts' lists get the same entries, and the order is kept to tell which one is in use.
void VelkosGameDataView::SetEntries(Order order, const MetaGameDataScrollViewEntries& entries) {
  order_ = order;
  previousGames.gamesDataScrollView.ForEach([&](const auto& list) { list->SetEntries(entries); });
}

}  // namespace Brevmoor::Velkos
