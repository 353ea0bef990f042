// The tables that belong to the data format and are loaded, though nothing reads them.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// Each struct is one row of a configuration table, and the `TableOf` alias after it holds the
// loaded rows and finds them by `Id`. `kTable` links a row type to its data: the loader puts
// "Table_" before it to get the asset key. The members start at zero or empty, and the loader
// reads each JSON row into a fresh object before the whole list goes to `Fill`.
struct WeaponSet {
  static constexpr std::string_view kTable = "WeaponSet";

  int Id = 0;
  std::string FireType;
  int Weapon = 0;
  std::vector<double> Triggle;

  JSON_FIELDS(Id, FireType, Weapon, Triggle)
};
using WeaponSetTable = TableOf<WeaponSet>;

struct Buff {
  // Must match the asset name: "Buff" makes the loader ask for "config/Table_Buff", which is the
  // asset "Table_Buff".
  static constexpr std::string_view kTable = "Buff";

  int Id = 0;
  std::string Name;
  int Type = 0;
  int Range = 0;
  int BasOn = 0;
  double Atk = 0;
  double LoopTime = 0;
  double InterTime = 0;
  double Stun = 0;
  std::vector<int> Shape;
  std::vector<double> Limit;
  int Pneed = 0;

  JSON_FIELDS(Id, Name, Type, Range, BasOn, Atk, LoopTime, InterTime, Stun, Shape, Limit, Pneed)
};
using BuffTable = TableOf<Buff>;

struct EnemySkill {
  static constexpr std::string_view kTable = "EnemySkill";

  int Id = 0;
  std::string Name;
  int TriggerType = 0;
  int SkillType = 0;
  double AimRange = 0;
  double AimTime = 0;
  double RangeMult = 0;
  double RateMult = 0;
  double SpeedMult = 0;
  int SkillHurt = 0;
  double SkillTime = 0;

  JSON_FIELDS(Id, Name, TriggerType, SkillType, AimRange, AimTime, RangeMult, RateMult, SpeedMult, SkillHurt, SkillTime)
};
using EnemySkillTable = TableOf<EnemySkill>;

struct PropertyModifierCfg {
  static constexpr std::string_view kTable = "PropertyModifierCfg";

  // Has to be unique within the table. With the ids 1, 2, 2 `Fill` fails on the third row, and the
  // load ends with a fault.
  int Id = 0;
  std::string Des;

  JSON_FIELDS(Id, Des)
};
using PropertyModifierCfgTable = TableOf<PropertyModifierCfg>;

struct StorePack {
  static constexpr std::string_view kTable = "StorePack";

  int Id = 0;
  std::string Name;
  // A list here, while `Buff` and `Account` hold a single int under the same name.
  std::vector<int> Type;

  JSON_FIELDS(Id, Name, Type)
};
using StorePackTable = TableOf<StorePack>;

struct TryOn {
  static constexpr std::string_view kTable = "TryOn";

  int Id = 0;
  std::string Name;
  int PlayerType = 0;
  int ShowTimes = 0;

  JSON_FIELDS(Id, Name, PlayerType, ShowTimes)
};
using TryOnTable = TableOf<TryOn>;

struct InfoIndex {
  static constexpr std::string_view kTable = "InfoIndex";

  int Id = 0;
  std::string Name;
  // A number, whereas `ItemID2` is text, so the two need a conversion before they can be compared.
  int ItemID = 0;
  std::string ItemID2;

  JSON_FIELDS(Id, Name, ItemID, ItemID2)
};
using InfoIndexTable = TableOf<InfoIndex>;

struct Account {
  static constexpr std::string_view kTable = "Account";

  int Id = 0;
  std::string Name;
  int Type = 0;
  int Quantity = 0;
  double Multiple = 0;

  JSON_FIELDS(Id, Name, Type, Quantity, Multiple)
};
using AccountTable = TableOf<Account>;

}  // namespace game
