// The wave bosses that are alive, and the looping effects that they wear.
#pragma once

#include "game/common.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyObj;

class BossEnemyCore {
 public:
  static inline std::vector<EnemyObj*> bosslist;
  static inline int bcount = 0;

  static void AddBossEnemy(EnemyObj& obj);
  // After every change of a boss's life: takes a dead one off the list, and announces the end of the last.
  static void SetBossInfo(EnemyObj& obj);
  // For a boss that leaves the field alive.
  static void Forget(EnemyObj& obj);
  static void Clear();
};

class BOSSloopFx {
 public:
  static void Init();
  static ParticleSystem& GetObj(int id);
  static void PushObj(int id, ParticleSystem& fx);

 private:
  static constexpr int kKinds = 4;

  static ParticleSystem& Make(int id);

  static inline std::array<Asset<Template>, kKinds> temp;
  static inline std::array<std::vector<Ref<ParticleSystem>>, kKinds> fxobjs;
};

}  // namespace game
