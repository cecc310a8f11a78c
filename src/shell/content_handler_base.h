#pragma once

#include "engine/services/scenes.h"
#include "engine/services/text.h"
#include "framework/systems_with_button_popups.h"

namespace Brevmoor::Common {

// The part of a launch that is the same with and without a selector: loading the content's own scene.
class ContentHandlerBase : public Engine::Component {
 public:
  bool LoadInProgress = false;

  // For telling the player that a content could not be loaded.
  PopUpsSystemVariable _popUpsSystemSO;
  Engine::Term _loadFailedMsg, _ok;

 protected:
  // A handle is empty when its load failed.
  virtual void ContentBaseSceneLoadCompleted(Engine::SceneHandle) {}
  void LoadCurrentContentScene();
  void CurrentContentSceneLoadCompleted(Engine::SceneHandle scene);
  void FinishCurrentContentSceneLoad();

  // Goes on at once when no base scene is loaded.
  void UnloadBaseScene(Engine::Action next);
  // Undoes a launch whose load failed, and says so.
  void AbandonLaunch();
  // Puts back what the player had before the launch.
  virtual void RestoreAfterFailedLaunch();

  Engine::SceneHandle _baseSceneHandle, _currentSceneHandle;
};

}  // namespace Brevmoor::Common
