#include "game/battle/roguelike/effects/effect_buff.h"

namespace game {

// TODO: keep the buffs, apply their changes and end them.
void EffectBuffManager::AddEffectBuff(const EffectBuffCfg& /*effectCfg*/, EnemyObj* /*deployer*/,
                                      EnemyObj& /*owener*/) {}
void EffectBuffManager::RemoveEffectBuff(EffectBuff& /*effectBuff*/) {}
bool EffectBuffManager::CheckEffectBuffExist(int /*id*/) const { return false; }
void EffectBuffManager::ClearEffectBuff() {}
void EffectBuffManager::Update() {}

}  // namespace game
