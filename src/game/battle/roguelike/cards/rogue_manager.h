// The cards of the running battle: which are held, when they apply, and when they are undone.
#pragma once

#include <map>

#include "game/battle/roguelike/cards/card_modifiers.h"
#include "game/common.h"

namespace game {

class BallObj;
class HellFireControl;
class UseRoguelikeItem;

// Cards that the code knows by their row.
namespace card_id {
inline constexpr int kKillExplosion = 14;  // Where the explosions' damage is booked.
inline constexpr int kStun = 25;           // Its first value is how long weapons stun.
inline constexpr int kExtraSlot = 31;      // Its name is the store key of the unlock.
inline constexpr int kLockedSlot = 32;
inline constexpr int kIgnite = 130;  // Weapons that ignite burn as it does.
}  // namespace card_id

class RogueManager : public PlayerModifiers, public EnemyModifiers, public SummonModifiers, public WeaponModifiers {
 public:
  // What applies a slot. AtkSlowDown, AtkFreeze and KillNumEnemy never happen.
  enum class UseType {
    None,
    Get,
    Hit,
    Angry,
    Time,
    Reload,
    KillEnemy,
    Move,  // The hero stands still.
    AtkCount,
    Medkit,
    Exp,
    LastBullet,
    AtkSlowDown,
    AtkFreeze,
    KillNumEnemy,
    CurseBuffKill,
  };
  // What undoes it.
  enum class RemoveType { None, Hit, Reload, Time, Move, Angry };

  // The picked cards in pick order, and their levels.
  static inline std::vector<int> m_RogueIdList;
  static inline std::vector<int> m_RogueLevelList;
  static inline std::vector<int> m_WeaponRogueIdList;
  static inline const RougueLike* m_LastRougueItem = nullptr;

  // For each card: the clock at its last application, its applications since it was last undone, and the share cut
  // from its period.
  static inline std::map<const RougueLike*, float> m_RogueLikeTimeDic;
  static inline std::map<const RougueLike*, int> m_RogueLikeCountDic;
  static inline std::map<const RougueLike*, float> m_RogueLikeCdTimeDic;

  static inline float m_GameTime = 0;
  static inline float m_HitTime = 0;  // Seconds since the hero was hurt.
  static inline int m_PlayerAtkCount = 0;
  static inline Vec3 m_CurrentKillEnemyPos{0};
  static inline std::map<int, uint32_t> m_AtkDic;  // Damage by card.

  static inline std::vector<Ref<BallObj>> m_BallObjList;
  static inline std::vector<Ref<HellFireControl>> HellFireControlList;

  static inline bool m_IsShow = false;  // The card pick is open.
  static inline std::vector<Ref<UseRoguelikeItem>> m_UseRoguelikeItemList;

  // Ends every card and summon, and deals a new deck.
  static void ClearRogue();
  // Ends the summons alone.
  static void DismissSummons();

  // Raises the card by a level, or adds it at level 1, and applies it.
  static void Pick(const RougueLike& card);
  // Applies a card whose level has just been raised.
  static void OnClickRogue(const RougueLike& card);
  // Applies one of the weapon's abilities.
  static void GetWeaponRogue(const RougueLike& card);

  // `apply` is false to undo.
  static void FristSetRogue(const RougueLike& card, bool apply);
  static void SetRogue(const RougueLike& card, bool apply, int slot) { SetRogueLike(card, slot, apply); }
  static void SetRogueLike(const RougueLike& card, int slot, bool apply);
  static void AddRogue(const RougueLike& card, UseType trigger);
  static void AddWeaponRogue(const RougueLike& card, UseType trigger);
  static void RemoveRogue(const RougueLike& card, RemoveType event);

  // The battle's events.
  static void RefreshSecond();  // Every 0.1 s.
  static void HitRogue();
  static void ReloadRefresh();
  static void KillRogue(const Node& enemy);
  static void CurseKillRogue();
  static void AngryRogueStart();
  static void AngryRogueEnd();
  static void AtkCountRogue();
  static void StartMoveRogue();
  static void EndMoveRogue();
  static void LastAtkRogue();
  static void ColliderMedkit();
  static void ColliderExp();

  // The level at which a card was picked; 0 if it was not.
  static int PickedLevel(int id);
  // One more if the weapon grants it too.
  static int GetRogueCount(int id);
  // A slot's value for this level alone, for a repeated application, and for the next level.
  static float GetOneRogueQuantity(const RougueLike& card, int slot);
  static float GetRogueQuantity(const RougueLike& card, int slot);
  static float GetRogueQuantityDescribe(const RougueLike& card, int slot);

  // For the stats: the bonuses that follow the missing life, and the summons that follow the attack.
  static void SetHpAddAtk();
  static void SetHpAddAtkSpeed();
  static void SetHpAddMoveSpeed();
  static void RefreshSummonDamage();

  static void SetAtk(int id, uint32_t damage) { m_AtkDic[id] += damage; }
};

}  // namespace game
