/*
 * Takes a pickup from its pool to its collection. Bind looks up its parts and its table row, Idle
 * lays it down afresh, and Eat removes it from ItemCore's list and ends in Exit.
 */
#include "game/battle/roguelike/item_obj.h"

#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "game/data/tables/loot_tables.h"

namespace game {
namespace {

constexpr float kBoxScale = 0.5f;
constexpr float kCollectSeconds = 1;

}  // namespace

void ItemObj::Bind() {
  anim_ = node().Child(0).Find<Animator>();
  if (!anim_) Log::Error("{} has no animator", node().Name());
  // The particles are optional, so later uses test for them.
  if (const Node* fx = node().FindChild("fx")) particle_ = fx->Find<ParticleSystem>();
  itemid = _id;
  itemConfig = &ItemTable::Get(itemid + 1);
}

void ItemObj::Idle() {
  BaseObj::Idle();
  // Stays false until the spawner allows collecting.
  canEat = false;
  if (IsExpBox()) anim_->node().SetLocalScale(kBoxScale);
  anim_->Play(IsExpBox() ? "DropAni" : "idle");
  if (particle_) {
    particle_->node().SetActive(true);
    particle_->Play();
  }
}

void ItemObj::Eat() {
  if (!canEat) return;
  // Off the list before the animation starts, so that ItemCore cannot find and collect it again in
  // the meantime.
  ItemCore::DelItem(*this);
  if (particle_) particle_->node().SetActive(false);
  if (IsExpBox()) {
    Exit();
    return;
  }
  anim_->Play("fire");
  Tweens::After(take(), kCollectSeconds, [this] { Exit(); });
}

}  // namespace game
