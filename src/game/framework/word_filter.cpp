#include "game/framework/word_filter.h"

#include "engine/core/strings.h"
#include "game/common.h"

namespace game {
namespace {

using ItemTree = WordsLibrary::ItemTree;

template <class Tree>
Tree* FindChild(Tree& node, char32_t character) {
  const auto child = std::find_if(node.Child.begin(), node.Child.end(),
                                  [character](const ItemTree& item) { return item.Item == character; });
  return child == node.Child.end() ? nullptr : &*child;
}

// The length of the longest listed word with which the text begins; 0 for none.
int LongestWord(const ItemTree& root, std::u32string_view text) {
  int longest = 0;
  const ItemTree* node = &root;
  for (int i = 0; i < Count(text); ++i) {
    node = FindChild(*node, At(text, i));
    if (!node) break;
    if (node->IsEnd) longest = i + 1;
  }
  return longest;
}

}  // namespace

WordsLibrary::WordsLibrary(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word.empty()) continue;
    ItemTree* node = &root_;
    for (const char32_t character : DecodeUtf8(word)) {
      ItemTree* child = FindChild(*node, character);
      node = child ? child : &node->Child.emplace_back(ItemTree{character, false, {}});
    }
    node->IsEnd = true;
  }
}

std::map<int, char32_t> ContentCheck::WordsCheck(std::string_view text) const {
  if (!library_) Fail("未设置敏感词库 词树");
  const std::u32string characters = DecodeUtf8(text);
  std::map<int, char32_t> found;
  for (int start = 0; start < Count(characters);) {
    const int length = LongestWord(*library_, std::u32string_view(characters).substr(start));
    for (int i = start; i < start + length; ++i) found[i] = At(characters, i);
    start += std::max(length, 1);
  }
  return found;
}

std::vector<std::string> ContentCheck::FindSensitiveWords(std::string_view text) const {
  const std::map<int, char32_t> found = WordsCheck(text);
  std::vector<std::string> words;
  std::u32string run;
  for (const auto& [position, character] : found) {
    run += character;
    if (found.contains(position + 1)) continue;
    std::string word = EncodeUtf8(std::exchange(run, {}));
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
  }
  return words;
}

std::string ContentCheck::SensitiveWordsReplace(std::string_view text, char32_t newChar) const {
  const std::map<int, char32_t> found = WordsCheck(text);
  if (found.empty()) return std::string(text);
  std::u32string characters = DecodeUtf8(text);
  for (const auto& entry : found) At(characters, entry.first) = newChar;
  return EncodeUtf8(characters);
}

const std::string& ContentCheck::StoredText() const {
  if (!text_) Fail("未设置检测文本");
  return *text_;
}

}  // namespace game
