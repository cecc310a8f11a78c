#pragma once

#include <vector>

#include "engine/ui/label.h"

namespace Brevmoor::Common {

class SharedDestroyInSeconds final : public Engine::Component {
 public:
  float Duration = 1;  // Seconds.

 private:
  void OnFrame() override;

  float timer = 0;
};

// Gives a group of labels the size of the one that had to shrink most, so that they look like a set.
class SharedMatchFontSizes final : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Label>> textsToResize;
  bool alwaysUpdate = false;  // Otherwise only the first update does anything.

  void UpdateTextSizes();

 private:
  Engine::Ref<Engine::Label> textToMatch;
  std::vector<float> largestSizes_;  // What each label may grow back to.
};

// Tab moves the keyboard to the control below, and Shift+Tab to the one above, wrapping at the ends.
class SharedTabBehaviour final : public Engine::Component {
 private:
  void OnFrame() override;
};

class SharedToggleCheckBox final : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> CheckMark;

  void ToggleCheckBox() { CheckMark->SetActive(!CheckMark->IsActiveSelf()); }
};

}  // namespace Brevmoor::Common
