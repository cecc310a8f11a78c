#pragma once

#include <cstdint>
#include <memory>

#include "engine/services/deployment.h"

namespace Engine {

class Display;
class Http;
class Mixer;
class Store;
class System;
class Typesetter;

// What a platform gives the engine. All of it must outlive the runtime.
struct Host {
  Display& TheDisplay;
  Typesetter& TheTypesetter;
  Store& TheStore;
  Mixer& TheMixer;
  Http& TheHttp;
  System& TheSystem;
  DeploymentSettings Settings;
};

// A running engine: it owns the services and runs the frames. One exists at a time.
class Runtime {
 public:
  enum class Drawing { Off, WhenChanged };

  Runtime(const Host& host, std::uint64_t seed);
  // Destroys every scene, commits the store and resets all process-wide state.
  ~Runtime();

  // Tells whether a picture was drawn.
  bool RunFrame(float seconds, Drawing drawing);
  // How long the loop may sleep, if no input comes.
  float IdleSeconds() const;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  int quietFrames_ = 0;  // In a row, with no input, no wait ending and no new picture.
};

}  // namespace Engine
