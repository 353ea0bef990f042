// The calls that read and change the weapons and materials that the server keeps.
#include "engine/net/url.h"
#include "game/data/json_core.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/online/my_server_data.h"
#include "game/online/server_call.h"

namespace game {
namespace {

// The two lists run in parallel: the info at a position describes the id at the same position, so
// they must grow together. Nothing looks for the id first, so a second weapon of the same row
// becomes a second entry.
void AppendWeapon(WeaponData& weapons, int id, const WeaponInfo& info) {
  weapons.WeaponIdList.push_back(id);
  weapons.WeaponInfoList.push_back(info);
}

// `id` is the item's row in the table that `kind` names.
void Receive(const BackPackData& item, const std::string& kind, int id) {
  if (kind == backpack_kind::kWeapon) AppendWeapon(UserData::instance().PlayerWeapon, id, {.Grade = item.quality});
  if (kind == backpack_kind::kMaterial) UserData::instance().PlayerWeaponMaterial.Add(id, item.count);
  Log::Info("添加物品成功:物品id={}物品等级={}物品品阶{}物品数量{}", item.typeId, item.level, item.quality, item.count);
}

// Returns whether a row of the materials table matched, which is how GetBackpackData decides if
// the item should be tried as a weapon.
bool ReadMaterial(WeaponMaterialData& materials, const ReplyValue& item) {
  const int type = item["typeId"].Int();
  bool found = false;
  for (const Materials& row : MaterialsTable::list) {
    // The table writes the UID as hexadecimal text and the server sends a number, so the row "1F"
    // matches the typeId 31.
    if (TryParseHex(row.UID) != type) continue;
    materials.WeaponMaterialCountList.push_back(item["count"].Int());
    materials.WeaponMaterialIdList.push_back(row.Id);
    Log::Info("BackpackData添加材料==={}", item.Dump());
    found = true;
  }
  return found;
}

// An item whose type is in no row of the weapon table adds nothing.
void ReadWeapon(WeaponData& weapons, const ReplyValue& item) {
  const int type = item["typeId"].Int();
  for (const Weapon& row : WeaponTable::list) {
    if (TryParseHex(row.WeaponUID) != type) continue;
    AppendWeapon(weapons, row.Id,
                 {.Level = item["level"].Int(), .Grade = item["quality"].Int(), .KillEnemyCount = item["exp"].Int()});
    // Only an empty list is filled, so the choice that GetBackpackData copied in from the profile
    // is kept.
    if (weapons.UseWeaponList.empty()) weapons.UseWeaponList.push_back(1);
    Log::Info("BackpackData添加武器==={}", item.Dump());
  }
}

}  // namespace

void MyServerData::GetBackpackData() {
  const ServerCall call{.path = "/api/Backpack/GetBackpack",
                        .overlay = false,
                        .ready_flag = &IsBackPackData,
                        .status_line = "BackpackData===",
                        .success_line = "BackpackData==="};
  call.Send(this, [](const std::string& text) {
    UserData& profile = UserData::instance();
    // After an account switch the lobby is still alive, and must never see half a backpack.
    WeaponMaterialData materials;
    WeaponData weapons;
    weapons.UseWeaponList = profile.PlayerWeapon.UseWeaponList;
    for (const ReplyValue& item : ReplyValue::Parse(text).Items()) {
      // Materials are tried first, and an item that matched one is not looked up among the
      // weapons.
      if (!ReadMaterial(materials, item)) ReadWeapon(weapons, item);
    }
    // The profile is touched only after the whole reply has been read, so an exception thrown in
    // the loop leaves the old lists in place.
    profile.PlayerWeaponMaterial = std::move(materials);
    profile.PlayerWeapon = std::move(weapons);
    // The device remembers the equipped weapon, and this account may not own it.
    profile.RefreshUseWeaponId();
    // Raised last, so that whoever sees AllFetched turn true finds the lists stored and the
    // equipped weapon refreshed.
    IsBackPackData = true;
  });
}

void MyServerData::SetWeaponAndMaterials(const BackPackData& data, Done action, const std::string& type,
                                         const Weapon* weapon, const Materials* mat) {
  // Only the pointer that `type` names is read, so the other may be null. With any other type the
  // id stays 0 and Receive adds nothing to the profile.
  int id = 0;
  if (type == backpack_kind::kWeapon) id = Require(weapon, "the weapon's row").Id;
  if (type == backpack_kind::kMaterial) id = Require(mat, "the material's row").Id;

  const ServerCall call{.method = "POST",
                        .path = "/api/Backpack/Increase",
                        .body = JsonCore::ToJson(data),
                        .status_line = "添加物品code ="};
  Log::Info("添加物品json ={}", call.body);
  // The reply comes after this function has returned, so the lambda holds copies; captured
  // references would dangle.
  call.Send(this, [data, type, id, action](const std::string& /*text*/) {
    Receive(data, type, id);
    action();
  });
}

void MyServerData::AddWeaponTen(const std::vector<BackPackData>& data, Done action, const std::string& needType,
                                const std::string& needCount, const std::vector<std::string>& typelist,
                                const std::vector<std::string>& idlist) {
  const ServerCall call{
      .method = "POST",
      .path = fmt::format("/api/Account/Buy10Times/{}/{}", PercentEncode(needType), PercentEncode(needCount)),
      .body = JsonCore::ToJson(data),
      .status_line = "十连抽code ="};
  Log::Info("十连抽json ={}", call.body);
  call.Send(this, [data, typelist, idlist, action](const std::string& /*text*/) {
    // The three lists run in parallel, so `typelist` and `idlist` need at least as many entries as
    // `data`. If one is shorter, at() throws after the earlier items were added and before the
    // callback runs.
    for (size_t i = 0; i < data.size(); ++i) {
      const bool is_weapon = typelist.at(i) == backpack_kind::kWeapon;
      const std::string& uid = idlist.at(i);
      // Whatever is not a weapon has its uid looked up among the materials.
      Receive(data[i], typelist[i],
              is_weapon ? LoadDataControl::GetWeaponId(uid) : LoadDataControl::GetMaterialsId2(uid));
    }
    action();
  });
}

void MyServerData::SetWeaponExp(const BackPackData& data, Done action, const Weapon& weapon) {
  const ServerCall call{.method = "POST",
                        .path = "/api/Backpack/IncreaseWeaponExp",
                        .body = JsonCore::ToJson(data),
                        .status_line = "经验添加回调="};
  Log::Info("添加武器经验:{}", call.body);
  // Only the two numbers are kept, because `data` and `weapon` are the caller's and may be gone
  // when the reply comes.
  call.Send(this, [exp = data.exp, id = weapon.Id, action](const std::string& /*text*/) {
    Log::Info("经验添加成功");
    action();
    // Looked up after the callback, so nothing that the callback does to the weapon list can leave
    // this pointer stale. A weapon that is not in the list is skipped.
    if (WeaponInfo* info = UserData::instance().PlayerWeapon.FindInfo(id)) {
      // The sum is made in 64 bits so that it cannot overflow before it is narrowed: 120 and 30
      // give 150, while a sum above the range of int is held at its limit.
      info->KillEnemyCount = Saturate(int64_t{info->KillEnemyCount} + exp);
    }
  });
}

void MyServerData::WeaponUpLevel(const BackPackData& data, Done action, const Weapon& weapon) {
  Log::Info("{}武器升级", weapon.Name);
  const ServerCall call{.method = "POST",
                        .path = "/api/Backpack/IncreaseWeaponLevel",
                        .body = JsonCore::ToJson(data),
                        .status_line = "武器升级回调 ="};
  // The profile's weapon is left as it was: a caller that needs the new level at once must set it
  // in the callback or fetch the backpack again.
  call.Send(this, [action](const std::string& /*text*/) {
    Log::Info("武器升级成功");
    action();
  });
}

void MyServerData::SetUpGrade(const ServerGradeMode& data, Done action) {
  const ServerCall call{.method = "POST",
                        .path = "/api/Backpack/Synthesize",
                        .body = JsonCore::ToJson(data),
                        .status_line = "合成回调",
                        .status_shows_reply = true};
  Log::Info("武器合成{}", call.body);
  // As with a level-up, the profile's backpack does not change here, and the reply's text is not
  // read.
  call.Send(this, [action](const std::string& /*text*/) {
    Log::Info("合成成功");
    action();
  });
}

}  // namespace game
