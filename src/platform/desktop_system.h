#pragma once

#include <functional>

#include "engine/services/system.h"
#include "platform/files.h"

namespace Platform {

class DesktopSystem final : public Engine::System {
 public:
  DesktopSystem(const std::string& assetFolder, std::string dataFolder)
      : assets_(assetFolder), dataFolder_(std::move(dataFolder)) {}

  // When set, it gets the addresses in place of the desktop.
  std::function<void(const std::string& url)> OpenInstead;
  bool QuitRequested() const { return quit_; }

  std::optional<std::string> ReadAsset(std::string_view path) override { return assets_.Read(path); }
  std::vector<std::string> ListAssets(std::string_view folder) override { return assets_.List(folder); }
  std::string DataFolder() override { return dataFolder_; }
  void Open(const std::string& address) override;
  void Quit() override { quit_ = true; }
  std::string AppVersion() override;
  std::int64_t UnixTime() override;
  std::vector<std::string> PreferredLanguages() override;

  // A desktop asks for no permissions and has no store to rate the game in.
  Engine::Permission CheckPermission(std::string_view) override { return Engine::Permission::Granted; }
  Engine::Permission RequestPermission(std::string_view) override { return Engine::Permission::Granted; }
  bool CanRequestRating() override { return false; }
  void RequestRating() override {}

 private:
  AssetFolder assets_;
  std::string dataFolder_;
  bool quit_ = false;
};

}  // namespace Platform
