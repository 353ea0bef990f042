// Which wave is on, when the next begins, and which enemies it sends.
#pragma once

#include "game/common.h"

namespace game {

struct Basic1;

class SetEnemyData {
 public:
  // The waves of the level, and of the endless mode, with the current one of each.
  static inline std::vector<const Basic1*> m_BasiclList;
  static inline std::vector<const Basic1*> m_Basic2List;
  static inline const Basic1* m_CurrentEnmeyData = nullptr;
  static inline const Basic1* m_Current2EnmeyData = nullptr;

  // Of the mode being played. A fault before the first battle.
  static const Basic1& CurrentWave();

  static void SetEnemyList();
  static void SetEnemy2List();
  // Once a second: ends the current wave when its time is over, and sends its bosses. The last wave never ends.
  static void RefreshEnemyIdList();
  static void RefreshEnemy2IdList();

  // An Enemy row's id, drawn by the current wave's weights.
  static int ReturnId();

 private:
  static void Advance(const std::vector<const Basic1*>& waves, const Basic1*& current, const Basic1*& ended);

  static inline int m_Index = 0;
};

}  // namespace game
