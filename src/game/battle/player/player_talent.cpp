/*
 * Turns the owned talents into the fractions that PlayerData adds to 1 when it builds the base
 * stats. Each talent's type selects the field that its increase is added to.
 */
#include "game/battle/player/player_talent.h"

#include "game/battle/player/decimal.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/talent_tables.h"

namespace game {
namespace {

// Ties a talent type to the field it feeds, so Init needs no branch for each type.
struct TalentSum {
  int type;
  float PlayerTalent::*sum;
};

// Types 4 and 7 do nothing for the hero.
constexpr std::array<TalentSum, 10> kSums = {{{1, &PlayerTalent::MoveSpeedTalent},
                                              {2, &PlayerTalent::AtkRangeTalent},
                                              {3, &PlayerTalent::HpTalent},
                                              {5, &PlayerTalent::AtkTalent},
                                              {6, &PlayerTalent::AngerTalent},
                                              {8, &PlayerTalent::RepelTalent},
                                              {9, &PlayerTalent::CritTalent},
                                              {10, &PlayerTalent::SkillTalent},
                                              {11, &PlayerTalent::ExpTalent},
                                              {12, &PlayerTalent::RogueTalent}}};

}  // namespace

PlayerTalent PlayerTalent::Init() {
  PlayerTalent talent;
  const TalentData& owned = UserData::instance().PlayerProperty;
  for (int i = 0; i < Count(owned.TalentIdList); ++i) {
    const Talent* row = TalentTable::Find(At(owned.TalentIdList, i));
    // The two lists run in parallel: entry i of one is the level of the talent at entry i of the
    // other.
    const int level = At(owned.TalentIndexList, i);
    // The server may know talents and levels that these tables do not.
    if (!row || level < 0 || level >= Count(row->GIncrease)) continue;
    // The table holds whole multipliers: 1.15 adds 0.15.
    const float increase = MinusOneInDecimal(At(row->GIncrease, level));
    for (const auto& [type, sum] : kSums) {
      // Talents of one type add up; a type outside kSums changes nothing.
      if (type == row->Type) talent.*sum += increase;
    }
  }
  return talent;
}

}  // namespace game
