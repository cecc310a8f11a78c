/*
 * Builds interface trees through chained calls. A Node is only a pointer to an object and a
 * layout, so copying one copies the handle, and each call changes the object at once. Calls that
 * make something go on from the new child, which inherits the layout, so a builder deep inside a
 * landscape page still picks landscape values. Sizing calls write to the object's RectTransform,
 * while styling calls look up a component by type and need it to be there already. Later calls
 * overwrite earlier ones, so the order within a chain matters.
 */
#include "scenes/kit/node.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "engine/ui/view.h"
#include "scenes/kit/safe_area.h"

namespace Brevmoor::Common {

using namespace Engine;
using namespace Style;

namespace {

constexpr float kShowSeconds = 0.22f;
constexpr float kHideSeconds = 0.15f;
constexpr float kTravel = 24;

// The cases build on each other: None leaves the view's animations untouched, Fade sets the two
// fades, and Rise and Drop add a move on top of them.
void Animate(Engine::View& view, Motion motion) {
  if (motion == Motion::None) return;
  view.ShowAnimations.Fade = {.Enabled = true, .Duration = kShowSeconds, .From = 0, .Curve = Ease::InOutSine};
  view.HideAnimations.Fade = {.Enabled = true, .Duration = kHideSeconds, .To = 0};
  if (motion == Motion::Fade) return;
  // Y grows upward, so Rise starts 24 below its place and Drop 24 above it.
  const Vec3 from(0, motion == Motion::Rise ? -kTravel : kTravel, 0);
  view.ShowAnimations.Move = {.Enabled = true, .Duration = kShowSeconds, .From = from};
  // It stays where it is while it fades, even if it had not arrived.
  view.HideAnimations.Move = {.Enabled = true, .Duration = kHideSeconds, .To = Vec3(0)};
}

// A missing object, or one without a Stack, gives false for both directions. A false answer for
// vertical therefore does not mean that the object is a row.
bool Stacks(const Engine::Object* object, bool vertical) {
  const Stack* stack = object ? object->Get<Stack>() : nullptr;
  return stack && (stack->Direction == Axis::Vertical) == vertical;
}

}  // namespace

// The result is dropped; the call is there so that RectTransform::Of runs on the object as soon as
// a node holds it.
Node::Node(Engine::Object& object, UiOrientation layout) : object_(&object), layout_(layout) { Area(); }

Node Node::Canvas(Engine::Object& parent, std::string name, int order) {
  Engine::Object& object = parent.AddChild(std::move(name));
  object.Add<Engine::Canvas>(order);
  return Node(object);
}

Node Node::Child(std::string name) const { return Node(object_->AddChild(std::move(name)), layout_); }

// Answers with the view itself and not with a page, because BothLayouts returns the node it was
// called on.
Node Node::View(std::string_view category, std::string_view name, const Build& build, Motion motion) const {
  return PlainView(category, name, motion).BothLayouts(build);
}

Node Node::PlainView(std::string_view category, std::string_view name, Motion motion) const {
  const Node node = Child(std::string(name));
  Animate(node.Object().Add<Engine::View>(std::string(category), std::string(name)), motion);
  return node;
}

// Since `build` runs once for each layout, it must not move values out of its captures: the
// landscape page, built second, would get what the portrait page left behind.
Node Node::BothLayouts(const Build& build) const {
  for (const UiOrientation layout : {UiOrientation::Portrait, UiOrientation::Landscape}) {
    const Node page(object_->AddChild(layout == UiOrientation::Portrait ? "Portrait" : "Landscape", false),
                    layout);
    // The page was created inactive so that its layout and safe area are set before it first
    // becomes active. The content is then built into an active page.
    page.Area().OnlyIn = layout;
    KeepInSafeArea(page.Object());
    page.Active(true);
    build(page);
  }
  return *this;
}

Node Node::Group(std::string name) const { return Child(std::move(name)); }

Node Node::Stacked(std::string name, bool vertical, float gap) const {
  const Node node = Child(std::move(name));
  node.Object().Add<Stack>(vertical ? Axis::Vertical : Axis::Horizontal, gap);
  return node;
}

Node Node::Row(float gap) const { return Stacked("Row", false, gap); }
Node Node::Column(float gap) const { return Stacked("Column", true, gap); }
Node Node::Panel(float gap) const { return Column(gap).Fill(kPanelFill, kPanelRadius).Padding(20, 18); }

// The flex belongs to the outer object, but the returned node is the content inside it. Sizing
// calls chained to the result therefore change the column and not the window it scrolls in.
Node Node::Scroll(float gap) const {
  const auto& view = Child("Scroll").Flex().Object().Add<ScrollView>();
  view.Content().Owner().Add<Stack>(Axis::Vertical, gap);
  return Node(view.Content().Owner(), layout_);
}

// The length runs along the stack: Space(8) is 8 wide and 0 high in a row, and 0 wide and 8 high
// in a column. A node that is no stack is treated like a column.
Node Node::Space(float length) const {
  const bool inRow = IsStack(false);
  return Child("Space").Size(inRow ? length : 0, inRow ? 0 : length);
}

Node Node::Spring(float flex) const { return Child("Spring").Flex(flex); }

Node Node::Page(Text title, Action back, float width) const {
  const Node bar = Child("Bar").Anchors(kTopLeft, kTopRight);
  // The bar hangs from the top edge: its top is kMargin below it, and the negative bottom inset
  // puts its lower edge a further kIconButtonSize down, which makes it as high as the button.
  bar.Inset(kMargin, kMargin, kMargin, -kMargin - kIconButtonSize);
  // The title is inset equally on both sides, although the button stands only on the left, so it
  // keeps to the middle of the bar. This must be worked out before `back` is moved away below.
  const float side = back ? kIconButtonSize + kGap : 0;
  bar.Label(std::move(title), kTitle).Inset(side, 0, side, 0);
  if (back) bar.IconButton(Term{"common.back"}, "arrow_back").At(kLeft).Calls(std::move(back)).OnBackKeyToo();
  return Column().Inset(kMargin, kMargin + kIconButtonSize + 20, kMargin, kMargin).MaxWidth(width);
}

Node Node::Menu(Text title, Action back) const {
  return Page(std::move(title), std::move(back), kMenuWidth).Along(Align::Center);
}

Node Node::Label(Text text, const TextLook& look) const {
  const Node node = Child("Text");
  node.Object().Add<Engine::Label>(std::move(text), look.Type).Ink = look.Ink;
  return node;
}

// The new name matters: ThreeUniformButtons looks up a button's icon as "Icon".
Node Node::Icon(std::string name, float size, Paint ink) const {
  const Node node = Picture(Sprite::Icon(std::move(name)), size).Named("Icon");
  node.As<Image>().Fill = ink;
  return node;
}

Node Node::Picture(Sprite sprite, float size) const {
  const Node node = Child("Picture").Size(size, size);
  node.Object().Add<Image>(std::move(sprite));
  return node;
}

Node Node::Box(Paint fill, float radius) const { return Child("Box").Fill(fill, radius); }

// A fixed width cancels the share of the room left only where the parent is a row, since flex acts
// along the stack. A Flex() call must therefore come after Width() in a row, or it is lost; the
// same holds for Height() in a column.
Node Node::Width(float width) const {
  Area().PreferredSize.x = width;
  Area().FitsWidth = true;
  Area().Flex = IsInStack(false) ? 0 : Area().Flex;
  return *this;
}

Node Node::Height(float height) const {
  Area().PreferredSize.y = height;
  Area().FitsHeight = true;
  Area().Flex = IsInStack(true) ? 0 : Area().Flex;
  return *this;
}

bool Node::IsStack(bool vertical) const { return Stacks(object_, vertical); }
bool Node::IsInStack(bool vertical) const { return Stacks(object_->Parent(), vertical); }

Node Node::MaxWidth(float width) const {
  Area().MaxSize.x = width;
  return *this;
}

Node Node::Flex(float share) const {
  Area().Flex = share;
  return *this;
}

Node Node::At(Vec2 point, Vec2 margin) const {
  RectTransform& area = Area();
  area.AnchorMin = area.AnchorMax = area.Pivot = point;
  // Margins point inward, so the sign flips on the far edges: at the point (1, 0.5) a margin of
  // (4, 0) becomes an offset of (-4, 0), while at (0, 0.5) it stays (4, 0). The comparison is
  // exact, so only 1 itself counts as an edge.
  area.OffsetMin = area.OffsetMax = margin * Vec2(point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1);
  area.FitsWidth = area.FitsHeight = area.IgnoresStack = true;
  return *this;
}

Node Node::Anchors(Vec2 min, Vec2 max) const {
  Area().AnchorMin = min;
  Area().AnchorMax = max;
  Area().IgnoresStack = true;
  return *this;
}

// Offsets are measured with y upward, so the right and top insets are negated: Inset(10, 20, 10,
// 30) gives (10, 30) and (-10, -20). Both offsets are replaced, including those that At() has set.
Node Node::Inset(float left, float top, float right, float bottom) const {
  Area().OffsetMin = {left, bottom};
  Area().OffsetMax = {-right, -top};
  return *this;
}

// Needs a Stack on this very node, as Row() and Column() give it; the same goes for Along() and
// Across().
Node Node::Padding(float horizontal, float vertical) const {
  As<Stack>().Padding = {horizontal, vertical};
  return *this;
}

Node Node::Along(Align align) const {
  As<Stack>().Along = align;
  return *this;
}

Node Node::Across(Align align) const {
  As<Stack>().Across = align;
  return *this;
}

Node Node::Named(std::string name) const {
  object_->Name = std::move(name);
  return *this;
}

Node Node::Active(bool active) const {
  object_->SetActive(active);
  return *this;
}

// The loop relies on Destroy() taking the child off the list at once; otherwise back() would stay
// the same child and the loop would not end.
Node Node::Clear() const {
  while (!object_->Children().empty()) object_->Children().back()->Destroy();
  return *this;
}

// An object has one Image for this purpose, so on an icon or a picture this recolours the picture
// itself. The radius is replaced along with the paint, even when only the paint is given.
Node Node::Fill(Paint fill, float radius) const {
  Image& image = object_->Get<Image>() ? As<Image>() : object_->Add<Image>();
  image.Fill = fill;
  image.Radius = radius;
  return *this;
}

// The rim is a child of its own, because the node's Image already draws the fill. Anchors() takes
// it out of the stack, so it uses no room in a column.
Node Node::Card(float radius) const {
  Box(kWhite.WithAlpha(0.14f), radius).Anchors({0, 0}, {1, 1}).As<Image>().Outline = 1.5f;
  return Fill(kCardFill, radius);
}

Node Node::Blocks() const {
  Area().CatchesPointer = true;
  if (!object_->Get<BackKey>()) object_->Add<BackKey>();
  return *this;
}

Node Node::Aligned(Align align) const {
  As<Engine::Label>().Style.Alignment = align;
  return *this;
}

Node Node::Ink(Paint ink) const {
  As<Engine::Label>().Ink = ink;
  return *this;
}

Node Node::FontSize(float size) const {
  As<Engine::Label>().Style.Size = size;
  return *this;
}

Node Node::OneLine() const {
  As<Engine::Label>().Wraps = false;
  return *this;
}

Node Node::Calls(Action action) const {
  As<Engine::Button>().Clicked.Add(std::move(action));
  return *this;
}

// The node must already be a button. The key goes through the same press as a pointer would, and
// the check keeps a disabled button from answering it.
Node Node::OnBackKeyToo() const {
  return OnBackKey([&button = As<Engine::Button>()] {
    if (button.IsInteractable()) button.Press();
  });
}

// One BackKey collects all actions, so a second call adds to the first and does not replace it.
Node Node::OnBackKey(Action action) const {
  (object_->Get<BackKey>() ? As<BackKey>() : object_->Add<BackKey>()).Pressed.Add(std::move(action));
  return *this;
}

// Works only for controls whose Caption has been assigned; IconButton and IconToggle set just a
// Name. A slider's caption lies outside the slider's own object, in the heading above it.
Node Node::Caption() const { return Node(As<Selectable>().Caption->Owner(), layout_); }

}  // namespace Brevmoor::Common
