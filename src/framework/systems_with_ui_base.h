#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Brevmoor::Common {

using ButtonMethod = std::function<void()>;
using ButtonMethodWithBool = std::function<void(bool isLandscape)>;

// The base of every menu, screen and system that shows popups.
class SystemsWithUIBase : public Engine::Component {
 public:
  using ButtonMethod = Common::ButtonMethod;
  using ButtonMethodWithBool = Common::ButtonMethodWithBool;

  static constexpr bool ADD_HIDE = true, DONT_ADD_HIDE = false;
  static constexpr bool ONLINE = true, OFFLINE = false;
  static constexpr bool IS_LANDSCAPE = true, IS_PORTRAIT = false;
  static constexpr bool ENTER_LOCKDOWN = true, DONT_ENTER_LOCKDOWN = false;
  static constexpr bool IGNORE_LOCKDOWN = true, DONT_IGNORE_LOCKDOWN = false;

  // Both drop the press during the lockdown. A lockdown never returns, so they do the same.
  static void IfNotLockedDownLockdownAndDo(const ButtonMethod& b);
  static void IfNotLockedDownDontLockdownAndDo(const ButtonMethod& b);

  virtual void Go_Back() {}
  virtual void Do_BackButton_PressIfOK();

 protected:
  SystemsWithUIBase() = default;
};

}  // namespace Brevmoor::Common
