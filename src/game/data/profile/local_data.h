// The three slots in which a snapshot of the running battle can be kept.
#pragma once

#include "game/common.h"
#include "game/data/fields.h"

namespace game {

// The members that saving never sets are part of the save format.
struct LocalDataInfo {
  bool isSave = false;
  int level = 0;
  int rexp = 0;
  int moveexp = 0;
  int hpexp = 0;
  int spawncount = 0;
  int killcount = 0;
  std::vector<double> skillPower;
  int Rolehp = 0;
  int SLEVEL = 0;
  bool spawnboss = false;
  int posx = 0;
  int posz = 0;
  int spawnindex = 0;
  std::vector<int> atkexp;
  std::vector<int> fspeedexp;
  std::vector<int> changeexp;
  std::vector<int> ammoexp;
  std::vector<int> rangeexp;

  JSON_FIELDS(isSave, level, rexp, moveexp, hpexp, spawncount, killcount, skillPower, Rolehp, SLEVEL, spawnboss, posx,
              posz, spawnindex, atkexp, fspeedexp, changeexp, ammoexp, rangeexp)
};

class LocalData {
 public:
  static constexpr int kSlots = 3;

  static inline std::vector<LocalDataInfo> localDataInfos;
  static inline int loadDataIndex = -1;                 // the slot that the running battle was saved to
  static inline std::optional<LocalDataInfo> readinfo;  // the slot chosen for loading

  static void Init();
  static void SaveData(int id, bool save);
  // Frees the slot that this battle was saved to.
  static void PlayDie();
  static const LocalDataInfo& GetLocalDataInfo(int id);
};

}  // namespace game
