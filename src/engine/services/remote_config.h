#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

// Settings that a server can change after the app has shipped: one JSON object at the deployment's
// "remoteConfigUrl". The last good answer is kept for runs in which the server cannot be reached.
class RemoteConfig : public Service<RemoteConfig> {
 public:
  Event<ConfigOrigin> FetchCompleted;

  // Joins a fetch that is under way. With no server named it asks nobody and completes inside this call.
  void Fetch();

  // A key that is absent or of another kind reads as the fallback.
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  bool GetBool(std::string_view key, bool fallback = false) const;

 private:
  ConfigOrigin Receive(const std::optional<std::string>& answer);
  // Takes the values of a JSON object; any other text changes nothing and answers false.
  bool Adopt(const std::string& json);
  template <class T>
  T Find(std::string_view key, T fallback) const;

  std::map<std::string, std::variant<bool, std::string>, std::less<>> values_;
  bool fetching_ = false;
};

}  // namespace Engine
