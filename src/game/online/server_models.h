// The records that the game server's replies are read into.
#pragma once

#include "game/data/profile/inventory.h"

namespace game {

struct ServerRankCardModel {
  int id = 0;
  int count = 0;

  JSON_FIELDS(id, count)
};

struct ServerGetRankModel {
  std::string userId;
  std::string nickName;
  std::string weaponTypeId;  // item identifier
  int duration = 0;
  std::vector<ServerRankCardModel> cards;
};

struct MessageServerMail {
  int Index = 0;
  std::string Title;
  std::string Describe;
  std::vector<TableEquipData> EquipData;
  bool IsRead = false;
};

}  // namespace game
