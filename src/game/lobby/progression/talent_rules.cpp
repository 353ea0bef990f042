/*
 * Works on one shared TalentData in the user profile, whose lists of ids, levels and lock flags
 * are all indexed by slot. HeldTalent::In joins a slot's id and level to its table row, from which
 * the upgrade price and the red dot follow. TalentLocks counts the locks, and that count picks the
 * price row of the full re-roll. A Reroll carries its counter, price row and privilege, while the
 * static draws write new ids and levels back into the lists.
 */
#include "game/lobby/progression/talent_rules.h"

#include "game/data/profile/user_data.h"
#include "game/data/tables/talent_tables.h"

namespace game {
namespace {

TalentData& Talents() { return UserData::instance().PlayerProperty; }

bool GoldCovers(int price_id) {
  const Store* price = StoreTable::Find(price_id);
  return price && UserData::Gold() >= price->Scoins;
}

// The first position whose running sum is above the draw; 0 when the draw is the total itself.
int DrawPosition(const std::vector<float>& running_sums) {
  const float draw = Random::Float(0, At(running_sums, Count(running_sums) - 1));
  // The strict comparison gives an entry of probability 0 no width: with sums 0, 30 and 100, a
  // draw of 0 gives position 1 and a draw of 30 gives position 2.
  const auto above = std::ranges::find_if(running_sums, [draw](float sum) { return draw < sum; });
  return above == running_sums.end() ? 0 : static_cast<int>(above - running_sums.begin());
}

}  // namespace

std::optional<HeldTalent> HeldTalent::In(int slot) {
  const TalentData& talents = Talents();
  if (slot >= talents.OpenCount) return std::nullopt;
  const Talent* row = TalentTable::Find(At(talents.TalentIdList, slot));
  const int level = At(talents.TalentIndexList, slot);
  if (!row || level < 0 || level >= Count(row->GIncrease)) return std::nullopt;
  return HeldTalent{row, level};
}

// A quality takes five consecutive rows, for levels 0 to 4: quality 1 runs from 24 to 28, and
// quality 2 starts at 29.
int HeldTalent::PriceId() const { return row->Quality * 5 + level + 19; }

bool HeldTalent::UpgradeAffordable() const { return GoldCovers(PriceId()); }

bool TalentGuide::NextSlotAffordable() {
  // With 3 slots open the next is slot 3, priced by row 4. The first test keeps eight open slots
  // from reading row 9, which prices the value re-roll.
  return Talents().OpenCount < talent::kSlots && GoldCovers(Talents().OpenCount + 1);
}

bool TalentGuide::GetTalentGuide() {
  if (NextSlotAffordable()) return true;
  for (int slot = 0; slot < Talents().OpenCount; ++slot) {
    const auto held = HeldTalent::In(slot);
    if (held && held->row->Quality != talent::kTopQuality && held->UpgradeAffordable()) return true;
  }
  return false;
}

void TalentLocks::MatchOpenSlots() {
  TalentData& talents = Talents();
  // True means that a full re-roll may change the slot, so the locks are the flags that are false.
  talents.IsChange.resize(talents.OpenCount, true);
  talents.LockTalentCount = static_cast<int>(std::count(talents.IsChange.begin(), talents.IsChange.end(), false));
}

bool TalentLocks::Locked(int slot) { return slot < Count(Talents().IsChange) && !Talents().IsChange.at(slot); }

void TalentLocks::Toggle(int slot) {
  // at() throws for a slot without a flag, so MatchOpenSlots must have run since the slot was
  // opened.
  Talents().IsChange.at(slot).flip();
  MatchOpenSlots();
  UserData::instance().SaveData();
}

Reroll Reroll::OfValue() { return {store_key::kFreeValueRerolls, kValuePrice, ad_kind::kCheapValueReroll}; }

Reroll Reroll::OfAll() {
  // The row is fixed here: with 3 locks it is 13, and a lock toggled later needs a new Reroll.
  return {store_key::kFreeFullRerolls, kFirstFullPrice + Talents().LockTalentCount, ad_kind::kCheapFullReroll};
}

int Reroll::FreeUsed() const { return UserData::GetNumber(counter_key_); }

void Reroll::UseFree() const {
  UserData::SetNumber(counter_key_, FreeUsed() + 1);
  UserData::SetNumber(store_key::kFreeRerollDay, Clock::Local().day);
}

const Store& Reroll::Price() const { return StoreTable::Get(price_id_); }

int Reroll::Discounted(int price) const {
  const Ads* privilege = UserData::GetAds(privilege_);
  return privilege && UserData::GetData(privilege->Name) != "0" ? price / 2 : price;
}

void Reroll::Pay() const {
  UserData::SetGold(UserData::Gold() - Discounted(Price().Scoins));
  UserData::SetDiamond(UserData::Diamond() - Discounted(Price().Gcoins));
}

void Reroll::DrawLevel(int slot) {
  const Talent& row = TalentTable::Get(At(Talents().TalentIdList, slot));
  std::vector<float> running_sums;
  // The table's bounds are running sums already, unlike the probabilities that DrawTalent adds up
  // itself.
  for (const double bound : row.IncreaseProb) running_sums.push_back(static_cast<float>(bound));
  At(Talents().TalentIndexList, slot) = DrawPosition(running_sums);
  UserData::instance().SaveData();
}

void Reroll::DrawTalent(int slot) {
  std::vector<int>& held = Talents().TalentIdList;
  std::vector<int> candidates;
  std::vector<float> running_sums;
  float sum = 0;
  for (const Talent& row : TalentTable::list) {
    // The list still has this slot's old talent, so an extra card held here is not drawn again
    // either.
    if (row.Type == talent::kExtraCardType && std::ranges::count(held, row.Id) > 0) continue;
    sum += static_cast<float>(row.Probability);
    candidates.push_back(row.Id);
    running_sums.push_back(sum);
  }
  At(held, slot) = At(candidates, DrawPosition(running_sums));
}

}  // namespace game
