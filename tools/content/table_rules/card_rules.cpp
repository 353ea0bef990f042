// The rules of the cards, the enemies' skills and buffs, and the loot.
#include <optional>
#include <set>

#include "content/table_rules/table_check.h"
#include "engine/core/strings.h"
#include "game/data/tables/all_tables.h"

namespace content {
namespace {

constexpr int kFewestCards = 130;
constexpr int kFewestOpeningCards = 5;
constexpr int kMostFollowUps = 4;
constexpr int kLastEffectCode = 136;
// CheckCards counts these codes as used from the start, so it does not ask for a card that has
// them.
constexpr std::array kIdleEffectCodes = {2, 12, 13, 23, 24, 38, 41, 42, 55, 56, 60, 61, 62, 119};
constexpr std::array kIdleTriggers = {12, 13, 14};
constexpr int kOnGet = 1;
constexpr int kOnTime = 4;
constexpr int kOnKill = 6;
constexpr int kBallStunCode = 86;
constexpr std::array kCoolDownCutCodes = {59, 81};
// The limit for the sum of a card's first value and all its steps, not for a single step.
constexpr double kDeepestCutPercent = 80;
constexpr std::array kSlotCards = {31, 32};

constexpr int kDeathTrigger = 3;
constexpr int kLastVisual = 14;
constexpr int kCurseBuff = 5;
constexpr int kMostChestItems = 5;

// The trigger without which an effect code does not work.
std::optional<int> TriggerNeededBy(int code) {
  if (Has(std::array{32, 33, 34, 35, 39, 40}, code)) return kOnGet;
  if (code == 31 || code == 37) return kOnTime;
  if (code == 36 || code == 84) return kOnKill;
  return std::nullopt;
}

// The entry of a list at a slot, if the list reaches it. Each rule reads only the fields it checks, so that a card
// broken in one field is still checked in all the others.
template <class List>
std::optional<typename List::value_type> Entry(const List& list, int slot) {
  // Slot 0 of an empty list gives nullopt, which equals no number. Comparisons such as Entry(list,
  // 0) == 0 are therefore false for an empty list and need no check of their own.
  if (slot >= Count(list)) return std::nullopt;
  return At(list, slot);
}

// Taype decides how many slots a card has, and the lists beside it must run parallel to it, one
// entry per slot. propertyTime is not per slot: it only needs a first entry, the one IsTimed
// reads.
void CheckSlotLengths(const RougueLike& card, const RowCheck& row) {
  const int slots = Count(card.Taype);
  row.Expect("Taype", slots > 0, "must not be empty");
  row.Length("UseType", card.UseType, slots);
  row.Length("RogueRemoveType", card.RogueRemoveType, slots);
  row.Length("QuantityTaype", card.QuantityTaype, slots);
  row.Length("valuetype", card.valuetype, slots);
  row.Length("Quantity", card.Quantity, slots);
  row.Length("QuantityAddValuetype", card.QuantityAddValuetype, slots);
  row.Length("QuantityAdd", card.QuantityAdd, slots);
  row.Expect("propertyTime", !card.propertyTime.empty(), "must not be empty");
}

void CheckSlot(const RougueLike& card, int slot, const RowCheck& row) {
  const int code = At(card.Taype, slot);
  row.Within("Taype", code, 0, kLastEffectCode);
  if (const auto trigger = Entry(card.UseType, slot)) {
    row.Expect("UseType", !Has(kIdleTriggers, *trigger), "has a trigger that never fires");
    if (const auto needed = TriggerNeededBy(code)) {
      row.Expect("UseType", *trigger == *needed, fmt::format("must be {} for code {}", *needed, code));
    }
  }
  // Without a Quantity there is nothing left to check here, and CheckSlotLengths has already
  // compared the list's length with the slots.
  const auto first = Entry(card.Quantity, slot);
  if (!first) return;
  if (code == kBallStunCode) row.Within("Quantity", *first, 0, 1);
  const auto step = Entry(card.QuantityAdd, slot);
  if (step && Has(kCoolDownCutCodes, code)) {
    // The first value counts once and the step LimitTime - 1 times. With 20, a step of 10 and a
    // LimitTime of 5 the total is 20 + 10 * 4 = 60 and passes; a LimitTime of 8 gives 90 and
    // fails.
    const double total = *first + *step * (card.LimitTime - 1);
    row.Expect("Quantity", total <= kDeepestCutPercent, "cuts nearly all of the cool-down");
  }
}

// A card with a period or a duration shows it in its text before its values.
bool IsTimed(const RougueLike& card) {
  return Entry(card.UseType, 0) == kOnTime || Entry(card.propertyTime, 0).value_or(0) != 0;
}

void CheckCard(const RougueLike& card, const RowCheck& row) {
  row.Names<LanguageTable>("LanguageID1", card.LanguageID1);
  row.Names<LanguageTable>("LanguageID2", card.LanguageID2);
  row.Sprite("IconID", card.IconID);
  // The list holds doubles, while rows are looked up by whole number, hence the Trunc.
  for (const double weapon : card.WeaponTaype) row.Names<WeaponTable>("WeaponTaype", Trunc(weapon));
  row.Expect("Preconditions", !card.Preconditions.empty(), "must not be empty: [0] is none");
  for (const int needed : card.Preconditions) {
    if (needed != 0) row.Names<RougueLikeTable>("Preconditions", needed);
  }
  // The card itself counts towards the four. For card 12, {12, 13, 14} passes, while {13, 14} and
  // an empty list fail.
  row.Expect("NextId", Entry(card.NextId, 0) == card.Id && Count(card.NextId) <= kMostFollowUps,
             "must start with the card itself and list at most four");
  row.Names<RougueLikeTable>("NextId", card.NextId);
  if (Has(kSlotCards, card.Id)) {
    row.Expect("Weights", card.Weights == 0, "must be 0");
    row.Expect("Name", !card.Name.empty(), "must not be empty");
  }

  CheckSlotLengths(card, row);
  // Runs even if the lengths did not match: CheckSlot reads the parallel lists through Entry, so a
  // short list skips a check instead of being read past its end.
  for (int slot = 0; slot < Count(card.Taype); ++slot) CheckSlot(card, slot, row);
  if (const Language* text = LanguageTable::Find(card.LanguageID2)) {
    // The translation with more marks decides. A card with two slots may have two "$", or three if
    // it is timed. If the text has no row, the check is skipped, as the Names call for LanguageID2
    // covers that case.
    const int marks = std::max(Occurrences(text->Chinese, "$"), Occurrences(text->English, "$"));
    row.Expect("LanguageID2", marks <= Count(card.Taype) + (IsTimed(card) ? 1 : 0),
               "has more \"$\" than the card has values");
  }
}

// Tells whether a card can be drawn for this weapon before any other card is held: it must list
// the weapon, have a weight of at least 1 and start its Preconditions with 0.
bool CanOpenWith(const RougueLike& card, int weapon) {
  return Has(card.WeaponTaype, weapon) && card.Weights >= 1 && Entry(card.Preconditions, 0) == 0;
}

// The items of a list cell, up to its "None".
std::vector<std::string> Items(const std::string& cell) {
  std::vector<std::string> items = Split(cell, ";");
  // Drops the first "None" and everything after it: "5;None;7" leaves only "5", and a lone "None"
  // leaves an empty list. Without a "None", find returns the end and nothing is erased.
  items.erase(std::find(items.begin(), items.end(), "None"), items.end());
  return items;
}

// An item that is no whole number is reported and left out, so callers that use the size of the
// result as a needed count ask for fewer entries.
std::vector<int> Integers(const RowCheck& row, std::string_view field, const std::string& cell) {
  std::vector<int> numbers;
  for (const std::string& item : Items(cell)) {
    const auto number = TryParseInt(item);
    if (row.Expect(field, number.has_value(), "must list whole numbers, or be \"None\"")) numbers.push_back(*number);
  }
  return numbers;
}

// At least `count` items, each of so many numbers between bars.
void CheckNumbers(const RowCheck& row, std::string_view field, const std::string& cell, int count, int parts = 1) {
  const std::vector<std::string> items = Items(cell);
  // A lower bound only, so surplus entries pass, though their form is still checked. With a count
  // of 2 and 3 parts, "1|2|3;0|0|0" passes and "1|2|3" alone is too short.
  row.Expect(field, Count(items) >= count, fmt::format("needs {} entries", count));
  for (const std::string& item : items) {
    const int numbers =
        CountIf(Split(item, "|"), [](const std::string& part) { return TryParseDouble(part).has_value(); });
    row.Expect(field, numbers == parts,
               parts == 1 ? "must list numbers, or be \"None\"" : "must list x|y|z, or be \"None\"");
  }
}

// Returns how many visuals the cell lists, for the caller to demand as many offsets or durations.
// A cell of "None" gives 0.
int CheckVisuals(const RowCheck& row, std::string_view field, const std::string& cell) {
  const std::vector<int> visuals = Integers(row, field, cell);
  for (const int visual : visuals) row.Within(field, visual, 0, kLastVisual);
  return Count(visuals);
}

void CheckEffect(const EffectCfg& skill, const RowCheck& row) {
  const std::vector<int> triggers = Integers(row, "Triggers", skill.Triggers);
  // The death trigger must stand alone: "3" passes, "3;1" does not.
  row.Expect("Triggers", !Has(triggers, kDeathTrigger) || Count(triggers) == 1, "may hold nothing beside death");
  CheckNumbers(row, "TriggerValues", skill.TriggerValues, Count(triggers));
  // The cool-down has to outlast the whole cast: phases of 0.5, 1 and 0.5 add up to 2, which
  // EffectCD must exceed.
  row.Above("EffectCD", skill.EffectCD, skill.PreCastDur + skill.CastingDur + skill.AftCastDur);
  // A count of 0 asks for no entries, so just the form of those present is checked.
  CheckNumbers(row, "SelectorData", skill.SelectorData, 0);
  CheckNumbers(row, "SelectorOffset", skill.SelectorOffset, 0);
  CheckNumbers(row, "SelfModifierValue", skill.SelfModifierValue,
               Count(Integers(row, "SelfPropertyModifier", skill.SelfPropertyModifier)));
  CheckNumbers(row, "TargetModifierValue", skill.TargetModifierValue,
               Count(Integers(row, "TargetPropertyModifier", skill.TargetPropertyModifier)));
  row.Names<EffectBuffCfgTable>("AddEffectBuff", Integers(row, "AddEffectBuff", skill.AddEffectBuff));
  CheckNumbers(row, "AlertFxOffset", skill.AlertFxOffset, CheckVisuals(row, "AlertFx", skill.AlertFx), 3);
  // Kept in a variable because two lists depend on it; a second call would report a bad visual
  // twice.
  const int visuals = CheckVisuals(row, "EffectFx", skill.EffectFx);
  CheckNumbers(row, "EffectFxOffset", skill.EffectFxOffset, visuals, 3);
  CheckNumbers(row, "EffectFxDur", skill.EffectFxDur, visuals);
}

void CheckBuff(const EffectBuffCfg& buff, const RowCheck& row) {
  CheckNumbers(row, "ModifierValue", buff.ModifierValue,
               Count(Integers(row, "PropertyModifier", buff.PropertyModifier)));
  row.Within("EffectBuffFx", buff.EffectBuffFx, -1, kLastVisual);
  CheckNumbers(row, "EffectBuffFxOffset", buff.EffectBuffFxOffset, 0, 3);
  // -1 stands for no following buff, so it is not looked up.
  if (buff.chainBuff != -1) row.Names<EffectBuffCfgTable>("chainBuff", buff.chainBuff);
  if (buff.Id == kCurseBuff) row.Expect("buffType", buff.buffType != 1, "must not be 1");
}

}  // namespace

void CheckCards(TableCheck& check) {
  check.Dense<RougueLikeTable>(kFewestCards);
  check.EachRow<RougueLikeTable>(CheckCard);

  std::set<int> used(kIdleEffectCodes.begin(), kIdleEffectCodes.end());
  for (const RougueLike& card : RougueLikeTable::list) used.insert(card.Taype.begin(), card.Taype.end());
  std::vector<int> unused;
  // Starts at 1, so code 0, though allowed in a slot, need not appear on a card.
  for (int code = 1; code <= kLastEffectCode; ++code) {
    if (!used.contains(code)) unused.push_back(code);
  }
  check.Expect<RougueLikeTable>(unused.empty(), fmt::format("no row's Taype has {}", fmt::join(unused, ", ")));

  // Counts per weapon, as a card may list several weapons and then helps each of them.
  for (const Weapon& weapon : WeaponTable::list) {
    const int cards =
        CountIf(RougueLikeTable::list, [&](const RougueLike& card) { return CanOpenWith(card, weapon.Id); });
    check.Expect<RougueLikeTable>(cards >= kFewestOpeningCards,
                                  fmt::format("weapon {} needs five cards with no precondition", weapon.Id));
  }
}

void CheckEffects(TableCheck& check) {
  check.EachRow<EffectCfgTable>(CheckEffect);
  check.EachRow<EffectBuffCfgTable>(CheckBuff);
  // These rows are required by their Id, whether or not a skill's AddEffectBuff names them.
  for (const int buff : {4, 5, 7, 8, 9, 10}) {
    check.Expect<EffectBuffCfgTable>(EffectBuffCfgTable::Find(buff) != nullptr, fmt::format("needs a row {}", buff));
  }
}

void CheckLoot(TableCheck& check) {
  check.Dense<SkillTable>(4, 4);
  check.EachRow<SkillTable>([](const Skill& skill, const RowCheck& row) {
    row.Above("Pneed", skill.Pneed, 0);
    row.Within("status", skill.status, 0, 2);
    row.Expect("Limit", !skill.Limit.empty(), "must not be empty");
    // Rows count from 1 and templates from 0, so row 1 needs "skill0". The item boxes below follow
    // the same pattern.
    row.Template("Id", fmt::format("skill{}", skill.Id - 1));
  });
  check.Dense<ItemTable>(4, 4);
  check.EachRow<ItemTable>(
      [](const Item& item, const RowCheck& row) { row.Template("Id", fmt::format("itembox{}", item.Id - 1)); });
  check.Dense<Award1Table>(3, 3);
  check.EachRow<Award1Table>(
      [](const Award1& chest, const RowCheck& row) { row.Within("ItemNum", chest.ItemNum, 1, kMostChestItems); });
  check.Dense<Award2Table>(9, 9);
  check.EachRow<Award2Table>([](const Award2& prize, const RowCheck& row) {
    constexpr std::array kTypes = {1, 1, 1, 2, 2, 2, 3, 4, 5};
    // The Id picks the expected type: Id 4 reads kTypes[3], which is 2. The range test comes first
    // because an Id of 0 or 10 would read outside the array.
    if (prize.Id >= 1 && prize.Id <= Count(kTypes)) row.Is("Type", prize.Type, At(kTypes, prize.Id - 1));
    row.Above("Quantity", prize.Quantity, 0);
  });
}

}  // namespace content
