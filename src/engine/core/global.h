#pragma once

#include <utility>

namespace Engine {

class GlobalBase {
 public:
  GlobalBase(const GlobalBase&) = delete;
  GlobalBase& operator=(const GlobalBase&) = delete;

  static void ResetAll() {
    for (GlobalBase* global = first_; global; global = global->next_) global->Reset();
  }

 protected:
  GlobalBase() : next_(std::exchange(first_, this)) {}
  ~GlobalBase() = default;

 private:
  virtual void Reset() = 0;

  static inline GlobalBase* first_ = nullptr;
  GlobalBase* next_;
};

// Process-wide state that returns to its first value when the engine ends, so that one process can
// start the app twice. Every mutable static that is not a Ref is one of these.
template <class T>
class Global final : GlobalBase {
 public:
  Global() = default;
  explicit Global(T initial) : initial_(initial), value_(std::move(initial)) {}

  Global& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override { value_ = initial_; }

  T initial_{};
  T value_{};
};

}  // namespace Engine
