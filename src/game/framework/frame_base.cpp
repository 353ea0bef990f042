/*
 * Keeps the registered objects in two lists and runs Update or Exit on them, newest first. Both
 * operations go through Walk, which drops entries whose life has ended as it meets them.
 * ReSetUpdate makes the objects of both lists exit and leaves the lists empty.
 */
#include "game/framework/frame_base.h"

#include "game/framework/base_obj.h"
#include "game/framework/game_enter.h"

namespace game {

void UpdateList::Add(const Ref<BaseObj>& obj) { entries_.push_back({&*obj, obj.life()}); }

void UpdateList::Remove(const BaseObj* obj) {
  const auto first = std::find_if(entries_.begin(), entries_.end(),
                                  [obj](const Entry& entry) { return entry.obj == obj && entry.life.Alive(); });
  if (first != entries_.end()) entries_.erase(first);
}

void UpdateList::Update() { Walk(&BaseObj::Update); }

void UpdateList::ExitAll() {
  Walk(&BaseObj::Exit);
  entries_.clear();
}

void UpdateList::Walk(void (BaseObj::*operation)()) {
  for (int i = Size() - 1; i >= 0; --i) {
    // An operation may remove several entries. If five become two while i is 4, indexes 3 and 2
    // are skipped and the walk goes on at 1.
    if (i >= Size()) continue;
    const auto entry = entries_.begin() + i;
    if (!entry->life.Alive()) {
      entries_.erase(entry);
      continue;
    }
    // One faulty object must not freeze all those that come after it.
    Guard([obj = entry->obj, operation] { (obj->*operation)(); });
  }
}

void FrameBase::ReSetUpdate() {
  baseObjs.ExitAll();
  fixeobjs.ExitAll();
}

void FrameBase::OnCreate() {
  if (SystemControl::m_IsFristLogin) {
    node().KeepAcrossLoads();
  } else {
    SetEnabled(false);
  }
}

}  // namespace game
