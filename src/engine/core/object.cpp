/*
 * Keeps the tree of objects: who owns whom, which are active, and where they stand in the world.
 * Activity flows down from parent to child and is cached in activeInHierarchy_, so each change of
 * parent or of an object's own flag goes through SyncActivity. Poses are stored relative to the
 * parent and worked out by walking up the tree on each call. Destroy first deactivates and
 * finishes a subtree, then empties its Refs, and hands the memory to the Scheduler.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scheduler.h"

namespace Engine {

Object::Object(std::string name) : Name(std::move(name)) {}
Object::~Object() = default;

Object& Object::AddChild(std::string name, bool active) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(name)));
  child.parent_ = this;
  child.activeSelf_ = active;
  // Set directly, without a sync, because a new child has no components to tell.
  child.activeInHierarchy_ = active && activeInHierarchy_;
  return child;
}

Object& Object::Instantiate(const Template& recipe, std::string name) {
  Object& child = AddChild(std::move(name), false);
  recipe(child);
  // Under an inactive parent this only sets the child's own flag; its components become active
  // along with the parent.
  child.SetActive(true);
  return child;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // The owner is set before OnAttach, so the component can already reach its object there.
  added.owner_ = this;
  added.OnAttach();
  added.Sync();
  return added;
}

void Object::Destroy() {
  // dying_ is set before any component is called, so a nested Destroy returns at once and
  // SetActive(true) can no longer revive the object.
  if (!IsAlive() || std::exchange(dying_, true)) return;
  SetActive(false);
  std::vector<Component*> components;
  CollectComponents(components);
  // Runs before RevokeAll, so Refs into the subtree still work while its components finish.
  for (Component* component : components) component->Finish();
  RevokeAll();
  Scheduler::Get().Bury(Detach());
}

void Object::RevokeAll() {
  Revoke();
  for (const auto& component : components_) component->Revoke();
  for (const auto& child : children_) child->RevokeAll();
}

std::unique_ptr<Object> Object::Detach() {
  // Needs a parent, whose list gives up ownership; the caller must keep the returned pointer or
  // the object dies.
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetActive(bool active) {
  activeSelf_ = active && !dying_;
  SyncActivity();
}

// All flags change before any component hears of it, so each sees the whole subtree in its new state.
void Object::SyncActivity() {
  std::vector<Component*> affected;
  PassActivityDown(affected);
  for (Component* component : affected) component->Sync();
}

void Object::PassActivityDown(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // If the result is unchanged, nothing below can change either, so the walk stops. A child that
  // is switched off itself stays off, with its subtree, when its parent is activated.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) {
    // Routines stop during the walk, before SyncActivity calls Sync on any component.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->PassActivityDown(affected);
}

void Object::CollectComponents(std::vector<Component*>& all) const {
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(all);
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

void Object::SetParent(Object& parent, bool keepWorldPose) {
  if (!IsAlive()) return;
  // The world pose depends on the old parent, so it is read before Detach. Scale is not carried
  // over: LocalScale stays, and the size in the world may change.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
  }
  // The new parent may differ in activity from the old one.
  SyncActivity();
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    // Without a slash, substr takes the whole path. Only the first child of a given name is
    // followed, even if a later namesake holds the rest of the path.
    if (child->Name != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    // Goes depth first, so a match deep inside the first child wins over a direct child further
    // on.
    if (child->Name == name) return child.get();
    if (Object* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Vec3 Object::Position() const { return parent_ ? parent_->TransformPoint(LocalPosition) : LocalPosition; }

void Object::SetPosition(Vec3 position) {
  LocalPosition = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * LocalRotation : LocalRotation; }

void Object::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, so this removes the parent's turn.
  // Normalizing keeps rounding errors from building up over many turns.
  LocalRotation = glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::Rotate(Vec3 degrees) { LocalRotation = glm::normalize(LocalRotation * FromEuler(degrees)); }

// Multiplying on the left turns about the world's axes; Rotate multiplies on the right for the
// object's own.
void Object::RotateInWorld(Vec3 degrees) { SetRotation(FromEuler(degrees) * Rotation()); }

Mat4 Object::LocalToWorld() const {
  Mat4 matrix = glm::mat4_cast(LocalRotation);
  // Scales the columns, so scale acts before rotation, as in TransformPoint.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= LocalScale[axis];
  matrix[3] = Vec4(LocalPosition, 1);
  // The nearest ancestors are usually plain folders, whose matrices would change nothing.
  const Object* above = parent_;
  while (above && above->LocalPosition == Vec3(0) && above->LocalRotation == kNoRotation &&
         above->LocalScale == Vec3(1)) {
    above = above->parent_;
  }
  return above ? above->LocalToWorld() * matrix : matrix;
}

Vec3 Object::TransformPoint(Vec3 local) const {
  const Vec3 point = LocalPosition + LocalRotation * (LocalScale * local);
  return parent_ ? parent_->TransformPoint(point) : point;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undoes the outermost ancestor first, the reverse of the order in TransformPoint.
  if (parent_) world = parent_->InverseTransformPoint(world);
  Vec3 local = glm::conjugate(LocalRotation) * (world - LocalPosition);
  // A scale of zero, as of the paused block, cannot be undone; such an axis is taken as unscaled.
  for (int axis = 0; axis < 3; ++axis) {
    if (LocalScale[axis] != 0) local[axis] /= LocalScale[axis];
  }
  return local;
}

}  // namespace Engine
