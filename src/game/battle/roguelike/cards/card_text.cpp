#include "game/battle/roguelike/cards/card_text.h"

#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/card_table.h"
#include "game/framework/localize.h"

namespace game {
namespace {

// Seven digits hide the rounding of a sum of floats: 0.1 + 0.6 reads "0.7".
std::string FormatValue(float value) { return fmt::format("{:.7g}", value); }

// `number` gives the text for the n-th "$".
template <class Number>
std::string Fill(std::string_view text, const Number& number) {
  std::string filled;
  int n = 0;
  for (const char c : text) {
    if (c == '$') {
      filled += number(n++);
    } else {
      filled += c;
    }
  }
  return filled;
}

}  // namespace

std::string FillCardText(const RougueLike& card, std::string_view text) {
  const bool periodic = At(card.UseType, 0) == static_cast<int>(RogueManager::UseType::Time);
  const double seconds = periodic ? card.RogueStackTime : At(card.propertyTime, 0);
  const bool timed = periodic || seconds != 0;
  return Fill(text, [&](int n) {
    if (timed && n == 0) return FormatShortest(seconds);
    return FormatValue(RogueManager::GetRogueQuantityDescribe(card, timed ? n - 1 : n));
  });
}

std::string DescribeCard(const RougueLike& card) { return FillCardText(card, LocalizeCore::Get(card.LanguageID2)); }

std::string DescribeRepeatedCard(const RougueLike& card) {
  return Fill(LocalizeCore::Get(card.LanguageID2), [&](int n) {
    // A timed card's text has one "$" more than the card has slots.
    const int slot = std::min(n, Count(card.Quantity) - 1);
    return FormatValue(RogueManager::GetRogueQuantity(card, slot));
  });
}

}  // namespace game
