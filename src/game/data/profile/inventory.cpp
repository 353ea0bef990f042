/*
 * Keeps weapons and materials in parallel lists, where the position of an id in one list finds its
 * data in the other. FirstPlaces supplies that position and catches up with appended ids when
 * asked, so the adding methods need not notify it.
 */
#include "game/data/profile/inventory.h"

namespace game {

std::optional<int> FirstPlaces::Of(const std::vector<int>& ids, int id) const {
  // A list that is not the one read, or is shorter than it was, may hold anything.
  if (ids.data() != read_ || ids.size() < count_) Forget();
  // After five ids were read and two appended, only places 5 and 6 are visited, unless the append
  // moved the elements and forced a fresh pass. try_emplace keeps the first place of a repeated
  // id.
  for (read_ = ids.data(); count_ < ids.size(); ++count_) first_.try_emplace(ids[count_], static_cast<int>(count_));
  const auto found = first_.find(id);
  if (found == first_.end()) return std::nullopt;
  return found->second;
}

void FirstPlaces::Forget() const {
  read_ = nullptr;
  count_ = 0;
  first_.clear();
}

void WeaponData::Init() {
  // Starting at the first weapon without info leaves existing levels and kills untouched.
  for (size_t i = WeaponInfoList.size(); i < WeaponIdList.size(); ++i) {
    const int id = WeaponIdList[i];
    WeaponInfoList.push_back({.Id = id, .Grade = WeaponTable::Get(id).Quality});
  }
}

void WeaponData::AddWeapon(int id) {
  WeaponIdList.push_back(id);
  Init();
}

bool WeaponData::Owns(int id) const { return places.Of(WeaponIdList, id).has_value(); }

WeaponInfo* WeaponData::FindInfo(int id) {
  const auto position = places.Of(WeaponIdList, id);
  return position ? &At(WeaponInfoList, *position) : nullptr;
}

WeaponInfo& WeaponData::Info(int id) {
  WeaponInfo* info = FindInfo(id);
  if (info == nullptr) Fail("weapon {} is not owned", id);
  return *info;
}

int WeaponMaterialData::CountOf(int id) const {
  const auto position = places.Of(WeaponMaterialIdList, id);
  return position ? At(WeaponMaterialCountList, *position) : 0;
}

void WeaponMaterialData::Add(int id, int count) {
  if (const auto position = places.Of(WeaponMaterialIdList, id)) {
    int& held = At(WeaponMaterialCountList, *position);
    // Summed in 64 bits so that the addition cannot overflow before Saturate.
    held = Saturate(int64_t{held} + count);
    return;
  }
  WeaponMaterialIdList.push_back(id);
  WeaponMaterialCountList.push_back(count);
}

}  // namespace game
