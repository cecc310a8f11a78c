/*
 * Answers the engine's questions about the desktop: the version, the time, the languages, and how
 * to open an address. Open passes URLs on as they are and turns file paths and asset names into
 * file URLs first.
 */
#include "platform/desktop_system.h"

#include <SDL.h>
#include <glib.h>

#include <ctime>

#include "engine/core/log.h"

namespace Platform {
namespace {

std::string FileUrl(const std::string& path) {
  // GLib returns null for a path that is not absolute. That becomes an empty string, which Open
  // reports as an error unless OpenInstead takes it.
  char* url = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string result = url ? url : "";
  g_free(url);
  return result;
}

}  // namespace

void DesktopSystem::Open(const std::string& address) {
  if (address.empty()) return;
  const bool isUrl = address.find("://") != std::string::npos;
  const std::string url =
      isUrl ? address : FileUrl(address[0] == '/' ? address : assets_.Locate(address).value_or(""));
  if (OpenInstead) return OpenInstead(url);
  if (url.empty() || SDL_OpenURL(url.c_str()) != 0)
    Engine::Log::Error("The system cannot open " + address + ".");
}

std::string DesktopSystem::AppVersion() { return VELKOS_VERSION; }

std::int64_t DesktopSystem::UnixTime() { return std::time(nullptr); }

std::vector<std::string> DesktopSystem::PreferredLanguages() {
  std::vector<std::string> codes;
  for (const char* const* name = g_get_language_names(); *name; ++name) {
    const std::string_view locale = *name;
    // "de_DE.UTF-8" becomes "de". Variants of one language give repeated codes, and the order of
    // preference is kept.
    codes.emplace_back(locale.substr(0, locale.find_first_of("_.@")));
  }
  return codes;
}

}  // namespace Platform
