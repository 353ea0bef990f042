/*
 * Fills lines greedily. BreakLines calls NextLine from where the last line stopped, and NextLine
 * adds up advances until the width is passed, then goes back to the last place that
 * MayBreakBetween allowed.
 */
#include "engine/ui/text/line_breaker.h"

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、！？；：）》」』】”’…％,.!?;:)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘([";
constexpr char32_t kFirstIdeograph = 0x2E80;
// Keeps text on one line in a box that was sized to its own width.
constexpr float kTolerance = 0.01f;

bool IsIn(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

// A run of spaces breaks only after its last one. Two Latin letters stay together, while an
// ideograph on either side allows a break unless the punctuation forbids it.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ') return false;
  if (before == U' ') return true;
  if (IsIn(kNeverStartsLine, after) || IsIn(kNeverEndsLine, before)) return false;
  return before >= kFirstIdeograph || after >= kFirstIdeograph;
}

TextLine NextLine(std::u32string_view text, std::size_t begin, Font& font, float max_width) {
  TextLine line{begin, begin};
  TextLine at_last_break = line;
  float pen = 0;
  for (std::size_t i = begin; i < text.size() && text[i] != U'\n'; ++i) {
    if (i > begin && MayBreakBetween(text[i - 1], text[i])) at_last_break = line;
    pen += font.Advance(text[i]);
    // A space moves the pen but does not extend the line until a letter follows, so trailing
    // spaces never force a break.
    if (text[i] == U' ') continue;
    // The first letter is taken however wide it is, so a narrow width cannot stall BreakLines.
    if (pen > max_width + kTolerance && line.end > begin) {
      if (at_last_break.end > begin) return at_last_break;
      line.splits_word = true;
      break;
    }
    line.end = i + 1;
    line.width = pen;
  }
  return line;
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, Font& font, float max_width) {
  std::vector<TextLine> lines;
  std::size_t next = 0;
  while (true) {
    lines.push_back(NextLine(text, next, font, max_width));
    next = text.find_first_not_of(U' ', lines.back().end);
    if (next == std::u32string_view::npos) return lines;
    // One line feed is used up per line: "a\n" gives "a" and then an empty line.
    if (text[next] == U'\n') ++next;
  }
}

}  // namespace engine
