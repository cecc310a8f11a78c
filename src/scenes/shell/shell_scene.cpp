/*
 * Builds the scene that holds the content manager, the selector and the gates a player passes at
 * start-up. The gates form a chain through their doNext events: terms, then age, then the
 * announcement, then the music and the selector. The start-up trigger queues the remote systems
 * first, then the list, and last the terms check that sets the chain off. Systems that may need to
 * show a message are all given the same popup variable.
 */
#include "scenes/shell/shell_scene.h"

#include "achievements/game_services_system.h"
#include "engine/services/deployment.h"
#include "framework/trigger_in_order_at_awake.h"
#include "scenes/shell/catalogue.h"
#include "scenes/shell/selector.h"
#include "shell/app_ui.h"
#include "shell/cdn_system.h"
#include "shell/content_manager.h"
#include "shell/content_selector.h"
#include "shell/player_age_system.h"
#include "shell/startup_msg_system.h"
#include "shell/tos_notice_system.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

void AddContentManager(Object& systems, const PopUpsSystemVariable& popups) {
  auto& manager = systems.AddChild("ContentManager").Add<ContentManager>();
  manager._popUpsSystemSO = popups;
  manager._loadFailedMsg = {"shell.loadFailed"};
  manager._ok = {"common.ok"};
}

// T must offer the popup variable and the two message fields set here. The caller adds what is
// particular to its type, such as the maintenance message.
template <class T>
T& AddRemoteSystem(Object& systems, std::string name, const PopUpsSystemVariable& popups) {
  T& system = systems.AddChild(std::move(name)).Add<T>();
  system._popUpsSystemSO = popups;
  system._notOnlineMsg = {"shell.notOnline"};
  system._ok = {"common.ok"};
  return system;
}

TOSNoticeSystem& AddTermsGate(Object& systems) {
  auto& terms = systems.AddChild("TOSNoticeSystem").Add<TOSNoticeSystem>();
  terms.headerString = {"shell.welcome"};
  terms.tosMsgString = {"shell.termsAsk"};
  terms.okayString = {"common.ok"};
  terms.termsOfUseString = {"common.termsOfUse"};
  terms.privacyPolicyString = {"common.privacyPolicy"};
  terms.tosUrlSO = Deployment::Get().Links.Terms;
  terms.privacyPolicyUrlSO = Deployment::Get().Links.Privacy;
  return terms;
}

PlayerAgeSystem& AddAgeGate(Object& systems) {
  auto& age = systems.AddChild("PlayerAgeSystem").Add<PlayerAgeSystem>();
  age.thankYouString = {"shell.thankYou"};
  // Game services are initialised from this event alone, not at start-up, so they wait for the age
  // check. The instance is looked up when the event fires and must exist by then.
  age.doIfNotChild.Add([] { GameServicesSystem::Instance->Init(); });
  return age;
}

StartupMsgSystem& AddAnnouncement(Object& systems) {
  auto& announcement = systems.AddChild("StartupMsgSystem").Add<StartupMsgSystem>();
  announcement.newContentNameSO.Set(kNewestContent);
  announcement.startUpMsg = {"shell.newContent"};
  announcement.okay = {"common.ok"};
  return announcement;
}

}  // namespace

void BuildShellScene(Object& scene, ContentSelectorData catalogue) {
  Object& systems = scene.AddChild("Systems");
  // Created ahead of the others because they take its variable as an argument.
  const PopUpsSystemVariable popups = systems.AddChild("PopUpsSystem").Add<PopUpsSystem>()._popUpsSystemSO;
  AddContentManager(systems, popups);
  auto& list = BuildSelector(systems, Node::Canvas(scene, "SelectorCanvas", 0), std::move(catalogue));

  auto& terms = AddTermsGate(systems);
  auto& age = AddAgeGate(systems);
  auto& announcement = AddAnnouncement(systems);
  // Each gate only knows its own doNext, so the order of the gates is set here. A gate left out of
  // the chain would keep the selector from being shown.
  terms.doNext.Add(age, &PlayerAgeSystem::GetAge);
  age.doNext.Add(announcement, &StartupMsgSystem::ShowStartupMsg);
  // The end of the chain. Both instances are looked up when it runs, not while the scene is being
  // built; AppUI is added by the first scene.
  announcement.doNext.Add([] {
    ContentSelector::Instance->CheckAndToggleOnOffBgm();
    AppUI::Instance->ShowContentSelectorFirstTime();
  });

  Event<>& startUp = scene.AddChild("StartUp").Add<TriggerInOrderAtAwake>().actions;
  startUp.Add(AddRemoteSystem<VelkosPlus::VelkosPlusCdnSystem>(systems, "CdnSystem", popups),
              &CdnSystemBase::Initialize);
  // An app that names no server is not offline, and must not say that it is.
  if (!Deployment::Get().RemoteConfigUrl.empty()) {
    auto& maintenance = AddRemoteSystem<IsInMaintenanceSettings>(systems, "IsInMaintenanceSettings", popups);
    maintenance._isInMaintenanceMsg = {"shell.maintenance"};
    startUp.Add(maintenance, &IsInMaintenanceSettings::Initialize);
    startUp.Add(maintenance, &IsInMaintenanceSettings::Fetch_IsInMaintenance);
  }
  // Queued before the terms check, so that the list has been started by the time the gates lead to
  // the selector.
  startUp.Add(list, &ContentListScrollView::StartList);
  startUp.Add(terms, &TOSNoticeSystem::CheckTOS);
}

}  // namespace Brevmoor::Velkos
