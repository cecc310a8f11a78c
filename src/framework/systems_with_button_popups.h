#pragma once

#include <concepts>
#include <string>

#include "engine/core/variable.h"
#include "framework/systems_with_popups_base.h"

// Popups with buttons. `h` is the header and `m` the message; each button has a label (`lt`), a colour
// (`c`; clear keeps the template's), a method (`bm`; it may be empty) and a flag that says whether it also
// hides the popup (`ahp`). `ig` shows the popup even during the lockdown.
namespace Brevmoor::Common {

class SystemsWithButtonPopups : public SystemsWithMsgOnlyPopups {
 protected:
  SystemsWithButtonPopups() = default;

  // The method runs before the popup starts to hide.
  void SetUpButton(int index, Engine::Color color, const ButtonMethod& method, bool addHidePopup);
};

// The start-up notices come during the lockdown, so this kind never waits for it, whatever `ig` says.
class SystemsWith1ButtonPopups : public SystemsWithButtonPopups {
 public:
  void Show1ButtonPopup(Engine::Text m, Engine::Text b0lt, Engine::Color b0c = Engine::kClear) {
    Show1ButtonPopup(m, b0lt, b0c, ButtonMethod{});
  }
  void Show1ButtonPopup(Engine::Text m, Engine::Text b0lt, std::same_as<bool> auto /*ig*/) {
    Show1ButtonPopup(m, b0lt);
  }
  void Show1ButtonPopup(Engine::Text m, Engine::Text b0lt, Engine::Color b0c,
                        std::same_as<bool> auto /*ig*/) {
    Show1ButtonPopup(m, b0lt, b0c);
  }

 protected:
  SystemsWith1ButtonPopups() = default;

  void Show1ButtonPopup(Engine::Text m, Engine::Text b0lt, ButtonMethod b0bm, bool ig = IGNORE_LOCKDOWN) {
    Show1ButtonPopup(m, b0lt, Engine::kClear, b0bm, ig);
  }
  void Show1ButtonPopup(Engine::Text m, Engine::Text b0lt, Engine::Color b0c, ButtonMethod b0bm,
                        bool ig = IGNORE_LOCKDOWN);

  Engine::Text b0LabelText;
  Engine::Color b0Color = Engine::kClear;
  ButtonMethod b0ButtonMethod;
  bool b0AddHidePopup = true;
};

// The second button only hides the popup.
class SystemsWith2ButtonPopups : public SystemsWith1ButtonPopups {
 public:
  void Show2ButtonPopup(Engine::Text m, Engine::Text b0lt, Engine::Text b1lt, bool b0ahp = ADD_HIDE,
                        ButtonMethod b0bm = {}, bool ig = DONT_IGNORE_LOCKDOWN);

 protected:
  SystemsWith2ButtonPopups() = default;

  Engine::Text b1LabelText;
  Engine::Color b1Color = Engine::kClear;
  ButtonMethod b1ButtonMethod;
  bool b1AddHidePopup = true;
};

class SystemsWith3ButtonPopups : public SystemsWith2ButtonPopups {
 public:
  static constexpr const char* PORTRAIT_3_BUTTON_POPUP = "P_3Button";
  static constexpr const char* LANDSCAPE_3_BUTTON_POPUP = "L_3Button";
  static constexpr const char* UNIFORM_BUTTONS = "_UniformButtons";
  static inline const std::string PORTRAIT_3_BUTTON_UNIFORM_BUTTONS_POPUP =
      std::string(PORTRAIT_3_BUTTON_POPUP) + UNIFORM_BUTTONS;
  static inline const std::string LANDSCAPE_3_BUTTON_UNIFORM_BUTTONS_POPUP =
      std::string(LANDSCAPE_3_BUTTON_POPUP) + UNIFORM_BUTTONS;

  void Show3ButtonPopup(Engine::Text h, Engine::Text m, Engine::Text b0lt, Engine::Text b1lt,
                        Engine::Text b2lt, ButtonMethod b0bm, ButtonMethod b1bm, ButtonMethod b2bm,
                        bool ig = DONT_IGNORE_LOCKDOWN);
  void Show3ButtonPopup(Engine::Text h, Engine::Text m, Engine::Text b0lt, Engine::Text b1lt,
                        Engine::Text b2lt, bool b0ahp, bool b1ahp, bool b2ahp, ButtonMethod b0bm,
                        ButtonMethod b1bm, ButtonMethod b2bm, bool ig = DONT_IGNORE_LOCKDOWN,
                        std::string pPopUpName = PORTRAIT_3_BUTTON_POPUP,
                        std::string lPopUpName = LANDSCAPE_3_BUTTON_POPUP);
  void Show3ButtonPopup(Engine::Text h, Engine::Text m, Engine::Text b0lt, Engine::Text b1lt,
                        Engine::Text b2lt, Engine::Color b0c, Engine::Color b1c, Engine::Color b2c,
                        bool b0ahp, bool b1ahp, bool b2ahp, ButtonMethod b0bm, ButtonMethod b1bm,
                        ButtonMethod b2bm, bool ig, std::string pPopUpName = PORTRAIT_3_BUTTON_POPUP,
                        std::string lPopUpName = LANDSCAPE_3_BUTTON_POPUP);

 protected:
  SystemsWith3ButtonPopups() = default;

  Engine::Text hText;
  Engine::Text b2LabelText;
  Engine::Color b2Color = Engine::kClear;
  ButtonMethod b2ButtonMethod;
  bool b2AddHidePopup = true;

 private:
  void SetUp3ButtonPopup(bool isLandscape);
};

class PopUpsSystem;
using PopUpsSystemVariable = Engine::Variable<Engine::Ref<PopUpsSystem>>;
// A copy of a variable refers to it, and one made from a plain value is a constant.
using PopUpsSystemReference = PopUpsSystemVariable;
using PopUpsSystemEvent = PopUpsSystemVariable::ChangeEvent;

// Shows popups for the systems that have none of their own.
class PopUpsSystem final : public SystemsWith3ButtonPopups {
 public:
  PopUpsSystemVariable _popUpsSystemSO;

 private:
  void OnCreate() override { _popUpsSystemSO.Set(this); }
};

}  // namespace Brevmoor::Common
