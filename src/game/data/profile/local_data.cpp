/*
 * Copies the state of the running battle into one of a fixed number of slots and keeps all slots
 * as a single stored record. Init has to run before the other methods, because it gives the list
 * its full length. Saving replaces a slot in memory and then writes the whole list.
 */
#include "game/data/profile/local_data.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/data/profile/store_keys.h"
#include "game/data/profile/stored_record.h"

namespace game {
namespace {

struct LocalDataBase {
  std::vector<LocalDataInfo> localDataInfos;

  JSON_FIELDS(localDataInfos)
};

LocalDataInfo SnapshotOfBattle() {
  LocalDataInfo info;
  info.spawncount = EnemyManager::spawncount;
  info.killcount = PlayerCtrl::killenemy;
  for (const auto& skill : SkillCore::skillDatas) info.skillPower.push_back(skill.GetPower());
  info.SLEVEL = LevelSmoething::GetLevel();
  info.spawnboss = EnemyManager::spawnboss;
  const Vec3 position = PlayerCtrl::GetRealPos();
  info.posx = Trunc(position.x);
  info.posz = Trunc(position.z);
  return info;
}

}  // namespace

void LocalData::Init() {
  Log::Info("{}", LocalStore::GetText(store_key::kSaveSlots));
  localDataInfos = LoadStoredRecord<LocalDataBase>(store_key::kSaveSlots).value_or(LocalDataBase()).localDataInfos;
  // Fills a short or missing list with free slots and cuts a longer one, so that ids 0 to 2 exist.
  localDataInfos.resize(kSlots);
}

void LocalData::SaveData(int id, bool save) {
  LocalDataInfo& slot = At(localDataInfos, id);
  // The whole slot is replaced, so members that the snapshot does not set return to their
  // defaults.
  slot = SnapshotOfBattle();
  slot.isSave = save;
  SaveStoredRecord(store_key::kSaveSlots, LocalDataBase{localDataInfos});
}

void LocalData::PlayDie() {
  // An index of -1 means that the battle has no slot. Otherwise the slot is overwritten with
  // isSave false, which marks it free although it still holds numbers.
  if (loadDataIndex >= 0) SaveData(loadDataIndex, false);
}

const LocalDataInfo& LocalData::GetLocalDataInfo(int id) { return At(localDataInfos, id); }

}  // namespace game
