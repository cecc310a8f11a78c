/*
 * Builds the input blocker, the loading view and the please-wait view on one canvas of their own.
 * The last two show the flagship content's icon tiles in a row, and a small component moves those
 * tiles on every frame. The blocker has no fill, so it stops input without covering anything.
 */
#include "scenes/shell/shared_views.h"

#include <cmath>

#include "scenes/content.h"
#include "scenes/kit/node.h"
#include "scenes/shell/catalogue.h"
#include "shell/app_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

// Has to stay above the order of the screens' canvases; the selector's, for one, is 0.
constexpr int kCanvasOrder = 900;

// Makes the children of a row hop, one after another.
class Wave final : public Component {
 public:
  explicit Wave(float height) : height_(height) {}

 private:
  static constexpr double kPeriod = 1.2;  // Seconds.
  static constexpr double kLag = 0.13;    // Seconds from one child's hop to the next one's.
  static constexpr float kHop = 0.5f;     // Seconds in the air.

  void OnFrame() override {
    // The extra period leaves the phase unchanged but keeps the time from going negative for the
    // later children just after start, where fmod would return a negative phase.
    double time = Time::Now() + kPeriod;
    for (const auto& child : Owner().Children()) {
      // Reaches 1 after 0.5 s and stays there for the other 0.7 s, which is the rest between hops.
      // The parabola below is 0 at both ends and peaks at the full height halfway, as 4 * 0.5 *
      // 0.5 = 1.
      const float progress = std::min(float(std::fmod(time, kPeriod)) / kHop, 1.f);
      RectTransform::Of(*child).Shift.y = height_ * 4 * progress * (1 - progress);
      time -= kLag;
    }
  }

  float height_;
};

void HoppingTiles(Node parent, const Content* content, float size) {
  // Without the content the view simply has no tiles, and its labels still appear.
  if (!content) return;
  const Node row = parent.Row(size / 7).Along(Align::Center);
  row.Object().Add<Wave>(size / 3);
  for (const int face : content->IconFaces) row.Picture(Sprite::Tile(content->Sheet->Faces[face]), size);
}

}  // namespace

void BuildSharedViews(Object& scene) {
  const Node ui = Node::Canvas(scene, "SharedCanvas", kCanvasOrder);
  const auto flagship = Content::Shipped(kFlagshipContent);

  ui.PlainView(AppUI::SHARED, AppUI::BLOCKER, Motion::None).Blocks();

  const Node loading = ui.PlainView(AppUI::SHARED, AppUI::LOADING);
  loading.Object().Add<GlowImage>();
  const Node splash = loading.Column(20).At(Style::kMiddle).Width(Style::kMenuWidth);
  HoppingTiles(splash, flagship.get(), 72);
  splash.Label(kAppName, Style::kLogo);
  splash.Label(Term{"shell.loading"}).Ink(Style::kSoftInk);

  const Node wait = ui.PlainView(AppUI::SHARED, AppUI::PLEASE_WAIT).Fill(Style::kDimmer, 0);
  const Node card = wait.Column(20).At(Style::kMiddle).Width(340).Padding(24, 36).Card();
  HoppingTiles(card, flagship.get(), 44);
  card.Label(Term{"shell.pleaseWait"}).FontSize(22);
}

}  // namespace Brevmoor::Velkos
