#pragma once

#include <utility>

namespace Engine {

[[noreturn]] void FailOnMissingService();

// Something of which a running engine has exactly one, reached as `T::Get()`.
template <class T>
class Service {
 public:
  // Makes `service` the one that Get() answers with, for as long as the binding lives.
  class Binding {
   public:
    explicit Binding(T& service) : previous_(std::exchange(current_, &service)) {}
    ~Binding() { current_ = previous_; }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

   private:
    T* previous_;
  };

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool Exists() { return current_ != nullptr; }
  static T& Get() {
    if (!current_) FailOnMissingService();
    return *current_;
  }

 protected:
  Service() = default;
  ~Service() = default;

 private:
  static inline T* current_ = nullptr;
};

}  // namespace Engine
