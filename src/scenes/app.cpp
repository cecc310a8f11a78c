#include "scenes/app.h"

#include "engine/services/scenes.h"
#include "scenes/game/base_scene.h"
#include "scenes/game/content_scene.h"
#include "scenes/kit/popup_templates.h"
#include "scenes/shell/catalogue.h"
#include "scenes/shell/first_scene.h"
#include "scenes/shell/shell_scene.h"

namespace Brevmoor::Velkos {

using namespace Engine;

void StartApp() {
  StartAppWith([](Object& scene) { BuildShellScene(scene, ShippedCatalogue()); });
}

void StartAppWith(Template shellScene) {
  Common::DefinePopupTemplates();

  // The base scene comes second because a single-content launcher loads it by its build index.
  Scenes& scenes = Scenes::Get();
  scenes.Register("First", [](Object& scene) { BuildFirstScene(scene, "Shell"); });
  scenes.Register("VelkosBase", BuildBaseScene);
  scenes.Register("Shell", std::move(shellScene));
  scenes.SetDataReader(ReadContentScene);
  scenes.Load("First");
}

}  // namespace Brevmoor::Velkos
