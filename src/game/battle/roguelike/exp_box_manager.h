// Decides which deaths drop an experience box. What would not fit on the ground comes later in one red box.
#pragma once

namespace game {

class EnemyObj;

// The values are the pickups' kinds.
enum class ExpBoxType { None, Blue, Red };

class ExpBoxManager {
 public:
  static constexpr int MaxExpBoxNum = 30;
  static inline int ExpBoxNum = 0;     // Boxes on the ground.
  static inline int ExpPoolValue = 0;  // Experience held back.

  static void CheckDropExpBox(const EnemyObj& enemy);

 private:
  static bool IsDropExpBox(const EnemyObj& enemy, int index);
  static void AddExpValue(const EnemyObj& enemy);
  static void DropExpBox(const EnemyObj& enemy, ExpBoxType type, int value);
};

}  // namespace game
