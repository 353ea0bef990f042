// Holds the anti-addiction state: whether the player is certified, and the notice whose button quits the game.
#pragma once

#include "game/common.h"

namespace game {

class AACore : public Component {
 public:
  static AACore& Instance() { return *instance_; }

  void Init() {}
  void Describe(Fields& fields) override;

  bool m_Certified = false;
  Ref<Node> m_ClosePanel;
  bool m_HasAA = false;

 private:
  void OnCreate() override;

  static inline Ref<AACore> instance_;
};

}  // namespace game
