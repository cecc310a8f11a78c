#pragma once

#include <concepts>
#include <string>

#include "engine/services/text.h"
#include "engine/ui/popup.h"
#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Common {

// A system that shows modal popups, each from a portrait ("P_") or a landscape ("L_") template.
class SystemsWithPopupsBase : public SystemsWithUIBase {
 public:
  Engine::Ref<Engine::Popup> popup;  // The one that this system fetched last.

  void HidePopup();

 protected:
  SystemsWithPopupsBase() = default;

  // `b` fills the popup in. A name that no template has shows nothing.
  void ShowPopupBasedOnOrientation(const std::string& p, const std::string& l, const ButtonMethodWithBool& b);
  void ShowPopupNotBasedOnOrientation(const std::string& s, const ButtonMethodWithBool& b);
  void FinishShowingPopup(bool isLandscape, const ButtonMethodWithBool& b);
  static Engine::Text RemoveBracketBrIfLandscape(bool isLandscape, Engine::Text s);

  // Calls `show` once the lockdown is over, or at once when `ig` says to ignore it.
  void ShowWhenAllowed(bool ig, std::function<void()> show);
  // What a hide button does: it hides the popup that it is on, also after the system has fetched another.
  ButtonMethod HideThisPopup() const;
};

// A message that hides itself after `d` seconds and then sends the game event `gem`, if there is one.
class SystemsWithMsgOnlyPopups : public SystemsWithPopupsBase {
 public:
  static constexpr float DEFAULT_DURATION = 1;  // Seconds.

  void ShowMsgOnlyPopup(Engine::Text m, std::string gem, float d, bool ig = DONT_IGNORE_LOCKDOWN);

 protected:
  SystemsWithMsgOnlyPopups() = default;

  // `ig` must be a real bool, or an event's name or a duration would be taken for it.
  void ShowMsgOnlyPopup(Engine::Text m, std::string gem = {}) { ShowMsgOnlyPopup(m, gem, DEFAULT_DURATION); }
  void ShowMsgOnlyPopup(Engine::Text m, std::same_as<bool> auto ig) { ShowMsgOnlyPopup(m, "", ig); }
  void ShowMsgOnlyPopup(Engine::Text m, std::string gem, std::same_as<bool> auto ig) {
    ShowMsgOnlyPopup(m, gem, DEFAULT_DURATION, ig);
  }

  Engine::Text msg;
  float duration = DEFAULT_DURATION;
  std::string gameEventMsg;
};

class SystemsWithMoreGamesPopup : public SystemsWithPopupsBase {
 public:
  void ShowMoreGamesPopup(bool ig = DONT_IGNORE_LOCKDOWN);
  void Do_DownloadButton_Press();

 protected:
  SystemsWithMoreGamesPopup() = default;
};

// Asks one of two players to connect a mouse. Two players always play in landscape.
class SystemsWithGetMousePopup : public SystemsWithPopupsBase {
 public:
  static inline Engine::Ref<SystemsWithGetMousePopup> Instance;

  Engine::Term getP1MouseString, getP2MouseString;

  void ShowGetMousePopup(int pn);

 protected:
  SystemsWithGetMousePopup() = default;
  void OnCreate() override { Instance = this; }

  int playerNum = 0;
};

class MultiMouseSystem final : public SystemsWithGetMousePopup {};

}  // namespace Brevmoor::Common
