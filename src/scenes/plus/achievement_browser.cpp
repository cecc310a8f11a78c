/*
 * Builds the achievement browser: a page of category tiles, and for each of three time ranges a
 * set of views with one card per achievement. A Lister fills one range; it opens a view with
 * Begin(), and the cards added after that land in it until the next Begin(). Each card goes to the
 * browser's listings and also leaves a check in a shared event. The action that BuildViews()
 * returns runs all these checks, which set the cards to locked or achieved from the current
 * statistics, and then shows the categories.
 */
#include "achievements/time_ranges.h"
#include "achievements/velkos_plus_achievements.h"
#include "engine/core/utf8.h"
#include "scenes/plus/parts.h"
#include "scenes/plus/plus.h"
#include "scenes/service/achievements_page.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using namespace Common;
using namespace VelkosPlus;
using Browser = VelkosPlusAchievements;
using Catagory = Browser::Catagory;

struct CatagoryRow {
  Catagory Which;
  Topic Looks;
  void (Browser::*Open)();
};

// Each row makes one tile and one heading. A category added here also needs a Begin() in the
// listings of each range, or the browser has no view to show for it.
constexpr CatagoryRow kCatagories[] = {
    {Catagory::Levels, Topics::kLevels, &Browser::TurnOn_LevelsView},
    {Catagory::Matches, Topics::kMatches, &Browser::TurnOn_MatchesView},
    {Catagory::SpClassic, Topics::kClassic, &Browser::TurnOn_SpClassicView},
    {Catagory::SpPuzzles, Topics::kPuzzles, &Browser::TurnOn_SpPuzzlesView},
    {Catagory::SpCubeAttack, Topics::kCubeAttack, &Browser::TurnOn_SpCubeAttackView},
    {Catagory::SpStationary, Topics::kStationary, &Browser::TurnOn_SpStationaryView},
    {Catagory::SpRotate, Topics::kRotateModes, &Browser::TurnOn_SpRotateView},
    {Catagory::SpTimeLimit, Topics::kTimedModes, &Browser::TurnOn_SpTimeLimitView},
    {Catagory::SpMatches, Topics::kMatchesModes, &Browser::TurnOn_SpMatchesView},
    {Catagory::SpPoker, Topics::kPoker, &Browser::TurnOn_SpPokerView},
    {Catagory::CoOpClassic, Topics::kCoOp, &Browser::TurnOn_CoOpClassicView},
    {Catagory::VsClassic, Topics::kVersus, &Browser::TurnOn_VsClassicView},
};

// Puts the amount in place of "#" in the translated text, so an amount of 10 turns "#" into "10".
// The closure does the translating when it is run, not here, and keeps just the pointer to the
// key, so the key should be a string literal.
Text WithAmount(const char* key, int amount) {
  return Text::Composed([=] { return ReplaceAll(Term{key}.Translated(), "#", std::to_string(amount)); });
}

// Fills the views of one time range. A listing's face follows that range's statistics.
class Lister {
 public:
  // Until the first Begin() the grid is the bare root, so a card added before it would lie outside
  // every category's view.
  Lister(Node root, StatTimeRange range, VelkosAchievementsViewTimeRangeList& views, Event<>& opening)
      : root_(root), grid_(root), range_(range), views_(views), opening_(opening) {
    views.Root = root.Active(false);
  }

  // What is listed from here on belongs to this category.
  void Begin(Catagory catagory) {
    // To be called once for each category in a range. A second call would put a new view in the
    // browser's slot, and the cards made before would stay in one that the browser no longer
    // holds.
    Node view = PlusParts::Fading(root_.Column().Active(false));
    views_[catagory] = view;
    grid_ = PlusParts::Grid(view.Scroll(), 400, 84);
  }

  // The level a card asks for follows from its place in the list alone: first 1 and step 4 give
  // levels 1 and 5. Reordering the list therefore changes the goals. A single listing needs no
  // step.
  void Levels(std::initializer_list<ListingRef*> listings, int first, int step = 0) {
    for (int level = first; ListingRef * listing : listings) {
      // The check outlives this Lister, so it takes copies of the range and of the level, which
      // goes on rising in the loop. The player's level is asked for at each check.
      Add(*listing, WithAmount("plus.level", level), WithAmount("plus.reachLevel", level),
          [range = range_, level] { return PlayerLevelIn(range) >= level; });
      level += step;
    }
  }

  // Counts up as Levels() does: first 15'000 and step 5000 ask for 15000, 20000, 25000 and so on.
  void Matches(std::initializer_list<ListingRef*> listings, int first, int step = 0) {
    for (int goal = first; ListingRef * listing : listings) {
      Match(*listing, WithAmount("service.milestone", goal), StatsIn(range_).Totals.Matches, goal);
      goal += step;
    }
  }

  // The counters lie in the statistics, and are read anew at each opening.
  void Match(ListingRef& listing, Text name, const float& matches, int goal = 100) {
    // The check keeps a reference to the counter itself, which must stay in place as long as the
    // browser can be opened. Pass a float that lies in the statistics: an int would bind to a
    // temporary that is gone before the check runs. The goals in use are small enough for a float
    // to hold them exactly.
    Add(listing, std::move(name), WithAmount("service.reach", goal),
        [&matches, goal] { return matches >= static_cast<float>(goal); });
  }
  // Like Match(), but for counters that are int, and here a float would be the one to bind to a
  // temporary. A goal of 1 gets a wording without a number; with a goal of 10, nine finished games
  // still leave the card locked.
  void Finish(ListingRef& listing, const char* nameKey, const int& finished, int goal = 1) {
    Add(listing, Term{nameKey}, goal == 1 ? Term{"service.finishThis"} : WithAmount("plus.finishGames", goal),
        [&finished, goal] { return finished >= goal; });
  }

 private:
  // The card carries both faces at once, each with its own icon, name and description, and the
  // check hands it to the browser's call for one or the other. Nothing is decided here, so a new
  // card has no settled face until the opening event has run.
  void Add(ListingRef& field, Text name, Text description, std::function<bool()> isAchieved) {
    Node card = grid_.Row(16).Named("Listing").Fill(Style::kPanelFill).Padding(16, 8);
    auto& listing = card.Object().Add<AchievementsViewListing>();
    listing.LockedIcon = AddMedal(card, "lock", false, 56);
    listing.AchievedIcon = AddMedal(card, "emoji_events", true, 56);
    Node words = card.Column(2).Flex().Along(Align::Center);
    listing.LockedName = words.Label(name, Style::kStrong).Ink(Style::kSoftInk).Aligned(Align::Start);
    listing.AchievedName = words.Label(name, Style::kStrong).Aligned(Align::Start);
    listing.LockedDescription = words.Label(description, Style::kDetail).Aligned(Align::Start);
    listing.AchievedDescription = words.Label(description, Style::kDetail).Aligned(Align::Start);
    field = listing;

    // The closure must not use the Lister, which is gone by then; it holds the component and its
    // own copy of the condition.
    opening_.Add(listing, [&listing, isAchieved] {
      (isAchieved() ? Browser::SetAchievementListingToAchieved
                    : Browser::SetAchievementListingToLocked)(listing);
    });
  }

  Node root_, grid_;
  StatTimeRange range_;
  // Both references reach beyond the Lister: the views belong to the browser, and the event is a
  // local of BuildViews() that all three ranges share.
  VelkosAchievementsViewTimeRangeList& views_;
  Event<>& opening_;
};

void ListLevels(Lister& list, VelkosAchievementsListingsList_LVLS_Today& l) {
  list.Begin(Catagory::Levels);
  list.Levels({&l.LeveledUp}, 1);
}
void ListLevels(Lister& list, VelkosAchievementsListingsList_Lvls_ThisWeek& l) {
  list.Begin(Catagory::Levels);
  list.Levels({&l.LeveledUp, &l.Lvl5}, 1, 4);
}
// The all-time listings extend those of the week. The cast picks the overload above, without which
// this one would call itself forever. That overload also calls Begin(), so the further cards join
// the same view: levels 1 and 5, then 10 to 100 in tens.
void ListLevels(Lister& list, VelkosAchievementsListingsList_Lvls_AllTime& l) {
  ListLevels(list, static_cast<VelkosAchievementsListingsList_Lvls_ThisWeek&>(l));
  list.Levels(
      {&l.Lvl10, &l.Lvl20, &l.Lvl30, &l.Lvl40, &l.Lvl50, &l.Lvl60, &l.Lvl70, &l.Lvl80, &l.Lvl90, &l.Lvl100},
      10, 10);
}

void ListMatches(Lister& list, VelkosAchievementsListingsList_Matches_Today& l) {
  list.Begin(Catagory::Matches);
  list.Matches({&l.Thousand}, 1000);
}
void ListMatches(Lister& list, VelkosAchievementsListingsList_Matches_ThisWeek& l) {
  list.Begin(Catagory::Matches);
  list.Matches({&l.Thousand, &l.TwoThousand, &l.ThreeThousand, &l.FourThousand, &l.FiveThousand,
                &l.SixThousand, &l.SevenThousand, &l.EightThousand, &l.NineThousand, &l.TenThousand},
               1000, 1000);
}
// Works as the all-time levels do: the ten cards from 1000 to 10000 come from the overload above,
// and eighteen more go from 15000 to 100000 in the same view.
void ListMatches(Lister& list, VelkosAchievementsListingsList_Matches_AllTime& l) {
  ListMatches(list, static_cast<VelkosAchievementsListingsList_Matches_ThisWeek&>(l));
  list.Matches(
      {&l.FifteenThousand, &l.TwentyThousand, &l.TwentyFiveThousand, &l.ThirtyThousand, &l.ThirtyFiveThousand,
       &l.FortyThousand, &l.FortyFiveThousand, &l.FiftyThousand, &l.FiftyFiveThousand, &l.SixtyThousand,
       &l.SixtyFiveThousand, &l.SeventyThousand, &l.SeventyFiveThousand, &l.EightyThousand,
       &l.EightyFiveThousand, &l.NinetyThousand, &l.NinetyFiveThousand, &l.HundredThousand},
      15'000, 5000);
}

// The modes list the same in every range.
void ListModes(Lister& list, VelkosAchievementsListingsList& all, StatTimeRange range) {
  const VelkosStatsList& stats = StatsIn(range);
  // Opens the category's view and answers with the listings of this range. As an argument of
  // Finish() or Match() it is evaluated before their bodies run, so the card already lands in the
  // new view.
  const auto begin = [&](Catagory catagory, auto& listings) -> auto& {
    list.Begin(catagory);
    return InRange(range, listings.Today, listings.ThisWeek, listings.AllTime);
  };

  list.Finish(begin(Catagory::SpClassic, all.SpClassic).Classical, "mode.SpClassic", stats.SpClassic.Clears);
  list.Finish(begin(Catagory::SpPuzzles, all.SpPuzzles).Puzzled, "service.Puzzled",
              stats.SpPuzzles.PuzzleClears);
  list.Match(begin(Catagory::SpCubeAttack, all.SpCubeAttack).Attack, Term{"service.Attack"},
             stats.SpCubeAttack.Matches);

  // Where a category has several cards, the result is kept, since calling begin() again would open
  // another view.
  auto& stationary = begin(Catagory::SpStationary, all.SpStationary);
  list.Finish(stationary.StandStill, "service.StandStill", stats.SpStationary.Clears);
  // Shares its counter with the card before it: after four clears that one is achieved and this
  // one still locked.
  list.Finish(stationary.NoRotatingAround, "service.NoRotatingAround", stats.SpStationary.Clears, 10);

  auto& rotate = begin(Catagory::SpRotate, all.SpRotate);
  list.Finish(rotate.LetItSpin, "service.LetItSpin", stats.SpRotate.Totals.Clears);
  list.Finish(rotate.Up, "mode.SpRotateUp", stats.SpRotate.Up.Clears);
  list.Finish(rotate.Down, "mode.SpRotateDown", stats.SpRotate.Down.Clears);
  list.Finish(rotate.Left, "mode.SpRotateLeft", stats.SpRotate.Left.Clears);
  list.Finish(rotate.Right, "mode.SpRotateRight", stats.SpRotate.Right.Clears);
  list.Finish(rotate.UpLeft, "mode.SpRotateUpLeft", stats.SpRotate.UpLeft.Clears);
  list.Finish(rotate.UpRight, "mode.SpRotateUpRight", stats.SpRotate.UpRight.Clears);
  list.Finish(rotate.DownLeft, "mode.SpRotateDownLeft", stats.SpRotate.DownLeft.Clears);
  list.Finish(rotate.DownRight, "mode.SpRotateDownRight", stats.SpRotate.DownRight.Clears);

  auto& timed = begin(Catagory::SpTimeLimit, all.SpTimeLimit);
  list.Match(timed.TickTock, Term{"service.TickTock"}, stats.SpTimeLimit.Totals.Matches);
  list.Finish(timed.JustAMinute, "service.JustAMinute", stats.SpTimeLimit.OneMinute.Clears);
  list.Finish(timed.InFive, "service.InFive", stats.SpTimeLimit.FiveMinutes.Clears);
  list.Finish(timed.JustOneTenMinute, "service.JustOneTenMinutes", stats.SpTimeLimit.TenMinutes.Clears);

  auto& matches = begin(Catagory::SpMatches, all.SpMatches);
  list.Match(matches.MatchMaker, Term{"service.MatchMaker"}, stats.SpMatches.Totals.Matches);
  list.Finish(matches.OneOneHundred, "mode.Sp20Matches", stats.SpMatches.Twenty.Clears);
  list.Finish(matches.TwoOneHundred, "mode.Sp50Matches", stats.SpMatches.Fifty.Clears);
  list.Finish(matches.ThreeOneHundred, "mode.Sp100Matches", stats.SpMatches.Hundred.Clears);

  list.Finish(begin(Catagory::SpPoker, all.SpPoker).JokersWild, "service.JokersWild", stats.SpPoker.Clears);
  list.Finish(begin(Catagory::CoOpClassic, all.CoOpClassic).WorkTogether, "service.WorkTogether",
              stats.CoOpClassic.Clears);
  // Counts games played, so a lost game is enough here, where the other modes' cards of this kind
  // ask for clears.
  list.Finish(begin(Catagory::VsClassic, all.VsClassic).BringIt, "service.BringIt", stats.VsClassic.Played);
}

Action BuildViews(Browser& browser, Node screen) {
  using namespace PlusParts;
  browser.UI = screen;
  Node page = Page(screen, Term{"service.achievements"}, Call(browser, &Browser::BackButtonPressed));

  Node headings = HeadingLine(page);
  browser.Headers.Catagories = Heading(headings, Topics::kCategories);
  Node tiles = Fading(TileGrid(page)).Assign(browser.Views.Catagories);
  for (const CatagoryRow& row : kCatagories) {
    // The browser gets a heading for each category, all in the same line, and finds it by the
    // category.
    browser.Headers[row.Which] = Heading(headings, row.Looks);
    Tile(tiles, row.Looks).Calls(browser, row.Open);
  }

  Node achievements = page.Column().Flex();
  browser.Views.Achievements = achievements;
  Node tabs = achievements.Row();
  browser.Views.TimeRangeButtons = {
      .Today = Tab(tabs, Term{"plus.today"}, Call(browser, &Browser::Pressed_Today)),
      .ThisWeek = Tab(tabs, Term{"plus.thisWeek"}, Call(browser, &Browser::Pressed_ThisWeek)),
      .AllTime = Tab(tabs, Term{"plus.allTime"}, Call(browser, &Browser::Pressed_AllTime))};

  // A range's root stays active once it was shown, so the three lie over one another.
  Node ranges = achievements.Group("Ranges").Flex();
  // Gathers the checks of all three ranges, so that one Invoke() brings each card up to date.
  Event<> opening;
  auto& all = browser.Listings;
  // The types of levels and matches differ between ranges and choose the overloads of ListLevels()
  // and ListMatches(). The Lister lives for this one call.
  const auto listRange = [&](StatTimeRange range, auto& views, auto& levels, auto& matches) {
    Lister list(ranges.Group("Range"), range, views, opening);
    ListLevels(list, levels);
    ListMatches(list, matches);
    ListModes(list, all, range);
  };
  listRange(StatTimeRange::Today, browser.Views.Today, all.Lvls.Today, all.Matches.Today);
  listRange(StatTimeRange::ThisMonth, browser.Views.ThisWeek, all.Lvls.ThisWeek, all.Matches.ThisWeek);
  listRange(StatTimeRange::AllTime, browser.Views.AllTime, all.Lvls.AllTime, all.Matches.AllTime);

  // The event is a local, so the action takes it by value, after all ranges have added their
  // checks. The cards are set before anything is shown, so no face from an earlier opening is seen
  // first.
  return [&browser, opening] {
    opening.Invoke();
    browser.TurnOn_CatagoriesView();
  };
}

}  // namespace

void BuildAchievementBrowser(Object& systems, Node ui) {
  // The component comes first because the screen's builder holds a reference to it.
  auto& browser = systems.AddChild("VelkosPlusAchievements").Add<Browser>();
  // The modes keep no statistics for today, so that range would be the emptiest to begin with.
  browser.CurrentTimeRange = StatTimeRange::AllTime;
  PlusParts::Screen(ui, "OpenAchievementBrowser",
                    [&browser](Node screen) { return BuildViews(browser, screen); });
}

}  // namespace Brevmoor::Velkos
