/*
 * Finds the game's folders and reads files from them. AssetFolder sends every path through Locate,
 * so Read and List share its refusals and treat a refused path like a missing one.
 */
#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can be opened as a stream, so it is ruled out separately. An empty file
  // gives an empty string, not nullopt.
  if (!file || fs::is_directory(path, error)) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::optional<std::string> AssetFolder::Locate(std::string_view path) const {
  const fs::path relative(path);
  const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
  // Joining an absolute path would discard root_, and a zero byte would cut the name short in
  // system calls. "a/../b" is refused although it stays inside; "a..b" is allowed.
  if (climbs || relative.is_absolute() || path.find('\0') != path.npos) return {};
  return root_ / relative;
}

std::optional<std::string> AssetFolder::Read(std::string_view path) const {
  const auto file = Locate(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> AssetFolder::List(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // A refused or missing folder sets the error and gives an empty list.
  for (const auto& entry : fs::directory_iterator(Locate(folder).value_or(""), error)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string FindGameData() {
  std::error_code error;
  // For /usr/bin/velkos this tries /usr/bin/data, then /usr/share/velkos.
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const fs::path& folder : {beside / "data", beside.parent_path() / "share/velkos"}) {
    if (fs::is_directory(folder / "assets", error)) return folder;
  }
  throw std::runtime_error("its assets are neither in " + (beside / "data").string() +
                           " nor in ../share/velkos");
}

std::string DefaultDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::absolute(data) / "velkos";
  const char* home = std::getenv("HOME");
  return fs::absolute(home && *home ? home : ".") / ".local/share/velkos";
}

}  // namespace Platform
