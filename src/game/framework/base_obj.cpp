#include "game/framework/base_obj.h"

#include "game/framework/game_enter.h"
#include "game/framework/obj_pool.h"

namespace game {

void BaseObj::Init(int type, int id, Node& obj, int list_index) {
  _type = type;
  _id = id;
  poolListIndex = list_index;
  gameObject = obj;
  if (obj.Parent() != GameEnter::gamebase.Get()) obj.SetParent(GameEnter::gamebase.Get());
  Bind();
}

void BaseObj::Idle() {
  // A pool begins the take before Idle; an object outside any pool begins it here.
  if (!take_.life().Alive()) take_.RenewLife();
  exit = false;
  if (gameObject) gameObject->SetActive(true);
  AddUpdate();
}

void BaseObj::Exit() {
  if (exit) return;
  exit = true;
  take_.EndLife();
  ObjPool::PushObj(*this);
}

void BaseObj::ExitAfter(const Action& callback) {
  if (callback) callback();
  Exit();
}

void BaseObj::Destroy() {
  Exit();
  if (gameObject) gameObject->Destroy();
}

}  // namespace game
