#pragma once

#include "shell/content_handler_base.h"

namespace Brevmoor::Common {

// Takes the player from the selector into the current content, and back.
class ContentManager : public ContentHandlerBase {
 public:
  static inline Engine::Ref<ContentManager> Instance;

  // False in an app built around a single content, where there is nothing to go back to.
  static bool HasSelector() { return Instance != nullptr; }

  void LaunchContentScene();
  // The caller has raised the loading view; it goes when the selector is back.
  void UnloadContentScenesAndTurnOnSelector();

 private:
  void OnCreate() override { Instance = this; }

  void FinishContentSceneLaunch();
  void ContentBaseSceneLoadCompleted(Engine::SceneHandle scene) override;
  void RestoreAfterFailedLaunch() override;

  void ContentSceneUnloadCompleted();
  void FinishUnloadContentScenesAndTurnOnSelector();
  void HideLoading();
};

}  // namespace Brevmoor::Common
