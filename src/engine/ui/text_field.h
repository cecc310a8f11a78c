#pragma once

#include <memory>
#include <string>

#include "engine/services/typesetter.h"
#include "engine/ui/control.h"

namespace Engine {

// One line of editable text. It edits while it is the selected control.
class TextField final : public Selectable {
 public:
  enum class Content { Any, Integer, Password };

  Content Kind = Content::Any;
  std::size_t MaxLength = 256;  // Characters.
  TextStyle Style{.Alignment = Align::Start};
  Ref<Object> Placeholder;  // Active while the field is empty.

  Event<const std::string&> Changed;
  // Raised by Enter, by EndEditing() and by moving on to another control.
  Event<const std::string&> EditEnded;

  const std::string& GetText() const { return text_; }
  // Raises nothing.
  void SetText(std::string_view text);
  // As drawn: dots for a password.
  std::string ShownText() const;

  bool IsEditing() const { return IsSelected(); }
  void BeginEditing();
  // The field keeps the keyboard, so an answer that is refused can be corrected at once.
  void EndEditing() { EditEnded.Invoke(std::string(text_)); }

  bool OnKeyboard(const InputEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void Draw(Painter& painter) override;

 private:
  void OnClick() override { BeginEditing(); }
  void Insert(std::string_view typed);
  void Erase(std::size_t index);
  void MoveCaret(std::size_t index);
  void Reshape(float width);

  std::string text_;
  std::size_t caret_ = 0;  // Characters from the start.
  double caretMoved_ = 0;
  std::shared_ptr<const TextLayout> shown_;
  float shownWidth_ = 0;
  float caretX_ = 0;
};

}  // namespace Engine
