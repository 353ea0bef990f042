// A fireball that falls near the hero, explodes, and may burn on where it landed.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class EnemyObj;

class HellFireControl : public BaseObj {
 public:
  // A clone calls down no further ones.
  static void Launch(bool isClone);

  void Idle() override;
  void Exit() override;
  void AddUpdate() override;
  void Update() override;

  void StartFire(bool isClone) { m_IsClone = isClone; }

 private:
  // The template's children.
  enum class Look { kBurningGround, kFalling, kExplosion };

  void Show(Look look) const;
  void Fall();
  void Burn();
  void AtkF();
  void TryClone(const EnemyObj& enemy);

  bool m_IsClone = false;
  int m_AtkCount = 0;         // It may make one clone more than this.
  int m_CurrentAtkCount = 0;  // Clones made.

  bool falling_ = false;
  Vec3 m_Target{0};
  float m_MoveSpeed = 0;
  float m_MoveTime = 0;
  Look landed_look_ = Look::kExplosion;

  float m_AtkTime = 0;  // How long it burns.
  float m_AtkAllTime = 0;
  float m_AtkCd = 0;
  float m_AtkAddTime = 0;
  bool isExplodeAtk = false;  // The next tick is the first.
  int64_t m_AtkExplode = 0;
  int64_t m_AtkBurn = 0;
};

}  // namespace game
