/*
 * Lends out pooled objects and takes them back. A parked object is owned by its pool's baseObjs,
 * one in play by the taken_ list that all pools share, and taken_slot_ is its index in that list.
 * GetObj moves an object from the first to the second, and PushObj moves it back. Init has to come
 * first, because GetObj returns null without a template.
 */
#include "game/framework/obj_pool.h"

#include "engine/scene/stage.h"
#include "game/framework/asset_manager.h"
#include "game/framework/game_enter.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

constexpr int kMostMadeAtOnce = 10;
constexpr int kMadePerFrame = 5;

}  // namespace

void ObjPool::Init(int type, int id, int list_index, Asset<Template> obj, int count) {
  _temp = std::move(obj);
  _type = type;
  _id = id;
  poolListIndex = list_index;
  if (!_temp) return;
  if (count > kMostMadeAtOnce) {
    Routines::Start(this, Prewarm(count));
  } else {
    Fill(count);
  }
}

Routine ObjPool::Prewarm(int count) {
  // A count of 12 makes 5, 5 and 2 objects over three frames.
  for (; count > 0; count -= kMadePerFrame) {
    Fill(std::min(count, kMadePerFrame));
    co_await EndOfFrame();
  }
}

void ObjPool::Fill(int count) {
  for (int i = 0; i < count; ++i) {
    if (auto obj = Make()) Park(std::move(obj));
  }
}

std::unique_ptr<BaseObj> ObjPool::Make() {
  auto obj = Instanceobj();
  if (!obj) return nullptr;
  obj->home_ = this;
  obj->Init(_type, _id, _temp->Spawn(GameEnter::gamebase.Get()), poolListIndex);
  return obj;
}

void ObjPool::Park(std::unique_ptr<BaseObj> obj) {
  // Copied before the move, since obj is empty afterwards.
  const Ref<Node> node = obj->gameObject;
  baseObjs.push_back(std::move(obj));
  if (!node) return;
  node->SetActive(false);
  node->SetPosition(posout);
}

BaseObj* ObjPool::GetObj() {
  if (!_temp) return nullptr;
  std::unique_ptr<BaseObj> next;
  if (!baseObjs.empty()) {
    next = std::move(baseObjs.front());
    baseObjs.pop_front();
    // The node of a parked object can be gone. Such an object is thrown away and a new one made in
    // its place.
    if (!next->gameObject) Discard(std::exchange(next, nullptr));
  }
  if (!next) next = Make();
  if (!next) return nullptr;

  BaseObj* obj = next.get();
  obj->taken_slot_ = Count(taken_);
  taken_.push_back(std::move(next));
  obj->take_.RenewLife();
  obj->Idle();
  return obj;
}

void ObjPool::PushObj(BaseObj& obj) {
  const int slot = obj.taken_slot_;
  // A negative slot means that the object is not in play, so a second return does nothing.
  if (slot < 0) return;
  // The last entry takes over the freed slot, which spares moving the rest of the list. Its index
  // is updated before obj's own is set to -1, so that the result is also right when obj is itself
  // the last entry.
  taken_.back()->taken_slot_ = slot;
  std::swap(At(taken_, slot), taken_.back());
  std::unique_ptr<BaseObj> returned = std::move(taken_.back());
  taken_.pop_back();
  obj.taken_slot_ = -1;

  if (obj.home_ && !PoolManager::isDestoryed) {
    obj.home_->Park(std::move(returned));
  } else {
    Discard(std::move(returned));
  }
}

void ObjPool::Discard(std::unique_ptr<BaseObj> obj) {
  const Ref<Node> node = obj->gameObject;
  // Its own Exit or Update may still be running.
  Stage::FreeAtFrameEnd(std::move(obj));
  if (!node) return;
  node->SetActive(false);
  node->Destroy();
}

void ObjPool::Destroy() {
  // Ends the prewarming, and leaves the objects in play without a home.
  RenewLife();
  // The exchange leaves the pool's own list empty before the first object is destroyed.
  for (auto& obj : std::exchange(baseObjs, {})) {
    obj->Destroy();
    Discard(std::move(obj));
  }
  AssetManager::ReleaseAsset(std::exchange(_temp, nullptr));
}

}  // namespace game
