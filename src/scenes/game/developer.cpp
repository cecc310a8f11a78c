/*
 * Builds the developer mode: a small button that VelkosDevMode's enter and exit events show and
 * hide, and the page of tools it opens. VersionPressed events are passed to
 * VelkosDevMode::Clicked. Pressing a tool hides the page first and then runs the tool's action.
 * The finishing tools depend on CanFinishGame, which also keeps PlayUsher's loop going after
 * onFinishGame, so a change to that condition affects both.
 */
#include "scenes/game/developer.h"

#include "achievements/velkos_plus_achievements.h"
#include "engine/ui/game_events.h"
#include "engine/ui/view.h"
#include "framework/string_utils.h"
#include "gameplay/velkos_game.h"
#include "records/velkos_stats_system.h"
#include "screens/velkos_controls_menu.h"
#include "screens/velkos_dev_mode.h"
#include "screens/velkos_pause_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

constexpr std::string_view kCategory = "VelkosDeveloper";
constexpr std::string_view kButton = "Button", kTools = "Tools";

// True while ActiveModeWithoutPoker() yields a mode, the game isn't over, and it is either
// unpaused or paused with the pause menu itself on show.
bool CanFinishGame() {
  const VelkosGame& game = *VelkosGame::Instance;
  if (!game.GameModes.ActiveModeWithoutPoker() || game.IsGameOver()) return false;
  // The settings of a paused game have to be left first, or they would stay open over the end screen.
  return !game.IsPaused() || View::IsShown(VelkosUI::VELKOS_MENUS, VelkosUI::PAUSE);
}

// Takes a game past whatever keeps it from its next frame of play: the pause, or the controls screen that
// follows its set-up.
class PlayUsher final : public Component {
 public:
  void Usher() { Start(UntilInPlay()); }

 private:
  // Presses whichever of the two buttons is on show, then looks again on the next frame, since the
  // controls screen may follow the pause. It ends once the game is playing, and also gives up when
  // finishing is no longer possible, for example because the game has ended.
  static Routine UntilInPlay() {
    while (CanFinishGame() && !VelkosGame::Instance->IsPlaying()) {
      if (VelkosGame::Instance->IsPaused()) VelkosPauseMenu::Instance->Do_ResumeButton_PressIfOK();
      if (View::IsShown(VelkosUI::VELKOS_CONTROLS, VelkosUI::OK_LETS_PLAY)) {
        VelkosControlsMenu::Instance->DoControls_PlayButton_PressIfOK();
      }
      // Without this wait the loop would hold up the very frame whose change it is looking for.
      co_await NextFrame{};
    }
  }
};

// On a finishing tool's button. The game runs on behind the page, and may end there.
class NeedsGameToFinish final : public Component {
 private:
  // Sets the button as soon as it is enabled, so it needn't wait for the end of a frame to show
  // the right state.
  void OnEnable() override { OnAfterFrame(); }
  void OnAfterFrame() override { Owner().Get<Button>()->SetInteractable(CanFinishGame()); }
};

void EvaluateAchievements() {
  constexpr bool kWithToasts = true;
  auto& achievements = *VelkosPlus::VelkosPlusAchievements::Instance;
  achievements.SetAchievements_LevelAndTotals(kWithToasts);
  achievements.SetAchievements_SpClassic(kWithToasts);
  achievements.SetAchievements_CubeAttack(kWithToasts);
}

void CloseTools() { View::Hide(kCategory, kTools); }

// The page makes way for whatever a tool brings up.
Node Tool(Node button, Action action) { return button.Calls(CloseTools).Calls(std::move(action)); }

void BuildFinishingTools(Node column, VelkosDevMode& dev) {
  // Taking the tool as a member pointer gives each finishing button the same treatment: close the
  // page, call the tool, and follow CanFinishGame.
  const auto add = [&](Node button, void (VelkosDevMode::*tool)()) {
    Tool(button, Call(dev, tool)).Object().Add<NeedsGameToFinish>();
  };
  const auto games = [](int count) {
    // The count is captured by value because the caption's function is kept after this call has
    // returned.
    return Text::Composed([count] {
      return LocalizedStringUtils::LocalizedStringWithVal(Term{"dev.finishGames"}, std::to_string(count),
                                                          "#");
    });
  };
  add(column.Primary(Term{"dev.finishGame"}, "flag"), &VelkosDevMode::FinishGame);
  add(column.Button(games(25)), &VelkosDevMode::Finish25Games);
  add(column.Button(games(50)), &VelkosDevMode::Finish50Games);
  add(column.Button(games(100)), &VelkosDevMode::Finish100Games);
  add(column.Button(Term{"dev.submit"}), &VelkosDevMode::BeatCurrentGameAndSubmitGameData);
}

void BuildOtherTools(Node column) {
  Tool(column.Button(Term{"dev.evaluate"}), EvaluateAchievements);
  const std::pair<const char*, const char*> screens[] = {
      {"dev.achievementBrowser", "OpenAchievementBrowser"},
      {"dev.leaderboardNavigator", "OpenLeaderboardNavigator"},
      {"dev.leaderboardPanels", "OpenLeaderboardPanels"},
      {"dev.account", "OpenAccount"},
  };
  for (const auto& [caption, event] : screens) {
    // Copies the pointer to the event's name. The array is gone by the time the button is pressed,
    // but the string literal it points to lasts as long as the program.
    Tool(column.Button(Term{caption}), [name = event] { GameEvents::Send(name); });
  }
}

void BuildTools(Node ui, VelkosDevMode& dev) {
  Node view = ui.PlainView(kCategory, kTools).Blocks();
  view.Group("Background").Object().Add<GlowImage>();
  view.BothLayouts([&](Node page) {
    // In landscape the two groups of tools stand side by side, so the page takes two menu widths
    // and the margin between them. In portrait they are stacked within one.
    const float width = page.Pick(Style::kMenuWidth, 2 * Style::kMenuWidth + Style::kMargin);
    Node body = page.Page(Term{"dev.developer"}, CloseTools, width).Along(Align::Center);
    Node groups = page.IsPortrait() ? body.Column(16) : body.Row(Style::kMargin);
    const auto column = [&] { return page.IsPortrait() ? groups.Column(8) : groups.Column().Flex(); };
    BuildFinishingTools(column(), dev);
    BuildOtherTools(column());
    body.Space(page.Pick(0.f, 24.f));
    Tool(body.Warning(Term{"dev.resetStatistics"}).MaxWidth(Style::kMenuWidth),
         [] { VelkosStatsSystem::Instance->ResetVelkosLocalStats(); });
  });
}

}  // namespace

void BuildDeveloper(Object& systems, Node ui) {
  Object& owner = systems.AddChild("Developer");
  auto& dev = owner.Add<VelkosDevMode>();
  // A paused game has to be back in play before it can be finished, so the usher listens for the
  // request.
  dev.onFinishGame.Add(owner.Add<PlayUsher>(), &PlayUsher::Usher);
  dev.onEnterDevMode.Add([] { View::Show(kCategory, kButton); });
  dev.onExitDevMode.Add([] { View::Hide(kCategory, kButton); });
  GameEvents::Named("VersionPressed").Add(dev, &VelkosDevMode::Clicked);

  Node layer = ui.Group("Developer");
  const auto button = [](Node page) {
    page.IconButton(Term{"dev.developer"}, "build")
        .Size(Style::kSmallestControl, Style::kSmallestControl)
        .At(Style::kBottomLeft, {4, page.Pick(260.f, 100.f)})
        .Calls([] { View::Show(kCategory, kTools); });
  };
  layer.View(kCategory, kButton, button, Motion::Fade);
  BuildTools(layer, dev);
}

}  // namespace Brevmoor::Velkos
