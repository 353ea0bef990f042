/*
 * Sets a text in a box, all of it in the TextBlock constructor. Lines are broken at the full size
 * and measured for `preferred`, then broken again at smaller sizes until they fit or the minimum
 * is reached, and last each letter gets its pen position from the top line down.
 */
#include "engine/ui/text/text_block.h"

#include <limits>

#include "engine/ui/text/font.h"
#include "engine/ui/text/line_breaker.h"

namespace engine {
namespace {

// The share of a letter's square that lies above the baseline.
constexpr float kAscent = 0.88f;
constexpr float kShrinkStep = 2;
constexpr float kSlack = 1;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

float Widest(const std::vector<TextLine>& lines) {
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return widest;
}

bool SplitsAWord(const std::vector<TextLine>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const TextLine& line) { return line.splits_word; });
}

}  // namespace

TextBlock::TextBlock(const StyledText& text, const TextFormat& format, const Box& box)
    : box(box), size(format.size), links(text.links) {
  Font& font = Font::Get(format.bold);
  const Vec2 room = box.Size();
  std::vector<TextLine> lines;
  const auto line_count = [&] { return static_cast<float>(lines.size()); };
  const auto break_lines = [&] {
    // BreakLines measures in multiples of the text size, hence the division. `size` is read afresh
    // on each call, so this has to run again after every change to it.
    lines = BreakLines(text.letters, font, format.wrap ? room.x / size : kUnbounded);
    // The leading above the first line and below the last may stick out.
    const float height = size * (1 + (line_count() - 1) * format.line_height);
    // Three lines at size 40 and line height 1.3 need 40 * (1 + 2 * 1.3) = 144, not 156.
    overflows = !text.letters.empty() && (Widest(lines) * size > room.x + kSlack || height > room.y + kSlack);
  };

  break_lines();
  // Has to be taken before the loop below changes `size` and `lines`.
  preferred = Vec2(Widest(BreakLines(text.letters, font, kUnbounded)), line_count() * format.line_height) * size;
  // A split word also causes shrinking, even when the box is high enough for it.
  while (size > format.min_size && (overflows || SplitsAWord(lines))) {
    size = std::max(format.min_size, size - kShrinkStep);
    break_lines();
  }

  const float pitch = format.line_height * size;
  float top = box.max.y - (room.y - line_count() * pitch) * (1 - format.align.y);
  for (const TextLine& line : lines) {
    // Half the leading lies above the letters: at size 40 and pitch 52 the baseline is 6 + 35.2
    // below `top`.
    end_pen = {box.min.x + (room.x - line.width * size) * format.align.x, top - (pitch - size) / 2 - kAscent * size};
    // The last line also takes the trailing spaces that its `end` leaves out, so that `end_pen`
    // stands behind them.
    const size_t end = &line == &lines.back() ? text.letters.size() : line.end;
    for (size_t i = line.begin; i < end; ++i) {
      letters.push_back({text.letters[i], end_pen, font.Advance(text.letters[i]) * size, text.styles[i]});
      end_pen.x += letters.back().advance;
    }
    top -= pitch;
  }
}

Box TextBlock::CellAt(const Vec2& pen, float advance) const {
  return {pen - Vec2(0, (1 - kAscent) * size), pen + Vec2(advance, kAscent * size)};
}

}  // namespace engine
