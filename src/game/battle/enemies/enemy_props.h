// The small pooled objects that go with an enemy.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

// A life bar. Every enemy holds one, but none is ever shown.
class BloodValue : public BaseObj {
 public:
  void Bind() override;
  void Idle() override;
  void SetValue(float value);

 private:
  Ref<Node> bvalue;
};

// A burst that plays whenever it is taken.
class DieFx : public BaseObj {
 public:
  void Idle() override;
};

}  // namespace game
