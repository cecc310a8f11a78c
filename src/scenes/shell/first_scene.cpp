/*
 * Assembles the first scene: the backdrop, the shared views, the overlays and the game service,
 * then the systems under one parent. The systems are created and given their texts and links
 * first, and a start-up trigger then receives the calls that set them going. The name of the next
 * scene is passed down to the orientation system, which is the only one here to hold it.
 */
#include "scenes/shell/first_scene.h"

#include "engine/services/deployment.h"
#include "engine/world/renderer.h"
#include "framework/orientation_system.h"
#include "framework/trigger_in_order_at_awake.h"
#include "framework/volume_settings.h"
#include "scenes/kit/overlays.h"
#include "scenes/service/game_service.h"
#include "scenes/shell/catalogue.h"
#include "scenes/shell/shared_views.h"
#include "shell/app_analytics.h"
#include "shell/app_ui.h"
#include "shell/external_links_system.h"
#include "shell/runtime_permission_system.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

// Takes the scene name by value and moves it into the component. The returned reference lets the
// caller queue the start-up calls on the same component.
OrientationSystem& AddOrientation(Object& systems, std::string nextScene) {
  auto& orientation = systems.AddChild("OrientationSystem").Add<OrientationSystem>();
  orientation.checkSettingsAtAwake = true;
  orientation.popUpHeader = {"shell.orientation"};
  orientation.popUpMsg = {"shell.orientationAsk"};
  orientation.portrait = {"shell.portrait"};
  orientation.landscape = {"shell.landscape"};
  orientation.accept = {"shell.accept"};
  orientation._nextSceneName = std::move(nextScene);
  // The next scene is a second or two away, and the screen should not stand empty meanwhile.
  orientation.settingSelected.Add(AppUI::ShowLoading);
  return orientation;
}

void AddLinks(Object& systems) {
  // Both links come from the deployment settings, so they can differ between deployments without a
  // change here.
  auto& links = systems.AddChild("ExternalLinksSystem").Add<ExternalLinksSystem>();
  links.androidAppPageLink = Deployment::Get().Links.AppPage;
  links.googleMoreGamesLink = Deployment::Get().Links.MoreGames;
}

void AddPermissions(Object& systems) {
  auto& permissions = systems.AddChild("RuntimePermissionSystem").Add<RuntimePermissionSystem>();
  permissions.permissionAskText = {"shell.storageAsk"};
  permissions.disabledText = {"shell.storageDisabled"};
  permissions.okay = {"common.ok"};
  permissions.cancel = {"common.cancel"};
}

}  // namespace

void BuildFirstScene(Object& scene, std::string nextScene) {
  scene.AddChild("Backdrop").Add<Backdrop>(Backdrop::Style::Glow);
  BuildSharedViews(scene);
  BuildOverlays(scene);
  BuildGameService(scene);

  Object& systems = scene.AddChild("Systems");
  auto& orientation = AddOrientation(systems, std::move(nextScene));
  auto& volumes = systems.AddChild("VolumeSettings").Add<VolumeSettings>();
  systems.AddChild("AppUI").Add<AppUI>();
  systems.AddChild("AppAnalytics").Add<AppAnalytics>().appNameSO.Set(kAppName);
  AddLinks(systems);
  AddPermissions(systems);

  // The order of these additions matters: the orientation system is initialised before its
  // lockdown is lifted, and the volumes follow. The components must exist by now, since the event
  // is bound to them by reference.
  Event<>& startUp = scene.AddChild("StartUp").Add<TriggerInOrderAtAwake>().actions;
  startUp.Add(orientation, &OrientationSystem::Initialize);
  // Released at once, so that no player meets a dead button.
  startUp.Add(orientation, &OrientationSystem::ExitLockdown);
  startUp.Add(volumes, &VolumeSettings::Initialize);
}

}  // namespace Brevmoor::Velkos
