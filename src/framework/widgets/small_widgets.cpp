/*
 * Small components that each do one job on their own object or on a group of controls. Two work by
 * the frame: one destroys its object when its time is up, the other moves the keyboard selection
 * on Tab. The font matcher acts when it is called: it lets labels size themselves, lays them out,
 * then fixes them all at the smallest result.
 */
#include "framework/widgets/small_widgets.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_field.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

// A label that no layout has reached yet has no room at all, and would shrink as far as it may.
float SizeOf(Label& label) { return label.Area().Bounds().IsEmpty() ? label.Style.Size : label.FontSize(); }

Selectable* Neighbour(const Selectable& control, bool above) {
  return above ? control.FindAbove() : control.FindBelow();
}

Selectable& Furthest(Selectable& start, bool above) {
  std::vector<Selectable*> passed{&start};
  while (Selectable* next = Neighbour(*passed.back(), above)) {
    // Links between controls may form a ring, so the walk ends at the first one seen before.
    if (std::ranges::count(passed, next) > 0) break;
    passed.push_back(next);
  }
  return *passed.back();
}

}  // namespace

void SharedDestroyInSeconds::OnFrame() {
  timer += Time::Delta();
  if (Duration < timer) Owner().Destroy();
}

void SharedMatchFontSizes::UpdateTextSizes() {
  if (textsToResize.empty() || (textToMatch && !alwaysUpdate)) return;
  // The last update fixed the sizes, so each label first gets its own back and may grow again when
  // there is more room.
  if (alwaysUpdate) {
    for (std::size_t i = 0; i < textsToResize.size(); ++i) {
      Label& label = *textsToResize[i];
      if (i == largestSizes_.size()) largestSizes_.push_back(label.Style.Size);
      label.Style.Size = largestSizes_[i];
      label.AutoSizes = true;
    }
  }
  Canvas::LayOut();

  textToMatch = textsToResize.front();
  for (const Ref<Label>& label : textsToResize) {
    if (label->Owner().IsActiveInHierarchy() && SizeOf(*label) < SizeOf(*textToMatch)) textToMatch = label;
  }
  const float size = SizeOf(*textToMatch);
  for (const Ref<Label>& label : textsToResize) {
    label->Style.Size = size;
    label->AutoSizes = false;
  }
}

void SharedTabBehaviour::OnFrame() {
  EventSystem& system = EventSystem::Get();
  Selectable* current = system.Selected();
  if (!current || !Input::KeyPressed(Key::Tab)) return;

  const bool upward = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
  Selectable* target = Neighbour(*current, upward);
  // With nothing below, this walks up to the top control, and the reverse for Shift. A lone
  // control gets itself.
  if (!target) target = &Furthest(*current, !upward);
  if (auto* field = dynamic_cast<TextField*>(target)) field->BeginEditing();
  system.Select(target);
}

}  // namespace Brevmoor::Common
