// The flash where a shot meets an enemy or a wall.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class EnemyObj;

// `entry` is the projectile's position in the weapon's list. An entry without such an effect shows nothing.
class BulletFx : public BaseObj {
 public:
  // An enemy shows one at a time.
  static void ShowOn(EnemyObj& enemy, int entry, float seconds);
  static BulletFx* ShowAt(int kind, int entry, const Vec3& position, float seconds);

  // It joins the frame's list only so that a reset of the battle ends it.
  void AddUpdate() override;
  void Exit() override;

 private:
  Take<EnemyObj> marked_;
};

}  // namespace game
