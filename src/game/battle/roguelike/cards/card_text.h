// A card's description, with its numbers filled in.
#pragma once

#include "game/common.h"

namespace game {

struct RougueLike;

// Replaces each "$" of `text` with a slot's value at the card's next level. A timed card's first "$" is its period or
// duration.
std::string FillCardText(const RougueLike& card, std::string_view text);
// The card's own description in the current language, filled in that way.
std::string DescribeCard(const RougueLike& card);
// The same, but the n-th "$" is always slot n's value for a repeated application.
std::string DescribeRepeatedCard(const RougueLike& card);

}  // namespace game
