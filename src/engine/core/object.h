#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// The recipe of an object: it fills an empty, inactive object with components and children.
using Template = std::function<void(Object&)>;

// A node of a scene. It owns its children and its components; everything else holds a Ref.
class Object final : public Referable {
 public:
  std::string Name;
  Vec3 LocalPosition{0};
  Quat LocalRotation = kNoRotation;
  Vec3 LocalScale{1};

  // Makes an inactive root. Only scenes do; every other object is somebody's child.
  explicit Object(std::string name);
  ~Object() override;

  Object& AddChild(std::string name, bool active = true);
  // Builds a child whole and only then activates it, so that its components start out wired.
  Object& Instantiate(const Template& recipe, std::string name = {});
  // Empties every Ref to the object, its components and its descendants at once. The memory stays
  // until the frame ends, so a component may destroy its own object and return as usual.
  void Destroy();

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Object* Parent() const { return parent_; }
  Object& Root();
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  // Becomes the last child of `parent`.
  void SetParent(Object& parent, bool keepWorldPose = true);
  // The descendant at a path such as "Values/Time/Text".
  Object* Find(std::string_view path) const;
  // The first descendant of that name, at any depth.
  Object* FindDescendant(std::string_view name) const;

  // On an active object the new component's OnCreate runs inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // These three look at this object too, and do not mind whether an object is active.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<Component*> components;
    CollectComponents(components);
    std::vector<T*> all;
    for (Component* component : components) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  // The pose in the world.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  // Turns by Euler angles about the object's own axes, or about the world's.
  void Rotate(Vec3 degrees);
  void RotateInWorld(Vec3 degrees);
  Mat4 LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class Component;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void CollectComponents(std::vector<Component*>& all) const;
  void SyncActivity();
  void PassActivityDown(std::vector<Component*>& affected);
  void RevokeAll();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = false;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
};

}  // namespace Engine
