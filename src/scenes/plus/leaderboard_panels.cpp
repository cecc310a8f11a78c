/*
 * Builds the leaderboard screen in which the player goes from a category to a game type, then to a
 * statistic, and from there to a score list. Constant tables describe this tree, and BuildCatagory
 * turns each category into one panel of type tiles plus one panel of statistic tiles per type. The
 * nodes are stored in the Boards component, whose member functions the tiles and tabs call, so
 * what a press shows is decided there. Boards is added when the scene is built, but its nodes are
 * made by BuildPanels at the first opening.
 */
#include <algorithm>
#include <span>

#include "achievements/leaderboards/velkos_plus_leaderboards.h"
#include "scenes/plus/parts.h"
#include "scenes/plus/plus.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using namespace Common;
using namespace VelkosPlus;
using Boards = VelkosPlusLeaderboards;
using Catagory = LBsViewCatatoriesList;
using Type = LBsViewTypesList;

// Ties a game type to its slot in Boards and to its two handlers. ShowPanel goes on the type's own
// tile, ShowLeaderboard on each of its statistic tiles.
struct TypeRow {
  // A pointer to member, so that one value picks the matching slot in both Header.Types and
  // Panel.Types.
  Type::Field Field;
  Topic Looks;
  void (Boards::*ShowPanel)();
  void (Boards::*ShowLeaderboard)(std::string_view stat);
};

// These seven tiles stand first in the main panel, in this order; BuildPanels adds the three
// family tiles after them, which makes ten.
constexpr TypeRow kMainTypes[] = {
    {&Type::OverallTotals, Topics::kTotals, &Boards::Velk_Show_Panel_Type_OverallTotals,
     &Boards::Velk_Show_LB_Overall_Totals},
    {&Type::SpClassic, Topics::kClassic, &Boards::Velk_Show_Panel_Type_SpClassic,
     &Boards::Velk_Show_LB_SpClassic},
    {&Type::SpCubeAttack, Topics::kCubeAttack, &Boards::Velk_Show_Panel_Type_SpCubeAttack,
     &Boards::Velk_Show_LB_SpCubeAttack},
    {&Type::SpStationary, Topics::kStationary, &Boards::Velk_Show_Panel_Type_SpStationary,
     &Boards::Velk_Show_LB_SpStationary},
    {&Type::SpPoker, Topics::kPoker, &Boards::Velk_Show_Panel_Type_SpPoker, &Boards::Velk_Show_LB_SpPoker},
    {&Type::CoOpClassic, Topics::kCoOp, &Boards::Velk_Show_Panel_Type_CoOpClassic,
     &Boards::Velk_Show_LB_CoOpClassic},
    {&Type::VsClassic, Topics::kVersus, &Boards::Velk_Show_Panel_Type_VsClassic,
     &Boards::Velk_Show_LB_VsClassic},
};

// The totals have to stay in front, because BuildCatagory takes a family's first row for them. The
// heading of SpRotateTotals thus reads kRotateModes, while its tile keeps kTotals.
constexpr TypeRow kRotateTypes[] = {
    {&Type::SpRotateTotals, Topics::kTotals, &Boards::Velk_Show_Panel_Type_SpRotateTotals,
     &Boards::Velk_Show_LB_SpRotateTotals},
    {&Type::SpRotateUp, Topics::kUp, &Boards::Velk_Show_Panel_Type_SpRotateUp,
     &Boards::Velk_Show_LB_SpRotateUp},
    {&Type::SpRotateDown, Topics::kDown, &Boards::Velk_Show_Panel_Type_SpRotateDown,
     &Boards::Velk_Show_LB_SpRotateDown},
    {&Type::SpRotateLeft, Topics::kLeft, &Boards::Velk_Show_Panel_Type_SpRotateLeft,
     &Boards::Velk_Show_LB_SpRotateLeft},
    {&Type::SpRotateRight, Topics::kRight, &Boards::Velk_Show_Panel_Type_SpRotateRight,
     &Boards::Velk_Show_LB_SpRotateRight},
    {&Type::SpRotateUpLeft, Topics::kUpLeft, &Boards::Velk_Show_Panel_Type_SpRotateUpLeft,
     &Boards::Velk_Show_LB_SpRotateUpLeft},
    {&Type::SpRotateUpRight, Topics::kUpRight, &Boards::Velk_Show_Panel_Type_SpRotateUpRight,
     &Boards::Velk_Show_LB_SpRotateUpRight},
    {&Type::SpRotateDownLeft, Topics::kDownLeft, &Boards::Velk_Show_Panel_Type_SpRotateDownLeft,
     &Boards::Velk_Show_LB_SpRotateDownLeft},
    {&Type::SpRotateDownRight, Topics::kDownRight, &Boards::Velk_Show_Panel_Type_SpRotateDownRight,
     &Boards::Velk_Show_LB_SpRotateDownRight},
};

constexpr TypeRow kTimedTypes[] = {
    {&Type::SpTimeLimitTotals, Topics::kTotals, &Boards::Velk_Show_Panel_Type_SpTimeLimitTotals,
     &Boards::Velk_Show_LB_SpTimeLimitTotals},
    {&Type::Sp1Minute, Topics::k1Minute, &Boards::Velk_Show_Panel_Type_Sp1Minute,
     &Boards::Velk_Show_LB_Sp1Minute},
    {&Type::Sp2Minutes, Topics::k2Minutes, &Boards::Velk_Show_Panel_Type_Sp2Minutes,
     &Boards::Velk_Show_LB_Sp2Minutes},
    {&Type::Sp5Minutes, Topics::k5Minutes, &Boards::Velk_Show_Panel_Type_Sp5Minutes,
     &Boards::Velk_Show_LB_Sp5Minutes},
};

constexpr TypeRow kMatchesTypes[] = {
    {&Type::SpMatchesTotals, Topics::kTotals, &Boards::Velk_Show_Panel_Type_SpMatchesTotals,
     &Boards::Velk_Show_LB_SpMatchesTotals},
    {&Type::Sp20Matches, Topics::k20Matches, &Boards::Velk_Show_Panel_Type_Sp20Matches,
     &Boards::Velk_Show_LB_Sp20Matches},
    {&Type::Sp50Matches, Topics::k50Matches, &Boards::Velk_Show_Panel_Type_Sp50Matches,
     &Boards::Velk_Show_LB_Sp50Matches},
    {&Type::Sp100Matches, Topics::k100Matches, &Boards::Velk_Show_Panel_Type_Sp100Matches,
     &Boards::Velk_Show_LB_Sp100Matches},
};

struct CatagoryRow {
  Catagory::Field Field;
  Topic Looks;
  void (Boards::*ShowPanel)();
  // A view that owns nothing, so it must point at arrays of static lifetime such as the tables
  // above.
  std::span<const TypeRow> Types;
};

// Is recognised by its address in BuildCatagory, so it has to be passed on by reference. A copy
// would be treated as a family, and its totals would get the heading of the categories.
constexpr CatagoryRow kMain{&Catagory::Main, Topics::kCategories, &Boards::Velk_Show_Panel_Catagory_Main,
                            kMainTypes};
constexpr CatagoryRow kFamilies[] = {
    {&Catagory::SpRotate, Topics::kRotateModes, &Boards::Velk_Show_Panel_Catagory_SpRotate, kRotateTypes},
    {&Catagory::SpTimeLimit, Topics::kTimedModes, &Boards::Velk_Show_Panel_Catagory_SpTimeLimit, kTimedTypes},
    {&Catagory::SpMatches, Topics::kMatchesModes, &Boards::Velk_Show_Panel_Catagory_SpMatches, kMatchesTypes},
};

struct StatRow {
  std::string_view Name;
  Topic Looks;
};

// Each name StatsOf gives for a type in the tables needs a row here with the same spelling, since
// BuildCatagory counts on finding it. The order here has no effect: the tiles follow the order of
// StatsOf.
constexpr StatRow kStats[] = {
    {"Xp", Topics::kXp},
    {"Matches", Topics::kMatches},
    {"Time", Topics::kPlaytime},
    {"Points", Topics::kPoints},
    {"PuzzleClears", Topics::kPuzzles},
    {"Clears", Topics::kClears},
    {"BestTime", Topics::kBestTime},
    {"BestMatches", Topics::kBestMatches},
    {"BestScore", Topics::kBestScore},
    {"Played", Topics::kPlayed},
    {"Won", Topics::kWon},
};

// The category's panel, which is the answer, and those of its types.
Node BuildCatagory(Boards& boards, Node headings, Node page, const CatagoryRow& catagory) {
  using namespace PlusParts;
  Node panel = Fading(TileGrid(page));
  boards.Header.Catagories.*catagory.Field = Heading(headings, catagory.Looks);
  boards.Panel.Catagories.*catagory.Field = panel;

  // Goes by reference because isFamily below compares addresses; with a copy of each row the first
  // type would not be recognised.
  for (const TypeRow& type : catagory.Types) {
    Tile(panel, type.Looks).Calls(boards, type.ShowPanel);
    // A family's first type is its totals, which go under the family's name.
    const bool isFamily = &catagory != &kMain && &type == &catagory.Types.front();
    // In the timed family, SpTimeLimitTotals gets the heading kTimedModes and Sp1Minute gets
    // k1Minute. The category's own heading has the same looks as the totals', so the line then
    // holds two nodes of the same name.
    boards.Header.Types.*type.Field = Heading(headings, isFamily ? catagory.Looks : type.Looks);

    Node stats = Fading(TileGrid(page));
    boards.Panel.Types.*type.Field = stats;
    for (std::string_view stat : Boards::StatsOf(type.Field)) {
      Tile(stats, std::ranges::find(kStats, stat, &StatRow::Name)->Looks)
          .Calls(boards, type.ShowLeaderboard, stat);
    }
  }
  return panel;
}

void BuildLeaderboard(Boards& boards, Node page) {
  using namespace PlusParts;
  Node panel = Fading(page.Column().Flex()).Assign(boards.Panel.Leaderboard);
  Node tabs = panel.Row();
  auto& buttons = boards.LBView.TimeRangeButtons;
  buttons.Today = Tab(tabs, Term{"plus.today"}, Call(boards, &Boards::Pressed_Today));
  // The field is called ThisMonth, but both the caption and the handler are those of the week.
  buttons.ThisMonth = Tab(tabs, Term{"plus.thisWeek"}, Call(boards, &Boards::Pressed_ThisWeek));
  buttons.AllTime = Tab(tabs, Term{"plus.allTime"}, Call(boards, &Boards::Pressed_AllTime));
  const ScoreTitles titles = ScoreLists(panel, boards.LBView.Scores);
  boards.LBView.FriendsText = titles.Friends;
  boards.LBView.OverallText = titles.Overall;
}

// Only the text is shown and hidden, so the picture above it and the note below are its children.
void BuildLoadingText(Boards& boards, Node screen) {
  Node loading = PlusParts::Fading(screen.Label(Term{"shell.loading"}, Style::kValue));
  loading.At(Style::kMiddle).Size(Style::kMenuWidth, 48).Assign(boards.LBView.LoadingText);
  // Positive y is up here: 76 puts the picture above the text, and -52 the note below it.
  loading.Icon("cloud_off", 72, Style::kAccent).At(Style::kMiddle, {0, 76});
  loading.Label(Term{"plus.noService"}, Style::kDetail)
      .At(Style::kMiddle, {0, -52})
      .Size(Style::kMenuWidth, 48);
}

Action BuildPanels(Node screen) {
  using namespace PlusParts;
  Boards& boards = *Boards::Instance;
  boards.UI = screen;
  Node page = Page(screen, Term{"service.leaderboards"}, Call(boards, &Boards::Pressed_Back));
  Node headings = HeadingLine(page);
  // Starts empty and, unlike the headings, active. Being added first, it stands before them in the
  // line.
  boards.Header.LeaderboardName = headings.Label("", Style::kStrong);

  Node main = BuildCatagory(boards, headings, page, kMain);
  for (const CatagoryRow& family : kFamilies) {
    Tile(main, family.Looks).Calls(boards, family.ShowPanel);
    BuildCatagory(boards, headings, page, family);
  }
  BuildLeaderboard(boards, page);
  BuildLoadingText(boards, screen);
  // Runs at each opening, the first one included, so the screen starts at the categories and not
  // where it was left.
  return Call(boards, kMain.ShowPanel);
}

}  // namespace

void BuildLeaderboardPanels(Object& systems, Node ui) {
  // Comes before any opening, as BuildPanels finds the component through Boards::Instance.
  systems.AddChild("VelkosPlusLeaderboards").Add<Boards>();
  PlusParts::Screen(ui, "OpenLeaderboardPanels", BuildPanels);
}

}  // namespace Brevmoor::Velkos
