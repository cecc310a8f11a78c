#include "scenes/game/menus.h"

#include "engine/services/deployment.h"
#include "engine/services/screen.h"
#include "engine/ui/view.h"
#include "framework/systems_with_button_popups.h"
#include "scenes/game/menus/pages.h"
#include "screens/velkos_main_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

// The veil is too thin to hide the head-up display's figures, which would then run through the menus' own
// words. So the display fades out as the veil fades in.
class GivesWayToVeil final : public Component {
 public:
  Ref<View> Veil;

 private:
  void OnAfterFrame() override {
    RectTransform& area = RectTransform::Of(Owner());
    area.Alpha = Veil->Owner().IsActiveSelf() ? 1 - Veil->Area().Alpha : 1;
  }
};

// Two players' input is split at the middle of the window, wherever that is now.
class RemeasuresOnResize final : public Component {
  void OnFrame() override {
    if (std::exchange(size_, Screen::Size()) != Screen::Size()) VelkosUI::Reset();
  }

  Vec2 size_{0};
};

// A menu that starts a mode takes itself away. No menu starts poker, so there the mode has to see to it.
class ClosesMenus final : public Component {
  void OnEnable() override {
    VelkosMainMenu::Instance->Hide_All_UIViews();
    for (View* view : View::AllShown()) {
      if (view->Category == VelkosUI::VELKOS_MENUS) view->Hide();
    }
  }
};

VelkosLocalizedModeNames ModeNames() {
  return {.SpClassic{"mode.SpClassic"},
          .SpCubeAttack{"mode.SpCubeAttack"},
          .SpStationary{"mode.SpStationary"},
          .SpRotateUp{"mode.SpRotateUp"},
          .SpRotateDown{"mode.SpRotateDown"},
          .SpRotateLeft{"mode.SpRotateLeft"},
          .SpRotateRight{"mode.SpRotateRight"},
          .SpRotateUpLeft{"mode.SpRotateUpLeft"},
          .SpRotateUpRight{"mode.SpRotateUpRight"},
          .SpRotateDownLeft{"mode.SpRotateDownLeft"},
          .SpRotateDownRight{"mode.SpRotateDownRight"},
          .Sp1Minute{"mode.Sp1Minute"},
          .Sp2Minutes{"mode.Sp2Minutes"},
          .Sp5Minutes{"mode.Sp5Minutes"},
          .Sp10Minutes{"mode.Sp10Minutes"},
          .Sp20Matches{"mode.Sp20Matches"},
          .Sp50Matches{"mode.Sp50Matches"},
          .Sp100Matches{"mode.Sp100Matches"},
          .CoOpClassic{"mode.CoOpClassic"},
          .VsClassic{"mode.VsClassic"}};
}

VelkosUI& BuildController(Object& systems) {
  Object& object = systems.AddChild("VelkosUI");
  auto& controller = object.Add<VelkosUI>();
  controller.modeNames = ModeNames();
  controller.pointTypes = {.points{"hud.points"}, .matches{"hud.matches"}};
  controller.tosUrlSO = Deployment::Get().Links.Terms;
  controller.privacyPolicyUrlSO = Deployment::Get().Links.Privacy;
  object.Add<RemeasuresOnResize>();

  auto& popups = object.Add<PopUpsSystem>();
  controller.shareFailed.Add(
      popups, [&popups] { popups.Show1ButtonPopup(Term{"menu.shareFailed"}, Term{"common.ok"}); });
  return controller;
}

}  // namespace

void BuildMenus(Object& systems, Node ui, Node hud) {
  VelkosUI& controller = BuildController(systems);

  Node veil = ui.PlainView(VelkosUI::VELKOS_SHARED, VelkosUI::BG);
  veil.Fill({Paint::Role::Deep, 0.5f}, 0).Blocks();
  hud.Object().Add<GivesWayToVeil>().Veil = veil;
  if (Object* poker = systems.FindDescendant("SpPokerMode")) poker->Add<ClosesMenus>();

  BuildMainMenu(systems, ui, controller);
  BuildModesMenus(systems, ui, controller);
  BuildPauseMenu(systems, ui);
  BuildSettingsMenu(systems, ui, controller);
  BuildControlsMenu(systems, ui, controller);
  BuildLanguageMenu(systems, ui);
  BuildCreditsScreen(systems, ui, controller);
}

}  // namespace Brevmoor::Velkos
