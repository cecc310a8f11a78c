/*
 * Takes a test from the app's first scene to the shell and on to the selector. StartShell
 * registers the scenes and waits for the shell, AnswerAllGates stores the answers that keep the
 * start-up questions away, and ReachSelector does both in the order they need. The remaining
 * helpers look at loaded scenes, popups and visible text.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/services/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "framework/orientation_system.h"
#include "framework/settings_utils.h"
#include "scenes/kit/popup_templates.h"
#include "scenes/shell/catalogue.h"
#include "scenes/shell/first_scene.h"
#include "scenes/shell/shell_scene.h"
#include "support/stage.h"

namespace Brevmoor::Common {

// The app's first scene and shell scene, with empty scenes where the game would be.
class ShellStage : public Testing::Stage {
 protected:
  // Runs up to the shell's start-up steps.
  void StartShell() {
    DefinePopupTemplates();
    SettingsUtils::SetInt(OrientationSystem::SELECTED_ORIENTATION_PREF, 1);
    auto& scenes = Engine::Scenes::Get();
    // Reads the catalogue when the scene is built, not when it is registered, so it must be ready
    // before the shell loads.
    scenes.Register("Shell", [this](Engine::Object& scene) { Velkos::BuildShellScene(scene, catalogue); });
    scenes.Register("VelkosBase", [](Engine::Object&) {});
    scenes.SetDataReader([](const std::string&, const std::string&) { return [](Engine::Object&) {}; });
    scenes.LoadNow("First", [](Engine::Object& scene) { Velkos::BuildFirstScene(scene, "Shell"); });
    // A failed ASSERT leaves this method only; the test that called it goes on.
    ASSERT_TRUE(Until([] { return IsLoaded("Shell"); }));
  }
  void AnswerAllGates() {
    SettingsUtils::SetString("XTPGQSJKQ", "X");
    SettingsUtils::SetInt("BXDYIKRBFW", 30);
    SettingsUtils::SetString("PNSAN", Velkos::kNewestContent);
  }
  void ReachSelector() {
    AnswerAllGates();
    StartShell();
    Wait(2);
  }

  // Checks before each frame and once more at the end, so a condition met by the last frame still
  // counts. It is called again after it has held, so it should have no side effects.
  bool Until(const std::function<bool()>& condition, float seconds = 5) {
    for (; seconds > 0 && !condition(); seconds -= kFrame) Frame();
    return condition();
  }
  static bool IsLoaded(std::string_view scene) {
    return std::ranges::any_of(Engine::Scenes::Get().All(), [&](auto* root) { return root->Name == scene; });
  }
  static bool ShowsPopup(const std::string& name) { return Engine::View::IsShown("Popup", name); }
  // How many visible labels have the text in them.
  static int TimesSaid(std::string_view text) {
    // Lays the canvas out anew, so the answer fits the current state. A label counts once however
    // often it holds the text, and part of a longer word matches too.
    return int(std::ranges::count_if(Engine::Canvas::LayOut(), [&](Engine::RectTransform* area) {
      auto* label = area->Owner().Get<Engine::Label>();
      return label && label->GetText().find(text) != std::string::npos;
    }));
  }
  static bool Says(std::string_view text) { return TimesSaid(text) > 0; }

  ContentSelectorData catalogue = Velkos::ShippedCatalogue();
};

}  // namespace Brevmoor::Common
