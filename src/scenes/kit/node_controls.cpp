// The controls that a Node can make.

#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "scenes/kit/node.h"
#include "scenes/kit/overlays.h"

namespace Brevmoor::Common {

using namespace Engine;
using namespace Style;

// The shared base of the controls: a filled row whose contents are centred, so that icon and
// caption stand side by side. IsStack asks about the node that receives the control, hence the
// share of 1 in a row and 0 anywhere else.
Node Node::Control(std::string name, Paint fill, float radius) const {
  const Node node = Row().Named(std::move(name)).Fill(fill, radius).Along(Align::Center);
  return node.Flex(IsStack(false) ? 1 : 0);
}

Node Node::Captioned(Text caption, std::string icon, Paint fill, Paint ink) const {
  const Node button = Control("Button", fill, kRadius).Height(kButtonHeight).Padding(16, 4);
  if (!icon.empty()) button.Icon(std::move(icon), 28, ink);
  // The label is made inside the button's row and handed over as its Caption. Caption() works from
  // here on, and the next line already depends on it.
  button.Object().Add<Engine::Button>().Caption = button.Label(std::move(caption), kStrong).Ink(ink);
  button.Caption().As<Engine::Label>().MinUnbrokenSize = 18;
  return button;
}

Node Node::Button(Text caption, std::string icon) const {
  return Captioned(std::move(caption), std::move(icon), kButtonFill, kInk);
}

Node Node::Primary(Text caption, std::string icon) const {
  const Node button = Captioned(std::move(caption), std::move(icon), kAccent, kOnAccent);
  button.Caption().As<Engine::Label>().Style.Typeface = Font::Bold;
  return button;
}

Node Node::Warning(Text caption, std::string icon) const {
  return Captioned(std::move(caption), std::move(icon), kWarningFill, kWarningInk);
}

// Flex(0) undoes the share that a control gets in a row, and the second Fill() changes the
// existing box. FitsWidth is set directly because Width() would also fix a preferred width; the
// minimum keeps a very short caption from making the chip too narrow.
Node Node::Chip(Text caption) const {
  const Node chip =
      Button(std::move(caption)).Height(kSmallestControl).Flex(0).Fill(kButtonFill, 16).Padding(14, 2);
  chip.Area().FitsWidth = true;
  chip.Area().MinSize.x = kSmallestControl;
  chip.Caption().FontSize(17);
  return chip;
}

Node Node::Choice(Text caption, Text description, std::string icon) const {
  const Node button = Control("Button", kButtonFill, kPanelRadius).Height(100).Padding(20, 6);
  button.As<Stack>().Gap = 18;
  button.Row().Size(56, 56).Fill(kHighlightFill, 18).Along(Align::Center).Icon(std::move(icon), 32, kAccent);
  // The words take the width that the icon's tile leaves. Only the first of the two labels becomes
  // the button's Caption, so a change through Caption() does not touch the description.
  const Node words = button.Column(2).Flex().Along(Align::Center);
  button.Object().Add<Engine::Button>().Caption =
      words.Label(std::move(caption), kStrong).Aligned(Align::Start);
  words.Label(std::move(description), kDetail).Aligned(Align::Start);
  return button;
}

Node Node::IconButton(Text name, std::string icon) const {
  // In a row the control starts with a share of 1; the fixed width resets it to 0, so the button
  // stays round instead of stretching.
  const Node button = Control("Button", kButtonFill, Image::kRound).Size(kIconButtonSize, kIconButtonSize);
  button.Icon(std::move(icon), 30);
  // The name is copied here and moved into the tooltip afterwards. In the opposite order the
  // button would be left with a moved-from text.
  button.Object().Add<Engine::Button>().Name = name;
  AddTooltip(button.Object(), std::move(name));
  return button;
}

Node Node::IconToggle(Text name, std::string onIcon, std::string offIcon) const {
  const Node node = Control("Toggle", kButtonFill, Image::kRound).Size(kIconButtonSize, kIconButtonSize);
  auto& toggle = node.Object().Add<Toggle>();
  toggle.Name = name;
  AddTooltip(node.Object(), std::move(name));
  toggle.OnMark = node.Icon(std::move(onIcon), 30);
  toggle.OffMark = node.Icon(std::move(offIcon), 30, kSoftInk);
  // Comes after both marks are assigned, so that setting the state finds both of them.
  toggle.SetOn(false);
  return node;
}

Node Node::Switch(Text caption) const {
  const Node node = Control("Toggle", kButtonFill, kRadius).Height(kButtonHeight).Padding(20, 4);
  auto& toggle = node.Object().Add<Toggle>();
  toggle.Caption = node.Label(std::move(caption), kStrong).Aligned(Align::Start).Flex();
  const auto mark = [&node](Paint track, Paint knob, Vec2 side) {
    const Node pill = node.Box(track, Image::kRound).Size(56, 32);
    // The knob keeps an even rim of 4: (32 - 24) / 2 above and below, and the margin of 4 at its
    // end. It covers 4 to 28 of the pill's 56 when off, and 28 to 52 when on.
    pill.Box(knob, Image::kRound).Size(24, 24).At(side, {4, 0});
    return pill;
  };
  toggle.OnMark = mark(kAccent, kOnAccent, kRight);
  toggle.OffMark = mark(kWhite.WithAlpha(0.22f), kInk, kLeft);
  toggle.SetOn(false);
  return node;
}

Node Node::Slider(Text caption, std::string icon, float min, float max) const {
  // This outer column takes the share in a row that Control() would otherwise give. The caller
  // gets the inner slider, so sizes chained to the result do not change the column.
  const Node rows = Column(0).Flex(IsStack(false) ? 1 : 0);
  const Node heading = rows.Row(10).Height(30).Padding(10, 0);
  if (!icon.empty()) heading.Icon(std::move(icon), 24, kSoftInk);
  const Node label = heading.Label(std::move(caption), kStrong).FontSize(20).Aligned(Align::Start).Flex();
  const Node slider = rows.Group("Slider").Height(kSmallestControl);
  slider.Object().Add<Engine::Slider>(min, max).Caption = label;
  return slider;
}

Node Node::Field(Text placeholder) const {
  const Node node =
      Control("Field", Paint(Paint::Role::Deep, 0.55f), 16).Height(kButtonHeight).Padding(20, 4);
  const Node hint =
      node.Label(std::move(placeholder)).Ink(kWhite.WithAlpha(0.62f)).Aligned(Align::Start).Flex();
  // One label serves as both caption and placeholder, so the field needs no heading beside it.
  auto& field = node.Object().Add<TextField>();
  field.Caption = hint;
  field.Placeholder = hint;
  return node;
}

}  // namespace Brevmoor::Common
