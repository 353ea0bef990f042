// Finds the words of a list in a text that the player typed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A list of words as a tree of characters. Empty words are skipped. A character here is a 16-bit unit of the text, so
// one beyond the first 65536 takes two nodes.
class WordsLibrary {
 public:
  struct ItemTree {
    char16_t Item = u'R';
    bool IsEnd = false;
    std::vector<ItemTree> Child;
  };

  explicit WordsLibrary(const std::vector<std::string>& words);

  const ItemTree& Library() const { return root_; }

 private:
  ItemTree root_;
};

// Checks texts against a library, which must outlive it. Characters are compared exactly, as 16-bit units, and
// positions count those units. Texts come and go as UTF-8.
class ContentCheck {
 public:
  ContentCheck() = default;
  explicit ContentCheck(const WordsLibrary& library) : library_(&library.Library()) {}
  ContentCheck(const WordsLibrary& library, std::string text) : library_(&library.Library()), text_(std::move(text)) {}

  // Every unit that belongs to a listed word, by its position among the text's units.
  std::map<int, char16_t> WordsCheck(std::string_view text) const;

  // The distinct finds in order. Words that touch count as one find.
  std::vector<std::string> FindSensitiveWords(std::string_view text) const;
  std::vector<std::string> FindSensitiveWords() const { return FindSensitiveWords(StoredText()); }
  static std::vector<std::string> FindSensitiveWords(const WordsLibrary& library, std::string_view text) {
    return ContentCheck(library).FindSensitiveWords(text);
  }

  // Each unit of a find becomes `newChar`: a character of two units becomes two of it.
  std::string SensitiveWordsReplace(std::string_view text, char32_t newChar) const;
  std::string SensitiveWordsReplace(char32_t newChar) const { return SensitiveWordsReplace(StoredText(), newChar); }
  static std::string SensitiveWordsReplace(const WordsLibrary& library, std::string_view text, char32_t newChar) {
    return ContentCheck(library).SensitiveWordsReplace(text, newChar);
  }

 private:
  const WordsLibrary::ItemTree& Root() const;
  const std::string& StoredText() const;

  const WordsLibrary::ItemTree* library_ = nullptr;
  std::optional<std::string> text_;
};

}  // namespace game
