/*
 * Applies property changes to an enemy, once or at intervals, and can undo them when the time is
 * up. EffectBuffManager owns the buffs and updates them, while a buff that ends has itself removed
 * through its owner. A property change can kill that owner in the middle of a call, which may end
 * the buff and empty the list. The ended_ flag, the shared pointer copies and the check in
 * AddEffectBuff exist for that case.
 */
#include "game/battle/roguelike/effects/effect_buff.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/roguelike/effects/effect_cfg_util.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/data/tables/effect_tables.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

// The table's marks.
constexpr int kNone = -1;
// The marks of -1 belong to different columns: kNone to ids, kOnce to ModifierSpan and kEndless to
// ModifierDur.
constexpr int kOnce = -1;
constexpr int kEndless = -1;
constexpr int kReverts = 1;
constexpr int kRestarts = 1;
constexpr int kAtFeet = 1;
constexpr int kAtLifeBar = 2;

}  // namespace

EffectBuff::EffectBuff(const EffectBuffCfg& effectCfg, EnemyObj& owner)
    : row_(effectCfg),
      owener(owner),
      changes_(PropertyChange::Parse(effectCfg.PropertyModifier, effectCfg.ModifierValue)),
      curModifierSpanTime(static_cast<float>(effectCfg.ModifierSpan)),
      curModifierDur(static_cast<float>(effectCfg.ModifierDur)) {}

int EffectBuff::id() const { return row_.Id; }

void EffectBuff::StartBuff() {
  SetBuffFx();
  // A buff with a span does nothing yet: its timer starts at a full ModifierSpan, so the first
  // change comes one span later.
  if (row_.ModifierSpan == kOnce) ModifyEnemyProperty(true);
}

void EffectBuff::SetBuffFx() {
  const int point = row_.EffectBuffFxPoint;
  if (row_.EffectBuffFx == kNone || (point != kAtFeet && point != kAtLifeBar)) return;
  effectBuffFx = PoolManager::GetObj<BaseEffectFx>(BaseObjType::enemyEffectFx, row_.EffectBuffFx);
  effectBuffFx->node().SetLocalScale(owener.node().LocalScale());
  // An endless buff passes -1 here, which is also BaseEffectFx::kEndless, so its visual stays
  // until EndBuff takes it away.
  effectBuffFx->Play(curModifierDur, point == kAtFeet ? &owener.node() : owener.bloodtran.Get(),
                     EffectCfgUtil::GetParticleOffset(row_.EffectBuffFxOffset));
}

// Undoing applies the negated values. It runs with ended_ already set, which is why only the
// positive direction stops on that flag.
void EffectBuff::ModifyEnemyProperty(bool isPositive) {
  for (const PropertyChange& change : changes_) {
    // A change that kills ends the buff, and nothing would undo the ones after it.
    if (isPositive && ended_) return;
    PropertyModifier::ModifyEnemyProperty(change.type, owener, isPositive ? change.value : -change.value);
  }
}

void EffectBuff::Update() {
  // The span goes first, so a change that falls due in the buff's last frame is still applied.
  UpdateSpanModifier();
  if (!ended_) CheckBuffEnd();
}

void EffectBuff::UpdateSpanModifier() {
  if (row_.ModifierSpan == kOnce) return;
  curModifierSpanTime -= Clock::Delta();
  if (curModifierSpanTime > 0) return;
  // Adding keeps the overshoot: with a span of 1, a timer at -0.1 restarts at 0.9, and the average
  // rate holds.
  curModifierSpanTime += static_cast<float>(row_.ModifierSpan);
  ModifyEnemyProperty(true);
}

void EffectBuff::CheckBuffEnd() {
  if (row_.ModifierDur == kEndless) return;
  curModifierDur -= Clock::Delta();
  if (curModifierDur > 0) return;
  // The follow-up buff may kill the owner and end this buff with it. EndBuff below then returns at
  // once.
  if (row_.chainBuff != kNone) owener.AddEffectBuff(EffectBuffCfgTable::Get(row_.chainBuff));
  EndBuff();
}

// Restarts the duration and the visual's time, but leaves the span timer running.
void EffectBuff::ResetBuffLifeTime() {
  curModifierDur = static_cast<float>(row_.ModifierDur);
  if (effectBuffFx) effectBuffFx->ResetLifeTime(curModifierDur);
}

void EffectBuff::EndBuff() {
  // The flag is raised before anything else, so a nested call returns here. Removal drops the
  // list's pointer, and members are still used afterwards, so the caller must hold a shared
  // pointer of its own.
  if (std::exchange(ended_, true)) return;
  owener.RemoveEffectBuff(*this);
  if (effectBuffFx) effectBuffFx->Exit();
  if (row_.buffType == kReverts) ModifyEnemyProperty(false);
}

void EffectBuffManager::AddEffectBuff(const EffectBuffCfg& effectCfg, EnemyObj& owener) {
  // A second buff of the same row is never stacked. It restarts the first one or, without that
  // mark, is dropped.
  if (EffectBuff* same = FindSameEffectBuff(effectCfg.Id)) {
    if (effectCfg.CompositionType == kRestarts) same->ResetBuffLifeTime();
    return;
  }
  const Take<EnemyObj> this_life = owener;
  const auto buff = std::make_shared<EffectBuff>(effectCfg, owener);
  buff->StartBuff();
  // The first change may have killed the enemy. The buff is not listed yet, so clearing the list
  // could not have reached it. It is ended here and stays off the list, or the enemy would carry
  // it into its next life.
  if (!this_life) return buff->EndBuff();
  effectBuffs.push_back(buff);
}

EffectBuff* EffectBuffManager::FindSameEffectBuff(int id) const {
  const auto found = std::ranges::find(effectBuffs, id, &EffectBuff::id);
  return found == effectBuffs.end() ? nullptr : found->get();
}

void EffectBuffManager::RemoveEffectBuff(EffectBuff& effectBuff) {
  std::erase_if(effectBuffs, [&](const auto& buff) { return buff.get() == &effectBuff; });
}

// The loop relies on EndBuff taking the buff off this list, so an ended buff must not stay listed.
// The copied pointer keeps the buff alive during the call.
void EffectBuffManager::ClearEffectBuff() {
  while (!effectBuffs.empty()) std::shared_ptr(effectBuffs.back())->EndBuff();
}

void EffectBuffManager::Update() {
  // Going backwards tolerates removals, and buffs added meanwhile wait for the next frame. If the
  // last of three buffs clears the list, indexes 1 and 0 fail the size test.
  for (size_t i = effectBuffs.size(); i-- > 0;) {
    if (i < effectBuffs.size()) std::shared_ptr(effectBuffs[i])->Update();
  }
}

}  // namespace game
