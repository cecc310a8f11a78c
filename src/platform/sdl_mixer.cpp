#include "platform/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/sound_blend.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBufferFrames = 1024;  // 23 ms.
constexpr std::chrono::milliseconds kLongestFade{300};

// An instrument's name comes from a content, and a content may have been downloaded.
bool StaysInside(const std::string& name) {
  const fs::path path(name);
  return path.is_relative() && name.find('\0') == std::string::npos &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

float InRange(float gain) { return gain > 0 ? std::min(gain, 1.f) : 0; }

// The effects that have been heard, decoded. Of the notes it keeps only the latest instrument's.
class ClipCache {
 public:
  // Null for a file that is missing or unreadable.
  SoundBlend::Clip Get(const std::string& clip, const std::string& file) {
    const bool isNote = clip.starts_with("notes/");
    if (const std::string instrument = clip.substr(0, clip.rfind('/')); isNote && instrument != instrument_) {
      instrument_ = instrument;
      notes_.clear();
    }
    const auto [entry, isNew] = (isNote ? notes_ : effects_).try_emplace(clip);
    if (isNew) entry->second = Decode(file);
    return entry->second;
  }

 private:
  // SDL_mixer hands over the device's format, stereo floats, which is four times what a mono clip needs.
  static SoundBlend::Clip Decode(const std::string& file) {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) return nullptr;
    const auto* stereo = reinterpret_cast<const float*>(chunk->abuf);
    std::vector<std::int16_t> mono(chunk->alen / (2 * sizeof(float)));
    for (std::size_t i = 0; i < mono.size(); ++i) {
      const float sample = std::clamp((stereo[2 * i] + stereo[2 * i + 1]) / 2, -1.f, 1.f);
      mono[i] = static_cast<std::int16_t>(sample * INT16_MAX);
    }
    return std::make_shared<const std::vector<std::int16_t>>(std::move(mono));
  }

  std::map<std::string, SoundBlend::Clip> effects_, notes_;
  std::string instrument_;
};

}  // namespace

// Three threads meet here: the game asks, the loader reads files, and SDL's own asks for samples. SDL calls
// with its lock held, so nothing may call SDL_mixer while holding `mutex_`.
class SdlMixer::Player {
 public:
  explicit Player(std::string folder) : folder_(std::move(folder)), loader_([this] { Run(); }) {}
  ~Player() {
    Ask([&] { quitting_ = true; });
    loader_.join();
  }

  void PlayEffect(const std::string& clip, float gain) {
    Ask([&] {
      if (!noDevice_) effects_.push_back({clip, gain});
    });
  }
  // An empty name is silence. What is playing fades out first.
  void ChangeMusic(const std::string& clip) {
    Ask([&] {
      nextMusic_ = clip;
      musicStarted_ = false;
    });
  }
  void SetMusicGain(float gain) {
    Ask([&] { musicGain_ = gain; });
  }
  bool MusicHasEnded() {
    std::unique_lock lock(mutex_);
    if (!musicStarted_) return false;
    lock.unlock();
    return !Mix_PlayingMusic();
  }

 private:
  struct Effect {
    std::string Clip;
    float Gain;
  };

  void Ask(auto change) {
    const std::lock_guard lock(mutex_);
    change();
    wake_.notify_one();
  }

  void Run() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudioDevice(SoundBlend::kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        Mix_SetPostMix(Fill, this);
        Serve();
        music_.reset();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
      }
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_TLSCleanup();  // SDL only tidies up after the threads that it started itself.
    Ask([&] { noDevice_ = true; });
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    while (!quitting_) {
      if (!effects_.empty()) {
        StartEffects(lock);
      } else if (nextMusic_ && blend_.MusicIsSilent()) {
        StartMusic(lock);
      } else {
        wake_.wait(lock);
      }
    }
    musicStarted_ = false;
    wake_.wait_for(lock, kLongestFade, [&] { return blend_.MusicIsSilent(); });
  }

  void StartEffects(std::unique_lock<std::mutex>& lock) {
    for (const Effect& effect : std::exchange(effects_, {})) {
      lock.unlock();
      SoundBlend::Clip clip = clips_.Get(effect.Clip, FileOf(effect.Clip));
      lock.lock();
      if (clip) blend_.Play(std::move(clip), effect.Gain);
    }
  }

  void StartMusic(std::unique_lock<std::mutex>& lock) {
    const std::string clip = *std::exchange(nextMusic_, std::nullopt);
    lock.unlock();
    music_.reset(clip.empty() ? nullptr : Mix_LoadMUS(FileOf(clip).c_str()));
    const bool started = music_ && Mix_PlayMusic(music_.get(), 0) == 0;
    lock.lock();
    musicStarted_ = started && !nextMusic_;
  }

  static void Fill(void* player, Uint8* bytes, int size) {
    Player& self = *static_cast<Player*>(player);
    const std::lock_guard lock(self.mutex_);
    const bool wasSilent = self.blend_.MusicIsSilent();
    self.blend_.SetMusicGain(self.musicStarted_ ? self.musicGain_ : 0);
    self.blend_.Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    if (!wasSilent && self.blend_.MusicIsSilent()) self.wake_.notify_one();
  }

  std::string FileOf(const std::string& clip) const { return folder_ + "/" + clip + ".ogg"; }

  // The loader's own.
  const std::string folder_;
  ClipCache clips_;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};

  // Shared.
  std::mutex mutex_;
  std::condition_variable wake_;
  SoundBlend blend_;
  std::vector<Effect> effects_;
  std::optional<std::string> nextMusic_;
  float musicGain_ = 1;
  bool musicStarted_ = false;
  bool noDevice_ = false;
  bool quitting_ = false;

  std::thread loader_;  // Last, since it starts at once and uses all the rest.
};

SdlMixer::SdlMixer(std::string soundsFolder) : folder_(std::move(soundsFolder)) {}

SdlMixer::~SdlMixer() = default;

SdlMixer::Player& SdlMixer::Started() {
  if (!player_) player_ = std::make_unique<Player>(folder_);
  return *player_;
}

std::vector<std::string> SdlMixer::ListClips(const std::string& folder) {
  std::vector<std::string> clips;
  if (!StaysInside(folder)) return clips;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder_) / folder, missing)) {
    if (entry.path().extension() == ".ogg") clips.push_back(folder + "/" + entry.path().stem().string());
  }
  std::sort(clips.begin(), clips.end());
  return clips;
}

void SdlMixer::PlayEffect(const std::string& clip, float gain) {
  if (gain > 0 && StaysInside(clip)) Started().PlayEffect(clip, InRange(gain));
}

void SdlMixer::PlayMusic(const std::string& clip) { Started().ChangeMusic(StaysInside(clip) ? clip : ""); }

void SdlMixer::StopMusic() {
  if (player_) player_->ChangeMusic("");
}

bool SdlMixer::MusicHasEnded() { return player_ && player_->MusicHasEnded(); }

void SdlMixer::SetMusicGain(float gain) { Started().SetMusicGain(InRange(gain)); }

}  // namespace Platform
