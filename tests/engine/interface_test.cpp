/*
 * Builds small interfaces on one portrait canvas and checks their layout, input routing,
 * redrawing, translation, text editing and list recycling. Controls are made through Node and then
 * worked by the stage's simulated pointer and keys, which find them by name or position. Expected
 * positions are in canvas units, with y growing upwards from the bottom of a canvas 540 wide and
 * 960 high.
 */
#include <gmock/gmock.h>

#include "engine/services/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/popup.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_field.h"
#include "scenes/kit/node.h"
#include "scenes/kit/popup_templates.h"
#include "support/stage.h"

namespace {

using namespace Engine;
using namespace Brevmoor::Common;

class Interface : public Testing::Stage {
 protected:
  // The ui member is built before this body runs, so the canvas already exists when the
  // orientation is set.
  Interface() { OrientationDetector::Get().Set(UiOrientation::Portrait); }
  bool Draws() { return Frame(kFrame, Runtime::Drawing::WhenChanged); }
  static Rect Bounds(Node node) {
    // Forces the layout now, so that bounds can be read without running a frame.
    Canvas::LayOut();
    return node.Area().Bounds();
  }

  Node ui = Node::Canvas(Load([](Object&) {}), "Canvas", 0);
};

TEST_F(Interface, StacksShareTheirRoomAndTextsShrinkToFit) {
  const Node column = ui.Column(10).Padding(20, 30);
  const Node fixed = column.Group().Size(100, 50);
  const Node text = column.Label(std::string(75, 'x'));  // 750 wide at its size of 20.
  const Node row = column.Row(20).Flex();
  const Node narrow = row.Label(std::string(20, 'x')).OneLine().Flex(1);
  const Node wide = row.Group().Flex(2);

  // Padding leaves x from 20 to 520 and y from 30 to 930. The fixed box is centred, 270 - 50 =
  // 220, and its bottom is 930 - 50 = 880.
  EXPECT_EQ(Bounds(fixed), (Rect{220, 880, 100, 50}));
  EXPECT_EQ(Bounds(text), (Rect{20, 820, 500, 50}));
  // The row gets what is left below the text, 820 - 10 - 30 = 780. Its width less the gap, 500 -
  // 20 = 480, is split 1 to 2 into 160 and 320.
  EXPECT_EQ(Bounds(wide), (Rect{200, 30, 320, 780}));
  // Twenty letters take 200 at size 20, and 160 is available, so the size becomes 16.
  EXPECT_EQ(narrow.As<Label>().FontSize(), 16);
  EXPECT_TRUE(narrow.As<Label>().Fits());

  narrow.As<Label>().SetText(std::string(30, 'x'));
  // Thirty letters would need a size below 11, so the label stops at its smallest size and reports
  // that it does not fit.
  EXPECT_EQ(narrow.As<Label>().FontSize(), Label::kSmallestSize);
  EXPECT_FALSE(narrow.As<Label>().Fits());
}

TEST_F(Interface, TheBackKeyGoesToTheFrontmostViewThatTakesInput) {
  std::string backs;
  for (const char* name : {"a", "b"}) {
    ui.View("Test", name, [&](Node page) { page.Menu(name, [&backs, name] { backs += name; }); });
    View::Show("Test", name);
  }
  DefinePopupTemplates();
  Popup& popup = *Popups::Get().Fetch("P_1Button");
  popup.Show();
  // The popup is in front and takes this key, so no letter is added.
  PressKey(Key::Escape);
  EXPECT_FALSE(CanPress("Back"));

  popup.Hide();
  PressKey(Key::Escape);
  View::Hide("Test", "b");  // It is still fading out.
  PressKey(Key::Escape);
  Press("Back");
  EXPECT_EQ(backs, "baa");
}

TEST_F(Interface, OnlyAChangedPictureIsDrawnAndAViewThatTurnsBackDoesNotJump) {
  const Node view = ui.PlainView("Test", "Veil").Fill(kBlack);
  EXPECT_TRUE(Draws());
  EXPECT_FALSE(Draws());
  view.As<View>().Show();
  EXPECT_TRUE(Draws());
  Wait(1);
  // Draws what the fade has left over, so the check below starts from a picture that is up to
  // date.
  Draws();

  view.As<View>().Hide();
  view.As<View>().Show();
  EXPECT_FALSE(Draws());
}

TEST_F(Interface, ALabelFollowsTheLanguageAndAControlKeepsItsEnglishName) {
  system.Assets["languages/German.json"] = R"({"common": {"back": "Zurück"}})";
  const Node button = ui.Button(Text::Composed([] { return Term{"common.back"}.Translated() + "!"; }));
  EXPECT_EQ(button.Caption().As<Label>().GetText(), "Back!");
  Localization::Get().SetLanguage("German");
  EXPECT_EQ(button.Caption().As<Label>().GetText(), "Zurück!");
  EXPECT_TRUE(CanPress("Back!"));
  // The German table has no such entry, so the English text is used.
  EXPECT_EQ(Term{"common.ok"}.Translated(), "OK");
}

TEST_F(Interface, AFieldEditsWholeCharactersAndBoundsWhatItIsGiven) {
  auto& field = ui.Field("Name").As<TextField>();
  field.MaxLength = 4;
  Type("unheard");
  Press("Name");
  // The two stray bytes and the newline leave nothing in the text, which is now "aé日" with the
  // caret at its end.
  Type("a\xff\xc3é日\n");
  PressKey(Key::Left);
  PressKey(Key::Backspace);
  Type(std::string(100'000, 'z'));
  // Left and Backspace removed the é, and two of the many z fill the room up to four characters.
  EXPECT_EQ(field.GetText(), "azz日");
  EXPECT_FALSE(Input::KeyPressed(Key::Left));
  field.Kind = TextField::Content::Password;
  EXPECT_EQ(field.ShownText(), "••••");
}

struct Numbers final : RecyclingList {
  std::unique_ptr<ViewsHolder> CreateViewsHolder(int index) override {
    return MakeHolder<ViewsHolder>(index);
  }
  void UpdateViewsHolder(ViewsHolder& holder) override {
    // Holders pass from item to item, so the label is rewritten from the current index at each
    // update.
    holder.Root->GetInChildren<Label>()->SetText(std::to_string(holder.ItemIndex));
  }
};

TEST_F(Interface, AListRecyclesItsItemsAndADragOnItPressesNothing) {
  int clicks = 0;
  auto& list = ui.Group().Object().Add<Numbers>();
  list.ItemSize = 96;
  list.ItemTemplate = [&](Object& item) { Node(item).Button("").Calls([&] { ++clicks; }); };
  list.SetItemCount(1000);

  Drag({270, 144}, {270, 720});
  const float released = list.Offset();
  Wait(0.1f);
  EXPECT_GT(list.Offset(), released) << "It was flung.";
  // Pressing a list in motion stops it, and the item underneath gets no click.
  Click({270, 500});
  EXPECT_FALSE(list.IsMoving());
  EXPECT_EQ(clicks, 0);

  list.SmoothScrollTo(999, 0.2f);
  Wait(0.3f);
  // Ten items of 96 fill the height of 960, so the last page begins at 990. One more holder is
  // allowed below for an item partly in view.
  EXPECT_EQ(list.FirstVisibleItem(), 990);
  Press("999");
  EXPECT_EQ(clicks, 1);
  EXPECT_LE(list.Content().Owner().Children().size(), 11);

  list.Loops = true;
  // One item before the start is the last item when the list loops, so 999 and 0 are both in view.
  list.JumpTo(-96);
  EXPECT_TRUE(CanPress("999") && CanPress("0"));
}

}  // namespace
