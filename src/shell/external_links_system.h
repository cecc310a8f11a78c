#pragma once

#include <string>

#include "engine/core/component.h"

namespace Brevmoor::Common {

// The app's page in the store, and the maker's page of other games.
class ExternalLinksSystem : public Engine::Component {
 public:
  static inline Engine::Ref<ExternalLinksSystem> Instance;

  std::string androidAppPageLink, googleMoreGamesLink;
  std::string iosAppPageLink, iosMoreGamesLink;  // For another store; never opened here.

  // Also quits, so that the store can replace the app.
  void OpenAppPage();
  void OpenMoreGamesLink();

 private:
  void OnCreate() override { Instance = this; }
};

// On a button that leads to another app's page.
class SharedExternalAppButton : public Engine::Component {
 public:
  std::string GooglePlayLink;
  std::string iOSLink, SteamLink;  // For other stores; never opened here.

  void LoadURLInBrowser();
};

}  // namespace Brevmoor::Common
