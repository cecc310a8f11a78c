#pragma once

#include <memory>

#include "engine/core/event.h"

namespace Engine {

// A value that scene data shares among components which need not know one another: every copy of a
// variable reads and writes the same value. One made from a plain value and never copied is a constant.
template <class T>
class Variable {
 public:
  using ChangeEvent = Event<const T&>;

  Variable(T value = {}) : shared_(std::make_shared<Shared>(Shared{std::move(value), {}})) {}

  const T& Value() const { return shared_->value; }
  void Set(T value) const {
    shared_->value = std::move(value);
    shared_->changed.Invoke(shared_->value);
  }
  ChangeEvent& Changed() const { return shared_->changed; }

 private:
  struct Shared {
    T value;
    ChangeEvent changed;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace Engine
