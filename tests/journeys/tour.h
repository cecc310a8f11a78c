#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {

// Walks from a first start through every screen and popup, and stops at each once it has come to rest.
class Tour : public Testing::Visit {
 public:
  // Writes again whatever the screen wrote once and for all, which it may do where no way leads from it
  // to the language menu.
  using Rewrite = std::function<void()>;
  using Sightseer = std::function<void(const std::string& screen, const Rewrite& rewrite)>;

  Tour(bool landscape, Sightseer sightseer) : landscape_(landscape), sightseer_(std::move(sightseer)) {}

  void Walk();
  // Gives the window another size, with a safe area that leaves out the given pixels at the left and top.
  void Reshape(int width, int height, Engine::Vec2 inset);

 private:
  void Stop(
      const std::string& screen, const Rewrite& rewrite = [] {});
  // Presses each button in turn and stops at the screen that it brings.
  void StopAfter(const std::vector<std::string>& buttons);
  void Back(int steps = 1);
  void StopAtPopup(const std::string& kind);
  void FinishGame();
  void WaitOutTheNotices();

  void FirstStart();
  void Notices();
  void Menus();
  void OnePlayer();
  void TwoPlayers();
  void Poker();
  void Records();
  void InAppScreens();

  bool landscape_;
  Sightseer sightseer_;
};

}  // namespace Brevmoor::Velkos
