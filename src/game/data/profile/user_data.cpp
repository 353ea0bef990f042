/*
 * Holds the player's profile, restores it at start and writes back the part that is kept locally.
 * Gold and diamonds are read from ServerUserData, and setting them sends the server a difference.
 * Small counters live under keys of their own as text, apart from the one JSON record that
 * SaveData writes. OnCreate restores the record first and then clears the counts of earlier days,
 * while OnFrame watches the network and passes on finished adverts.
 */
#include "game/data/profile/user_data.h"

#include "engine/net/network.h"
#include "game/battle/enemies/enemy_death_data.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/stored_record.h"
#include "game/framework/config.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_tag.h"
#include "game/lobby/services/achievement_manager.h"
#include "game/lobby/services/character_word.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

// The stored form of the profile. What the server holds is written as 0 or null, and never read.
struct Userdata {
  int Gold = 0;
  int Diamond = 0;
  // The parts are optional so that null can be stored for them. Restore puts a default in place of
  // a null part that it reads.
  std::optional<TalentData> PlayerProperty;
  std::optional<WeaponData> PlayerWeapon;
  std::optional<TaskData> PlayerTask;
  std::optional<WeaponMaterialData> PlayerMaterial;
  std::optional<std::map<std::string, uint32_t>> TaskDic;
  std::optional<game::SignInData> SignInData;
  bool AgreePrivacy = false;
  std::optional<BestResult> BestResultData;
  std::vector<bool> ShowedGuide = std::vector<bool>(3, false);
  int GameDiffiLevel = 0;

  JSON_FIELDS(Gold, Diamond, PlayerProperty, PlayerWeapon, PlayerTask, PlayerMaterial, TaskDic, SignInData,
              AgreePrivacy, BestResultData, ShowedGuide, GameDiffiLevel)
};

int Today() { return Clock::Local().day; }

void AnnounceBalances() { Msger::Broadcast(msg::kRefreshCurrency); }

// Subtracted in 64 bits: 2000000000 wanted against -2000000000 held differ by 4000000000, more
// than an int can hold.
int Difference(int wanted, int held) { return Saturate(int64_t{wanted} - held); }

}  // namespace

std::string UserData::GetData(std::string_view key) {
  // Reading a missing key also creates it with "0", so GetNumber gives 0 for a counter that was
  // never written.
  if (!LocalStore::Has(key)) SetData(key, "0");
  return LocalStore::GetText(key);
}

void UserData::SetData(std::string_view key, std::string_view value) { LocalStore::SetText(key, value); }

int UserData::GetNumber(std::string_view key) {
  if (const auto number = TryParseInt(GetData(key))) return *number;
  // This removes the key after copying its text elsewhere, so the next read starts again from 0
  // instead of failing on the same text.
  SetStoredRecordAside(key, "it is no number");
  return 0;
}

void UserData::SetNumber(std::string_view key, int value) { SetData(key, std::to_string(value)); }

int UserData::Gold() { return ServerUserData::Gold; }

void UserData::SetGold(int gold) {
  if (gold == Gold()) return;
  // The server is sent the change and not the new balance: with 100 held, SetGold(250) sends 150.
  // Gold() keeps its value here, and the refresh is broadcast from the request's callback.
  MyServerData::instance().SetServerUserGold(Difference(gold, Gold()), {Owner::Forever(), AnnounceBalances});
}

int UserData::Diamond() { return ServerUserData::Diamond; }

void UserData::SetDiamond(int diamond) {
  if (diamond != Diamond()) {
    MyServerData::instance().SetServerUserDiamond(Difference(diamond, Diamond()), {Owner::Forever(), AnnounceBalances});
  }
  // Unlike SetGold, this broadcasts at once even when nothing changed. A request that was sent
  // carries the same broadcast as its callback.
  AnnounceBalances();
}

const Ads* UserData::GetAds(int type) {
  const Ads* last = nullptr;
  for (const Ads& offer : AdsTable::list) {
    // The search goes on after a match, so the last row of this type wins. The result is null when
    // there is none, and callers have to check for that.
    if (offer.Taype == type) last = &offer;
  }
  return last;
}

void UserData::AddObj(const std::string& id, int count) { LoadDataControl::LoadId(id, count); }

void UserData::SetLevelTypeAndID(int type, int id) {
  SetNumber(store_key::kLastMode, type);
  SetNumber(store_key::kLastLevel, id);
  if (type == mode::kNormal) SetNumber(store_key::kLastNormalLevel, id);
  if (type == mode::kDifficult) SetNumber(store_key::kLastDifficultLevel, id);
}

void UserData::SaveData() const {
  // Members not copied here are stored as 0 or null. A new local member has to be added here and
  // in Restore to survive a restart.
  Userdata record;
  record.PlayerProperty = PlayerProperty;
  record.PlayerTask = PlayerTask;
  record.SignInData = SignInData;
  record.AgreePrivacy = AgreePrivacy;
  record.BestResultData = BestResultData;
  record.ShowedGuide = m_ShowedGuide;
  record.GameDiffiLevel = m_GameDiffiLevel;
  SaveStoredRecord(store_key::kUserData, record);
}

void UserData::RefreshLevelData() {
  m_GameLevelTpye = GetNumber(store_key::kLastMode);
  m_GameLevelId = GetNumber(store_key::kLastLevel);
}

void UserData::SetLevelTime() {
  // Only a longer time is kept: with 120 stored, 95 changes nothing and 130 replaces it.
  // m_LevelTimeKey has to name the level by then.
  if (GetNumber(m_LevelTimeKey) < m_GameTime) SetNumber(m_LevelTimeKey, m_GameTime);
  // Cleared in either case, so that the next run does not start from this one's time.
  m_GameTime = 0;
}

void UserData::SetBestResult(int time) {
  // An equal time is no new best, so the weapon and card lists of the earlier run stay.
  if (time <= BestResultData.m_BestTime) return;
  const int weapon = PlayerWeapon.EquippedId();
  // A weapon on trial has no progress to record.
  const WeaponInfo* progress = PlayerWeapon.FindInfo(weapon);
  BestResultData.m_BestUseWeapon = WeaponTable::Get(weapon);
  // The progress is copied, so later kills do not alter the recorded result.
  BestResultData.m_BestUseWeaponinfo = progress != nullptr ? std::optional(*progress) : std::nullopt;
  BestResultData.m_BestTime = time;
  BestResultData.m_RogueIdList = RogueManager::m_RogueIdList;
  BestResultData.m_RogueLevelList = RogueManager::m_RogueLevelList;
  SaveData();
}

void UserData::SetPlayerWeapon(WeaponData weapons) {
  PlayerWeapon = std::move(weapons);
  // Runs after the assignment, so that it works on the new weapons and not on the ones they
  // replace.
  PlayerWeapon.Init();
}

void UserData::LimitWeapon() {
  // More than one entry is cut down to the starter weapon alone. An empty list or a single entry
  // stays as it is.
  if (Count(PlayerWeapon.UseWeaponList) > 1) PlayerWeapon.UseWeaponList = {kStarterWeapon};
}

void UserData::RefreshUseWeaponId() {
  // Both lists need a first entry: one is written to below, and the other supplies the fallback.
  if (PlayerWeapon.UseWeaponList.empty() || PlayerWeapon.WeaponIdList.empty()) return;
  const int chosen = GetNumber(store_key::kChosenWeapon);
  PlayerData::IsTryWeapon = false;
  PlayerWeapon.UseWeaponList[0] = PlayerWeapon.Owns(chosen) ? chosen : PlayerWeapon.WeaponIdList[0];
}

void UserData::AddWeaponKillEnemy(int count) { PlayerWeapon.Info(PlayerWeapon.EquippedId()).KillEnemyCount += count; }

void UserData::OnCreate() {
  // Set before the rest, so that code reached from the set-up below can already use the instance.
  instance_ = this;
  CharacterWord::InitCharacterWord();
  InitServerData();
}

void UserData::InitServerData() {
  // Has to come first: it fills the profile that the later steps may look at.
  Restore();
  RefreshAd();
  RefreshLevelData();
  ResetDailyAwards();
  EnemyDeathData::Init();
  AcheivementManager::Init();
}

void UserData::Restore() {
  const auto record = LoadStoredRecord<Userdata>(store_key::kUserData);
  // Reached on a first start and also after an unreadable record was set aside. The members keep
  // their defaults, and a record is written at once.
  if (!record) {
    SetTalentQuali();
    SaveData();
    return;
  }
  AgreePrivacy = record->AgreePrivacy;
  m_ShowedGuide = record->ShowedGuide;
  m_GameDiffiLevel = record->GameDiffiLevel;
  BestResultData = record->BestResultData.value_or(BestResult());
  PlayerProperty = record->PlayerProperty.value_or(TalentData());
  PlayerTask = record->PlayerTask.value_or(TaskData());
  // Needed after loading too, because a null PlayerProperty has just been replaced by a default
  // one whose list may be empty.
  SetTalentQuali();
  LimitWeapon();
}

void UserData::SetTalentQuali() {
  // The last two slots wait for their permits from the sign-in.
  if (PlayerProperty.TalentQualiList.empty()) {
    PlayerProperty.TalentQualiList = {true, true, true, true, true, true, false, false};
  }
}

void UserData::RefreshAd() {
  for (const Ads& offer : AdsTable::list) {
    const std::string day_key = store_key::AdOfferDay(offer.Name);
    // An offer without a stored day reads as 0, which is no day of the calendar, so its count is
    // cleared on the first start.
    if (GetNumber(day_key) == Today()) continue;
    // The count is cleared before the day is written. A start cut short in between does the
    // clearing again.
    SetNumber(offer.Name, 0);
    SetNumber(day_key, Today());
  }
  // The talent page writes this day itself, when a free re-roll is used.
  if (GetNumber(store_key::kFreeRerollDay) != Today()) {
    SetNumber(store_key::kFreeValueRerolls, 0);
    SetNumber(store_key::kFreeFullRerolls, 0);
  }
}

void UserData::ResetDailyAwards() {
  if (GetNumber(store_key::kAdDay) == Today()) return;
  SetDayAdCount(0);
  for (int slot = 0; slot < store_key::kDailyAwardSlots; ++slot) {
    SetNumber(store_key::DailyAwardPick(slot), 0);
    SetNumber(store_key::DailyAwardClaimed(slot), 0);
  }
  // Last, so that a start that is cut short resets again.
  SetNumber(store_key::kAdDay, Today());
}

void UserData::OnFrame() {
  // While a battle runs over a working link, neither the network nor the advert flag is looked at.
  if (LevelSmoething::IsGamePlay && MyServerData::IsWebSocketLink) return;
  if (!Network::Reachable()) {
    // The exchange returns the previous state, so the panel opens once when the network goes and
    // not on each frame without it.
    if (std::exchange(isNetwork, false)) HudCore::Show(HudTag::NoNetworkPanel, HudOpenType::AddOpen);
    return;
  }
  // Runs only on the first frame on which the network is back, for the same reason.
  if (!std::exchange(isNetwork, true)) OnNetworkBack();
  // Taking the flag also clears it, so a finished advert is announced once. One that ends without
  // a network waits, since the frames until then return above.
  if (std::exchange(IsAdCallBack, false)) {
    Log::Info("执行广告回调");
    MyServerData::instance().WebSocket();
    Msger::Broadcast(msg::kShowRewardAD);
  }
}

void UserData::OnNetworkBack() {
  HudCore::CloseHud(HudTag::NoNetworkPanel);
  MyServerData::TipsText = kLostNetworkTips;
  // With the link marked as down, OnFrame keeps checking even during a battle.
  MyServerData::IsWebSocketLink = false;
  HudCore::Show(HudTag::WebSocketLinkPanel, HudOpenType::AddOpen);
}

void UserData::OnPause(bool paused) { Log::Info("{}", paused ? "进入后台" : "进入前台"); }

}  // namespace game
