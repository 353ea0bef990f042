// A box to type in. A tap starts the system's text entry; Enter, a tap elsewhere or hiding the box ends it.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace engine {

class Text;
struct TextEvent;

// Its text widget always holds the whole value, and reads no markup.
class InputField : public Control {
 public:
  InputField() { feedback_ = false; }
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return value_; }
  void SetText(std::string_view text);

  bool Focused() const { return focused_ == this; }
  void OnClick(const PointerEvent& event) override;
  // Ends the entry in whichever field has it, unless that field is on `touched`.
  static void BlurUnlessOn(const Node* touched);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void Apply(const TextEvent& event);
  void Type(std::string_view typed);

  static inline Ref<InputField> focused_;

  std::string value_;
  int limit_ = 0;
  bool multiline_ = false;
  Ref<Text> text_;
  Ref<Node> placeholder_;
};

}  // namespace engine
