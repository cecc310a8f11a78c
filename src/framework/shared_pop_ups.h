#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brevmoor::Common {

// One toast: it waits for its turn, fades in, stays, fades out and destroys itself.
class SharedPopUp final : public Engine::Component {
 public:
  enum class Type { Achievements = 0, Leaderboards = 1, Notices = 2 };

  Engine::Ref<Engine::Image> Icon;
  Engine::Ref<Engine::Label> Text;
  Engine::Ref<Engine::Image> BgImage;

  void Show(int numPopUpsAlready);

 private:
  Engine::Routine FadeInAndOut();
  void SetAlpha(float alpha);

  float delay = 0;  // Seconds.
};

// One style of toast.
struct PopUpInfoList {
  Engine::Sprite Icon;
  Engine::Color TextColor, BgColor;
};

// Shows toasts one after another. Its object's children are the toasts, and nothing else.
class SharedPopUps final : public Engine::Component {
 public:
  // In the host's own units.
  static constexpr float TEXT_OFF_SET = 130;
  static constexpr float ACHIEVEMENTS_POP_UP_WIDTH = 1000;
  static constexpr float ACHIEVEMENTS_POP_UP_TEXT_WIDTH = ACHIEVEMENTS_POP_UP_WIDTH - TEXT_OFF_SET;
  static constexpr float LEADERBOARDS_POP_UP_WIDTH = 1400;
  static constexpr float LEADERBOARDS_POP_UP_TEXT_WIDTH = LEADERBOARDS_POP_UP_WIDTH - TEXT_OFF_SET;

  static inline Engine::Ref<SharedPopUps> Instance;

  Engine::Template PopUpPrefab;  // It carries a SharedPopUp.
  std::array<PopUpInfoList, 54> PopUpsInfo;

  // The style's number wraps around.
  void AddPopUp(int popUpStyle, SharedPopUp::Type popUpType, Engine::Text text);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::Common
