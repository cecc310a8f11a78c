#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace Engine {

enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };

// The operating system, as far as the game needs one.
class System : public Service<System> {
 public:
  virtual ~System() = default;

  // Paths such as "languages/English.json". One that would leave the assets finds nothing.
  virtual std::optional<std::string> ReadAsset(std::string_view path) = 0;
  // The names in a folder of the assets, sorted.
  virtual std::vector<std::string> ListAssets(std::string_view folder) = 0;
  virtual std::string DataFolder() = 0;

  // Opens a web address, a file by its absolute path, or a page by its path within the assets.
  virtual void Open(const std::string& address) = 0;
  // The app ends after the present frame.
  virtual void Quit() = 0;

  virtual std::string AppVersion() = 0;
  virtual std::int64_t UnixTime() = 0;
  // Codes such as "de", the player's favourite first.
  virtual std::vector<std::string> PreferredLanguages() = 0;

  virtual Permission CheckPermission(std::string_view name) = 0;
  virtual Permission RequestPermission(std::string_view name) = 0;
  virtual bool CanRequestRating() = 0;
  virtual void RequestRating() = 0;
};

}  // namespace Engine
