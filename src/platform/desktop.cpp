/*
 * Builds the desktop's services, lends them to the engine as a Host, and runs the frame loop. Host
 * holds references into services_, so the Desktop must outlive whatever uses it. Each turn of Run
 * handles the waiting events, runs one frame, and then sleeps for as long as the display's pace
 * and the runtime's idle time allow.
 */
#include "platform/desktop.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "platform/curl_http.h"
#include "platform/desktop_display.h"
#include "platform/desktop_system.h"
#include "platform/graphics/pango_typesetter.h"
#include "platform/sdl_input.h"
#include "platform/sdl_mixer.h"
#include "platform/sqlite_store.h"

namespace Platform {

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// The loop's own pacing is only for displays that do not pace it, so it stays a little ahead of theirs.
constexpr float kPacingShare = 0.95f;
// This is 131,072 bytes. In glibc, setting the threshold also stops it from adapting, so larger
// blocks keep getting their own mapping, which returns to the system when freed.
constexpr int kLargeBlockBytes = 128 << 10;

// MusicHasEnded stays false, so silence never looks like the end of a track.
struct SilentMixer final : Mixer {
  std::vector<std::string> ListClips(const std::string&) override { return {}; }
  void PlayEffect(const std::string&, float) override {}
  void PlayMusic(const std::string&) override {}
  void StopMusic() override {}
  bool MusicHasEnded() override { return false; }
  void SetMusicGain(float) override {}
};

void WriteToStandardError(const Log::Line& line) { std::fprintf(stderr, "%s\n", line.Message.c_str()); }

// A file given in the options wins over the one in the environment. The shipped file is applied
// first, so the other overrides it. An empty name is skipped, but a named file that cannot be
// opened is an error.
DeploymentSettings ReadDeployment(const std::string& shippedFile, std::string ownFile) {
  if (const char* named = std::getenv("VELKOS_DEPLOYMENT"); named && ownFile.empty()) ownFile = named;
  DeploymentSettings settings;
  for (const std::string& file : {shippedFile, ownFile}) {
    if (file.empty()) continue;
    try {
      const auto text = ReadFile(file);
      if (!text) throw std::runtime_error("it cannot be opened");
      settings.Override(*text);
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error("the deployment file " + file + " cannot be read: " + fault.what());
    }
  }
  return settings;
}

}  // namespace

struct Desktop::Services {
  // Members are built in the order of their declaration: the store needs the system's data folder,
  // and the display's size comes from the store. A bad deployment file therefore fails before a
  // window opens.
  Services(const Options& options, const std::string& gameData)
      : settings(ReadDeployment(gameData + "/assets/deployment.json", options.DeploymentFile)),
        system(gameData + "/assets", options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder),
        store(system.DataFolder()) {
    const Vec2 size = DesktopDisplay::OpeningSize(store);
    if (options.Offscreen) {
      display = std::make_unique<OffscreenDisplay>(size);
      mixer = std::make_unique<SilentMixer>();
    } else {
      display = std::make_unique<WindowDisplay>(size);
      mixer = std::make_unique<SdlMixer>(gameData + "/sounds");
    }
  }

  DeploymentSettings settings;
  DesktopSystem system;
  SqliteStore store;
  PangoTypesetter typesetter;
  CurlHttp http;
  std::unique_ptr<DesktopDisplay> display;
  std::unique_ptr<Mixer> mixer;
};

Desktop::Desktop(const Options& options) {
  // Left to itself, the allocator learns to keep blocks as large as a texture after they are freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // The sink is set before the services are built, so that what they log on the way is written
  // out.
  Log::SetSink(WriteToStandardError);
  services_ = std::make_unique<Services>(options, FindGameData());
}

Desktop::~Desktop() = default;

Host Desktop::Host() const {
  Services& s = *services_;
  return {*s.display, s.typesetter, s.store, *s.mixer, s.http, s.system, s.settings};
}

DesktopDisplay& Desktop::Display() const { return *services_->display; }
DesktopSystem& Desktop::System() const { return services_->system; }

void Desktop::Run(Runtime& runtime) {
  // With an offscreen display this cast throws std::bad_cast, so Run needs a Desktop made without
  // Offscreen.
  auto& display = dynamic_cast<WindowDisplay&>(Display());
  SDL_Window& window = *display.Window().Handle();
  Clock::time_point lastFrame = Clock::now();

  while (!System().QuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // SDL reports SIGINT and SIGTERM as it reports a closed window.
      if (event.type == SDL_QUIT) System().Quit();
      if (event.type == SDL_WINDOWEVENT) Screen::Get().Invalidate();
      if (display.OverlayTakes(event)) continue;
      if (auto input = Translate(event, window)) Input::Get().Push(std::move(*input));
    }

    const Clock::time_point now = Clock::now();
    const bool unseen = SDL_GetWindowFlags(&window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    // Time is measured from the start of one frame to the start of the next, so sleeping and
    // waiting count too.
    runtime.RunFrame(Duration(now - std::exchange(lastFrame, now)).count(),
                     unseen ? Runtime::Drawing::Off : Runtime::Drawing::WhenChanged);

    // At 60 Hz the share is about 15.8 ms; after 5 ms of work this sleeps 10.8 ms. If the buffer
    // swap already waited for the display, the rest is negative and the sleep returns at once.
    std::this_thread::sleep_for(Duration(display.RefreshSeconds() * kPacingShare) - (Clock::now() - now));
    const Duration idle = Duration(runtime.IdleSeconds()) - (Clock::now() - now);
    // The null event leaves what arrives in the queue for the next poll. Adding 1 rounds up: 0.4
    // ms would otherwise become a wait of 0, and the loop would spin.
    if (idle.count() > 0) SDL_WaitEventTimeout(nullptr, int(idle.count() * 1000) + 1);
  }
}

}  // namespace Platform
