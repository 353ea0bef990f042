// Grants items by their identifier, and answers questions about identifiers.
#pragma once

#include "game/common.h"

namespace game {

enum class GoodType { NONE, MONEY, MATERIAL, WEAPON };

// The answers of LoadDataControl::ReturnType.
namespace item_kind {
inline constexpr int kNone = 0;
inline constexpr int kWeapon = 1;
inline constexpr int kMaterial = 2;
inline constexpr int kMoney = 3;
}  // namespace item_kind

class LoadDataControl {
 public:
  static inline std::string resSource;  // the reason reported with the next grants
  static inline int m_MailCount = 100;

  // A grant goes to the server; the profile changes when it answers.
  static void LoadId(const std::string& uid, int count);
  // These take a position in the Weapon, Materials or Money table.
  static void AddWeapon(int index);
  static void AddMaterial(int index, int count);
  static void AddMoney(int index, int count);
  // Grants the weapon, or its material when the player has it already.
  static void HaveWeapon(const std::string& uid);
  // Whether HaveWeapon would give the material: the weapon is owned, or is on its way.
  static bool IsDuplicate(const std::string& uid);

  static int ReturnType(const std::string& uid);
  // 0 when there is no such row.
  static int GetWeaponId(const std::string& uid);
  static int GetMaterialsId(const std::string& weapon_uid);
  static int GetMaterialsId2(const std::string& material_uid);
  // For these, a missing row is a fault.
  static int GetWeaponQ(const std::string& uid);
  static int GetMaterialsQ(const std::string& weapon_uid);
  static int GetMaterialsQ2(const std::string& material_uid);  // its quality - 2
  static int GetMaterialsQ3(const std::string& material_uid);

  // Drops the leading zeros and upper-cases the rest.
  static std::string SetStringZero(const std::string& test);
  // The identifier of the item that the server knows by this number. ParseHex is the way back.
  static std::string FromTypeId(int type_id);
};

}  // namespace game
