// The battle's driver. It updates the pooled objects and the battle's services, but only while the battle plays and
// the hub is linked. The order of a frame is in startup/frame_order.cpp.
#pragma once

#include "game/common.h"

namespace game {

class BaseObj;

// Objects to update, last added first. They may come and go during a walk, and one may be listed twice.
class UpdateList {
 public:
  void Add(const Ref<BaseObj>& obj);
  void Remove(const BaseObj* obj);
  void Update();
  void ExitAll();
  int Size() const { return Count(entries_); }

 private:
  struct Entry {
    BaseObj* obj;
    Life life;
  };
  void Walk(void (BaseObj::*operation)());

  std::vector<Entry> entries_;
};

class FrameBase : public Component {
 public:
  // An enemy's hit or death voice has started in this frame.
  static inline bool MusicMask = false;

  // Every frame.
  static void AddUpdate(const Ref<BaseObj>& obj) { baseObjs.Add(obj); }
  static void RemoveUpdate(const Ref<BaseObj>& obj) { baseObjs.Remove(obj.Get()); }
  // Every fixed step.
  static void AddfixeUpdate(const Ref<BaseObj>& obj) { fixeobjs.Add(obj); }
  static void RemovefixeUpdate(const Ref<BaseObj>& obj) { fixeobjs.Remove(obj.Get()); }

  // Every registered object exits.
  static void ReSetUpdate();
  static int RegisteredCount() { return baseObjs.Size() + fixeobjs.Size(); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnFixedStep() override;

  static inline UpdateList baseObjs;
  static inline UpdateList fixeobjs;
};

}  // namespace game
