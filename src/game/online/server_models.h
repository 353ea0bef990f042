// The records that carry the game server's data.
#pragma once

#include "game/common.h"
#include "game/data/fields.h"
#include "game/data/profile/inventory.h"

namespace game {

// The account's values, as the server last reported or confirmed them.
class ServerUserData {
 public:
  static inline int Flags = 0;
  static inline int Gold = 0;
  static inline int Diamond = 0;
  static inline int Hp = 0;  // Energy.
  static inline std::string UserName;
  static inline std::string IsVip;        // "True" or "False".
  static inline std::string IsFristName;  // "true" while the next rename is the free one.
  static inline std::string CreateUserTime;

  static bool HasVip() { return IsVip == "True"; }
  static bool HasFlag(int bit) { return ((Flags >> bit) & 1) != 0; }
};

// The current login.
class ServerData {
 public:
  static const std::string& Token() { return token; }
  // Also starts the seven start-up fetches.
  static void SetToken(std::string value);

  static inline std::string OrderId;

 private:
  static inline std::string token;
};

struct ServerGradeMode {
  BackPackData newobj;
  std::vector<BackPackData> costs;

  JSON_FIELDS(newobj, costs)
};

struct ServerRankCardModel {
  int id = 0;
  int count = 0;  // The card's level.

  JSON_FIELDS(id, count)
};

// An endless run, as it is uploaded.
struct ServerRankModel {
  std::string userId;
  std::string nickName;
  int weaponTypeId = 0;
  int duration = 0;
  std::vector<ServerRankCardModel> cards;

  JSON_FIELDS(userId, nickName, weaponTypeId, duration, cards)
};

// An entry of the ranking, as it is read.
struct ServerGetRankModel {
  std::string userId;
  std::string nickName;
  std::string weaponTypeId;  // The weapon's item identifier.
  int duration = 0;
  std::vector<ServerRankCardModel> cards;

  JSON_FIELDS(userId, nickName, weaponTypeId, duration, cards)
};

struct MessageServerMail {
  int Index = 0;
  std::string Title;
  std::string Describe;
  std::vector<TableEquipData> EquipData;
  bool IsRead = false;
};

}  // namespace game
