#include "game/framework/word_filter.h"

#include "engine/core/strings.h"
#include "game/common.h"

namespace game {
namespace {

using ItemTree = WordsLibrary::ItemTree;

template <class Tree>
Tree* FindChild(Tree& node, char16_t unit) {
  const auto child =
      std::find_if(node.Child.begin(), node.Child.end(), [unit](const ItemTree& item) { return item.Item == unit; });
  return child == node.Child.end() ? nullptr : &*child;
}

// One walk along the text that never goes back. A word that ends where a longer one goes on is passed over when the
// next unit carries the longer one on, and a partial match that fails starts again one unit after its first.
std::map<int, char16_t> FoundUnits(const ItemTree& root, std::u16string_view units) {
  std::map<int, char16_t> found;
  const ItemTree* node = &root;
  std::vector<int> pending;
  for (int i = 0; i < Count(units);) {
    const ItemTree* child = FindChild(*node, At(units, i));
    if (!child) {
      i = node == &root ? i + 1 : pending.front() + 1;
      pending.clear();
      node = &root;
      continue;
    }
    pending.push_back(i);
    node = child;
    const bool goes_on = i + 1 < Count(units) && FindChild(*child, At(units, i + 1));
    const bool longer = !child->Child.empty() && (!child->IsEnd || goes_on);
    if (!longer) {
      for (const int position : pending) found[position] = At(units, position);
      pending.clear();
      node = &root;
    }
    ++i;
  }
  return found;
}

}  // namespace

WordsLibrary::WordsLibrary(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word.empty()) continue;
    ItemTree* node = &root_;
    for (const char16_t unit : Utf8ToUtf16(word)) {
      ItemTree* child = FindChild(*node, unit);
      node = child ? child : &node->Child.emplace_back(ItemTree{unit, false, {}});
    }
    node->IsEnd = true;
  }
}

std::map<int, char16_t> ContentCheck::WordsCheck(std::string_view text) const {
  return FoundUnits(Root(), Utf8ToUtf16(text));
}

std::vector<std::string> ContentCheck::FindSensitiveWords(std::string_view text) const {
  const std::map<int, char16_t> found = WordsCheck(text);
  std::vector<std::string> words;
  std::u16string run;
  for (const auto& [position, unit] : found) {
    run += unit;
    if (found.contains(position + 1)) continue;
    std::string word = Utf16ToUtf8(std::exchange(run, {}));
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
  }
  return words;
}

std::string ContentCheck::SensitiveWordsReplace(std::string_view text, char32_t newChar) const {
  const std::u16string units = Utf8ToUtf16(text);
  const std::map<int, char16_t> found = FoundUnits(Root(), units);
  if (found.empty()) return std::string(text);
  // A whole character, so that no half of a pair is left alone in the text.
  const std::u16string replacement = Utf8ToUtf16(EncodeUtf8(std::u32string(1, newChar)));
  std::u16string replaced;
  for (int i = 0; i < Count(units); ++i) {
    if (found.contains(i)) {
      replaced += replacement;
    } else {
      replaced += At(units, i);
    }
  }
  return Utf16ToUtf8(replaced);
}

const WordsLibrary::ItemTree& ContentCheck::Root() const {
  if (!library_) Fail("未设置敏感词库 词树");
  return *library_;
}

const std::string& ContentCheck::StoredText() const {
  if (!text_) Fail("未设置检测文本");
  return *text_;
}

}  // namespace game
