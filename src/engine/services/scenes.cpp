/*
 * Keeps the scenes as children of one world object. Load and unload requests wait in a queue until
 * Update() runs them. A registered key is built from its recipe; any other is read from an asset
 * or downloaded, then turned into a recipe by the data reader. Failed loads also reach the
 * callback, with an empty handle.
 */
#include "engine/services/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/deployment.h"
#include "engine/services/http.h"
#include "engine/services/system.h"

namespace Engine {
namespace {

// Wraps a callback so that it does nothing once its owner has gone. It also accepts an empty
// callback, so later steps can call the result without a test.
Scenes::Loaded WhileAlive(Referable& owner, Scenes::Loaded loaded) {
  return [owner = Ref<Referable>(owner), loaded = std::move(loaded)](SceneHandle scene) {
    if (owner && loaded) loaded(scene);
  };
}

}  // namespace

Scenes::Scenes() : world_(std::make_unique<Object>("World")) {
  world_->SetActive(true);
  // Must be the first child, because Active() takes the child after it for the first loaded scene.
  persistent_ = world_->AddChild("Persistent");
}

Scenes::~Scenes() = default;

void Scenes::Register(std::string key, Template recipe) {
  registered_.emplace_back(std::move(key), std::move(recipe));
}

void Scenes::Load(const std::string& key, Referable& owner, Loaded loaded) {
  // The key is looked up when the step runs, so a recipe registered after this call but before the
  // next Update() is still found.
  pending_.emplace_back([this, key, done = WhileAlive(owner, std::move(loaded))] {
    const auto found = std::ranges::find(registered_, key, [](const auto& entry) { return entry.first; });
    found != registered_.end() ? done(LoadNow(key, found->second)) : LoadData(key, done);
  });
}

void Scenes::LoadByBuildIndex(int index, Referable& owner, Loaded loaded) {
  // The cast turns a negative index into a huge one, so this single comparison covers both ends.
  if (std::size_t(index) < registered_.size()) {
    Load(registered_[std::size_t(index)].first, owner, std::move(loaded));
  } else {
    pending_.emplace_back([done = WhileAlive(owner, std::move(loaded))] { done(nullptr); });
  }
}

void Scenes::LoadData(const std::string& key, Loaded done) {
  const auto& addresses = Deployment::Get().Addresses;
  const auto address = addresses.find(key);
  const bool remote = address != addresses.end();
  if (remote && !catalogReady_) {
    // Queues itself again on each Update() until the catalog is ready, and IsBusy() stays true
    // meanwhile.
    pending_.emplace_back([this, key, done] { LoadData(key, done); });
    return;
  }

  const std::string original = remote ? address->second : "contents/" + key + ".json";
  std::string location = original;
  for (const AddressTransform& transform : transforms_) location = transform(original);

  // Each way of loading ends here, so a refused address, a failed read and unsound text are all
  // logged and reported alike.
  auto finish = [this, key, done = std::move(done)](const std::optional<std::string>& text) {
    const SceneHandle scene = text ? BuildData(key, *text) : nullptr;
    if (!scene) Log::Error("The scene \"" + key + "\" could not be loaded.");
    done(scene);
  };
  if (location.empty()) {
    finish(std::nullopt);
  } else if (remote) {
    // The answer comes from a later Poll(). By then this step has left the queue, so IsBusy() does
    // not count the download.
    Http::Get().Fetch({.Url = location}, std::move(finish));
  } else {
    finish(System::Get().ReadAsset(location));
  }
}

SceneHandle Scenes::BuildData(const std::string& key, const std::string& text) {
  const Template recipe = dataReader_ ? dataReader_(key, text) : nullptr;
  return recipe ? &LoadNow(key, recipe) : nullptr;
}

void Scenes::Unload(SceneHandle scene, Referable& owner, std::function<void()> unloaded) {
  pending_.emplace_back([scene, owner = Ref<Referable>(owner), unloaded = std::move(unloaded)] {
    // A scene that is already gone still counts as unloaded, and the callback runs.
    if (scene) scene->Destroy();
    if (owner && unloaded) unloaded();
  });
}

Object& Scenes::LoadNow(std::string name, const Template& recipe) {
  return world_->Instantiate(recipe, std::move(name));
}

// Until one is chosen, or once it has gone, that is the first scene loaded.
Object& Scenes::Active() const {
  const auto& scenes = world_->Children();
  // Child 0 is the persistent scene and child 1 the first one loaded. With only the persistent
  // scene there, min(1, 0) picks that one. There must be at least one child.
  return active_ ? *active_ : *scenes[std::min<std::size_t>(1, scenes.size() - 1)];
}

std::vector<Object*> Scenes::All() const {
  std::vector<Object*> scenes;
  for (const auto& scene : world_->Children()) scenes.push_back(scene.get());
  return scenes;
}

Object* Scenes::FindObject(std::string_view name) const { return world_->FindDescendant(name); }

void Scenes::Update() {
  // The queue is emptied before its steps run. Steps that they add wait for the next call, so the
  // list does not change under the loop and a load waiting for the catalog cannot spin here.
  for (const auto& step : std::exchange(pending_, {})) step();
}

bool Scenes::IsBusy() const { return !pending_.empty(); }

void Scenes::DestroyAll() {
  while (!world_->Children().empty()) world_->Children().back()->Destroy();
  // Comes last, so that steps queued while the scenes were being destroyed are dropped too.
  pending_.clear();
}

Object& SceneOf(Object& object) {
  Object* parent = object.Parent();
  // Climbs until the parent is the world, the one object above the scenes that has no parent
  // itself.
  return parent && parent->Parent() ? SceneOf(*parent) : object;
}

}  // namespace Engine
