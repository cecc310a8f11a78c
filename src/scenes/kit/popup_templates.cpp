/*
 * Registers the popup layouts by name, each as a function that builds a card and then fills it. A
 * filler puts labels and buttons on the card and lists them in the popup, mostly without texts.
 * Their places in those lists are what tells them apart, so the order in which a filler adds them
 * is part of the template. The same filler serves both orientations and asks the card which one it
 * is in.
 */
#include "scenes/kit/popup_templates.h"

#include "engine/ui/popup.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "framework/input_field_holder.h"
#include "scenes/kit/node.h"

namespace Brevmoor::Common {

using namespace Engine;
using namespace Style;

namespace {

using Filler = void (*)(Popup& popup, Node card);

// A card in the middle of the dimmed screen.
Node Card(Popup& popup, UiOrientation layout) {
  popup.ShowAnimations.Fade = {.Enabled = true, .Duration = 0.2f, .From = 0};
  popup.ShowAnimations.Scale = {.Enabled = true, .Duration = 0.22f, .From = Vec3(1.06f)};
  popup.HideAnimations.Fade = {.Enabled = true, .Duration = 0.15f, .To = 0};

  // The dimmer is painted on the popup's own object, and the card is a column inside it. Padding
  // works because that column has a Stack, and FitsHeight makes the card as high as its contents.
  const Node screen = Node(popup.Owner(), layout).Fill(kDimmer, 0);
  const Node card = screen.Column().Inset(kMargin).MaxWidth(screen.Pick(460.f, 620.f));
  card.Card().Padding(screen.Pick(28.f, 40.f), 32).Area().FitsHeight = true;
  return card;
}

// Runs before Message() where both are used, which makes the title label 0 and the message label
// 1. Without a header the message is label 0.
void Header(Popup& popup, Node card) { popup.Labels.push_back(card.Label({}, kTitle).FontSize(34)); }

void Message(Popup& popup, Node card, Text text = {}) {
  popup.Labels.push_back(card.Label(std::move(text)).FontSize(22));
  card.Space(8);
}

// Buttons stand one above another in portrait, and side by side in landscape.
Node Choices(Node card) { return card.IsPortrait() ? card.Column() : card.Row(); }

// The narrower limit replaces the 620 that Card() sets in landscape. There is no button to close
// this popup, so it is given a time to hide by itself.
void MessageOnly(Popup& popup, Node card) {
  popup.Labels.push_back(card.MaxWidth(460).Label({}, kTitle).FontSize(32));
  popup.HideAfter = 1;
}

void OneButton(Popup& popup, Node card) {
  Message(popup, card);
  popup.Buttons = {card.Primary(Term{"common.ok"})};
}

void TwoButtons(Popup& popup, Node card) {
  Message(popup, card);
  const Node choices = Choices(card);
  // A braced list is evaluated from left to right, so OK is button 0 and Cancel button 1, on the
  // card as well as in the list.
  popup.Buttons = {choices.Primary(Term{"common.ok"}), choices.Button(Term{"common.cancel"})};
}

// The first button is the answer; the other two lead aside.
void ThreeButtons(Popup& popup, Node card) {
  Header(popup, card);
  Message(popup, card);
  // Created before the answer, so the asides stand above it on the card, although the answer is
  // button 0 in the list.
  const Node asides = Choices(card);
  popup.Buttons = {card.Primary({}), asides.Button({}), asides.Button({})};
}

// The orientation question: two pictured choices, of which the present layout's is marked, and the answer.
void ThreeUniformButtons(Popup& popup, Node card) {
  Header(popup, card);
  Message(popup, card);
  const Node choices = card.Row();
  for (const bool portrait : {true, false}) {
    // Each layout has its own template, so the mark is settled when the card is built. The list
    // ends up as portrait, landscape, answer.
    const bool chosen = portrait == card.IsPortrait();
    const Node choice = choices.Button({}, portrait ? "stay_current_portrait" : "stay_current_landscape");
    // Turning the button's row into a column puts the icon above the caption. The new height
    // replaces the one every captioned button starts with.
    choice.Height(148).Along(Align::Center).As<Stack>().Direction = Axis::Vertical;
    Node(*choice.Object().Find("Icon")).Size(60, 60).As<Image>().Fill = chosen ? kAccent : kSoftInk;
    // The frame is anchored to the whole button and so takes no room among the icon and the
    // caption.
    if (chosen) choice.Box(kAccent, kRadius).Anchors({0, 0}, {1, 1}).As<Image>().Outline = 3;
    popup.Buttons.push_back(choice);
  }
  popup.Buttons.push_back(card.Primary({}));
}

void MoreGames(Popup& popup, Node card) {
  Message(popup, card, Term{"popup.moreGames"});
  const Node choices = Choices(card);
  popup.Buttons = {choices.Primary(Term{"popup.download"}), choices.Button(Term{"common.cancel"})};
}

// Unlike the other fillers, this one lists neither its label nor its button in the popup. The
// answer travels through the field: showing the popup starts the editing, and OK merely ends it.
void AgeAsk(Popup& popup, Node card) {
  card.MaxWidth(460).Label(Term{"popup.age"}, kTitle).FontSize(34);
  card.Space(8);
  auto& field = card.Field(Term{"popup.ageHint"}).As<TextField>();
  field.Kind = TextField::Content::Integer;
  field.MaxLength = 11;
  field.Style.Size = 24;
  popup.Owner().Add<InputFieldHolder>().inputField = field;
  popup.Showing.Add(field, &TextField::BeginEditing);
  card.Primary(Term{"common.ok"}).Calls(field, &TextField::EndEditing);
}

// Layout and filler are captured by value, because the function is kept and may run long after
// this call has returned.
void Define(const std::string& name, UiOrientation layout, Filler fill) {
  Popups::Get().Define(name, [layout, fill](Popup& popup) { fill(popup, Card(popup, layout)); });
}

}  // namespace

// Seven kinds in two layouts, plus the single landscape one below, make 15 templates. The prefix
// is part of the name, so "1Button" alone is not defined, but "P_1Button" and "L_1Button" are.
void DefinePopupTemplates() {
  const std::pair<std::string, Filler> kinds[] = {
      {"MsgOnly", MessageOnly},
      {"1Button", OneButton},
      {"2Button", TwoButtons},
      {"3Button", ThreeButtons},
      {"3Button_UniformButtons", ThreeUniformButtons},
      {"MoreGames", MoreGames},
      {"AgeAsk", AgeAsk},
  };
  for (const auto& [name, fill] : kinds) {
    Define("P_" + name, UiOrientation::Portrait, fill);
    Define("L_" + name, UiOrientation::Landscape, fill);
  }
  Define("L_GetMouse", UiOrientation::Landscape, OneButton);
}

}  // namespace Brevmoor::Common
