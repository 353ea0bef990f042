// Boss chests: their fall, the draw of their contents, and what the battle has won from them.
#pragma once

#include "game/common.h"

namespace game {

class EnemyObj;
class ItemObj;

// What a chest can hold: the `Type` of an Award2 row.
namespace chest_reward {
inline constexpr int kGold = 1;
inline constexpr int kDiamonds = 2;
inline constexpr int kFirstMaterial = 3;
}  // namespace chest_reward

class ChestCore : public Tracked {
 public:
  static ChestCore& Instance();

  // The end action runs when the chest's panel has closed.
  void DropChest(Callback<> endAction, const Vec3& position);
  void SetChestDropPos(const EnemyObj& enemy);
  // Draws a chest's kind and contents.
  void SetChestData();
  // The chest's panel has closed.
  void GetChestEnd();
  // The battle is over: falling chests stop, the panel closes and the end action never runs.
  void StopRewardChest();
  void Clear();

  // The last draw: the chest's kind, each of its contents, and their sums by type.
  int m_ChestId = 0;
  int m_ChestItemNum = 0;
  std::vector<int> m_ChestItemId;
  std::vector<int> m_ChestItemType;
  std::vector<int> m_ChestItemValue;
  std::vector<int> m_RewardItemType;
  std::vector<int> m_RewardItemValue;

  // The battle's winnings. The panel adds the gold and the diamonds.
  int chestGoldNum = 0;
  int chestDiaNum = 0;
  std::array<int, 3> m_MaterialNums{};

  std::vector<Ref<ItemObj>> m_BossChest;  // Dropped and not yet collected.
  Vec3 m_CreatChestPos{0};                // Where the last of a wave's bosses died.

 private:
  ChestCore();

  void AddContent(int id, int type, int quantity);
  void TweenPause();
  void TweenResume();
  void EndFalls();

  std::vector<float> m_ChestIncidence;
  std::vector<float> m_ChestItemIncidence;
  Callback<> m_ChestEndAction;
  std::vector<Tween> falls_;
};

}  // namespace game
