#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

using Action = std::function<void()>;

// An ordered list of calls. A listener that has an owner dies with it. Listeners may add and remove
// listeners: one added during an invocation waits for the next, one removed is not called again.
template <class... Args>
class Event {
 public:
  using Call = std::function<void(Args...)>;
  using Id = unsigned;

  // For calls that need nothing that could end before the event does.
  Id Add(Call call) { return Append({.call = std::move(call)}); }
  Id Add(Referable& owner, Call call) {
    return Append({.call = std::move(call), .owner = &owner, .owned = true});
  }
  // A method that takes no arguments may listen to any event.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Id Add(T& owner, Method method) {
    return Add(owner, Call([&owner, method]([[maybe_unused]] Args... args) {
                 if constexpr (std::is_invocable_v<Method, T&, Args...>) {
                   (owner.*method)(args...);
                 } else {
                   (owner.*method)();
                 }
               }));
  }

  void Remove(Id id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllOf(const Referable& owner) {
    RemoveIf([&owner](const Listener& listener) { return listener.owner.Get() == &owner; });
  }
  bool HasListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->IsAlive(); });
  }

  void Invoke(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (listener->IsAlive()) listener->call(args...);
    }
  }

 private:
  struct Listener {
    Call call;
    Ref<Referable> owner;
    bool owned = false;
    bool removed = false;
    Id id = 0;

    bool IsAlive() const { return !removed && (!owned || owner); }
  };

  Id Append(Listener listener) {
    RemoveIf([](const Listener& old) { return !old.IsAlive(); });
    listener.id = ++lastId_;
    listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    return lastId_;
  }
  void RemoveIf(auto matches) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->removed = matches(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  Id lastId_ = 0;
};

}  // namespace Engine
