// The statuses that a hit may leave on an enemy, each by the chance that the weapon's cards give it.
#pragma once

namespace game {

class EnemyObj;

// Whether a roll that equals the chance succeeds.
enum class OnTie { kFail, kSucceed };

void AddFrostBuff(EnemyObj& enemy);
// Only a frosted enemy freezes.
void AddFreezeBuff(EnemyObj& enemy);
void AddCurseBuff(EnemyObj& enemy);
void AddBedevil(EnemyObj& enemy);
void AddFragileBuff(EnemyObj& enemy);
void AddVertigo(EnemyObj& enemy);
// Also settles how much a burn hurts, if no card has.
void AddIgniteBuff(EnemyObj& enemy, OnTie tie = OnTie::kFail);

}  // namespace game
