/*
 * Exercises small interface helpers on a simulated stage: timed destruction, a common font size
 * for a group of labels, and Tab movement between text fields. Labels and fields are collected
 * while their canvas is being built, then changed or driven by simulated input. What counts is the
 * state afterwards: whether the object still exists, which size each label has, or which field
 * received which character.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/text_field.h"
#include "framework/widgets/small_widgets.h"
#include "framework_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using Widgets = Testing::FrameworkStage;

TEST_F(Widgets, AnObjectGoesOnlyOnceItsTimeIsExceeded) {
  const Ref<Object> object = Make<SharedDestroyInSeconds>().Owner();
  // A quarter is exact in binary, so the four frames add up to exactly 1 second. The object must
  // survive that moment and go in the next frame.
  for (int frame = 0; frame < 4; ++frame) Frame(0.25f);
  EXPECT_TRUE(object);
  Frame();
  EXPECT_FALSE(object);
}

TEST_F(Widgets, LabelsTakeTheSmallestSizeAmongTheActiveOnes) {
  for (const bool alwaysUpdate : {false, true}) {
    auto& matcher = Make<SharedMatchFontSizes>();
    matcher.alwaysUpdate = alwaysUpdate;
    auto& labels = matcher.textsToResize;
    LoadCanvas([&](Object& canvas) {
      for (const char* text : {"short", "a rather long text", "an even longer one, but hidden"}) {
        labels.push_back(AddAt(canvas, "Label", {0, 0, 200, 40}).Add<Label>(text, TextStyle{.Size = 30}));
        labels.back()->Wraps = false;
      }
    });
    Canvas::LayOut();
    const float shrunk = labels[1]->FontSize();
    ASSERT_LT(shrunk, 30);
    // The hidden label holds the longest text and would force a smaller size if it counted. It
    // still receives the common size, as the loop below covers all three.
    labels[2]->Owner().SetActive(false);
    matcher.UpdateTextSizes();
    for (const auto& label : labels) EXPECT_EQ(label->FontSize(), shrunk);

    labels[1]->SetText("brief");
    matcher.UpdateTextSizes();
    // The short text would now fit at 30. Just the matcher that keeps updating notices; the other
    // stays with the size it found first.
    EXPECT_EQ(labels[0]->FontSize(), alwaysUpdate ? 30 : shrunk);
  }
}

TEST_F(Widgets, ALabelThatWasNeverLaidOutShrinksNoOther) {
  auto& matcher = Make<SharedMatchFontSizes>();
  auto& labels = matcher.textsToResize;
  LoadCanvas([&](Object& canvas) {
    for (const float size : {26.f, 30.f, 30.f})
      labels.push_back(AddAt(canvas, "Label", {0, 0, 200, 60}).Add<Label>("short", TextStyle{.Size = size}));
    labels[0]->Owner().SetActive(false);
    // The two labels are bound to opposite orientations, so whichever way the stage is held, one
    // of them has no place in the layout.
    labels[1]->Area().OnlyIn = UiOrientation::Portrait;
    labels[2]->Area().OnlyIn = UiOrientation::Landscape;
  });
  matcher.UpdateTextSizes();
  // The first label counts even while it is hidden, with the size that it was given.
  for (const auto& label : labels) EXPECT_EQ(label->Style.Size, 26);
}

TEST_F(Widgets, TabGoesDownTheFieldsAndShiftTabUpAndBothWrap) {
  std::vector<Ref<TextField>> fields;
  LoadCanvas([&](Object& canvas) {
    canvas.Add<SharedTabBehaviour>();
    for (const float y : {600.f, 500.f, 400.f})
      fields.push_back(AddAt(canvas, "Field", {20, y, 300, 60}).Add<TextField>());
  });
  // Nothing is selected yet, and Tab must not pick a field by itself.
  PressKey(Key::Tab);
  EXPECT_FALSE(EventSystem::Get().Selected());

  const auto tabAndType = [this](const char* text) {
    PressKey(Key::Tab);
    Type(text);
  };
  Click({100, 630});
  for (const char* text : {"1", "2", "3"}) tabAndType(text);
  // The key is pushed down without a release, so Shift stays held for both of the following Tabs.
  Input::Get().Push({.Type = InputEvent::Kind::KeyDown, .Code = Key::RightShift});
  for (const char* text : {"4", "5"}) tabAndType(text);
  // The click selects field 0. Tab then types 1 into field 1, 2 into field 2 and, wrapping, 3 into
  // field 0; with Shift, 4 wraps back to field 2 and 5 goes to field 1.
  EXPECT_EQ(fields[0]->GetText(), "3");
  EXPECT_EQ(fields[1]->GetText(), "15");
  EXPECT_EQ(fields[2]->GetText(), "24");
}

}  // namespace
}  // namespace Brevmoor::Common
