// The tables of the enemies and their waves.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One kind of enemy; `Id` is its position + 1.
struct Enemy {
  static constexpr std::string_view kTable = "Enemy";

  int Id = 0;
  std::string Name;
  int AtkTaype = 0;               // 2 throws a projectile
  std::vector<double> ExpChance;  // [0]: chance of an experience box
  double AtkTrackSpeed = 0;       // the projectile's speed
  int Hp = 0;
  double MSpeed = 0;
  std::vector<double> MSpeedUp;  // unused
  double Wspeed = 0;             // unused
  double AtkSpeed = 0;           // attacks a second
  int Atk = 0;
  int Coin = 0;                // unused
  double Reduce = 0;           // share by which statuses are shortened
  std::vector<int> Skill;      // active skills that a kill charges
  std::vector<double> SPower;  // the charge for each
  int AsNormal = 0;            // experience in a level
  int AsNormal2 = 0;           // in the endless mode
  int AsBoss = 0;              // as a boss
  double AsBossTen = 0;        // unused
  double AtkRangeNum = 0;      // factor on an endless boss's range, when AtkRangeOr
  bool AtkRangeOr = false;
  std::vector<double> Prop;  // unused
  std::vector<int> Itemid;   // unused
  double AtkRange = 0;
  bool TenacityOr = false;  // can be knocked back
  double Tenacity = 0;      // share of a push resisted
  double TenacityTime = 0;  // seconds added to a push
  double Angry = 0;         // rage a kill gives
  int AngryMod = 0;         // unused
  int BossRim = 0;          // looping boss effect, from 1
  int IDSkill = 0;          // EffectCfg id or 0, like the next
  int IDBossSkill = 0;

  JSON_FIELDS(Id, Name, AtkTaype, ExpChance, AtkTrackSpeed, Hp, MSpeed, MSpeedUp, Wspeed, AtkSpeed, Atk, Coin, Reduce,
              Skill, SPower, AsNormal, AsNormal2, AsBoss, AsBossTen, AtkRangeNum, AtkRangeOr, Prop, Itemid, AtkRange,
              TenacityOr, Tenacity, TenacityTime, Angry, AngryMod, BossRim, IDSkill, IDBossSkill)
};
using EnemyTable = TableOf<Enemy>;

// One wave of a level. A level runs its rows in file order.
struct Basic1 {
  static constexpr std::string_view kTable = "Basic1";

  int Id = 0;
  int Level = 0;                   // GameLevelData id
  std::vector<double> TimePeriod;  // [1]: battle time at which it ends
  std::vector<int> Enemy;
  std::vector<double> EnemyScale;  // weights, parallel to Enemy
  double EnemyTime = 0;            // seconds between spawns
  int EnemyCount = 0;              // enemies each time
  bool HaveBoss = false;           // bosses come as it ends
  int Boss = 0;
  int BossCount = 0;
  double Multi = 0;     // their life factor
  double Size = 0;      // their scale
  int RCoinsBasic = 0;  // diamonds for outlasting it
  double SpeedUp = 0;
  double HpUp = 0;
  double ExpUp = 0;

  JSON_FIELDS(Id, Level, TimePeriod, Enemy, EnemyScale, EnemyTime, EnemyCount, HaveBoss, Boss, BossCount, Multi, Size,
              RCoinsBasic, SpeedUp, HpUp, ExpUp)
};
using Basic1Table = TableOf<Basic1>;

// One wave of the endless mode. `Level` and `RCoinsBasic` mean nothing here.
struct Basic2 : Basic1 {
  static constexpr std::string_view kTable = "Basic2";
};
using Basic2Table = TableOf<Basic2>;

}  // namespace game
