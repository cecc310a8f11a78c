/*
 * Journeys that play games through the interface, then read the list of past games and check its
 * rows, columns, order and highlight against the records. PlayOne() or the developer mode fills
 * the list; Rows() then turns the item objects that exist at that moment into plain values. The
 * list has objects for a small part of its items, so the rows are a snapshot and have to be read
 * anew after a scroll or a change of order.
 */
#include <set>

#include "gameplay/velkos_game.h"
#include "records/velkos_meta_game_system.h"
#include "screens/meta_game_data_scroll_view.h"
#include "screens/velkos_dev_mode.h"
#include "screens/velkos_game_data_view.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;

class GameData : public Testing::Journey {
 protected:
  struct Row {
    int Number;
    std::string Time, Score;  // Empty for a column that is not shown.
    bool Highlighted;
  };

  static MetaGameDataScrollView& List() {
    return *VelkosGameDataView::Instance->previousGames.gamesDataScrollView.portrait;
  }

  // The rows that have objects now, from the top.
  std::vector<Row> Rows() const {
    app->Labels();  // Lays the list out.
    std::vector<Row> rows;
    for (const auto& item : List().Content().Owner().Children()) {
      if (!item->IsActiveSelf()) continue;
      // A hidden column keeps its label object, so being inactive is what turns it into an empty
      // string. Number must be shown: std::stoi throws on an empty text.
      const auto text = [&](std::string_view path) {
        Object& label = *item->Find(path);
        return label.IsActiveInHierarchy() ? label.Get<Label>()->GetText() : "";
      };
      rows.push_back({std::stoi(text("Number")), text("Values/Time/Text"), text("Values/Score/Text"),
                      item->Find("Selected")->IsActiveSelf()});
    }
    // Recycled objects can stand in any order among the children, so the shown number decides.
    std::ranges::sort(rows, {}, &Row::Number);
    return rows;
  }

  void PlayOne(std::initializer_list<std::string_view> mode) {
    StartMode(mode);
    VelkosDevMode::Instance->FinishGame();
    app->Wait(1);
    Press("Stop");
  }
};

TEST_F(GameData, TheScreenBrowsesAllModesEachWithItsOwnRecordsAndColumns) {
  ReachMainMenu();
  PlayOne({"Single Player", "Classic"});
  PlayOne({"Single Player", "Timed", "2 Minutes"});
  PlayOne({"Single Player", "Matches", "50 Matches"});
  Press("Game Data");

  const std::set<std::string> played = {"Classic", "2 Minutes", "50 Matches"};
  for (const std::string mode :
       {"Classic", "Cube Attack", "Stationary", "Auto-Rotate Up", "Auto-Rotate Down", "Auto-Rotate Left",
        "Auto-Rotate Right", "Auto-Rotate Up Left", "Auto-Rotate Up Right", "Auto-Rotate Down Left",
        "Auto-Rotate Down Right", "1 Minute", "2 Minutes", "5 Minutes", "10 Minutes", "20 Matches",
        "50 Matches", "100 Matches", "Co-op"}) {
    SCOPED_TRACE(mode);
    // "Minute" also finds "2 Minutes". Co-op is neither timed nor matches, so it is expected to
    // offer Time and Points but not Matches.
    const bool timed = mode.find("Minute") != mode.npos, matches = mode.ends_with("Matches");
    EXPECT_TRUE(Says(mode));
    EXPECT_EQ(app->CanPress("Time"), !timed);
    EXPECT_EQ(app->CanPress("Matches"), timed);
    EXPECT_EQ(app->CanPress("Points"), !timed && !matches);
    EXPECT_FALSE(app->CanPress("This Game"));
    // 59:59:99 stands where no best time exists yet. 5 Minutes is unplayed too, but has no best
    // time to show.
    EXPECT_EQ(Says("59:59:99"), !timed && !played.contains(mode));
    EXPECT_EQ(List().Params.EmptyNotice->IsActiveSelf(), !played.contains(mode));

    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), played.count(mode));
    for (const Row& row : rows) {
      EXPECT_EQ(row.Time.empty(), timed);
      EXPECT_EQ(row.Score.empty(), matches);
      EXPECT_FALSE(row.Highlighted);
    }
    Press("Next Mode");
  }
  EXPECT_TRUE(Says("Classic"));
  Press("Previous Mode");
  EXPECT_TRUE(Says("Co-op"));

  // Opened again, it starts from the first mode.
  app->Key("Escape");
  Press("Game Data");
  // A screen that had stayed at Co-op would wrap round to Classic here.
  Press("Next Mode");
  EXPECT_TRUE(Says("Cube Attack"));
}

TEST_F(GameData, AHundredGamesInARowFillAListThatRecyclesOrdersAndScrollsToThisGame) {
  ReachMainMenu();
  StartMode({"Single Player", "Classic"});
  VelkosDevMode::Instance->Finish100Games();
  app->Wait(99 * 3.5f + 5);
  ASSERT_TRUE(app->CanPress("Play Again"));
  ASSERT_EQ(List().ItemCount(), 100);
  const std::string thisTime = VelkosGame::Instance->ReturnFormattedCurrentPlayedTime();

  const auto expectThisGameInView = [&] {
    const std::vector<Row> rows = Rows();
    // Exactly one highlight among the rows that have objects shows that the list has scrolled to
    // it.
    ASSERT_EQ(std::ranges::count_if(rows, &Row::Highlighted), 1);
    EXPECT_EQ(std::ranges::find_if(rows, &Row::Highlighted)->Time, thisTime);
  };

  Press("Time");
  EXPECT_EQ(VelkosGameDataView::Instance->CurrentOrder(), VelkosGameDataView::Order::Time);
  // Times are compared as text, which gives the right order while their fields have a fixed width.
  EXPECT_TRUE(std::ranges::is_sorted(Rows(), {}, &Row::Time));
  EXPECT_EQ(Rows()[0].Time,
            VelkosGame::ReturnFormattedTimePlayed(VelkosMetaGameSystem::Instance->Record.SpClassic.Time));
  Press("This Game");
  app->Wait(2);
  expectThisGameInView();

  Press("Points");
  // Compared as numbers, since as text "90" would come before "100".
  EXPECT_TRUE(
      std::ranges::is_sorted(Rows(), std::greater{}, [](const Row& row) { return std::stoi(row.Score); }));
  EXPECT_EQ(std::stoi(Rows()[0].Score), VelkosMetaGameSystem::Instance->Record.SpClassic.Score);

  Press("Played");
  EXPECT_TRUE(Rows()[0].Highlighted);
  app->Wheel(app->Size() / 2.f, -200);
  app->Wait(1);
  EXPECT_EQ(Rows().back().Number, 100);
  Press("This Game");
  app->Wait(2);
  expectThisGameInView();
  // Hidden children count too, so a hundred items share at most eleven objects.
  EXPECT_LT(List().Content().Owner().Children().size(), 12u);
}

}  // namespace
}  // namespace Brevmoor::Velkos
