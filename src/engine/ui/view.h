#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// Whether an animation follows its ease or moves at one speed.
enum class EaseType { Curve, Steady };

// A show runs from `From` to the view's resting value and a hide from there to `To`, unless custom
// ends are asked for: then either runs from `From` to `To`.
template <class T>
struct Animation {
  bool Enabled = false;
  float StartDelay = 0;  // Seconds.
  float Duration = 0;    // Seconds.
  bool UseCustomFromAndTo = false;
  T From{}, To{};
  EaseType Kind = EaseType::Curve;
  Ease Curve = Ease::OutCubic;
};

// A view is flat: it moves and scales along x and y, and turns about z.
struct ViewAnimations {
  Animation<Vec3> Move{}, Rotate{}, Scale{};
  Animation<float> Fade{};
};

// A part of the interface that is shown and hidden by its category and name. Its object is active from
// the start of a show to the end of a hide, and takes no input while it is hiding.
class View : public Widget {
 public:
  View(std::string category, std::string name);

  const std::string Category, Name;
  ViewAnimations ShowAnimations, HideAnimations;
  Event<> Showing;  // Raised as a show begins.
  Event<> Hidden;   // Raised as a hide ends.

  // Every view of that category and name; there may be none.
  static void Show(std::string_view category, std::string_view name);
  static void Hide(std::string_view category, std::string_view name);
  static bool IsShown(std::string_view category, std::string_view name);
  static View* Find(std::string_view category, std::string_view name);
  static std::vector<View*> AllShown();

  // Showing what is shown, or hiding what is hidden, does nothing.
  void Show();
  void Hide();
  bool IsShown() const { return shown_; }

 protected:
  // A view starts out hidden.
  void OnAttach() override;

 private:
  struct Pose {
    Vec3 move{0}, rotate{0}, scale{1};
    float fade = 1;
  };

  void OnFrame() override;
  void Begin(bool show);
  void Animate();

  bool shown_ = false;
  bool animating_ = false;
  bool interrupted_ = false;  // Then it goes on from where it was, rather than jump.
  double startTime_ = 0;
  Pose pose_, startPose_;
};

}  // namespace Engine
