#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace Engine {

// What differs between one deployment of the app and another.
struct DeploymentSettings {
  std::string RemoteConfigUrl;
  std::string SigningKey;
  std::map<std::string, std::string> Addresses;  // From a scene's key to its HTTP address.
  int DevModePresses = 10;
  struct {
    std::string Terms, Privacy, Like, AppPage, MoreGames;
  } Links;

  // Takes over the entries that the JSON text has. Throws std::runtime_error, saying what is wrong.
  void Override(std::string_view json);
};

class Deployment : public Service<Deployment>, public DeploymentSettings {
 public:
  explicit Deployment(DeploymentSettings settings) : DeploymentSettings(std::move(settings)) {}
};

}  // namespace Engine
