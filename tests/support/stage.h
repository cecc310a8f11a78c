#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/runtime.h"
#include "support/fakes.h"

namespace Testing {

// A running engine on the fake platform, with no scene yet.
class Stage : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  Stage() { Restart(); }

  // Ends the engine and starts another on the same platform, as a new run of the app would.
  void Restart();
  // Builds and starts a scene.
  Engine::Object& Load(const Engine::Template& recipe);
  // A scene of one object with one component, which `wire` may set up before it is created.
  template <class T>
  T& Make(const std::function<void(T&)>& wire = {}) {
    T* made = nullptr;
    Load([&](Engine::Object& scene) {
      made = &scene.AddChild("Object").Add<T>();
      if (wire) wire(*made);
    });
    return *made;
  }

  bool Frame(float seconds = kFrame, Engine::Runtime::Drawing drawing = Engine::Runtime::Drawing::Off);
  void Wait(float seconds);

  // Points are pixels from the lower left. These three queue input; the others also run its frames.
  void PointerDown(Engine::Vec2 at, int pointer = Engine::kMouse);
  void PointerMove(Engine::Vec2 at, int pointer = Engine::kMouse);
  void PointerUp(Engine::Vec2 at, int pointer = Engine::kMouse);
  void Settle();
  void Click(Engine::Vec2 at);
  void Drag(Engine::Vec2 from, Engine::Vec2 to);
  void PressKey(Engine::Key key);
  void Type(std::string text);
  // Clicks the control of that English name; fails the test if a player could not.
  void Press(std::string_view name);
  bool CanPress(std::string_view name);

  FakeDisplay display;
  FakeTypesetter typesetter;
  MemoryStore store;
  FakeMixer mixer;
  FakeHttp http;
  FakeSystem system;
  Engine::DeploymentSettings deployment;  // Takes effect at Restart().
  std::vector<std::string> logged;
  std::vector<std::string> sounds;  // The groups played.

 private:
  std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Testing
