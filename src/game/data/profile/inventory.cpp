#include "game/data/profile/inventory.h"

namespace game {
namespace {

std::optional<int> PositionOf(const std::vector<int>& ids, int id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return std::nullopt;
  return static_cast<int>(found - ids.begin());
}

}  // namespace

void WeaponData::Init() {
  for (size_t i = WeaponInfoList.size(); i < WeaponIdList.size(); ++i) {
    const int id = WeaponIdList[i];
    WeaponInfoList.push_back({.Id = id, .Grade = WeaponTable::Get(id).Quality});
  }
}

void WeaponData::AddWeapon(int id) {
  WeaponIdList.push_back(id);
  Init();
}

bool WeaponData::Owns(int id) const { return PositionOf(WeaponIdList, id).has_value(); }

WeaponInfo* WeaponData::FindInfo(int id) {
  const auto position = PositionOf(WeaponIdList, id);
  return position ? &At(WeaponInfoList, *position) : nullptr;
}

WeaponInfo& WeaponData::Info(int id) {
  WeaponInfo* info = FindInfo(id);
  if (info == nullptr) Fail("weapon {} is not owned", id);
  return *info;
}

int WeaponMaterialData::CountOf(int id) const {
  const auto position = PositionOf(WeaponMaterialIdList, id);
  return position ? At(WeaponMaterialCountList, *position) : 0;
}

void WeaponMaterialData::Add(int id, int count) {
  if (const auto position = PositionOf(WeaponMaterialIdList, id)) {
    int& held = At(WeaponMaterialCountList, *position);
    held = Saturate(int64_t{held} + count);
    return;
  }
  WeaponMaterialIdList.push_back(id);
  WeaponMaterialCountList.push_back(count);
}

}  // namespace game
