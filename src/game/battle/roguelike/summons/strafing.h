// The rain of bullets that falls on a spot near the hero at every cool-down.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class BaseEffectFx;
struct RougueLike;

class BulletsStrafingControl : public Component {
 private:
  void OnFrame() override;
  void OnDestroy() override { EndStrafe(); }

  void StartStrafe(const RougueLike& card);
  void Strafe(const RougueLike& card);
  void EndStrafe();
  void Strike(const RougueLike& card) const;

  bool isInit = false;
  bool isAtking = false;
  float cdTime = 0;
  float atkTime = 0;
  float curAtkSpanTime = 0;  // Carries over from one strafe to the next.
  Vec3 centerPos{0};
  Take<BaseEffectFx> effectFx;
};

}  // namespace game
