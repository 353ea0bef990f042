// All pools of a battle, by kind (BaseObjType) and identifier.
//
//   EnemyObj* enemy = PoolManager::GetObj<EnemyObj>(BaseObjType::enemy, index);
#pragma once

#include "game/common.h"
#include "game/framework/obj_pool.h"

namespace game {

class BloodValue;
class ItemObj;

class PoolManager {
 public:
  // From the end of a battle until the next one's pools exist.
  static inline bool isDestoryed = false;

  // Null when there is no such pool or it has no template. A projectile and its effects go by the position of its entry
  // in the weapon's list; only special effects have a list index.
  static BaseObj* GetObj(int type, int id = 0, int poolListIndex = 0);
  template <class T>
  static T* GetObj(int type, int id = 0, int poolListIndex = 0) {
    return As<T>(GetObj(type, id, poolListIndex));
  }
  static BloodValue* GetBlood();
  static ItemObj* GetItem(int id);

  static void BattleSceneInit();
  static void BattleSceneDestroy();
  // The pools of the equipped weapon's projectiles and their effects.
  static void BulletPoolInit();
  static void BulletPoolDestroy();

 private:
  // Makes, and destroys, the pools that do not depend on the weapon.
  static void Init();
  static void Destroy();
};

}  // namespace game
