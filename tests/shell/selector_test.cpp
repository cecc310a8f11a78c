/*
 * Plays through the selector: its badges, icons and list, its music, and the way into a content
 * and back. Tests adjust the catalogue first, then call ReachSelector, and use Launch, Leave and
 * NextRun to move between selector, content and a fresh start. What should last is checked after
 * NextRun, since settings outlive a run. The AppWide tests cover sounds, analytics and links on
 * the same stage.
 */
#include "engine/services/analytics.h"
#include "engine/ui/theme.h"
#include "shell/app_analytics.h"
#include "shell/app_ui.h"
#include "shell/content_manager.h"
#include "shell/external_links_system.h"
#include "shell_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class Selector : public ShellStage {
 protected:
  // Change entries before ReachSelector, as the shell scene is built from the catalogue when it
  // loads. The catalogue belongs to the fixture, so a change also holds for the runs that follow.
  ContentButtonData& Entry(int index) { return catalogue.Data[index]; }
  static ContentListScrollView& List() {
    return *Scenes::Get().FindObject("SelectorCanvas")->GetInChildren<ContentListScrollView>();
  }
  void Launch(std::string_view content) {
    Press(content);
    Wait(2);
  }
  // Takes the way back from a content: the loading view goes up first, then the content's scenes
  // are unloaded.
  void Leave() {
    AppUI::ShowLoading();
    ContentManager::Instance->UnloadContentScenesAndTurnOnSelector();
    Wait(1);
  }
  void NextRun() {
    Restart();
    ReachSelector();
  }
};

TEST_F(Selector, TheNewBadgeGoesForGoodAndTheUpdatedBadgeUntilTheNextVersion) {
  Entry(1).isUpdated = true;
  ReachSelector();
  // Entry 1 is Animals, which is both new and updated here. One badge shows at a time, and \"New\"
  // wins.
  EXPECT_TRUE(Says("New"));
  EXPECT_FALSE(Says("Updated"));

  Launch("Animals");
  Leave();
  EXPECT_FALSE(Says("New") || Says("Updated"));
  // Turning the screen must not bring back a badge that the launch has removed.
  OrientationSystem::Instance->DoOrientationToggle();
  Wait(1);
  EXPECT_TRUE(CanPress("Animals"));
  EXPECT_FALSE(Says("New") || Says("Updated"));

  NextRun();
  EXPECT_FALSE(Says("New") || Says("Updated"));

  // A new version brings back \"Updated\" alone; \"New\" stays away once the content was played.
  system.Version = "1.1.0";
  NextRun();
  EXPECT_FALSE(Says("New"));
  EXPECT_TRUE(Says("Updated"));
}

TEST_F(Selector, AComingSoonEntryIsClosedUnlessItHasABadge) {
  // Both entries are marked, but Animals has its \"New\" badge and so stays open. Food is the one
  // that says \"Coming soon\".
  Entry(1).isComingSoon = Entry(2).isComingSoon = true;
  ReachSelector();
  EXPECT_TRUE(CanPress("Animals"));
  EXPECT_FALSE(CanPress("Food"));
  EXPECT_EQ(TimesSaid("Coming soon"), 1);
}

TEST_F(Selector, AContentWithoutAnIconGetsTheNeutralOne) {
  Entry(2).contentName = "Elsewhere";
  ReachSelector();
  Canvas::LayOut();
  const auto iconOf = [](const char* content) {
    return Scenes::Get().FindObject(content)->Find("Button/Icon")->Get<Image>()->Picture;
  };
  EXPECT_EQ(iconOf("Cards").Faces.size(), 4u);
  EXPECT_FALSE(iconOf("Elsewhere").IsEmpty());
  // The icon of Cards has four faces, so another count shows that the neutral icon is not simply
  // borrowed from it.
  EXPECT_NE(iconOf("Elsewhere").Faces.size(), 4u);
}

TEST_F(Selector, TheListLoopsAndScrollsToAContentByName) {
  ReachSelector();
  List().ShowContentButton("Cards", 0.5f);
  Wait(1);
  EXPECT_EQ(List().FirstVisibleItem(), 3);
  Launch("Food");
  EXPECT_EQ(CurrentContent::Name(), "Food");

  // An unknown name is logged and does not throw.
  List().ShowContentButton("Chess");
  EXPECT_THAT(logged, Contains("Chess does not exist in GameButtonsData."));
}

TEST_F(Selector, TheMusicFollowsItsToggleAcrossLaunchesAndRuns) {
  ReachSelector();
  // Compares the folder alone, because FakeMixer offers three pieces in it and any of them may be
  // playing.
  EXPECT_THAT(mixer.Music, StartsWith("playlists/SelectorBGM/"));
  Launch("Food");
  EXPECT_EQ(mixer.Music, "");
  Leave();
  EXPECT_THAT(mixer.Music, StartsWith("playlists/SelectorBGM/"));

  Press("Music");
  EXPECT_EQ(mixer.Music, "");
  NextRun();
  EXPECT_EQ(mixer.Music, "");
  Press("Music");
  EXPECT_THAT(mixer.Music, StartsWith("playlists/SelectorBGM/"));
  EXPECT_EQ(SettingsUtils::GetInt("PGSBGM"), 1);
}

TEST_F(Selector, WithNoPiecesToPlayItIsSilentAndStillLaunches) {
  // The folder now lists no clips. Pressing the toggle twice and coming back from a content all
  // have to cope with that.
  mixer.Empty = {"playlists/SelectorBGM"};
  ReachSelector();
  Press("Music");
  Press("Music");
  Launch("Food");
  Leave();
  EXPECT_EQ(mixer.Music, "");
  EXPECT_TRUE(CanPress("Cards"));
}

TEST_F(Selector, ALaunchLoadsBothScenesUnderTheLoadingViewAndTheReturnUndoesIt) {
  ReachSelector();
  Press("Cards");
  ASSERT_TRUE(Until([] { return IsLoaded("Cards"); }));
  // The loading view stays for about a second after the content has loaded: it is still up at 0.9
  // s and gone at 1.1 s.
  Wait(0.9f);
  EXPECT_EQ(Scenes::Get().Active().Name, "VelkosBase");
  EXPECT_TRUE(View::IsShown("Shared", "Loading"));
  Wait(0.2f);
  EXPECT_TRUE(View::AllShown().empty());
  EXPECT_FALSE(ContentManager::Instance->LoadInProgress);

  // Black differs from the default accent, so the check after Leave can tell that the palette was
  // put back.
  Theme::Get().Define("Velkos", "Cards", {.Accent = kBlack});
  Theme::Get().Activate("Velkos", "Cards");
  Leave();
  EXPECT_FALSE(IsLoaded("Cards") || IsLoaded("VelkosBase"));
  EXPECT_EQ(Scenes::Get().Active().Name, "Shell");
  EXPECT_EQ(Theme::Get().Current().Accent, Palette().Accent);
  EXPECT_TRUE(CanPress("Cards"));
}

TEST_F(Selector, ATypeWithoutABaseSceneLoadsAndLeavesItsContentAlone) {
  // With false no base scene is asked for, and Leave must still unload the content on its own.
  Entry(2).contentType = {"Plain", false};
  ReachSelector();
  Launch("Food");
  EXPECT_TRUE(IsLoaded("Food"));
  EXPECT_FALSE(IsLoaded("VelkosBase"));
  Leave();
  EXPECT_FALSE(IsLoaded("Food"));
  EXPECT_TRUE(CanPress("Food"));
}

TEST_F(Selector, AMissingBaseSceneBringsTheSelectorBack) {
  // With true a base scene is needed, but none is registered for this type, so the launch fails.
  Entry(2).contentType = {"Missing", true};
  ReachSelector();
  Launch("Food");
  EXPECT_TRUE(Says("could not be loaded"));
  EXPECT_THAT(mixer.Music, StartsWith("playlists/SelectorBGM/"));
  Press("OK");
  Wait(0.5f);
  Launch("Cards");
  EXPECT_TRUE(IsLoaded("Cards"));
}

TEST_F(Selector, NoLaunchBeginsDuringAnotherOrDuringTheLockdown) {
  ReachSelector();
  // The two guards are tested one at a time: the lockdown is lifted again before a running load is
  // feigned. A launch that was turned away must not mark the content as played either.
  OrientationSystem::Instance->notInLockdown = false;
  Launch("Food");
  OrientationSystem::Instance->notInLockdown = true;
  ContentManager::Instance->LoadInProgress = true;
  Launch("Food");
  EXPECT_FALSE(IsLoaded("Food"));
  EXPECT_FALSE(SettingsUtils::HasKey("FoodWasPlayed"));
}

using AppWide = ShellStage;

TEST_F(AppWide, ControlsStaySilentInTheNextRunOnceTheirSoundIsOff) {
  ReachSelector();
  AppUI::TurnOffUISound(AppUI::SAVE);
  // Sound is on again for this run but stays saved as off. The press below therefore clicks once
  // and the one after the restart is silent; had this call been saved, there would be two clicks.
  AppUI::TurnOnUISound(AppUI::DONT_SAVE);
  Press("Music");
  Restart();
  ReachSelector();
  Press("Music");
  EXPECT_THAT(sounds, ElementsAre("Click"));
}

TEST_F(AppWide, EventsNameTheAppAndThePlatform) {
  StartShell();
  GameAnalytics::SubmitGameOpen("Food");
  // App and platform are added behind the parameters that an event brings itself.
  EXPECT_THAT(Analytics::Recorded(),
              ElementsAre(Analytics::Record{"AppOpen", {{"App", "Velkos"}, {"Platform", "Google"}}},
                          Analytics::Record{"GameOpen",
                                            {{"Game", "Food"}, {"App", "Velkos"}, {"Platform", "Google"}}}));
}

TEST_F(AppWide, OnlyTheStorePageQuitsTheApp) {
  deployment.Links = {.AppPage = "store", .MoreGames = "more"};
  Restart();
  StartShell();
  ExternalLinksSystem::Instance->OpenMoreGamesLink();
  EXPECT_FALSE(system.HasQuit);
  ExternalLinksSystem::Instance->OpenAppPage();
  EXPECT_TRUE(system.HasQuit);
  EXPECT_THAT(system.Opened, ElementsAre("more", "store"));
}

}  // namespace
}  // namespace Brevmoor::Common
