// The backpack, and the ring of fire orbs that it sends round the hero.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

// One orb. Its controller updates it.
class HellFireBackPack : public BaseObj {
 public:
  void Bind() override;
  void Update() override;

  // Starts it as the orb at `index` of a ring whose orbs are `angle` degrees apart.
  void StartRotate(int index, int angle);

 private:
  void Strike() const;

  Ref<Node> m_RotateObj;
  float m_Speed = 0;    // Turns a second.
  float rot = 0;        // Degrees travelled.
  float m_AtkTime = 0;  // Seconds to its next strike.
};

class BackPackControl : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void Launch();
  void UpdateOrbs();
  void ShowBackpack(bool shown) const;

  Ref<Node> m_PlayerBackPack;
  float m_Cd = 0;
  bool m_StartRot = false;  // The orbs are out.
  std::vector<Take<HellFireBackPack>> hellFireBackPacks;
};

}  // namespace game
