/*
 * Looks an identifier up in the weapon, materials and money tables and turns a grant into a
 * request to the server or a change of balance. LoadId picks the table, calls the matching Add
 * method and reports the grant under resSource, which therefore has to be set beforehand. Lookups
 * give row numbers from 1, with 0 for no match, while the Add methods take positions from 0. A map
 * of weak pointers, shared by AddWeapon and IsDuplicate, tells which weapons have been asked for
 * but not yet answered.
 */
#include "game/data/profile/load_data_control.h"

#include <map>

#include "engine/core/strings.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"
#include "game/lobby/shop/vitality_manager.h"
#include "game/online/my_server_data.h"
#include "game/online/report_core.h"

namespace game {
namespace {

// These are positions in MoneyTable::list, so the rows must keep this order. A match in the second
// row gives MoneyNumber 2, and LoadId passes 2 - 1 = 1, which is kDiamond.
enum MoneyPosition { kGold, kDiamond, kEnergy };

// Each weapon's request holds a ticket, which goes with the request however that ends.
using Ticket = std::shared_ptr<const bool>;
// The pointers are weak so that an entry expires by itself once the request drops its callback.
// Nothing has to be erased when a request fails.
std::map<int, Ticket::weak_type> weapons_on_their_way;

// From 1; 0 when no row has that identifier.
template <class Row>
int NumberOf(const std::vector<Row>& rows, std::string Row::*identifier, const std::string& uid) {
  // The first matching row wins. A match at position 0 gives 0 + 1 = 1, which keeps 0 free to mean
  // no match.
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*identifier == uid; });
  return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

int MoneyNumber(const std::string& uid) { return NumberOf(MoneyTable::list, &Money::UID, uid); }

const Weapon& WeaponOf(const std::string& uid) { return WeaponTable::Get(LoadDataControl::GetWeaponId(uid)); }

}  // namespace

void LoadDataControl::LoadId(const std::string& uid, int count) {
  // The tables are tried in a fixed order and the first match decides. An identifier found in none
  // of them grants and reports nothing, and for a weapon the count is ignored.
  if (const int weapon = GetWeaponId(uid); weapon != 0) {
    AddWeapon(weapon - 1);
    ReportCore::Instance().SendGetWeaponEvent(weapon, resSource);
  } else if (const int material = GetMaterialsId2(uid); material != 0) {
    AddMaterial(material - 1, count);
    ReportCore::Instance().SendGetResEvent(GetMaterialsQ3(uid), count, resSource);
  } else if (const int money = MoneyNumber(uid); money != 0) {
    AddMoney(money - 1, count);
    ReportCore::Instance().SendGetResEvent(money - 1, count, resSource);
  }
}

void LoadDataControl::AddWeapon(int index) {
  const Weapon& weapon = At(WeaponTable::list, index);
  const auto ticket = std::make_shared<const bool>();
  weapons_on_their_way[weapon.Id] = ticket;
  const BackPackData item = {.typeId = ParseHex(weapon.WeaponUID), .quality = weapon.Quality, .count = 1};
  // The callback has an empty body. It is there to own the ticket, which lives as long as the
  // request keeps the callback.
  MyServerData::instance().SetWeaponAndMaterials(item, {Owner::Forever(), [ticket] {}}, backpack_kind::kWeapon, &weapon,
                                                 nullptr);
}

void LoadDataControl::AddMaterial(int index, int count) {
  const Materials& material = At(MaterialsTable::list, index);
  const BackPackData item = {.typeId = ParseHex(material.UID), .quality = material.Quality, .count = count};
  MyServerData::instance().SetWeaponAndMaterials(item, {}, backpack_kind::kMaterial, nullptr, &material);
}

void LoadDataControl::AddMoney(int index, int count) {
  // The sum is made in 64 bits, since 2147483647 + 1 would overflow an int before Saturate could
  // limit it.
  const auto raised = [count](int balance) { return Saturate(int64_t{balance} + count); };
  if (index == kGold) UserData::SetGold(raised(UserData::Gold()));
  if (index == kDiamond) UserData::SetDiamond(raised(UserData::Diamond()));
  if (index == kEnergy) VitalityManager::SetCurVit(raised(VitalityManager::CurVit()));
}

void LoadDataControl::HaveWeapon(const std::string& uid) {
  UserData::AddObj(IsDuplicate(uid) ? WeaponOf(uid).MaterialsID : uid, 1);
}

bool LoadDataControl::IsDuplicate(const std::string& uid) {
  const int id = GetWeaponId(uid);
  // Asking about a weapon that was never requested adds an empty pointer to the map, and that
  // counts as expired. The entries of AddWeapon are found only while a weapon's Id equals its row
  // number, because that method stores under Id.
  return UserData::instance().PlayerWeapon.Owns(id) || !weapons_on_their_way[id].expired();
}

int LoadDataControl::ReturnType(const std::string& uid) {
  // The order matches LoadId, so the kind returned is the kind that would be granted.
  if (GetWeaponId(uid) != 0) return item_kind::kWeapon;
  if (GetMaterialsId2(uid) != 0) return item_kind::kMaterial;
  return MoneyNumber(uid) != 0 ? item_kind::kMoney : item_kind::kNone;
}

int LoadDataControl::GetWeaponId(const std::string& uid) {
  return NumberOf(WeaponTable::list, &Weapon::WeaponUID, uid);
}

int LoadDataControl::GetMaterialsId(const std::string& weapon_uid) {
  return GetMaterialsId2(WeaponOf(weapon_uid).MaterialsID);
}

int LoadDataControl::GetMaterialsId2(const std::string& material_uid) {
  return NumberOf(MaterialsTable::list, &Materials::UID, material_uid);
}

int LoadDataControl::GetWeaponQ(const std::string& uid) { return WeaponOf(uid).Quality; }

int LoadDataControl::GetMaterialsQ(const std::string& weapon_uid) {
  return GetMaterialsQ3(WeaponOf(weapon_uid).MaterialsID);
}

int LoadDataControl::GetMaterialsQ2(const std::string& material_uid) { return GetMaterialsQ3(material_uid) - 2; }

int LoadDataControl::GetMaterialsQ3(const std::string& material_uid) {
  return MaterialsTable::Get(GetMaterialsId2(material_uid)).Quality;
}

std::string LoadDataControl::SetStringZero(const std::string& test) {
  // "000a1f" becomes "A1F", and "0000" becomes "0" so that a zero does not vanish. Empty text
  // stays empty.
  const size_t first = test.find_first_not_of('0');
  if (first == std::string::npos) return test.empty() ? "" : "0";
  return ToUpperAscii(test.substr(first));
}

std::string LoadDataControl::FromTypeId(int type_id) {
  // The cast lets a negative number print as its 32 bits: -1 gives FFFFFFFF. 255 is first padded
  // to 000000ff and then cut to FF.
  return SetStringZero(fmt::format("{:08x}", static_cast<uint32_t>(type_id)));
}

}  // namespace game
