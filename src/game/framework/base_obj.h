// The base of every pooled battle object: bound once, then taken, updated and returned many times.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj_type.h"

namespace game {

class ObjPool;

class BaseObj : public Tracked {
 public:
  BaseObj() = default;
  virtual ~BaseObj() = default;
  BaseObj(const BaseObj&) = delete;
  BaseObj& operator=(const BaseObj&) = delete;

  // Puts the node under the battle root, then binds.
  void Init(int type, int id, Node& obj, int list_index = 0);

  // Once, to fetch components.
  virtual void Bind() {}
  // At every take: activates the node, then AddUpdate. An override resets its state first.
  virtual void Idle();
  // Ends the take and goes back to the pool that made it; a second call does nothing. An override unregisters.
  virtual void Exit();
  // To register with FrameBase.
  virtual void AddUpdate() {}
  virtual void Update() {}
  virtual void Destroy();

  // The callback runs even when the object has already exited.
  void ExitAfter(const Action& callback);

  Node& node() const { return *gameObject; }
  // The owner for timers, tweens, routines and listeners that are to end at Exit. Between takes it owns nothing.
  Owner take() const { return take_; }

  Ref<Node> gameObject;
  int _id = 0;
  int _type = 0;
  int poolListIndex = 0;
  bool exit = true;  // Out of play: fresh, parked or ended.

 private:
  friend class ObjPool;
  template <class T>
  friend class Take;

  class TakeLife : public Tracked {
   public:
    TakeLife() { EndLife(); }
    using Tracked::EndLife;
    using Tracked::RenewLife;
  };

  TakeLife take_;
  Ref<ObjPool> home_;
  int taken_slot_ = -1;
};

// "This object, in this life": reads as empty once it has exited, even if it has been taken again since. A Ref<T>
// means the object in any of its lives. T may be incomplete where a Take is only stored, copied or tested.
template <class T>
class Take : public WeakHandle<T, Take<T>> {
  using Base = WeakHandle<T, Take<T>>;

 public:
  Take() = default;
  Take(std::nullptr_t) {}
  Take(T* object) : Base(object, object ? static_cast<BaseObj*>(object)->take_.life() : Life()) {}
  template <class U>
  requires std::same_as<U, T> || std::convertible_to<U*, T*> Take(U& object) : Take(static_cast<T*>(&object)) {}
};

}  // namespace game
