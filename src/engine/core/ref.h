#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

// A ticket for one life of one thing. Slots are reused; the generation tells the lives apart.
class Handle {
 public:
  bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }

 private:
  friend class Referable;
  static inline const std::uint32_t* generations_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Anything that a Ref can point to.
class Referable {
 public:
  Referable();
  virtual ~Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  Handle GetHandle() const { return handle_; }
  bool IsAlive() const { return handle_.IsAlive(); }
  // How many things are alive in the process; it lets a test see what outlived its scene.
  static std::size_t AliveCount();

 protected:
  // Empties every Ref to this now, though the memory may stay a little longer.
  void Revoke();

 private:
  Handle handle_;
};

[[noreturn]] void FailOnEmptyRef();

// A pointer that owns nothing and reads as null once its target is destroyed.
// A Ref to a type that is only declared can be held, copied and tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? target->GetHandle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle_.IsAlive()) FailOnEmptyRef();
    return *target_;
  }

 private:
  T* target_ = nullptr;
  Handle handle_;
};

}  // namespace Engine
