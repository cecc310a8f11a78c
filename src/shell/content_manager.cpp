#include "shell/content_manager.h"

#include "engine/services/audio.h"
#include "framework/current_content.h"
#include "framework/orientation_system.h"
#include "shell/app_ui.h"
#include "shell/content_selector.h"

namespace Brevmoor::Common {

using namespace Engine;

void ContentManager::LaunchContentScene() {
  LoadInProgress = true;
  AppUI::ShowLoading();
  OrientationSystem::Instance->EnterLockdown();
  OrientationSystem::Instance->DisableLockdownAutoUnlock();
  After(0.25f, &ContentManager::FinishContentSceneLaunch);
}

void ContentManager::FinishContentSceneLaunch() {
  AppUI::HideContentSelector();
  Audio::Get().StopAllPlaylists();
  if (!CurrentContent::UsesBaseScene()) return LoadCurrentContentScene();

  Scenes::Get().Load(CurrentContent::BaseSceneName(), *this,
                     [this](SceneHandle scene) { ContentBaseSceneLoadCompleted(scene); });
}

void ContentManager::ContentBaseSceneLoadCompleted(SceneHandle scene) {
  if (!scene) return AbandonLaunch();

  _baseSceneHandle = scene;
  LoadCurrentContentScene();
}

void ContentManager::RestoreAfterFailedLaunch() {
  AppUI::ShowContentSelector();
  FinishUnloadContentScenesAndTurnOnSelector();
}

void ContentManager::UnloadContentScenesAndTurnOnSelector() {
  AppUI::ShowContentSelector();
  Scenes::Get().Unload(std::exchange(_currentSceneHandle, {}), *this,
                       [this] { ContentSceneUnloadCompleted(); });
}

void ContentManager::ContentSceneUnloadCompleted() {
  UnloadBaseScene([this] { FinishUnloadContentScenesAndTurnOnSelector(); });
}

void ContentManager::FinishUnloadContentScenesAndTurnOnSelector() {
  Scenes::Get().SetActive(SceneOf(Owner()));
  ContentSelector::Instance->CheckAndToggleOnOffBgm();
  After(0.25f, &ContentManager::HideLoading);
}

void ContentManager::HideLoading() { AppUI::HideLoading(); }

}  // namespace Brevmoor::Common
