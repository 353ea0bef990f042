// The talents' rules, apart from how they are shown: what a slot holds, prices, locks, re-roll draws, the red dot.
#pragma once

#include "game/common.h"

namespace game {

struct Store;
struct Talent;

namespace talent {
inline constexpr int kSlots = 8;
inline constexpr int kTopQuality = 4;
inline constexpr int kTopLevel = 4;
inline constexpr int kExtraCardType = 12;  // It has no levels, and only one slot may hold it.
}  // namespace talent

struct HeldTalent {
  const Talent* row = nullptr;
  int level = 0;

  // None for a slot that is not open, and for an id or level of the server's that the table does not know.
  static std::optional<HeldTalent> In(int slot);

  // The Store row of its next level or its evolution.
  int PriceId() const;
  // By gold alone, as all red dots of the talents are.
  bool UpgradeAffordable() const;
};

class TalentGuide {
 public:
  // The red dot of the talent tab.
  static bool GetTalentGuide();
  static bool NextSlotAffordable();
};

// Which slots a full re-roll leaves alone.
class TalentLocks {
 public:
  // Keeps one flag for each open slot, unlocked when new, and counts the locks.
  static void MatchOpenSlots();
  static bool Locked(int slot);
  static void Toggle(int slot);
};

// One of the two re-rolls. Both change this device's copy only, until the next login.
class Reroll {
 public:
  static constexpr int kFreePerDay = 5;
  // The Store rows that price them: one for a value, then one for all by the number of locked slots.
  static constexpr int kValuePrice = 9;
  static constexpr int kFirstFullPrice = 10;
  static constexpr int kLastFullPrice = 18;

  static Reroll OfValue();
  static Reroll OfAll();

  int FreeUsed() const;
  void UseFree() const;
  const Store& Price() const;
  // Half of it while today's privilege holds.
  int Discounted(int price) const;
  void Pay() const;

  static void DrawLevel(int slot);
  static void DrawTalent(int slot);

 private:
  Reroll(const char* counter_key, int price_id, int privilege)
      : counter_key_(counter_key), price_id_(price_id), privilege_(privilege) {}

  const char* counter_key_;
  int price_id_;
  int privilege_;
};

}  // namespace game
