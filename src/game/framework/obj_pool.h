// The parked objects of one template.
#pragma once

#include <deque>

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

// A pooled object as the class that its taker expects. None stays none; another class is a fault.
template <class T>
T* As(BaseObj* obj) {
  T* typed = dynamic_cast<T*>(obj);
  if (obj && !typed) Fail("pool kind {}, identifier {} holds another class than was asked for", obj->_type, obj->_id);
  return typed;
}

// An object that exits goes back to the pool that made it. If that pool has gone meanwhile, the object goes too.
class ObjPool final : public Tracked {
 public:
  static inline const Vec3 posout{10000, 0, 10000};

  ObjPool() = default;
  ObjPool(const ObjPool&) = delete;
  ObjPool& operator=(const ObjPool&) = delete;

  // Makes `count` objects in advance; more than ten are spread over frames. With no template it hands out nothing.
  void Init(int type, int id, int list_index, Asset<Template> obj, int count);
  // The oldest parked object or a new one, after its Idle.
  BaseObj* GetObj();
  template <class T>
  T* GetObj() {
    return As<T>(GetObj());
  }
  // Destroys the parked objects and releases the template. Objects in play are left to exit.
  void Destroy();

  int ParkedCount() const { return Count(baseObjs); }
  // Of all pools together.
  static int TakenCount() { return Count(taken_); }

  // For BaseObj::Exit.
  static void PushObj(BaseObj& obj);

 private:
  // The class for this pool's kind and identifier; see startup/pool_factory.cpp.
  std::unique_ptr<BaseObj> Instanceobj() const;
  std::unique_ptr<BaseObj> Make();
  void Park(std::unique_ptr<BaseObj> obj);
  void Fill(int count);
  Routine Prewarm(int count);
  static void Discard(std::unique_ptr<BaseObj> obj);

  static inline std::vector<std::unique_ptr<BaseObj>> taken_;

  std::deque<std::unique_ptr<BaseObj>> baseObjs;
  Asset<Template> _temp;
  int _type = 0;
  int _id = 0;
  int poolListIndex = 0;
};

}  // namespace game
