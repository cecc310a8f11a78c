#include "engine/services/deployment.h"
#include "engine/ui/view.h"
#include "framework/current_content.h"
#include "scenes/content.h"
#include "scenes/game/menus/pages.h"
#include "screens/velkos_main_menu.h"
#include "screens/velkos_ui.h"
#include "shell/app_ui.h"
#include "shell/shared_copyright_notice_system.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

using Menu = VelkosMainMenu;

// All measures follow from the tile, so the logo keeps its proportions: tiles of 96 give a gap of
// 28.8 and letters of 61.44, tiles of 124 give 37.2 and 79.36.
void Logo(Node parent, float tileSize) {
  Node logo = parent.Column(tileSize * 0.3f);
  TossedTiles(logo, tileSize);
  Label& name = logo.Label({}, Style::kLogo).FontSize(tileSize * 0.64f).OneLine().As<Label>();
  ContentLoaded->Add(name, [&name](const Content& content) { name.SetText(content.Name); });
}

// Shared by both orientations. Four of the rows are also handed to the menu through `Into`, so
// that it can reach them after they are built.
void Buttons(Node column, Menu& menu) {
  column.Primary(Term{"menu.play"}, "play_arrow").Calls(menu, &Menu::Do_PlayButton_PressIfOK);
  column.Button(Term{"service.achievements"}, "emoji_events")
      .Calls(menu, &Menu::Do_AchievementsButton_PressIfOK)
      .Into(menu.achievementsRow);
  column.Button(Term{"service.leaderboards"}, "leaderboard")
      .Calls(menu, &Menu::Do_LeaderboardsButton_PressIfOK)
      .Into(menu.leaderboardsRow);
  column.Button(Term{"menu.gameData"}, "history").Calls(menu, &Menu::Do_GameDataButton_PressIfOK);

  Node row = column.Row();
  row.Button(Term{"settings.title"}).Calls(menu, &Menu::Do_SettingsButton_PressIfOK);
  row.Button(Term{"menu.credits"}).Calls(menu, &Menu::Do_CreditsButton_PressIfOK);

  column.Button(Term{"menu.switchGame"}, "apps")
      .Calls(menu, &Menu::Do_SwitchGameButton_PressIfOK)
      .Into(menu.switchGameRow);
  column.Button(Term{"menu.quit"}, "logout").Calls(menu, &Menu::Do_QuitButton_PressIfOK).Into(menu.quitRow);
}

}  // namespace

void BuildMainMenu(Object& systems, Node ui, VelkosUI& controller) {
  auto& menu = systems.AddChild("MainMenu").Add<Menu>();
  // Has to be set before the view is built, since the page tests it to decide whether there is a
  // Like button.
  menu.LikeURL = Deployment::Get().Links.Like;
  auto& copyright = systems.AddChild("CopyrightNotice").Add<SharedCopyrightNoticeSystem>();
  // The content's name is read inside the handler, once the content has loaded, and not while the
  // menu is being built.
  ContentLoaded->Add(copyright, [&copyright](const Content& content) {
    copyright.SetNotice(CurrentContent::Name(), content.Notice);
  });

  Node view = ui.View(AppUI::SHARED, VelkosUI::GAME_MAIN, [&](Node page) {
    if (page.IsPortrait()) {
      Node column = page.Column().Inset(Style::kMargin, Style::kMargin, Style::kMargin, 64);
      column.Spring(2);
      Logo(column, 96);
      column.Spring(3);
      Buttons(column.Column().MaxWidth(Style::kMenuWidth), menu);
    } else {
      Node row = page.Row(96).Along(Align::Center);
      Logo(row.Column().Width(540).Along(Align::Center), 124);
      Buttons(row.Column().Width(Style::kMenuWidth).Along(Align::Center), menu);
    }
    if (!menu.LikeURL.empty()) {
      page.IconButton(Term{"menu.like"}, "favorite")
          .At(Style::kTopRight, Vec2(Style::kMargin))
          .Calls(menu, &Menu::Do_LikeButton_PressIfOK);
    }
    // The notice takes up 12 + 40 = 52 units from the bottom edge. The portrait column's inset of
    // 64 keeps the buttons clear of it.
    page.Label({}, Style::kDetail)
        .FontSize(14)
        .Size(484, 40)
        .At(Style::kBottom, {0, 12})
        .Into(copyright.copyrightText);
  });
  // This page has no Back button to carry the key, so the view itself listens for it.
  view.OnBackKey(BackFrom(menu));
  view.As<View>().Showing.Add(controller, &VelkosUI::SwitchBackToSelectedSwitchMode);
}

}  // namespace Brevmoor::Velkos
