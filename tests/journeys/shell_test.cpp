/*
 * Plays the app from its start through the content selector into a game and back, and checks what
 * a player sees and what stays behind. Most tests go through the steps of ShellJourney in the
 * order Open, ScoreAMatch, StopAndLeave, since each step begins on the screen where the one before
 * ends. The tests for leftovers take their counts at the selector and compare them once the player
 * is back there. Others launch twice to see what a later start remembers, or start from a scene of
 * their own.
 */
#include <GLES3/gl3.h>

#include <set>

#include "achievements/leaderboards/leaderboard_view.h"
#include "engine/core/scheduler.h"
#include "engine/services/game_service.h"
#include "engine/services/http.h"
#include "engine/world/renderer.h"
#include "framework/trigger_in_order_at_awake.h"
#include "records/velkos_meta_game_system.h"
#include "scenes/app.h"
#include "scenes/content.h"
#include "scenes/shell/catalogue.h"
#include "shell/single_content_launcher.h"
#include "shell_journey.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using namespace ::testing;

TEST_F(ShellJourney, AFirstStartAsksItsQuestionsInOrderAndALaterOneAsksNone) {
  Launch();
  WaitFor("Popup/P_3Button_UniformButtons");
  Press("Accept");
  WaitFor("Popup/P_3Button");
  Press("Terms of Use");
  Press("Privacy Policy");
  EXPECT_THAT(app->TakeOpened(), ElementsAre(EndsWith("legal/terms.html"), EndsWith("legal/privacy.html")));
  Press("OK");
  WaitFor("Popup/P_AgeAsk");
  app->Type("30");
  app->Key("Return");
  WaitFor("Popup/P_1Button");
  Press("OK");
  WaitFor("Shared/ContentSelector");
  EXPECT_TRUE(GameService::Get().IsSignedIn());

  Launch();
  // The expectation sits inside the condition, so it is checked at each poll and not just on the
  // final screen. A popup that came and went before the selector was ready could still be caught.
  EXPECT_TRUE(app->WaitUntil(
      [this] {
        EXPECT_THAT(app->Views(), Each(Not(StartsWith("Popup/"))));
        return app->CanPress("Food");
      },
      3));
  app->Press("Food");
  EXPECT_TRUE(app->Shows("Shared/Loading"));
}

// Counts what the app asks of the network, while it lives.
class CountingHttp final : public Http {
 public:
  void Fetch(Request request, Completion completion) override {
    ++Requests;
    real_.Fetch(std::move(request), std::move(completion));
  }
  void Poll() override { real_.Poll(); }
  bool IsBusy() const override { return real_.IsBusy(); }
  void CancelAll() override { real_.CancelAll(); }

  int Requests = 0;

 private:
  // Must stay above binding_, as members are initialised in the order of their declaration. The
  // other way round, Get could return this very object, and Fetch would call itself without end.
  Http& real_ = Http::Get();
  Binding binding_{*this};
};

TEST_F(ShellJourney, AsShippedItAsksNothingOfTheNetwork) {
  // Named, so that no file that the environment names can stand in for the shipped one.
  Launch({.DeploymentFile = VELKOS_BUILD_DIR "/data/assets/deployment.json"});
  const CountingHttp network;
  ReachSelector();
  Open("Food");
  ScoreAMatch();
  StopAndLeave();
  EXPECT_EQ(network.Requests, 0);
}

// What tells the faces of a sheet apart.
std::vector<std::string> PicturesOf(const FaceSheet& sheet) {
  std::vector<std::string> pictures;
  for (const Face& face : sheet.Faces) pictures.push_back(face.Picture + face.Index);
  return pictures;
}

// One entry for each face sheet that the drawn cubes use.
std::set<std::vector<std::string>> DrawnFaces() {
  // Many cubes share one sheet, and the set folds them into one entry. A caller that expects a
  // single element thus also rules out cubes left over in another content's faces.
  std::set<std::vector<std::string>> sheets;
  for (const Renderer* cube : Renderer::All()) {
    if (cube->SharedMaterial && cube->SharedMaterial->Sheet)
      sheets.insert(PicturesOf(*cube->SharedMaterial->Sheet));
  }
  return sheets;
}

TEST_F(ShellJourney, EveryContentPlaysInItsOwnColoursAndLeavesNothingBehind) {
  Launch();
  ReachSelector();
  // The first visit makes what stays by design, such as the list's further items.
  Open("Cards");
  ScoreAMatch();
  StopAndLeave();
  app->Wait(10);
  // Both counts are taken after a complete visit and a long wait, so the loop below compares like
  // with like. Cards comes round again at its end, which covers a second visit to the same
  // content.
  const std::size_t alive = Referable::AliveCount();
  const std::size_t waiting = Scheduler::Get().WaitingCount();

  for (const char* name : {"Tarnwick", "Animals", "Food", "Cards"}) {
    SCOPED_TRACE(name);
    Open(name);
    EXPECT_TRUE(Says(name));
    EXPECT_EQ(Theme::Get().Current().Glow, Content::Shipped(name)->Colors.Glow);
    // These destroy themselves when they find another, and the one of the launch before must not count.
    EXPECT_TRUE(VelkosMetaGameSystem::Instance);
    EXPECT_TRUE(VelkosPlus::VelkosPlusLeaderboardView::Instance);
    ScoreAMatch();
    EXPECT_THAT(DrawnFaces(), ElementsAre(PicturesOf(*Content::Shipped(name)->Sheet)));
    StopAndLeave();

    EXPECT_THAT(app->Views(), ElementsAre("Shared/ContentSelector"));
    // A default Palette stands for the colours outside a content, so leaving must undo the theme
    // as well as the scene.
    EXPECT_EQ(Theme::Get().Current().Glow, Palette().Glow);
    EXPECT_FALSE(VelkosGame::Instance);
    EXPECT_FALSE(ContentLoaded->HasListeners());
    EXPECT_EQ(Referable::AliveCount(), alive);
    EXPECT_EQ(Scheduler::Get().WaitingCount(), waiting);
  }
}

// GL has no call that lists textures, so this tries the names 1 to 999. glIsTexture yields 1 or 0,
// which makes the sum a count; a name that was generated but never bound adds nothing. The GL
// context must be current.
int TexturesOnTheGpu() {
  int count = 0;
  for (GLuint name = 1; name < 1000; ++name) count += glIsTexture(name);
  return count;
}

TEST_F(ShellJourney, AContentsFacesLeaveTheGpuWithItsScene) {
  const auto texturesOnceDrawn = [this] {
    app->Bench(2);
    return TexturesOnTheGpu();
  };
  ReachSelector();
  const int atSelector = texturesOnceDrawn();
  Open("Food");
  ScoreAMatch();
  // Without this check the last one would also pass if the faces had never reached the GPU.
  EXPECT_GT(texturesOnceDrawn(), atSelector);
  StopAndLeave();
  EXPECT_EQ(texturesOnceDrawn(), atSelector);
}

TEST_F(ShellJourney, AReturningLandscapePlayersWindowOpensWideAndStaysSo) {
  ReachSelector(/*landscape=*/true);
  Launch();
  // Passing means that the wait runs out: a window that turns upright at a poll before then fails
  // the test.
  EXPECT_FALSE(app->WaitUntil([this] { return app->Size().x < app->Size().y; }, 4));
}

TEST_F(ShellJourney, AChildIsNeverSignedInAndSeesNoServiceRows) {
  // The second run starts on what the first one stored, so it covers a returning child too.
  for (int run = 0; run < 2; ++run) {
    Launch();
    ReachSelector(/*landscape=*/false, /*age=*/12);
    Open("Tarnwick");
    // Shows that the menu is up, without which the absence of the two rows would prove nothing.
    EXPECT_TRUE(Says("Game Data"));
    EXPECT_FALSE(Says("Achievements") || Says("Leaderboards"));
    EXPECT_FALSE(GameService::Get().IsSignedIn());
  }
}

// Puts together a start scene without a selector. The launcher has its content name and type
// before the trigger is given LoadContentScene to call.
void BuildSingleContentScene(Object& scene) {
  auto& launcher = scene.AddChild("Launcher").Add<Common::SingleContentLauncher>();
  launcher.appNameSO.Set("Food");
  launcher._type = VelkosContentType();
  scene.AddChild("StartUp").Add<Common::TriggerInOrderAtAwake>().actions.Add(
      launcher, &Common::SingleContentLauncher::LoadContentScene);
}

TEST_F(ShellJourney, ASingleContentAppPlaysAndOffersNoWayToASelector) {
  Launch({.Start = [] { StartAppWith(BuildSingleContentScene); }});
  Press("Accept");
  ASSERT_TRUE(app->WaitUntil([this] { return app->CanPress("Play"); }));
  app->Wait(0.3f);
  EXPECT_EQ(Scenes::Get().Active().Name, "VelkosBase");
  EXPECT_TRUE(Says("Food"));
  EXPECT_TRUE(Says("Game Data"));
  EXPECT_FALSE(Says("Switch Game"));

  // Escape on the main menu must lead nowhere: after the wait the same view stands alone, and a
  // game can still be started from it.
  app->Key("Escape");
  app->Wait(2);
  EXPECT_THAT(app->Views(), ElementsAre("Shared/GameMain"));
  ScoreAMatch();
}

}  // namespace
}  // namespace Brevmoor::Velkos
