#include "game/lobby/shop/vitality_manager.h"

#include "game/online/my_server_data.h"
#include "game/online/server_models.h"

namespace game {

void VitalityManager::InitVitality() {
  // TODO: read the energy rules and catch up on the time away.
}

int VitalityManager::CurVit() { return ServerUserData::Hp; }

void VitalityManager::SetCurVit(int energy) {
  if (energy != CurVit()) MyServerData::instance().SetServerUserHp(energy - CurVit());
}

}  // namespace game
