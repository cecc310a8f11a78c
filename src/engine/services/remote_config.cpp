/*
 * Holds the switches and texts of a JSON object that a server provides. Fetch() passes the answer
 * to Receive(), which adopts and stores it, or else adopts the copy stored earlier. The getters
 * read what was adopted last.
 */
#include "engine/services/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/services/deployment.h"
#include "engine/services/http.h"
#include "engine/services/storage.h"

namespace Engine {
namespace {

constexpr std::string_view kCacheKey = "remoteConfig";
constexpr float kTimeoutSeconds = 5;

}  // namespace

void RemoteConfig::Fetch() {
  const std::string& url = Deployment::Get().RemoteConfigUrl;
  if (url.empty()) return FetchCompleted.Invoke(ConfigOrigin::Default);
  // Tests and sets the flag in one step. A second caller starts nothing and hears of the result
  // through the same event.
  if (std::exchange(fetching_, true)) return;

  Http::Get().Fetch({.Url = url, .TimeoutSeconds = kTimeoutSeconds},
                    [this](std::optional<std::string> answer) {
                      // Cleared before the event, so that a listener can start another fetch from
                      // inside it.
                      fetching_ = false;
                      FetchCompleted.Invoke(Receive(answer));
                    });
}

ConfigOrigin RemoteConfig::Receive(const std::optional<std::string>& answer) {
  Table& kept = Storage::PlatformSettings();
  // Stored only after it was adopted, so an unsound answer never replaces the last good one.
  if (answer && Adopt(*answer)) {
    kept.SetString(kCacheKey, *answer);
    return ConfigOrigin::Remote;
  }
  return Adopt(kept.GetString(kCacheKey)) ? ConfigOrigin::Cached : ConfigOrigin::Default;
}

bool RemoteConfig::Adopt(const std::string& json) {
  const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return false;

  // Cleared only once the text has proved to be an object. Keys that the server no longer sends
  // then vanish, and values of other kinds, such as numbers, are skipped.
  values_.clear();
  for (const auto& [key, value] : object.items()) {
    if (value.is_boolean()) values_[key] = value.get<bool>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
  return true;
}

template <class T>
T RemoteConfig::Find(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

std::string RemoteConfig::GetString(std::string_view key, std::string fallback) const {
  return Find(key, std::move(fallback));
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) const { return Find(key, fallback); }

}  // namespace Engine
