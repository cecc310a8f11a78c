#pragma once

#include <string>

#include "engine/core/variable.h"
#include "framework/current_content.h"
#include "shell/content_handler_base.h"

namespace Brevmoor::Common {

// Launches the one content of an app that has no selector. The content is named as the app is.
class SingleContentLauncher : public ContentHandlerBase {
 public:
  static constexpr int kBaseSceneBuildIndex = 1;

  Engine::Variable<std::string> appNameSO;
  ContentTypeData _type;

  void LoadContentScene() { Start(Launch()); }

 private:
  Engine::Routine Launch();

  bool baseSceneLoading_ = false;
};

}  // namespace Brevmoor::Common
