#include "shell/content_handler_base.h"

#include "framework/current_content.h"
#include "framework/orientation_system.h"
#include "shell/app_ui.h"

namespace Brevmoor::Common {

using namespace Engine;

void ContentHandlerBase::LoadCurrentContentScene() {
  Scenes::Get().Load(CurrentContent::Name(), *this,
                     [this](SceneHandle scene) { CurrentContentSceneLoadCompleted(scene); });
}

void ContentHandlerBase::CurrentContentSceneLoadCompleted(SceneHandle scene) {
  if (!scene) return AbandonLaunch();

  _currentSceneHandle = scene;
  OrientationSystem::Instance->EnableLockdownAutoUnlock();
  if (CurrentContent::UsesBaseScene()) Scenes::Get().SetActive(*_baseSceneHandle);
  After(1, &ContentHandlerBase::FinishCurrentContentSceneLoad);
}

void ContentHandlerBase::FinishCurrentContentSceneLoad() {
  AppUI::HideLoading();
  LoadInProgress = false;
}

void ContentHandlerBase::UnloadBaseScene(Action next) {
  if (!_baseSceneHandle) return next();
  Scenes::Get().Unload(std::exchange(_baseSceneHandle, {}), *this, std::move(next));
}

void ContentHandlerBase::AbandonLaunch() {
  UnloadBaseScene([this] {
    RestoreAfterFailedLaunch();
    LoadInProgress = false;
    if (const auto host = _popUpsSystemSO.Value()) host->Show1ButtonPopup(_loadFailedMsg, _ok);
  });
}

void ContentHandlerBase::RestoreAfterFailedLaunch() { AppUI::HideLoading(); }

}  // namespace Brevmoor::Common
