// The four slots of the summons that deploy by themselves. The hero passes its frames, shots and level-ups on to them.
#pragma once

#include "game/common.h"

namespace game {

class BaseAuroraHulk;
struct RougueLike;

namespace hulk_slot {
inline constexpr int kArc = 0;
inline constexpr int kLaser = 1;
inline constexpr int kBall = 2;
inline constexpr int kBeacon = 3;
inline constexpr int kCount = 4;
}  // namespace hulk_slot

class AuroraHulkManager {
 public:
  // The one that CSingleton holds.
  static AuroraHulkManager& Instance();
  AuroraHulkManager();
  ~AuroraHulkManager();

  void Update();
  void PlayerAtk();
  void PlayerUpgrade();

  // Ends whatever is deployed; ClearAuroraHulk also empties the slots.
  void Reset();
  void ClearAuroraHulk();

  // Puts a summon into its slot, ending the one that was there.
  BaseAuroraHulk& Place(std::unique_ptr<BaseAuroraHulk> hulk);
  // Fills the slot that the card stands for, if any. Call its SetRogueCfg before the next update.
  void AddAuroraHulk(const RougueLike& card);

  std::array<std::unique_ptr<BaseAuroraHulk>, hulk_slot::kCount> auroraHulks;
};

}  // namespace game
