/*
 * Keeps a typed value, its text widget and the system's text entry in step. A click gives a field
 * the focus, OnFrame hands it the frame's text events, and BlurUnlessOn ends the entry. The focus
 * is shared by all fields, so at most one is typed into. Changes to the value go through SetText,
 * which also updates the placeholder.
 */
#include "engine/ui/input_field.h"

#include "engine/core/strings.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("text", text_);
  fields("placeholder", placeholder_);
  fields("limit", limit_);
  fields("multiline", multiline_);
}

void InputField::SetText(std::string_view text) {
  value_ = text;
  text_->SetText(value_);
  if (placeholder_) placeholder_->SetActive(value_.empty() && !Focused());
}

void InputField::OnCreate() {
  text_->SetMarkup(false);
  SetText(value_);
}

void InputField::OnClick(const PointerEvent& /*event*/) {
  if (!Interactable() || Focused()) return;
  BlurUnlessOn(nullptr);
  focused_ = this;
  Input::StartTextEntry(rect().ScreenBox().min);
  text_->ShowEntry("", true);
  // Shows the same value again, to hide the placeholder now that the field has the focus.
  SetText(value_);
}

void InputField::BlurUnlessOn(const Node* touched) {
  if (!focused_ || &focused_->node() == touched) return;
  // The focus is cleared first, so that SetText below sees an unfocused field and can bring the
  // placeholder back.
  InputField& field = *std::exchange(focused_, nullptr);
  Input::StopTextEntry();
  if (!field.text_) return;
  field.text_->ShowEntry("", false);
  field.SetText(field.value_);
}

void InputField::OnDisable() {
  if (Focused()) BlurUnlessOn(nullptr);
}

void InputField::OnFrame() {
  if (Focused() && !rect().OnVisibleCanvas()) BlurUnlessOn(nullptr);
  for (const TextEvent& event : Input::TextEvents()) {
    // Asked again for each event, because an Enter among them may end the entry.
    if (Focused()) Apply(event);
  }
}

void InputField::Apply(const TextEvent& event) {
  switch (event.kind) {
    case TextEvent::Kind::kCompose:
      text_->ShowEntry(event.text, true);
      break;
    case TextEvent::Kind::kInsert:
      text_->ShowEntry("", true);
      Type(event.text);
      break;
    case TextEvent::Kind::kBackspace: {
      const std::u32string characters = DecodeUtf8(value_);
      // Removes a whole code point, not a byte. On an empty value the count wraps to a huge number
      // and substr still gives an empty string.
      SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
      break;
    }
    case TextEvent::Kind::kEnter:
      if (multiline_) {
        Type("\n");
      } else {
        BlurUnlessOn(nullptr);
      }
      break;
  }
}

void InputField::Type(std::string_view typed) {
  std::u32string characters = DecodeUtf8(value_);
  for (const char32_t code : DecodeUtf8(typed)) {
    // The limit counts code points, and 0 means none.
    if (limit_ > 0 && Count(characters) >= limit_) break;
    if (code >= U' ' || (multiline_ && code == U'\n')) characters += code;
  }
  SetText(EncodeUtf8(characters));
}

}  // namespace engine
