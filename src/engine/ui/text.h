// Text in a rectangle: wrapped, and shrunk when it would not fit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_block.h"

namespace engine {

// Its markup is <color=#RRGGBB>...</color> and <a href=address>...</a>; any other tag is shown as it stands.
class Text : public Graphic {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text_; }
  // Cheap: nothing is measured until the text is drawn or asked for its size.
  void SetText(std::string_view text);
  // Switch it off for whatever players have written.
  void SetMarkup(bool markup);
  // (0, 0) is the bottom left, (0.5, 0.5) the centre.
  void SetAlignment(const Vec2& align);

  // At the full text size: the width without wrapping, and the height when wrapped to the rectangle.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // Even at its smallest size it reaches outside the rectangle.
  bool Overflows() const;
  // The middle of a link's first character on the screen, by the link's position in the text.
  Vec2 LinkScreenPoint(int index) const;

  // For text entry: what is still being composed is drawn after the text, and then a caret.
  void ShowEntry(std::string_view composition, bool caret);

  bool TakesTouchAt(const Vec2& screen_point) const override { return blocks || LinkAt(screen_point) != nullptr; }
  void OnClick(const PointerEvent& event) override;
  void Paint(Painter& painter) const override;

  // A link was tapped; the argument is its address.
  Signal<const std::string&> on_link;

 private:
  const TextBlock& Block() const;
  const std::string* LinkAt(const Vec2& screen_point) const;

  std::string text_;
  std::string composition_;
  TextFormat format_;
  float outline_ = 0;
  Color outline_color_{0.04f, 0.06f, 0.09f, 1};
  bool markup_ = true;
  bool caret_ = false;
  mutable std::optional<TextBlock> block_;
};

}  // namespace engine
