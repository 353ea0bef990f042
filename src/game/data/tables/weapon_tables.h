// The tables of the weapons and their projectiles.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One weapon; `Id` is its position + 1. Lists go by bullet index (parallel to `BulletType`) or by melee combo step.
struct Weapon {
  static constexpr std::string_view kTable = "Weapon";

  int Id = 0;
  std::string Name;
  std::string WeaponUID;          // item identifier
  int Quality = 0;                // grade when new: 3 R, 4 SR, 5 SSR
  int Level = 0;                  // unused
  std::vector<int> initSplitNum;  // bullets a shot
  int SplitAngle = 0;             // degrees between them
  std::vector<int> BulletType;    // BulletConfig ids
  std::vector<int> LevelKills;    // kills to leave each level
  double FSpeed = 0;              // seconds between attacks
  double ZFSpeed = 0;             // unused
  double FSpeedMax = 0;           // unused
  double Range = 0;
  double ZRange = 0;                  // unused
  std::vector<double> SwordAngel;     // arc of each combo step
  std::vector<double> SwordRange;     // reach of each step, as a factor of the range
  std::vector<double> SwordRangeMax;  // unused
  double Angel = 0;                   // cone in degrees; the grenade's blast radius
  std::vector<int> AtkSeg;            // hits in each step
  std::vector<double> AtkMut;         // damage factor by bullet or step
  std::vector<double> AtkMaxTimde;    // seconds in which each step continues the combo
  int Atk = 0;
  double ZAtk = 0;       // unused
  double PCritical = 0;  // crit chance, 0 to 1
  double BCritical = 0;  // crit damage factor
  int Ammo = 0;          // unused
  int AmmoMax = 0;
  double Change = 0;            // reload seconds
  double ZChange = 0;           // unused
  double Repel = 0;             // knock-back
  double ZRepel = 0;            // factor on it in rage
  int StoreID = 0;              // unused
  std::vector<int> Ability;     // the card that each weapon level adds
  std::vector<int> LanguageID;  // name, description
  std::string WeaponID;         // icon sprite
  int ADtimes = 0;              // unused
  int GetType = 0;              // unused
  std::vector<int> FireSound;   // sound key + 1, like the next two
  int ReloadSound = 0;
  int ReloadOverSound = 0;
  std::vector<int> PowerData;  // five ratings out of 400
  int WeaponData = 0;          // text on the weapon card
  std::string MaterialsID;     // what a duplicate turns into

  // The template that shows it off in a panel.
  std::string ShowcaseKey() const { return "W_" + std::to_string(Id - 1) + "_Shop"; }

  JSON_FIELDS(Id, Name, WeaponUID, Quality, Level, initSplitNum, SplitAngle, BulletType, LevelKills, FSpeed, ZFSpeed,
              FSpeedMax, Range, ZRange, SwordAngel, SwordRange, SwordRangeMax, Angel, AtkSeg, AtkMut, AtkMaxTimde, Atk,
              ZAtk, PCritical, BCritical, Ammo, AmmoMax, Change, ZChange, Repel, ZRepel, StoreID, Ability, LanguageID,
              WeaponID, ADtimes, GetType, FireSound, ReloadSound, ReloadOverSound, PowerData, WeaponData, MaterialsID)
};
using WeaponTable = TableOf<Weapon>;

// One kind of projectile.
struct BulletConfig {
  static constexpr std::string_view kTable = "BulletConfig";

  int Id = 0;
  std::string Name;
  int StrengthLevel = 0;     // 1 to 4 weak, 5 or more strong
  std::string BulletName;    // template
  std::string BulletFx;      // hit effect
  std::string BulletWallFx;  // effect on an obstacle
  double AtkSpan = 0;        // seconds between an acid pool's ticks
  double Speed = 0;
  double ZSpeed = 0;            // factor on the speed in rage
  double SpecialRange = 0;      // range of a split star
  std::string BulletSpecialFx;  // comma list of extra effects

  JSON_FIELDS(Id, Name, StrengthLevel, BulletName, BulletFx, BulletWallFx, AtkSpan, Speed, ZSpeed, SpecialRange,
              BulletSpecialFx)
};
using BulletConfigTable = TableOf<BulletConfig>;

}  // namespace game
