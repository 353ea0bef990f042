// The battle state of the one player, and the way in to the live player component.
#pragma once

#include "game/battle/player/player_talent.h"
#include "game/common.h"

namespace game {

class EnemyObj;
class WeaponObj;
class playcontarl;
struct Basic;

class PlayerCtrl {
 public:
  static inline Ref<playcontarl> playcontarl_;
  // The live weapon is the only entry; there is none between battles.
  static std::vector<std::unique_ptr<WeaponObj>> weaponObjs;
  static inline PlayerTalent playertalent;

  static inline bool OnFire = false;
  static inline bool inAngry = false;
  static inline bool m_PlayerDie = false;
  static inline int killenemy = 0;
  static inline Vec3 playdir{0};  // The stick's last direction.

  static inline bool m_ClickStop = true;     // The pause button works.
  static inline bool m_IsFristStart = true;  // No card has been offered in this battle yet.
  // How often an offer presets its watch-a-video toggle: 0 never, -1 always, n at every n-th opening.
  static inline int isChosen = 0;
  static inline std::vector<const Basic*> m_PassLevel;

  static inline Ref<Node> m_RightHand;
  static inline Ref<Node> m_MN;                     // The origin of the spatial index; it follows the player.
  static inline Ref<Node> m_NewMap;                 // The endless mode's floor.
  static inline std::vector<Ref<Node>> m_EnemyPos;  // The endless mode's spawn points.

  static void Init(playcontarl& player);
  static void ReSetPlayer();

  // The origin while there is no player.
  static Vec3 GetRealPos();
  // A fault while there is no player.
  static WeaponObj& LiveWeapon();

  static void AddExp(int exp);
  static void HurtPlayer(int64_t atk);
  static void AddKill(EnemyObj& enemy);
  static void CloseAngry();

  static void StartFire();
  static void EndFire();
  static void CheckAmmo(float speed);
};

}  // namespace game
