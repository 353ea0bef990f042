// Runs operations every frame, paused or not, for objects that are not components.
//
//   UpdateHost::Instance().AddUpdate(this, &TouchPanel::Update);
#pragma once

#include "game/common.h"
#include "game/framework/listener.h"

namespace game {

class UpdateHost : public Component {
 public:
  // Made on first use.
  static UpdateHost& Instance();

  // Adding it again changes nothing.
  template <class Object, class Class>
  void AddUpdate(Object* object, void (Class::*operation)()) {
    Add(Listener<>(object, operation));
  }
  template <class Object, class Class>
  void RemoveUpdate(Object* object, void (Class::*operation)()) {
    std::erase(actions, Listener<>(object, operation));
  }

 private:
  void Add(Listener<> action);
  void OnFrame() override;

  std::vector<Listener<>> actions;
};

}  // namespace game
