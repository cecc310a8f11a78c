/*
 * Stands in for display, text, storage, sound, network and system, so that tests run without a
 * device. Tests set public fields to choose how a fake behaves and read others to see what was
 * asked of it. Most calls take effect at once, but a web request is queued by Fetch and completed
 * by the next Poll.
 */
#include "support/fakes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "platform/files.h"

namespace Testing {

using namespace Engine;

namespace {

const Platform::AssetFolder kAssets(VELKOS_BUILD_DIR "/data/assets");

}  // namespace

// Writes no file; the path is kept only when saving succeeds.
bool FakeDisplay::SaveAsPng(const DrawList&, const std::string& path) {
  if (CanSave) Saved.push_back(path);
  return CanSave;
}

std::shared_ptr<const TextLayout> FakeTypesetter::Shape(std::string_view text, const TextStyle& style,
                                                        float wrapWidth, std::string_view) {
  auto layout = std::make_shared<TextLayout>();
  // Takes one line per turn. At size 10, five characters are 25 wide; with a wrap width of 10 that
  // makes ceil(2.5) = 3 lines, each 10 wide. Empty text still gets the height of one line.
  for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
    end = text.find('\n', start);
    const float width = float(Utf8::Length(text.substr(start, end - start))) * style.Size / 2;
    const bool wraps = wrapWidth > 0 && width > wrapWidth;
    layout->Size.x = std::max(layout->Size.x, wraps ? wrapWidth : width);
    layout->Size.y += (wraps ? std::ceil(width / wrapWidth) : 1) * style.Size * TextLayout::kLineHeight;
  }
  return layout;
}

std::vector<Store::Row> MemoryStore::Read(const std::string& table) {
  std::vector<Row> rows;
  for (const auto& [key, value] : Tables[table]) rows.push_back({key, value});
  return rows;
}

bool MemoryStore::Write(std::span<const Change> changes) {
  if (Refuses) return false;
  ++Transactions;
  for (const Change& change : changes) {
    // Erases first because emplace would keep an old value. A change without content is thereby a
    // deletion.
    Tables[change.Table].erase(change.Key);
    if (change.Content) Tables[change.Table].emplace(change.Key, *change.Content);
  }
  return true;
}

std::vector<std::string> FakeMixer::ListClips(const std::string& folder) {
  if (Empty.contains(folder)) return {};
  return {folder + "/a", folder + "/b", folder + "/c"};
}

void FakeMixer::PlayMusic(const std::string& clip) {
  Music = clip;
  // Cleared so that the new piece does not count as finished because the last one was.
  Ended = false;
}

void FakeHttp::Fetch(Request request, Completion completion) {
  Requested.push_back(request.Url);
  pending_.emplace_back(request.Url, std::move(completion));
}

void FakeHttp::Poll() {
  // Empties the queue before any completion runs. A completion may call Fetch, and its request
  // then waits for the next poll instead of altering the list being walked.
  for (const auto& [url, completion] : std::exchange(pending_, {})) {
    completion(Answers.contains(url) ? std::optional(Answers[url]) : std::nullopt);
  }
}

std::optional<std::string> FakeSystem::ReadAsset(std::string_view path) {
  const auto own = Assets.find(path);
  return own != Assets.end() ? own->second : kAssets.Read(path);
}

// Lists the real folder alone, so an asset that a test adds can be read but does not turn up here.
std::vector<std::string> FakeSystem::ListAssets(std::string_view folder) { return kAssets.List(folder); }

Permission FakeSystem::CheckPermission(std::string_view name) {
  const auto found = Permissions.find(name);
  return found != Permissions.end() ? found->second : Permission::Granted;
}

Permission FakeSystem::RequestPermission(std::string_view name) {
  const auto answer = PermissionAnswers.find(name);
  // Stores the answer as the current state, so a later CheckPermission agrees with it.
  return Permissions[std::string(name)] =
             answer != PermissionAnswers.end() ? answer->second : Permission::Granted;
}

}  // namespace Testing
