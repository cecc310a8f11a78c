#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

std::optional<std::string> ReadFile(const std::string& path);

// A folder whose contents are named by relative paths, none of which can lead out of it.
class AssetFolder {
 public:
  explicit AssetFolder(std::string root) : root_(std::move(root)) {}

  std::optional<std::string> Locate(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const;
  // Sorted names.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::string root_;
};

// Where "assets" and "sounds" are: beside the executable in a build, under share/ in an installation.
std::string FindGameData();
// Where the player's own files go.
std::string DefaultDataFolder();

}  // namespace Platform
