// The rules of the player, the weapons and their projectiles.
#include "content/table_rules/table_check.h"
#include "engine/core/strings.h"
#include "game/data/profile/inventory.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/tables/all_tables.h"

namespace content {
namespace {

constexpr int kWeapons = 23;
// Ability and LevelKills each need one entry per level.
constexpr int kLevels = 6;
constexpr int kRatings = 5;
constexpr int kComboSteps = 4;
// A weapon's Range must stay below this; the value itself is refused.
constexpr double kLongestRange = 16;
// Lower limit of FSpeed for the sword and the bat, which must be above it. For the other weapons
// the limit is 0.
constexpr double kQuickestSwing = 0.2;
// Twice the smallest mover radius: a shot that flies further in one step could pass through an enemy.
constexpr double kSmallestEnemy = 0.68;
// Divides StrengthLevel for the odd gun's rule: 1 to 4 is weak, 5 and up is strong.
constexpr int kWeakestStrongBullet = 5;

// Weapon ids, as in Weapon.Id, which counts from 1.
constexpr int kFlamethrower = 4;
constexpr int kSword = 6;
constexpr int kEvolutionGun = 10;
constexpr int kFlowGun = 11;
constexpr int kStarShotgun = 12;
constexpr int kBat = 20;
constexpr int kOddGun = 22;

// Bullet ids, as listed in Weapon.BulletType and used as keys of BulletConfigTable.
constexpr int kFlowBullet = 14;
constexpr int kLightningBullet = 21;
constexpr int kAcidBullet = 23;
constexpr int kStarBullet = 24;
constexpr int kMiniStarBullet = 25;

// Reads the text as a number and writes it back. Only the form the game itself would write
// survives the round trip, so "40003" passes while "040003" comes back shorter and fails.
bool IsIdentifier(const std::string& uid) {
  const auto number = TryParseHex(uid);
  return number && *number > 0 && LoadDataControl::FromTypeId(*number) == uid;
}

void CheckWeapon(const Weapon& weapon, const RowCheck& row) {
  row.Expect("WeaponUID", IsIdentifier(weapon.WeaponUID), "must be upper-case hexadecimal with no leading zero");
  // The lookup must lead back to this very row, so two weapons with one WeaponUID cannot both
  // pass. The identifier must not belong to a material or a currency either.
  row.Expect("WeaponUID",
             LoadDataControl::GetWeaponId(weapon.WeaponUID) == weapon.Id &&
                 LoadDataControl::GetMaterialsId2(weapon.WeaponUID) == 0 &&
                 CountIf(MoneyTable::list, [&](const Money& money) { return money.UID == weapon.WeaponUID; }) == 0,
             "is another item's");
  row.Within("Quality", weapon.Quality, grade::kR, grade::kSsr);
  row.Expect("MaterialsID", LoadDataControl::GetMaterialsId2(weapon.MaterialsID) != 0, "must name a material");
  row.Length("Ability", weapon.Ability, kLevels);
  row.Names<RougueLikeTable>("Ability", weapon.Ability);
  row.Length("LevelKills", weapon.LevelKills, kLevels);
  row.Length("PowerData", weapon.PowerData, kRatings);
  row.Length("LanguageID", weapon.LanguageID, 2);
  row.Names<LanguageTable>("LanguageID", weapon.LanguageID);
  row.Names<LanguageTable>("WeaponData", weapon.WeaponData);
  row.Sprite("WeaponID", weapon.WeaponID);
  // Template names count from 0, so weapon 4 needs W_3 and W_3_Shop.
  row.Template("Id", fmt::format("W_{}", weapon.Id - 1));
  row.Template("Id", fmt::format("W_{}_Shop", weapon.Id - 1));

  row.Above("FSpeed", weapon.FSpeed, weapon.Id == kSword || weapon.Id == kBat ? kQuickestSwing : 0);
  row.Above("AmmoMax", weapon.AmmoMax, 0);
  row.Expect("Range", weapon.Range < kLongestRange, fmt::format("must be below {}", kLongestRange));
  row.Expect("BulletType", !weapon.BulletType.empty(), "must not be empty");
  row.Names<BulletConfigTable>("BulletType", weapon.BulletType);
  // Longer lists are allowed, as the sword must have four AtkMut entries however many bullets it
  // lists.
  row.Expect("AtkMut", weapon.AtkMut.size() >= weapon.BulletType.size(), "needs an entry for each BulletType");
  row.Expect("initSplitNum", weapon.initSplitNum.size() >= weapon.BulletType.size(),
             "needs an entry for each BulletType");

  // These two weapons need a sound for each bullet type: at least 2 for the flow gun and 3 for the
  // star shotgun, going by the bullets that CheckSpecialWeapons demands. The others need one.
  const int voices = weapon.Id == kFlowGun || weapon.Id == kStarShotgun ? Count(weapon.BulletType) : 1;
  row.Expect("FireSound", Count(weapon.FireSound) >= voices, fmt::format("needs {} entries", voices));
  // 0 is accepted although sound rows are numbered from 1; the highest value is the last row.
  for (const int sound : weapon.FireSound) row.Within("FireSound", sound, 0, Count(SoundTable::list));
  row.Within("ReloadSound", weapon.ReloadSound, 0, Count(SoundTable::list));
  row.Within("ReloadOverSound", weapon.ReloadOverSound, 0, Count(SoundTable::list));

  const auto star = std::find(weapon.BulletType.begin(), weapon.BulletType.end(), kStarBullet);
  if (star != weapon.BulletType.end()) {
    // The test against the end comes first, as a 24 in last place has no entry after it to read.
    // 24, 25 passes; 24 alone or 25, 24 is reported.
    row.Expect("BulletType", star + 1 != weapon.BulletType.end() && star[1] == kMiniStarBullet,
               "needs 25 directly after 24");
  }
}

// Tells whether the weapon lists a bullet whose strength lies between the two limits, both
// included. An id without a bullet row is passed over, since CheckWeapon already reports it.
bool FiresStrength(const Weapon& weapon, int lowest, int highest) {
  return CountIf(weapon.BulletType, [&](int id) {
           const BulletConfig* bullet = BulletConfigTable::Find(id);
           return bullet != nullptr && bullet->StrengthLevel >= lowest && bullet->StrengthLevel <= highest;
         }) > 0;
}

// The code knows these weapons by their id.
void CheckSpecialWeapons(TableCheck& check) {
  check.OneRow<WeaponTable>(kFlamethrower, [](const Weapon& weapon, const RowCheck& row) {
    row.Expect("WeaponUID", weapon.WeaponUID == "40003", "must be \"40003\"");
    row.Is("Quality", weapon.Quality, grade::kSr);
  });
  check.OneRow<WeaponTable>(kSword, [](const Weapon& weapon, const RowCheck& row) {
    // The five lists are parallel, with one entry for each step of the combo.
    row.Length("SwordAngel", weapon.SwordAngel, kComboSteps);
    row.Length("SwordRange", weapon.SwordRange, kComboSteps);
    row.Length("AtkSeg", weapon.AtkSeg, kComboSteps);
    row.Length("AtkMut", weapon.AtkMut, kComboSteps);
    row.Length("AtkMaxTimde", weapon.AtkMaxTimde, kComboSteps);
  });
  // Weapon id to the exact bullets it must list, order included.
  const std::map<int, std::vector<int>> fixed_bullets = {{8, {8}}, {12, {15, 16, 17}}, {15, {20}}, {16, {21}}};
  for (const auto& fixed : fixed_bullets) {
    check.OneRow<WeaponTable>(fixed.first, [&](const Weapon& weapon, const RowCheck& row) {
      row.Expect("BulletType", weapon.BulletType == fixed.second,
                 fmt::format("must be [{}]", fmt::join(fixed.second, ", ")));
    });
  }
  check.OneRow<WeaponTable>(
      kEvolutionGun, [](const Weapon& weapon, const RowCheck& row) { row.Length("BulletType", weapon.BulletType, 3); });
  check.OneRow<WeaponTable>(kFlowGun, [](const Weapon& weapon, const RowCheck& row) {
    // The count is tested first, so the second entry is read only when it exists.
    row.Expect("BulletType", Count(weapon.BulletType) == 2 && weapon.BulletType[1] == kFlowBullet,
               "must be a plain bullet and then 14");
  });
  check.OneRow<WeaponTable>(kOddGun, [](const Weapon& weapon, const RowCheck& row) {
    row.Expect("BulletType", FiresStrength(weapon, 1, kWeakestStrongBullet - 1), "needs a weak bullet");
    row.Expect("BulletType", FiresStrength(weapon, kWeakestStrongBullet, std::numeric_limits<int>::max()),
               "needs a strong bullet");
  });
  // Each of these bullets must be fired by at least one weapon. Which weapon it is does not matter
  // here.
  for (const int bullet : {3, 5, 7, 9, 19, 22, 23, 24, 26}) {
    const int weapons =
        CountIf(WeaponTable::list, [&](const Weapon& weapon) { return Has(weapon.BulletType, bullet); });
    check.Expect<WeaponTable>(weapons > 0, fmt::format("no row's BulletType has {}", bullet));
  }
}

void CheckBullet(const BulletConfig& bullet, const RowCheck& row) {
  // Speed times the fixed step is the distance covered in one step, and it must stay below 0.68.
  row.Expect("Speed", bullet.Speed * Clock::kFixedStep < kSmallestEnemy, "is so high that it could skip an enemy");
  row.Template("BulletName", bullet.BulletName);
  row.Template("BulletFx", bullet.BulletFx);
  row.Template("BulletWallFx", bullet.BulletWallFx);
  // Empty pieces are removed, so a blank field or a trailing comma does not count as an effect in
  // the length rules below.
  std::vector<std::string> effects = Split(bullet.BulletSpecialFx, ",");
  std::erase(effects, "");
  for (const std::string& effect : effects) row.Template("BulletSpecialFx", effect);

  // These bullets need an exact number of effects: one for the first group and two for the second.
  if (Has(std::array{9, 17, 19, 23, 25, 26}, bullet.Id)) row.Length("BulletSpecialFx", effects, 1);
  if (Has(std::array{8, 22}, bullet.Id)) row.Length("BulletSpecialFx", effects, 2);
  if (bullet.Id == kLightningBullet) {
    // The list is tested for being empty before its first entry is read.
    row.Expect("BulletSpecialFx", !effects.empty() && effects[0] == "fx_lightningchain",
               "must start with \"fx_lightningchain\"");
  }
  if (bullet.Id == kAcidBullet) row.Above("AtkSpan", bullet.AtkSpan, 0);
  if (bullet.Id == kMiniStarBullet) row.Above("SpecialRange", bullet.SpecialRange, 0);
}

}  // namespace

// Compares tables with each other, such as the player's AtkRange with the weapons' ranges, so the
// weapon table must be filled before the first rule here runs.
void CheckWeapons(TableCheck& check) {
  check.Dense<PlayerTable>(1);
  check.EachRow<PlayerTable>([](const Player& player, const RowCheck& row) {
    row.Above("BaseHp", player.BaseHp, 0);
    row.Above("AngryMax", player.AngryMax, 0);
    row.Above("BaseNeedExp", player.BaseNeedExp, 0);
    // A Range equal to AtkRange is still covered; only a larger one counts against the player.
    const int outranging =
        CountIf(WeaponTable::list, [&](const Weapon& weapon) { return weapon.Range > player.AtkRange; });
    row.Expect("AtkRange", outranging == 0, "must cover every weapon's Range");
  });
  check.Dense<KillmodTable>(1);
  check.EachRow<KillmodTable>([](const Killmod& rage, const RowCheck& row) {
    row.Expect("ModReduce", rage.ModReduce < 0, "must be negative");
  });
  check.Dense<SomethingTable>(1);
  check.EachRow<SomethingTable>(
      [](const Something& tuning, const RowCheck& row) { row.Above("RandomTimes", tuning.RandomTimes, 0); });

  // The exact count suits rules that know weapons by id, such as those in CheckSpecialWeapons.
  check.Dense<WeaponTable>(kWeapons, kWeapons);
  check.EachRow<WeaponTable>(CheckWeapon);
  CheckSpecialWeapons(check);
  check.EachRow<BulletConfigTable>(CheckBullet);
}

}  // namespace content
