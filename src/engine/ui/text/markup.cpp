/*
 * Turns UTF-8 text with tags into letters that carry a style each. ReadStyledText goes from
 * bracket to bracket, giving plain stretches to AddLetters and the inside of brackets to ApplyTag,
 * which changes the colour and link that later letters receive.
 */
#include "engine/ui/text/markup.h"

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

class MarkupReader {
 public:
  void AddLetters(std::string_view text) {
    for (const char32_t code : DecodeUtf8(text)) {
      if (code < U' ' && code != U'\n') continue;
      result.letters += code;
      result.styles.push_back({colors_.empty() ? std::nullopt : std::optional(colors_.back()), link_});
    }
  }

  // Takes what stands between the angle brackets. False when that is no tag.
  bool ApplyTag(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kLink = "a href=";
    if (const auto color = tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt) {
      colors_.push_back(*color);
    } else if (tag == "/color" && !colors_.empty()) {
      colors_.pop_back();
    } else if (tag.starts_with(kLink)) {
      const std::string_view address = tag.substr(kLink.size());
      link_ = Count(result.links);
      // The address ends at the first white space, so anything after it in the tag is dropped.
      result.links.emplace_back(address.substr(0, address.find_first_of(" \t\r\n")));
    } else if (tag == "/a" && link_) {
      link_.reset();
    } else {
      return false;
    }
    return true;
  }

  StyledText result;

 private:
  // Colours nest: closing one brings back the colour around it.
  std::vector<Color> colors_;
  std::optional<int> link_;
};

}  // namespace

StyledText ReadStyledText(std::string_view text, bool markup) {
  MarkupReader reader;
  while (markup) {
    const size_t open = text.find('<');
    // Without a '<', `open` is npos and this search fails too, so one test covers both.
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) break;
    reader.AddLetters(text.substr(0, open));
    const bool is_tag = reader.ApplyTag(text.substr(open + 1, close - open - 1));
    if (!is_tag) reader.AddLetters("<");
    // After a bracket that opens no tag, reading goes on right behind it, so in "a<b<a href=x>"
    // the link is still found.
    text.remove_prefix((is_tag ? close : open) + 1);
  }
  reader.AddLetters(text);
  return std::move(reader.result);
}

}  // namespace engine
