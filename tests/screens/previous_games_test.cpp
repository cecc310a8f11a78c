/*
 * Drives the scrolling list of earlier games on a test stage. The fixture builds the icon
 * dictionary, the list and its row builder; the tests then hand entries over with SetEntries, let
 * stage time pass with Wait, and read the list's data or whether it glides. The waits count,
 * because entries handed over early do not show at once.
 */
#include "engine/world/material.h"
#include "framework/icons_dictionary.h"
#include "scenes/kit/node.h"
#include "screens/meta_game_data_scroll_view.h"
#include "support/stage.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using Common::Node;

void BuildRow(Object& item) {
  const Node row(item);
  row.Box(kWhite).Named("Selected");
  row.Label({}).Named("Number");
  row.Box(kWhite).Named("Icon");
  const Node values = row.Group("Values");
  for (const char* column : {"Time", "Score"}) values.Group(column).Label({}).Named("Text");
}

// Ten rows are in view.
class PreviousGames : public Testing::Stage {
 protected:
  PreviousGames() {
    Load([this](Object& scene) {
      auto& icons = scene.AddChild("Icons").Add<Common::IconsDictionary>().Entries;
      icons["Animals"] = Sprite::Tiles({{"🐼"}, {"🦉"}, {"🐢"}, {"🐙"}});
      icons["Cards"] = Sprite::Tiles({{"♠", "A"}, {"♥", "A"}, {"♦", "A"}, {"♣", "A"}});

      const Node canvas = Node::Canvas(scene, "Canvas", 0);
      list = canvas.Group().Size(400, 480).At({0, 0}).Object().Add<MetaGameDataScrollView>();
      list->ItemTemplate = BuildRow;
      list->Params.EmptyNotice = canvas.Group();
      list->Params.ItemPrefab = canvas.Group().Active(false);
      BuildRow(*list->Params.ItemPrefab);
    });
  }

  // The most recent game comes last.
  static MetaGameDataScrollViewEntries Games(int count) {
    MetaGameDataScrollViewEntries games;
    // Counts down, so Games(3) builds slots 2, 1 and 0 in that order.
    for (int slot = count - 1; slot >= 0; --slot)
      games.Data.emplace_back(slot, "Animals", 60.f, "01:00:00", 10);
    return games;
  }

  Ref<MetaGameDataScrollView> list;
};

TEST_F(PreviousGames, RowsHandedOverBeforeOrDuringTheFirstWaitShowOnce) {
  list->SetEntries(Games(3));
  list->GoToThisGame();
  EXPECT_FALSE(list->IsGliding());
  Wait(0.2f);
  EXPECT_EQ(list->Data()->Count(), 0);

  // The first three entries are still held back here, yet these four show at once. Half a second
  // later the count must still be 4: adding the held ones would give 7, and putting them in its
  // place would give 3.
  list->SetEntries(Games(4));
  EXPECT_EQ(list->Data()->Count(), 4);
  Wait(0.5f);
  EXPECT_EQ(list->Data()->Count(), 4);
}

TEST_F(PreviousGames, ARowShowsTheFirstFaceOfItsContentOrANeutralIcon) {
  MetaGameDataScrollViewEntries games = Games(3);
  games.Data[1].iconKey = "Cards";
  // The icon dictionary has no such key, so the row must fall back to another picture.
  games.Data[2].iconKey = "Withdrawn";
  list->SetEntries(games);
  Wait(0.6f);

  const auto row = list->Data()->begin();
  EXPECT_EQ(row[0].iconSprite, Sprite::Glyph("🐼"));
  ASSERT_EQ(row[1].iconSprite.Faces.size(), 1u);
  EXPECT_EQ(row[1].iconSprite.Faces[0]->Picture, "♠");
  EXPECT_FALSE(row[2].iconSprite.IsEmpty());
}

TEST_F(PreviousGames, TheScrollToThisGameTakesLongerTheFurtherItIsAndIsNotRestarted) {
  list->SetEntries(Games(100));
  Wait(0.6f);

  list->GoToThisGame();
  Wait(1);
  list->GoToThisGame();
  // The glide still runs 1.65 s after the first call and is over at 1.8 s. A full new glide from
  // the second call, made at 1 s, would run on past that. With ten of 100 rows in view, the last
  // full view begins at index 90.
  Wait(0.65f);
  EXPECT_TRUE(list->IsGliding());
  Wait(0.15f);
  EXPECT_FALSE(list->IsGliding());
  EXPECT_EQ(list->FirstVisibleItem(), 90);
}

}  // namespace
}  // namespace Brevmoor::Velkos
