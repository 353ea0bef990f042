// The effect codes that change the hero's stats, and the three that act on the hero at once.
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/weapons/weapon_obj.h"
#include "game/battle/roguelike/cards/card_slot.h"
#include "game/battle/roguelike/cards/effect_codes.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/data/tables/player_tables.h"

namespace game {
namespace {

using Cards = RogueManager;

// The slot's percentage as a fraction.
float Bonus(const CardSlot& slot) { return slot.Undoable(slot.Signed() / 100); }

// Bonus turns the slot's signed percentage into a fraction, so a signed 20 gives 0.2, and the
// setters in this group receive that fraction.
void SetAttackValue(const CardSlot& slot) { PlayerData::SetAddAtkValue(Bonus(slot)); }
void TimeAddAtk(const CardSlot& slot) { SetAttackValue(slot); }
void SetSpeedAttackValue(const CardSlot& slot) { PlayerData::SetAddSpeedAtk(Bonus(slot)); }
void SetCrit(const CardSlot& slot) { PlayerData::SetCrit(Bonus(slot)); }
void SetCritAtk(const CardSlot& slot) { PlayerData::SetAddCritAtk(Bonus(slot)); }
void SetRangeAtk(const CardSlot& slot) { PlayerData::SetAtkRange(Bonus(slot)); }
void SetHp(const CardSlot& slot) { PlayerData::SetHpAdd(Bonus(slot)); }
void SetMoveSpeed(const CardSlot& slot) { PlayerData::SetAddMoveSpeed(Bonus(slot)); }
void TimeAddMoveSpeed(const CardSlot& slot) { SetMoveSpeed(slot); }
void SetAngry(const CardSlot& slot) { PlayerData::SetAddAngrySpeed(Bonus(slot)); }
void SetExpValue(const CardSlot& slot) { PlayerData::SetAddExp(Bonus(slot)); }
void SetEnemyMoveSpeed(const CardSlot& slot) { PlayerData::ReduceEnemyMoveSpeed += Bonus(slot); }
// The one bonus in this group that isn't divided by 100: a signed 5 goes in as 5, not as 0.05.
void SetDodge(const CardSlot& slot) { PlayerData::Dodge += slot.Undoable(slot.Signed()); }

void AddBoxRange(const CardSlot& slot) {
  // The percentage is taken of the table's range, not of the range already reached, so bonuses add
  // up without compounding. With a PickRange of 4, a signed 50 gives 2, and a second one gives 2
  // again.
  const auto pick_range = static_cast<float>(At(SomethingTable::list, 0).PickRange);
  Cards::AddBoxRangeValue += slot.Undoable(slot.Signed() / 100 * pick_range);
}

// Shots and the magazine.

void SetSplitAtkCount(const CardSlot& slot) { slot.ChangeCount(PlayerData::AtkSplitCount, 0); }
void SetPenetrate(const CardSlot& slot) { slot.ChangeCount(PlayerData::AtkPenetrateCount, 1); }
void SetBurstAtkCount(const CardSlot& slot) { slot.ChangeCount(PlayerData::BurstAtkCount, 1); }
// This and the next two overwrite the field with the slot's own Repeat value, so a second
// application replaces the first instead of adding to it.
void SetSpike(const CardSlot& slot) { PlayerData::AtkSpike = slot.Repeat(); }
void SetEnemyPercentageAtk(const CardSlot& slot) { PlayerData::EnemyPercentageAtk = slot.Repeat() * 0.01f; }
void SetDizValue(const CardSlot& slot) { PlayerData::DizValue = slot.Repeat() / 100; }

void SetReload(const CardSlot& slot) {
  // The percentage applies to the reload time still left after AddReload, not to the base. With a
  // base of 2 and an AddReload of 0.5, a signed 20 works out as 0.3.
  const float reload = PlayerData::BaseReload - PlayerData::AddReload;
  PlayerData::SetAddReload(slot.Undoable(slot.Signed() / 100 * reload));
}

void SetAmmoCount(const CardSlot& slot) {
  // The two units put different kinds of number into the same setter: an absolute 5 goes in as 5
  // whole bullets, a percentage of 20 as 0.2. A slot of another unit changes nothing.
  if (slot.Unit() == CardSlot::kAbsolute) PlayerData::SetAddAmmo(Trunc(slot.Undoable(slot.Signed())));
  if (slot.Unit() == CardSlot::kPercent) PlayerData::SetAddAmmo(Bonus(slot));
}

void AddAmmoMax(const CardSlot& slot) {
  const auto roll = static_cast<float>(Random::Int(1, 100));
  // Refills the magazine by chance and leaves its size alone. The comparison is strict, so a
  // Repeat of 0 never refills.
  if (slot.Repeat() > roll) PlayerData::SetCurrentAmmoCount(PlayerData::AllAmmoCount);
}

void LastAtk(const CardSlot& slot) {
  // The count is cut to a whole number, so 2.7 fires with 2, and a Repeat below 1 stores 0 and
  // fires nothing.
  Cards::m_LastAtkCount = Trunc(slot.Repeat());
  // To the weapon a count of 0 means an ordinary volley, which would spend the last bullet again.
  if (Cards::m_LastAtkCount > 0) PlayerCtrl::LiveWeapon().Fire(Cards::m_LastAtkCount);
}

// Life.

void SetHpAddCritAtk(const CardSlot& slot) { PlayerData::SetHpAddCritAtk(Bonus(slot)); }
void SetHpAddAtk(const CardSlot& slot) { Cards::HpAddAtk = slot.Repeat() * 0.01f; }
void SetHpAddAtkSpeed(const CardSlot& slot) { Cards::HpAtkSpeed = slot.Repeat() / 100; }

void SetHpAddMoveSpeed(const CardSlot& slot) {
  // The rate has to be stored first: SetHpAddMoveSpeed takes no argument through which it could be
  // handed over.
  Cards::HpMoveSpeed = slot.Repeat() / 100;
  Cards::SetHpAddMoveSpeed();
}

void SetReduceHurtValue(const CardSlot& slot) {
  ++PlayerData::ReduceHurtCount;
  PlayerData::ReduceHurtValue += slot.Signed() / 100;
}

void SetAddHp(const CardSlot& slot) {
  // The share is worked out from MaxHp at this moment and stored as an amount, so a later change
  // of MaxHp doesn't rescale it. With a Repeat of 2 and 500 life it comes to 10.
  Cards::m_RecoverHp += slot.Undoable(slot.Sign() * slot.Repeat() * 0.01f * static_cast<float>(PlayerData::MaxHp));
}

void SetSuckHp(const CardSlot& slot) {
  if (PlayerCtrl::m_PlayerDie) return;
  // The rate grows with the count for this card, and the heal is that rate of the current attack.
  // A Repeat of 2 with a count of 3 gives 0.06, which heals 12 at an attack of 200. The sign
  // affects the heal, not the stored rate.
  PlayerData::SuckHp = slot.Repeat() * 0.01f * static_cast<float>(Cards::GetRogueCount(slot.card.Id));
  PlayerCtrl::playcontarl_->AddHP(slot.Sign() * PlayerData::SuckHp * static_cast<float>(PlayerData::CurrentAtk));
}

// Rage.

// The drain is negative, and so is the length worked out from it.
void AddAngryTime(const CardSlot& slot) {
  const auto gauge = static_cast<float>(At(PlayerTable::list, 0).AngryMax);
  const float seconds = gauge / static_cast<float>(At(KillmodTable::list, 0).ModReduce);
  // Subtracting from a negative length makes it longer. With a gauge of 100 and a ModReduce of -10
  // the length is -10; an extra 5 makes it -15, and the drain falls to about -6.7. Everything
  // starts from the table rows, so the stored drain is replaced each time.
  Cards::m_AngryReduceValue = gauge / (seconds - slot.Undoable(slot.Signed()));
}

void StartAngry(const CardSlot& /*slot*/) {
  // A hero already in rage keeps the gauge as it is, and the skill isn't fired a second time.
  if (PlayerCtrl::inAngry) return;
  // The gauge and the flag are set before RefreshAngry and the skill, so both find the rage
  // already under way.
  PlayerData::SetCurrentAngry(static_cast<float>(PlayerData::AngryMax));
  PlayerCtrl::inAngry = true;
  PlayerCtrl::playcontarl_->RefreshAngry();
  SkillCore::SkillFire(skill_id::kRage);
}

// No code here also appears in the tables behind SummonEffects and WeaponEffects. Codes 65 and 69
// do the same as 1 and 10, because their functions forward to those.
constexpr auto kEffects = std::to_array<EffectCode>({
    {1, SetAttackValue},
    {3, SetSpeedAttackValue},
    {4, SetCrit},
    {5, SetReload},
    {6, SetAmmoCount},
    {7, SetCritAtk},
    {8, SetRangeAtk},
    {9, SetHp},
    {10, SetMoveSpeed},
    {11, SetAngry},
    {15, SetSplitAtkCount},
    {16, SetAddHp},
    {17, SetSuckHp},
    {18, SetPenetrate},
    {19, SetSpike},
    {20, SetDodge},
    {21, SetEnemyPercentageAtk},
    {22, SetBurstAtkCount},
    {24, SetEnemyMoveSpeed},
    {25, SetDizValue},
    {26, SetHpAddCritAtk},
    {27, SetHpAddAtk},
    {28, SetHpAddAtkSpeed},
    {29, SetReduceHurtValue},
    {30, SetExpValue},
    {64, SetHpAddMoveSpeed},
    {65, TimeAddAtk},
    {66, AddAngryTime},
    {67, AddBoxRange},
    {68, AddAmmoMax},
    {69, TimeAddMoveSpeed},
    {70, StartAngry},
    {71, LastAtk},
});

}  // namespace

// The span points into an array that lives as long as the program, so callers may keep it. Its
// length follows the table when rows are added.
std::span<const EffectCode> StatEffects() { return kEffects; }

}  // namespace game
