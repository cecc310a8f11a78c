/*
 * Queues toasts by delay alone. AddPopUp counts the toasts that exist, builds one more, dresses it
 * in its style and hands the count to Show. From there each toast runs its own routine up to
 * Destroy, and once it has left the children, later toasts wait one turn less.
 */
#include "framework/shared_pop_ups.h"

#include <algorithm>

namespace Brevmoor::Common {

using namespace Engine;

namespace {

// A fade takes 1 / 1.5 = 0.67 s, so a toast lasts about 0.67 + 2 + 0.67 = 3.33 s. Keep this above
// that sum, or neighbours overlap.
constexpr float kTurn = 3.5f;       // Seconds from one toast to the next; a little more than one lasts.
constexpr float kHold = 2;          // Seconds.
constexpr float kFadeSpeed = 1.5f;  // Alpha a second.

}  // namespace

void SharedPopUp::Show(int numPopUpsAlready) {
  delay = float(numPopUpsAlready) * kTurn;
  Start(FadeInAndOut());
}

Routine SharedPopUp::FadeInAndOut() {
  SetAlpha(0);
  co_await Seconds{delay};
  for (float alpha = 0; alpha < 1;) {
    co_await PhysicsStep{};
    alpha += kFadeSpeed * Time::Delta();
    SetAlpha(alpha);
  }
  co_await Seconds{kHold};
  for (float alpha = 1; alpha > 0;) {
    co_await PhysicsStep{};
    alpha -= kFadeSpeed * Time::Delta();
    SetAlpha(alpha);
  }
  Owner().Destroy();
}

void SharedPopUp::SetAlpha(float alpha) {
  Icon->Fill.Tint.A = Text->Ink.Tint.A = BgImage->Fill.Tint.A = std::clamp(alpha, 0.f, 1.f);
}

void SharedPopUps::AddPopUp(int popUpStyle, SharedPopUp::Type popUpType, Text text) {
  // Counted before Instantiate, so a toast does not wait for itself: the first waits 0 s, the
  // third 2 * 3.5 = 7 s.
  const int already = int(Owner().Children().size());
  SharedPopUp& toast = *Owner().Instantiate(PopUpPrefab, "Toast").Get<SharedPopUp>();
  RectTransform& area = RectTransform::Of(toast.Owner());
  area.Scale = {1, 1};
  area.SetLocalPosition({0, 115});

  // Style 54 becomes 0 and 55 becomes 1; the cast keeps a negative number in range as well.
  const PopUpInfoList& style = PopUpsInfo[unsigned(popUpStyle) % PopUpsInfo.size()];
  toast.Icon->Picture = style.Icon;
  toast.Text->Ink = style.TextColor;
  toast.Text->SetText(std::move(text));
  toast.BgImage->Fill = style.BgColor;

  const bool narrow = popUpType == SharedPopUp::Type::Achievements;
  area.SetWidth(narrow ? ACHIEVEMENTS_POP_UP_WIDTH : LEADERBOARDS_POP_UP_WIDTH);
  toast.Text->Area().SetWidth(narrow ? ACHIEVEMENTS_POP_UP_TEXT_WIDTH : LEADERBOARDS_POP_UP_TEXT_WIDTH);
  toast.Show(already);
}

}  // namespace Brevmoor::Common
