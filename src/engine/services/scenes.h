#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/service.h"

namespace Engine {

// A loaded scene is its root object.
using SceneHandle = Ref<Object>;

// Loads scenes beside one another. A scene is built whole, and only then do its components start, in
// the order in which they were added to its tree.
class Scenes : public Service<Scenes> {
 public:
  // Gets an empty handle when the load failed.
  using Loaded = std::function<void(SceneHandle)>;
  // Turns the text of a data scene into its recipe, or into nothing when the text is not sound.
  using DataReader = std::function<Template(const std::string& key, const std::string& text)>;
  // Gives the location to use in place of another; an empty one refuses the load.
  using AddressTransform = std::function<std::string(const std::string& location)>;

  Scenes();
  ~Scenes();

  // Scenes built by code. Their build index is the order of these calls.
  void Register(std::string key, Template recipe);
  // Any other key is a data scene, at its address in the deployment or else at "contents/<key>.json".
  void SetDataReader(DataReader reader) { dataReader_ = std::move(reader); }
  // Every transform sees every location; the answer of the last one counts.
  void AddAddressTransform(AddressTransform transform) { transforms_.push_back(std::move(transform)); }
  // Until this is called the addresses are not ready for use, and a load from one waits.
  void InitializeCatalog() { catalogReady_ = true; }

  // These finish in a later frame. A completion is dropped when its owner has gone by then.
  void Load(const std::string& key) { Load(key, *persistent_, {}); }
  void Load(const std::string& key, Referable& owner, Loaded loaded);
  void LoadByBuildIndex(int index, Referable& owner, Loaded loaded);
  void Unload(SceneHandle scene, Referable& owner, std::function<void()> unloaded);
  // Builds and starts a scene inside this call.
  Object& LoadNow(std::string name, const Template& recipe);

  // Where objects without a parent of their own go.
  Object& Active() const;
  void SetActive(Object& scene) { active_ = scene; }
  // A scene that is never unloaded, for objects that must outlive their own.
  Object& Persistent() const { return *persistent_; }
  std::vector<Object*> All() const;
  // The first object of that name in any scene.
  Object* FindObject(std::string_view name) const;

  void Update();
  bool IsBusy() const;
  void DestroyAll();

 private:
  void LoadData(const std::string& key, Loaded done);
  SceneHandle BuildData(const std::string& key, const std::string& text);

  std::unique_ptr<Object> world_;  // The parent of all scenes.
  Ref<Object> persistent_;
  Ref<Object> active_;
  std::vector<std::pair<std::string, Template>> registered_;
  DataReader dataReader_;
  std::vector<AddressTransform> transforms_;
  bool catalogReady_ = false;
  std::vector<std::function<void()>> pending_;
};

// The root of the scene that an object is in.
Object& SceneOf(Object& object);

}  // namespace Engine
