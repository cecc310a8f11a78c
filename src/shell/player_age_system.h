#pragma once

#include "engine/core/global.h"
#include "framework/systems_with_popups_base.h"

namespace Engine {
class TextField;
}

namespace Brevmoor::Common {

class SystemsWithAgeAskPopup : public SystemsWithMsgOnlyPopups {
 protected:
  // `onEndEdit` gets the field's text each time that its editing ends.
  void ShowAgeAskPopup(std::function<void(const std::string&)> onEndEdit);
  void HideAgeAskPopup();

 private:
  Engine::Ref<Engine::TextField> ageField_;
};

// The age gate. Until it has run, the player counts as a child.
class PlayerAgeSystem : public SystemsWithAgeAskPopup {
 public:
  static constexpr const char* PLAYER_AGE = "BXDYIKRBFW";
  static constexpr int CHILD_CUT_OFF_AGE = 13;
  static constexpr int kNoAge = -1;

  static inline Engine::Ref<PlayerAgeSystem> Instance;
  static inline Engine::Global<int> playerAge{kNoAge};

  static bool isChild() { return playerAge < CHILD_CUT_OFF_AGE; }
  static bool isNotChild() { return !isChild(); }
  static bool ageNotAcquiredYet() { return !ageAcquired(); }

  Engine::Term thankYouString;
  Engine::Event<> doIfNotChild, doNext;

  void GetAge();
  // Anything but a whole number is not accepted, and the popup stays.
  void SetAge(const std::string& text);

 private:
  static bool ageAcquired() { return playerAge >= 0; }

  void OnCreate() override { Instance = this; }
  void Proceed();
};

}  // namespace Brevmoor::Common
