/*
 * Sets up the two screens of the game service and the notice for new unlocks, and connects them to
 * the service's events. AddScreen links an event to a view that is filled on showing and emptied
 * on hiding. UnlockNotice queues the unlocked achievements and shows them in turn through one
 * routine. BuildGameService puts the screens and the notice on one canvas, after telling the
 * service which boards rank the lowest value first.
 */
#include "scenes/service/game_service.h"

#include <algorithm>
#include <deque>

#include "achievements/game_services_system.h"
#include "engine/services/game_service.h"
#include "engine/ui/view.h"
#include "scenes/service/achievements_page.h"
#include "scenes/service/leaderboards_page.h"
#include "scenes/service/service_catalogue.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

constexpr int kCanvasOrder = 500;
constexpr const char* kViews = "GameService";

// A screen that hides the game and takes all input. It is built anew for every showing, from what the
// service holds then, and costs nothing in between.
void AddScreen(Node ui, const char* name, const Term& title, void (*build)(Node), Event<>& wanted) {
  const Node screen = ui.PlainView(kViews, name).Blocks();
  screen.Object().Add<GlowImage>();
  View& view = screen.As<View>();
  // Copies screen, title and build, as the handler outlives this call; title would otherwise refer
  // to the caller's temporary. The view is taken by reference and is also what the handler is
  // added with.
  wanted.Add(view, [=, &view] {
    if (view.IsShown()) return;
    screen.Clear().BothLayouts([&](Node layout) {
      build(layout.Page(
          title, [&view] { view.Hide(); }, layout.Pick(540.f, 1080.f)));
    });
    view.Show();
  });
  view.Hidden.Add([screen] { screen.Clear(); });
}

// Announces unlocks one after another, in the strip at the top that play and the end screen leave free.
class UnlockNotice final : public Component {
 public:
  explicit UnlockNotice(Node ui) : view_(ui.PlainView(kViews, "Notice", Motion::Drop)) {}

  void Announce(const std::string& key) {
    const auto& all = ServiceCatalogue::Achievements();
    const auto found = std::ranges::find(all, key, &ServiceCatalogue::Achievement::Key);
    if (found == all.end()) return;
    // Keeps a pointer into the catalogue, whose list must therefore stay in place while notices
    // wait.
    waiting_.push_back(&*found);
    // An entry stays queued while it shows and through the pause after, so a size of 1 means that
    // no routine is running yet. Two unlocks at once start one routine, which shows the second
    // after 2.5 + 0.3 = 2.8 s.
    if (waiting_.size() == 1) Start(ShowAll());
  }

 private:
  static constexpr float kSecondsShown = 2.5f, kSecondsBetween = 0.3f;

  Routine ShowAll() {
    for (; !waiting_.empty(); waiting_.pop_front()) {
      Show(*waiting_.front());
      co_await Seconds{kSecondsShown};
      view_.As<View>().Hide();
      co_await Seconds{kSecondsBetween};
    }
  }

  void Show(const ServiceCatalogue::Achievement& achievement) {
    view_.Clear().BothLayouts([&](Node layout) {
      Node pill = layout.Row(10).At(Style::kTop, {0, 8}).MaxWidth(layout.Pick(356.f, 520.f)).Height(48);
      pill.Padding(6, 2).Card(Image::kRound);
      AddMedal(pill, achievement.Icon, true, 36);
      Node words = pill.Column(0).Along(Align::Center);
      words.Label(Term{"service.unlocked"}, Style::kDetail)
          .FontSize(14)
          .Aligned(Align::Start)
          .Ink(Style::kAccent)
          .OneLine();
      words.Label(achievement.Name, Style::kStrong).FontSize(18).Aligned(Align::Start).OneLine();
      pill.Space(4);
    });
    view_.As<View>().Show();
  }

  Node view_;
  std::deque<const ServiceCatalogue::Achievement*> waiting_;  // The first is the one on show.
};

}  // namespace

void BuildGameService(Object& scene) {
  GameService& service = GameService::Get();
  for (const ServiceCatalogue::Mode& mode : ServiceCatalogue::Modes()) {
    for (const ServiceCatalogue::Board& board : mode.Boards) {
      // For a fastest time the smaller value is the better one; boards of the other measures keep
      // the service's own order.
      if (board.Of == ServiceCatalogue::Measure::FastestTime) service.RankLowestFirst(board.Name);
    }
  }
  scene.AddChild("GameServicesSystem").Add<GameServicesSystem>();

  const Node ui = Node::Canvas(scene, "GameServiceCanvas", kCanvasOrder);
  AddScreen(ui, "Achievements", Term{"service.achievements"}, BuildAchievementsPage,
            service.AchievementsWanted);
  AddScreen(ui, "Leaderboards", Term{"service.leaderboards"}, BuildLeaderboardsPage,
            service.LeaderboardsWanted);
  const Node notices = ui.Group("Notices");
  // Lets taps through to whatever lies under the notices.
  notices.Area().TakesInput = false;
  service.Unlocked.Add(notices.Object().Add<UnlockNotice>(notices), &UnlockNotice::Announce);
}

}  // namespace Brevmoor::Velkos
