#pragma once

#include "framework/systems_with_button_popups.h"

namespace Brevmoor::Common {

// The gate at which the player accepts the terms of use, once.
class TOSNoticeSystem : public SystemsWith3ButtonPopups {
 public:
  static constexpr const char* TOS_WAS_ACCEPTED_PREF = "XTPGQSJKQ";

  bool showAtAwake = false;
  Engine::Term headerString, tosMsgString, okayString, termsOfUseString, privacyPolicyString;
  Engine::Variable<std::string> tosUrlSO, privacyPolicyUrlSO;
  Engine::Event<> doNext;

  void CheckTOS();

 private:
  void OnCreate() override;
  void ShowTOSPopup();
  void TOSAccepted();
  void Proceed();
};

}  // namespace Brevmoor::Common
