/*
 * Edits one line of text and draws the part of it around the caret. Typed text goes to Insert and
 * keys to Erase or MoveCaret; an edit changes the text, moves the caret and then raises Changed.
 * Positions count characters and become byte offsets just before the string is touched. MoveCaret
 * drops the cached layout, which the next Draw shapes anew, so a change of the text must be
 * followed by it.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/utf8.h"
#include "engine/services/localization.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/theme.h"

namespace Engine {
namespace {

constexpr float kPadding = 20;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::SetText(std::string_view text) {
  text_ = Utf8::Repaired(text);
  // Cuts between characters, so a long text can't end in half of one.
  text_.resize(Utf8::Offset(text_, MaxLength));
  MoveCaret(MaxLength);
}

std::string TextField::ShownText() const {
  if (Kind != Content::Password) return text_;
  std::string dots;
  for (std::size_t i = Utf8::Length(text_); i > 0; --i) dots += "•";
  return dots;
}

void TextField::BeginEditing() { EventSystem::Get().Select(this); }

void TextField::OnSelect() {
  Screen::SetTextInput(true);
  MoveCaret(MaxLength);
}

void TextField::OnDeselect() {
  if (Area().IsInteractive()) EndEditing();
}

bool TextField::OnKeyboard(const InputEvent& event) {
  if (event.Type == InputEvent::Kind::Text) {
    Insert(event.Text);
    return true;
  }
  switch (event.Code) {
    case Key::Return: EndEditing(); break;
    // At the start this wraps round to the largest index, which Erase turns away as past the end.
    case Key::Backspace: Erase(caret_ - 1); break;
    case Key::Delete: Erase(caret_); break;
    case Key::Left: MoveCaret(std::max<std::size_t>(caret_, 1) - 1); break;
    case Key::Right: MoveCaret(caret_ + 1); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(MaxLength); break;
    case Key::Escape:
    case Key::Tab:
    case Key::LeftShift:
    // False leaves these keys to the caller; other keys count as used even if they do nothing
    // here.
    case Key::RightShift: return false;
    default: break;
  }
  return true;
}

void TextField::Insert(std::string_view typed) {
  std::string added = Utf8::Repaired(typed);
  // Works on bytes: those of a multi-byte character are above 127 and, being unsigned, pass the
  // first test, while Integer drops them.
  std::erase_if(added, [this](unsigned char c) {
    return c < ' ' || (Kind == Content::Integer && c != '-' && (c < '0' || c > '9'));
  });
  // MaxLength may have been lowered below the present length, so the room stops at 0 rather than
  // wrap. With 250 of 256 characters taken, 6 more are kept.
  added.resize(Utf8::Offset(added, MaxLength - std::min(MaxLength, Utf8::Length(text_))));
  if (added.empty()) return;
  text_.insert(Utf8::Offset(text_, caret_), added);
  MoveCaret(caret_ + Utf8::Length(added));
  Changed.Invoke(std::string(text_));
}

void TextField::Erase(std::size_t index) {
  if (index >= Utf8::Length(text_)) return;
  const std::size_t start = Utf8::Offset(text_, index);
  text_.erase(start, Utf8::Offset(text_, index + 1) - start);
  MoveCaret(index);
  Changed.Invoke(std::string(text_));
}

// Every edit ends here.
void TextField::MoveCaret(std::size_t index) {
  caret_ = std::min(index, Utf8::Length(text_));
  caretMoved_ = Time::Now();
  shown_.reset();
  if (Placeholder) Placeholder->SetActive(text_.empty());
}

// Shapes as much of the text around the caret as the field can hold.
void TextField::Reshape(float width) {
  const std::string text = ShownText();
  const auto shape = [&](std::size_t first, std::size_t end) {
    const std::size_t start = Utf8::Offset(text, first);
    return Typesetter::Get().Shape(text.substr(start, Utf8::Offset(text, end) - start), Style, 0,
                                   Localization::Get().CurrentLanguage().Code);
  };
  // The nearest place to `wanted`, coming from the caret, at which the part still fits.
  const auto reach = [&](std::size_t wanted, auto fits) {
    // Halves the gap to `wanted`, rounding towards it so that the search can't stall. From caret
    // 10 towards 0 it tries 5; if that is too wide, `wanted` becomes 6 and 8 is next.
    std::size_t good = caret_;
    while (good != wanted) {
      const std::size_t middle = good < wanted ? (good + wanted + 1) / 2 : (good + wanted) / 2;
      if (fits(middle)) {
        good = middle;
      } else {
        wanted = good < wanted ? middle - 1 : middle + 1;
      }
    }
    return good;
  };
  // The left side is filled first, and the width that remains goes to the text after the caret.
  const std::size_t first = reach(0, [&](std::size_t at) { return shape(at, caret_)->Size.x <= width; });
  const std::size_t end =
      reach(Utf8::Length(text), [&](std::size_t at) { return shape(first, at)->Size.x <= width; });
  caretX_ = shape(first, caret_)->Size.x;
  shown_ = shape(first, end);
  shownWidth_ = width;
}

void TextField::Draw(Painter& painter) {
  Selectable::Draw(painter);
  const Rect& bounds = Area().Bounds();
  const float width = bounds.Width - 2 * kPadding;
  if (!shown_ || width != shownWidth_) Reshape(width);

  const Vec2 corner(bounds.X + kPadding + (width - shown_->Size.x) * float(Style.Alignment) / 2,
                    bounds.Center().y - shown_->Size.y / 2);
  painter.Text(shown_, corner, kWhite);
  // Timed from the last move, so the caret is visible for the first half second after it.
  if (IsEditing() && std::fmod(Time::Now() - caretMoved_, kBlinkSeconds) < kBlinkSeconds / 2) {
    painter.Box({corner.x + caretX_ - kCaretWidth / 2, corner.y, kCaretWidth, shown_->Size.y},
                Paint(Paint::Role::Accent).Resolved());
  }
}

}  // namespace Engine
