// One pooled pickup: a medkit, an experience box or a boss's chest.
#pragma once

#include "game/battle/roguelike/item_core.h"
#include "game/common.h"
#include "game/framework/base_obj.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

struct Item;

class ItemObj : public BaseObj {
 public:
  void Bind() override;
  void Idle() override;

  // Takes it off the ground. A box is gone at once; the others first play their animation.
  void Eat();
  // The distance on the ground.
  float GetDir(const Vec3& position) const { return Length(Flat(node().Position() - position)); }
  bool IsExpBox() const { return itemid == item_id::kBlueBox || itemid == item_id::kRedBox; }

  int itemid = 0;
  const Item* itemConfig = nullptr;
  bool canEat = false;
  int value = 0;  // The experience in a box.

 private:
  Ref<Animator> anim_;
  Ref<ParticleSystem> particle_;
};

}  // namespace game
