/*
 * Lays out styled text when it is needed and paints it letter by letter. The setters only drop the
 * cached block; Block builds it again on the next request, and measuring, finding links and
 * painting all read from it. A composition still being typed is laid out behind the text without
 * becoming part of it.
 */
#include "engine/ui/text.h"

#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr Color kLinkColor = Color::FromBytes(92, 203, 255);
// These two are shares of the text size.
constexpr float kStrokeWidth = 0.07f;
constexpr float kLinkReach = 0.3f;
constexpr float kBlinkSeconds = 1;

}  // namespace

void Text::Describe(Fields& fields) {
  fields("text", text_);
  fields("size", format_.size);
  fields("min_size", format_.min_size);
  fields("line_height", format_.line_height);
  fields.Custom("align", format_.align, ReadSide);
  fields("bold", format_.bold);
  fields("wrap", format_.wrap);
  fields("markup", markup_);
  fields("outline", outline_);
  fields("outline_color", outline_color_);
  Graphic::Describe(fields);
}

void Text::SetText(std::string_view text) {
  // The same text keeps its layout, so setting it every frame costs little.
  if (text == text_) return;
  text_ = text;
  block_.reset();
}

void Text::SetMarkup(bool markup) {
  markup_ = markup;
  block_.reset();
}

void Text::SetAlignment(const Vec2& align) {
  format_.align = align;
  block_.reset();
}

void Text::ShowEntry(std::string_view composition, bool caret) {
  composition_ = composition;
  caret_ = caret;
  block_.reset();
}

const TextBlock& Text::Block() const {
  const Box box = rect().LocalBox();
  // The box is compared as well, because the rectangle can change size without any setter here
  // being called.
  if (!block_ || block_->box != box) block_.emplace(ReadStyledText(text_ + composition_, markup_), format_, box);
  return *block_;
}

float Text::PreferredWidth() const { return Block().preferred.x; }

float Text::PreferredHeight() const { return Block().preferred.y; }

bool Text::Overflows() const { return Block().overflows; }

Vec2 Text::LinkScreenPoint(int index) const {
  // The first letter of the link stands for it, even if the link runs over several lines.
  for (const TextBlock::Letter& letter : Block().letters) {
    if (letter.style.link == index) return rect().LocalToScreen(Block().CellAt(letter.pen, letter.advance).Centre());
  }
  Fail("{} has no link {}", node().FullPath(), index);
}

const std::string* Text::LinkAt(const Vec2& screen_point) const {
  // With no listener there are no links to touch, and nothing is laid out.
  if (on_link.Empty()) return nullptr;
  const TextBlock& block = Block();
  const Vec2 point = rect().ScreenToLocal(screen_point);
  // Reaches only up and down: at size 20, a touch counts up to 6 units above or below the letter.
  const Vec2 reach(0, kLinkReach * block.size);
  for (const TextBlock::Letter& letter : block.letters) {
    const Box cell = block.CellAt(letter.pen, letter.advance);
    if (letter.style.link && Box{cell.min - reach, cell.max + reach}.Contains(point)) {
      return &At(block.links, *letter.style.link);
    }
  }
  return nullptr;
}

void Text::OnClick(const PointerEvent& event) {
  // A copy, because a listener may change the text.
  if (const std::string* address = LinkAt(event.position)) on_link.Emit(std::string(*address));
}

void Text::Paint(Painter& painter) const {
  // An empty text is still painted during an entry, for the caret and the composition.
  if (text_.empty() && !caret_) return;
  const TextBlock& block = Block();
  const Color color = GetColor();
  const float stroke = kStrokeWidth * block.size;

  if (outline_ > 0) {
    // Takes over the text's alpha, so that the outline fades along with it.
    const Ink ink{.color = outline_color_ * Color().WithAlpha(color.a)};
    // All outlines come before the first face, so none covers a neighbouring letter.
    for (const TextBlock::Letter& letter : block.letters) {
      painter.Letter({letter.code, format_.bold, block.size, outline_}, letter.pen, ink);
    }
  }
  for (const TextBlock::Letter& letter : block.letters) {
    const Box cell = block.CellAt(letter.pen, letter.advance);
    // The gradient runs over each letter's own cell, not over the whole text.
    Ink ink{color, gradient, cell};
    // A colour from the markup wins over the link colour, and both replace the widget's colour
    // except for its alpha.
    if (letter.style.color || letter.style.link) {
      ink.color = letter.style.color.value_or(kLinkColor) * Color().WithAlpha(color.a);
    }
    painter.Letter({letter.code, format_.bold, block.size, 0}, letter.pen, ink);
    // The underline hangs below the cell: at size 20 it is 1.4 thick.
    if (letter.style.link) painter.Fill({cell.min - Vec2(0, stroke), {cell.max.x, cell.min.y}}, ink);
  }
  // Shown in the first half of each period: at 3.2 seconds the remainder 0.2 shows it, at 3.7 it
  // is hidden.
  if (caret_ && std::fmod(Clock::Now(), kBlinkSeconds) < kBlinkSeconds / 2) {
    painter.Fill(block.CellAt(block.end_pen, stroke), {.color = color});
  }
}

}  // namespace engine
