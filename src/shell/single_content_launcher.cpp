#include "shell/single_content_launcher.h"

namespace Brevmoor::Common {

using namespace Engine;

Routine SingleContentLauncher::Launch() {
  CurrentContent::SetTypeAndName(_type, appNameSO.Value());

  if (CurrentContent::UsesBaseScene()) {
    baseSceneLoading_ = true;
    Scenes::Get().LoadByBuildIndex(kBaseSceneBuildIndex, *this, [this](SceneHandle scene) {
      _baseSceneHandle = scene;
      baseSceneLoading_ = false;
    });
    while (baseSceneLoading_) co_await Seconds{1};
    if (!_baseSceneHandle) co_return AbandonLaunch();
  }
  LoadCurrentContentScene();
}

}  // namespace Brevmoor::Common
