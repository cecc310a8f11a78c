/*
 * Builds the leaderboard navigator, which leads through three pages: pick a category, pick a
 * statistic, read the board. Each tile both tells the leaderboards system what was chosen and
 * turns to the next page, since choice and page are kept apart: the system has the first,
 * NavigatorPages the second. Table rows tie each choice to its place in the system's lists, its
 * look and its method. The headings, tiles, tabs and texts made here are handed to the system and
 * to the board's view, which must both exist before the pages are built.
 */
#include "achievements/leaderboards/velkos_leaderboards_system.h"
#include "achievements/leaderboards_manager.h"
#include "scenes/plus/parts.h"
#include "scenes/plus/plus.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using namespace Common;
using namespace VelkosPlus;
using System = VelkosLeaderboardsSystem;
using Category = VelkosLeaderboardsCategoryList;
using Stat = VelkosLeaderboardsSubcategoryList;

// Ties one entry of a list to its look and to the system's method that selects it. Field is
// applied with .* to any object of type List, so a single row fills the same entry in several
// lists.
template <class List>
struct Choice {
  typename List::Field Field;
  Topic Looks;
  void (System::*Select)();
};

constexpr Choice<Category> kCategories[] = {
    {&Category::Totals, Topics::kTotals, &System::OnSelectedCategoryTotals},
    {&Category::SpClassic, Topics::kClassic, &System::OnSelectedCategorySpClassic},
    {&Category::SpCubeAttack, Topics::kCubeAttack, &System::OnSelectedCategorySpCubeAttack},
    {&Category::SpStationary, Topics::kStationary, &System::OnSelectedCategorySpStationary},
    {&Category::SpPoker, Topics::kPoker, &System::OnSelectedCategorySpPoker},
    {&Category::SpPuzzles, Topics::kPuzzles, &System::OnSelectedCategorySpPuzzles},
    {&Category::CoOpClassic, Topics::kCoOp, &System::OnSelectedCategoryCoOpClassic},
    {&Category::VsClassic, Topics::kVersus, &System::OnSelectedCategoryVsClassic},
    {&Category::SpTimeLimitModes, Topics::kTimedModes, &System::OnSelectedCategorySpTimeLimitModes},
    {&Category::Sp1Minute, Topics::k1Minute, &System::OnSelectedCategorySp1Minute},
    {&Category::Sp2Minutes, Topics::k2Minutes, &System::OnSelectedCategorySp2Minutes},
    {&Category::Sp5Minutes, Topics::k5Minutes, &System::OnSelectedCategorySp5Minutes},
    {&Category::SpMatchesModes, Topics::kMatchesModes, &System::OnSelectedCategorySpMatchesModes},
    {&Category::Sp20Matches, Topics::k20Matches, &System::OnSelectedCategorySp20Matches},
    {&Category::Sp50Matches, Topics::k50Matches, &System::OnSelectedCategorySp50Matches},
    {&Category::Sp100Matches, Topics::k100Matches, &System::OnSelectedCategorySp100Matches},
    {&Category::SpRotateModes, Topics::kRotateModes, &System::OnSelectedCategorySpRotateModes},
    {&Category::SpRotateUp, Topics::kUp, &System::OnSelectedCategorySpRotateUp},
    {&Category::SpRotateDown, Topics::kDown, &System::OnSelectedCategorySpRotateDown},
    {&Category::SpRotateLeft, Topics::kLeft, &System::OnSelectedCategorySpRotateLeft},
    {&Category::SpRotateRight, Topics::kRight, &System::OnSelectedCategorySpRotateRight},
    {&Category::SpRotateUpLeft, Topics::kUpLeft, &System::OnSelectedCategorySpRotateUpLeft},
    {&Category::SpRotateUpRight, Topics::kUpRight, &System::OnSelectedCategorySpRotateUpRight},
    {&Category::SpRotateDownLeft, Topics::kDownLeft, &System::OnSelectedCategorySpRotateDownLeft},
    {&Category::SpRotateDownRight, Topics::kDownRight, &System::OnSelectedCategorySpRotateDownRight},
};

constexpr Choice<Stat> kStats[] = {
    {&Stat::Clears, Topics::kClears, &System::OnSelectedSubcategoryClears},
    {&Stat::Played, Topics::kPlayed, &System::OnSelectedSubcategoryPlayed},
    {&Stat::Matches, Topics::kMatches, &System::OnSelectedSubcategoryMatches},
    {&Stat::Playtime, Topics::kPlaytime, &System::OnSelectedSubcategoryPlaytime},
    {&Stat::Points, Topics::kPoints, &System::OnSelectedSubcategoryPoints},
    {&Stat::BestMatches, Topics::kBestMatches, &System::OnSelectedSubcategoryBestMatches},
    {&Stat::BestTime, Topics::kBestTime, &System::OnSelectedSubcategoryBestTime},
    {&Stat::BestScore, Topics::kBestScore, &System::OnSelectedSubcategoryBestScore},
    {&Stat::Won, Topics::kWon, &System::OnSelectedSubcategoryWon},
};

// The three pages, which the system leaves to the scene to turn.
class NavigatorPages final : public Component {
 public:
  Ref<Object> Categories, Stats, Board;

  // Exactly one page stays up if the argument is one of the three; anything else, null included,
  // would leave them all hidden.
  void Turn(Object* shown) {
    for (Object* page : {Categories, Stats, Board}) page->SetActive(page == shown);
  }
  void ShowCategories() {
    // Choosing the puzzles would leave the last category's headers up beside their own.
    System::Instance->HideHeaders();
    Turn(Categories);
  }
  void Back() {
    // Goes one step back from whichever page is up, so from the board it takes three presses to
    // leave: to the statistics, to the categories, and out. The pages' own active state is asked,
    // which holds no matter what is active above them.
    if (Board->IsActiveSelf()) {
      System::Instance->HideHeaders();
      System::Instance->OnSelectedButtonBackToSubcategories();
      Turn(Stats);
    } else if (Stats->IsActiveSelf()) {
      ShowCategories();
    } else {
      Owner().SetActive(false);
    }
  }
};

void BuildBoard(Node board, LeaderboardView& view) {
  using namespace PlusParts;
  using Loader = VelkosPlusLeaderboardView;
  // The tabs call the loader and not the view, so both components have to be there when the board
  // is built.
  Loader& loader = *Loader::Instance;

  Node tabs = board.Row();
  auto& buttons = view.TimeRangeButtons;
  buttons.Today = Tab(tabs, Term{"plus.today"}, Call(loader, &Loader::LoadScoresToday));
  buttons.ThisMonth = Tab(tabs, Term{"plus.thisMonth"}, Call(loader, &Loader::LoadScoresThisMonth));
  buttons.AllTime = Tab(tabs, Term{"plus.allTime"}, Call(loader, &Loader::LoadScoresAllTime));
  // The bars are parts of the tabs themselves, so the tabs have to be made first. Designated
  // initializers must keep the order in which the members are declared, which is why Today comes
  // last.
  view.TimeRangeActiveBar = {.ThisMonth = buttons.ThisMonth.Active,
                             .AllTime = buttons.AllTime.Active,
                             .Today = buttons.Today.Active};

  // The view takes this label as its loading text; until something else is written there, it says
  // that there is no service.
  view.LoadingText = board.Label(Term{"plus.noService"}, Style::kDetail).Height(44);
  const ScoreTitles titles = ScoreLists(board, view.Scores);
  view.FriendsText = titles.Friends;
  view.OverallText = titles.Overall;
}

Action BuildPages(Node screen) {
  using namespace PlusParts;
  System& system = *System::Instance;
  auto& pages = screen.Object().Add<NavigatorPages>();
  Node page = Page(screen, Term{"service.leaderboards"}, Call(pages, &NavigatorPages::Back));
  // The three pages are assigned before any tile is made, because the tiles below pass them on to
  // Turn().
  Node categories = Fading(page.Column().Flex()).Assign(pages.Categories);
  Node stats = Fading(page.Column()).Assign(pages.Stats);
  Node board = Fading(page.Column().Flex()).Assign(pages.Board);

  // This heading is given to nobody who could switch it, so it is made active here for good.
  Heading(HeadingLine(categories), Topics::kCategories).Active(true);
  Node categoryTiles = TileGrid(categories.Scroll());
  Node statsHeadings = HeadingLine(stats);
  Node boardHeadings = HeadingLine(board);
  for (const auto& category : kCategories) {
    // The choice is added before the turn, so the system already knows the category when the
    // statistics come up.
    Tile(categoryTiles, category.Looks)
        .Calls(system, category.Select)
        .Calls(pages, &NavigatorPages::Turn, pages.Stats);
    // Each category has two headings, one over the statistics and one over the board. The member
    // access in category.Field binds tighter than .*, so no parentheses are needed.
    system.CategoryHeader.*category.Field = Heading(statsHeadings, category.Looks);
    system.LeaderboardHeader.Category.*category.Field = Heading(boardHeadings, category.Looks);
  }

  Node statTiles = TileGrid(stats);
  for (const auto& stat : kStats) {
    // Unlike the category tiles, these are also handed to the system, which thus holds the button
    // of each statistic.
    system.SubcategoryButtonRoot.*stat.Field = Tile(statTiles, stat.Looks)
                                                   .Calls(system, stat.Select)
                                                   .Calls(pages, &NavigatorPages::Turn, pages.Board);
    // Goes into the same line as the category headings made above, so the board can name both
    // category and statistic.
    system.LeaderboardHeader.Subcategory.*stat.Field = Heading(boardHeadings, stat.Looks);
  }

  // Comes after the loop over the statistics, so the board's tabs and scores lie below its heading
  // line.
  BuildBoard(board, *LeaderboardView::Instance);
  // Opening the navigator begins at the categories with the headers hidden, whatever page was up
  // before.
  return Call(pages, &NavigatorPages::ShowCategories);
}

}  // namespace

void BuildLeaderboardNavigator(Object& systems, Node ui) {
  Object& navigator = systems.AddChild("VelkosLeaderboardsSystem");
  // The builders reach the system, the view and the loader through their Instance, so all the
  // components are added before the screen is set up.
  navigator.Add<LeaderboardsManager>();
  navigator.Add<System>();
  navigator.Add<LeaderboardView>();
  navigator.Add<VelkosPlusLeaderboardView>();
  PlusParts::Screen(ui, "OpenLeaderboardNavigator", BuildPages);
}

}  // namespace Brevmoor::Velkos
