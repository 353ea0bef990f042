// The storm that the chain hammer raises when it is caught. It follows the hero for a second, then stays and strikes.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class BaseEffectFx;

// Taking one from its pool starts it.
class HammerStorm : public BaseObj {
 public:
  void Idle() override;
  void Exit() override;
  void AddUpdate() override;
  void Update() override;

 private:
  void StartAtk();
  void UpdatePos();
  void Atking();

  Vec3 centerPos{0};
  float sycnPosTime = 0;  // Seconds for which it still follows.
  float lifeTime = 0;
  float curAtkSpanTime = 0;
  Take<BaseEffectFx> effectFx;
};

}  // namespace game
