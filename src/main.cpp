/*
 * Starts the app on a desktop with a randomly seeded runtime, and turns a standard exception into
 * a message and exit code 1.
 */
#include <cstdio>
#include <exception>
#include <random>

#include "engine/runtime.h"
#include "platform/desktop.h"
#include "scenes/app.h"

int main() {
  try {
    Platform::Desktop desktop({});
    Engine::Runtime runtime(desktop.Host(), std::random_device()());
    Brevmoor::Velkos::StartApp();
    desktop.Run(runtime);
    return 0;
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "Velkos cannot run: %s.\n", fault.what());
    return 1;
  }
}
