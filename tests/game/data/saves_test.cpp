// What the device keeps between runs, without a server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/asset_store.h"
#include "engine/core/cipher.h"
#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/profile/io_helper.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/local_data.h"
#include "game/data/profile/offline_save_data.h"
#include "game/data/profile/setting_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/profile/weapon_storehouse.h"
#include "game/data/tables/table.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/settings.h"
#include "support/errors.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each test gets a fresh folder as the device's store, tables loaded by Table::Init and a clock
// standing at noon on 7 March 2024. Restart plays a new start of the game within the same process,
// so static members, such as those of RogueManager, are not reset by it.
class Saves : public ::testing::Test {
 protected:
  Saves() {
    // The settings are what a test sets, not what the game keeps, so that an earlier test in this process leaves none.
    Settings::Current() = {};
    // The sign in a POSIX zone is reversed: EAST-8 lies eight hours ahead of UTC. tzset makes the
    // C library read the variable again.
    setenv("TZ", "EAST-8", 1);
    tzset();
    SetDate(2024, 3, 7);
    LocalStore::Open(folder_.path());
    AssetStore::Open(PackageFolder());
    Table::Init();
  }

  // At noon on the device's clock.
  static void SetDate(int year, int month, int day) {
    // 04:00 UTC is 12:00 in the zone set by the constructor, and the date is the same in both.
    const WallTime time = std::chrono::sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(4);
    Clock::SetWallSource([time] { return time; });
  }

  // The store is closed and opened again before the new UserData is made, so that the profile has
  // to come from what was written to the folder.
  UserData& Restart() const {
    LocalStore::Close();
    LocalStore::Open(folder_.path());
    return Node::Create("profile").Add<UserData>();
  }

  Path OfflineFile() const { return folder_.path() / "Save/OfflineSaveData.sav"; }

  // Declared before the engine and therefore destroyed after it, so the folder still exists while
  // the engine shuts down.
  TemporaryFolder folder_;
  Engine engine_;
};

// Compared as one string, so the order of the keys, the explicit nulls and the six leading true
// entries of TalentQualiList are all part of what a first start must write.
constexpr std::string_view kFirstProfile =
    R"({"Gold":0,"Diamond":0,"PlayerProperty":{"OpenCount":0,"TalentIdList":[],"TalentIndexList":[],"IsChange":[],)"
    R"("TalentQualiList":[true,true,true,true,true,true,false,false],"LockTalentCount":0},"PlayerWeapon":null,)"
    R"("PlayerTask":{"KillEnemyCount":0,"PassLevelMax":0,"LastShowTask":[],"TaskDic":{}},"PlayerMaterial":null,)"
    R"("TaskDic":null,"SignInData":{"SignInDate":"01/01/0001 00:00:00","SignInDays":0,"IsSignIn":null},)"
    R"("AgreePrivacy":false,"BestResultData":{"m_UserName":null,"m_BestTime":0,"m_BestUseWeapon":null,)"
    R"("m_BestUseWeaponinfo":null,"m_RogueIdList":[],"m_RogueLevelList":[]},"ShowedGuide":[false,false,false,false],)"
    R"("GameDiffiLevel":0})";

TEST_F(Saves, TheProfileIsWrittenAtFirstStartAndItsDevicePartsSurviveARestart) {
  UserData& first = Restart();
  EXPECT_EQ(LocalStore::GetText("userdata"), kFirstProfile);
  first.AgreePrivacy = true;
  first.PlayerProperty.TalentQualiList[6] = true;
  first.PlayerProperty.IsChange = {false, true};
  // Larger than 2,147,483,647, so a signed 32-bit counter would not bring it back.
  first.PlayerTask.KillEnemyCount = 4'000'000'000;
  first.SignInData.SignInDays = 3;
  first.SaveData();
  // Called after SaveData, yet the level is found after the restart: it is stored under a key of
  // its own and does not wait for the profile to be saved.
  UserData::SetLevelTypeAndID(1, 12);

  const UserData& second = Restart();
  EXPECT_TRUE(second.AgreePrivacy);
  EXPECT_THAT(second.PlayerProperty.TalentQualiList, ElementsAre(true, true, true, true, true, true, true, false));
  EXPECT_THAT(second.PlayerProperty.IsChange, ElementsAre(false, true));
  EXPECT_EQ(second.PlayerTask.KillEnemyCount, 4'000'000'000);
  // The 3 was set before SaveData, but a new start shows 0: the sign-in count is not restored from
  // the device.
  EXPECT_EQ(second.SignInData.SignInDays, 0);
  EXPECT_EQ(second.m_GameLevelId, 12);
  EXPECT_EQ(LocalStore::GetText("m_InitPanelIconName2"), "12");
  // The order of these checks matters. GetData on an absent key returns "0" and also stores it, so
  // Has gives a different answer before and after the read.
  EXPECT_FALSE(LocalStore::Has("m_InitPanelIconName1"));
  EXPECT_EQ(UserData::GetData("m_InitPanelIconName1"), "0");
  EXPECT_TRUE(LocalStore::Has("m_InitPanelIconName1"));
}

TEST_F(Saves, AnUnreadableRecordIsSetAsideAndTheStartGoesOn) {
  // The texts fail in different ways: a number where a list belongs, a word where a number
  // belongs, a bare null, and JSON cut off in the middle.
  const std::map<std::string, std::string> damaged = {{"userdata", R"({"AgreePrivacy":true,"ShowedGuide":7})"},
                                                      {"settingdata", R"({"sound":0.9,"music":"loud"})"},
                                                      {"m_GameLevelTpye", "null"},
                                                      {"LocalDataInfo", R"({"localDataInfos":[{"isSa)"}};
  for (const auto& [key, text] : damaged) {
    LocalStore::SetText(key, text);
    ExpectError(key);
  }
  Restart();
  SettingCore::Init();
  LocalData::Init();

  // One bad field discards the whole record. AgreePrivacy was readable as true, yet the first
  // profile is written back, and the readable sound of 0.9 gives way to 0.5.
  EXPECT_EQ(LocalStore::GetText("userdata"), kFirstProfile);
  EXPECT_EQ(SettingCore::m_SoundValue, 0.5);
  EXPECT_FALSE(LocalData::GetLocalDataInfo(2).isSave);
  for (const auto& [key, text] : damaged) EXPECT_EQ(LocalStore::GetText(key + ".unreadable"), text);

  // Damaged again and again, each copy is set aside beside those before it.
  const std::vector<std::string> again = {R"({"AgreePrivacy":"yes"})", R"({"Gold":"much"})"};
  for (const std::string& text : again) {
    LocalStore::SetText("userdata", text);
    Restart();
  }
  // The first copy keeps the plain suffix and is not overwritten. Later copies are numbered from
  // 2.
  EXPECT_EQ(LocalStore::GetText("userdata.unreadable"), damaged.at("userdata"));
  EXPECT_EQ(LocalStore::GetText("userdata.unreadable.2"), again[0]);
  EXPECT_EQ(LocalStore::GetText("userdata.unreadable.3"), again[1]);
}

TEST_F(Saves, DailyCountersResetWhenTheDayOfTheMonthDiffers) {
  // With the last row of AdsTable among the counters, a reset that stopped partway through that
  // list would show.
  const std::vector<std::string> counters = {"dayadcount",   "dayawardid0",  "dayaward5",
                                             "免费重随数值", "免费重随能力", AdsTable::list.back().Name};
  Restart();
  for (const std::string& key : counters) UserData::SetData(key, "2");
  UserData::SetData("免费重随日期", "7");
  UserData::SetAdCount(9);

  // A month has passed, but only the day number is compared: 7 equals 7 and the counters stay at
  // 2. On 8 April the numbers differ and the counters drop to 0.
  SetDate(2024, 4, 7);
  Restart();
  for (const std::string& key : counters) EXPECT_EQ(UserData::GetData(key), "2") << key;

  SetDate(2024, 4, 8);
  Restart();
  for (const std::string& key : counters) EXPECT_EQ(UserData::GetData(key), "0") << key;
  EXPECT_EQ(UserData::GetData("ADDays"), "8");
  // Neither this date nor the total number of ads belongs to the daily set, so 7 and 9 outlive the
  // reset.
  EXPECT_EQ(UserData::GetData("免费重随日期"), "7");
  EXPECT_EQ(UserData::AdCount(), 9);
}

TEST_F(Saves, TheBestRunOutlastsTheNextBattleAndAShorterRun) {
  UserData& profile = Restart();
  profile.SetPlayerWeapon({.WeaponIdList = {1, 4}, .UseWeaponList = {4}, .WeaponInfoList = {}});
  RogueManager::m_RogueIdList = {5, 9};
  RogueManager::m_RogueLevelList = {2, 1};
  profile.SetBestResult(300);
  // Emptying the live list shows that the best result holds a copy: 5 and 9 are still there after
  // the restart. The 299 that follows is below 300 and must not replace the record with the
  // emptied list.
  RogueManager::m_RogueIdList.clear();
  profile.SetBestResult(299);
  profile.SaveData();

  UserData& later = Restart();
  const BestResult& best = later.BestResultData;
  EXPECT_EQ(best.m_BestTime, 300);
  EXPECT_THAT(best.m_RogueIdList, ElementsAre(5, 9));
  EXPECT_EQ(best.m_BestUseWeapon.value().WeaponUID, "40003");
  EXPECT_EQ(best.m_BestUseWeaponinfo.value().Grade, 4);
  // A whole number in a floating-point field is written with its ".0".
  EXPECT_THAT(LocalStore::GetText("userdata"), HasSubstr(R"("ZAtk":0.0,)"));

  // Weapon 9 is in use but not owned. A run of 301 still records the weapon, while the info left
  // by weapon 4 is cleared and not carried over. The reference taken above points into this
  // profile, so it shows the new result directly.
  later.SetPlayerWeapon({.WeaponIdList = {1}, .UseWeaponList = {9}, .WeaponInfoList = {}});
  later.SetBestResult(301);
  EXPECT_EQ(best.m_BestUseWeapon.value().Id, 9);
  EXPECT_FALSE(best.m_BestUseWeaponinfo.has_value());
}

TEST_F(Saves, ATrialWeaponGivesWayToTheChosenOneIfThisAccountOwnsIt) {
  UserData& profile = Restart();
  profile.SetPlayerWeapon({.WeaponIdList = {2, 5}, .UseWeaponList = {9}, .WeaponInfoList = {}});
  // Choosing 5, which is owned, equips it. 0 and 8 are not owned and both lead to 2, the first
  // weapon in the list, even though 5 was equipped just before the last case.
  for (const auto& [chosen, equipped] : std::map<int, int>{{0, 2}, {5, 5}, {8, 2}}) {
    // Set again in each round because RefreshUseWeaponId clears it.
    PlayerData::IsTryWeapon = true;
    UserData::SetNumber("ishaveanduseid", chosen);
    profile.RefreshUseWeaponId();
    EXPECT_EQ(profile.PlayerWeapon.EquippedId(), equipped);
    EXPECT_FALSE(PlayerData::IsTryWeapon);
  }
}

TEST_F(Saves, RandomOffersDrawOnlyWeaponsThatAreNeitherOwnedNorExcepted) {
  UserData& profile = Restart();
  // A null draw means no candidate is left and ends the loop. Each drawn weapon is added at once,
  // so the pool shrinks. The first assertion stops the test if an owned weapon is drawn, which
  // could otherwise repeat without end.
  while (const Weapon* drawn = WeaponStorehouse::GetRandomNotOwnSRWeapon(WeaponStorehouse::ExceptIds)) {
    ASSERT_FALSE(profile.PlayerWeapon.Owns(drawn->Id));
    ASSERT_EQ(drawn->Quality, grade::kSr);
    profile.PlayerWeapon.AddWeapon(drawn->Id);
  }
  EXPECT_FALSE(profile.PlayerWeapon.Owns(4));
  EXPECT_TRUE(WeaponStorehouse::CheckOwnAllSRWeapon(WeaponStorehouse::ExceptIds));
  // Without the exception list the same check fails, because an excepted weapon of this grade is
  // still lacking. The loop added SR weapons only, so the SSR check fails too.
  EXPECT_FALSE(WeaponStorehouse::CheckOwnAllSRWeapon());
  EXPECT_FALSE(WeaponStorehouse::CheckOwnAllSSRWeapon(WeaponStorehouse::ExceptIds));
}

TEST(ItemIdentifier, IsTheServersNumberInUpperCaseHexadecimal) {
  // 431 is 1 * 256 + 10 * 16 + 15, hence 1AF. There is no prefix and no padding with zeros.
  for (const auto& [number, uid] : std::map<int, std::string>{{0, "0"}, {431, "1AF"}, {65537, "10001"}}) {
    EXPECT_EQ(LoadDataControl::FromTypeId(number), uid);
  }
}

TEST_F(Saves, ASlotIsFreedOnlyByDyingInTheBattleThatWasSavedToIt) {
  LocalData::Init();
  PlayerCtrl::killenemy = 37;
  LocalData::SaveData(1, true);
  // The leading brace and comma place the match behind another slot, since index 1 is the second
  // one. The 37 is taken from PlayerCtrl::killenemy at the time of saving.
  EXPECT_THAT(LocalStore::GetText("LocalDataInfo"),
              HasSubstr(R"(},{"isSave":true,"level":0,"rexp":0,"moveexp":0,"hpexp":0,"spawncount":0,"killcount":37,)"));
  LocalData::PlayDie();
  LocalData::Init();
  EXPECT_TRUE(LocalData::GetLocalDataInfo(1).isSave);

  // This ties the battle to slot 1. The same PlayDie that left the slot alone above now frees it,
  // and Init reads the result back.
  LocalData::loadDataIndex = 1;
  LocalData::PlayDie();
  LocalData::Init();
  EXPECT_FALSE(LocalData::GetLocalDataInfo(1).isSave);
}

TEST_F(Saves, SettingsComeBackExceptTheLanguageAndTheResolutionNeverShrinksTwice) {
  SettingCore::Init();
  // Starting without a record uses the defaults and writes nothing.
  EXPECT_FALSE(LocalStore::Has("settingdata"));
  SettingCore::SetLange(SettingCore::kEnglish);
  SettingCore::SetRenderLevel(1);
  SettingCore::Save();
  EXPECT_EQ(LocalStore::GetText("settingdata"), R"({"sound":0.5,"music":1.0,"langetype":1,"screenlevel":1})");

  int refreshes = 0;
  // Registered after SetLange, so the one refresh counted below comes from Init.
  Msger::AddListener(msg::kOnRefreshText, Owner::Forever(), [&] { ++refreshes; });
  SettingCore::m_SoundValue = 0;
  SettingCore::Init();
  EXPECT_EQ(SettingCore::m_SoundValue, 0.5);
  EXPECT_EQ(SettingCore::langetype, SettingCore::kChinese);
  EXPECT_EQ(refreshes, 1);
  // Level 1 has been applied twice by now, by SetRenderLevel and by Init. The scale is 0.8 and not
  // 0.8 * 0.8 = 0.64, so it does not build on the scale already in force.
  EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.8f);

  // A level of 9 comes back as 3, and a record that lacks the other keys is still read.
  LocalStore::SetText("settingdata", R"({"screenlevel":9})");
  SettingCore::Init();
  EXPECT_EQ(SettingCore::screenlevel, 3);
}

TEST_F(Saves, TheOfflineFileIsBase64OfEncryptedJsonWithZonedTimes) {
  const std::string key = Settings::Current().offline_save_key = "0123456789abcdef0123456789abcdef";
  OfflineSaveData record;
  record.CumGolds = 120;
  IOHelper::SetData(OfflineFile(), record);
  // Undoes the layers in reverse: Base64 first, then the cipher. The times default to the current
  // moment and carry the device's offset.
  EXPECT_EQ(DecryptAes256Ecb(DecodeBase64(ReadFile(OfflineFile())).value(), key),
            R"({"OfflineStartTime":"2024-03-07T12:00:00+08:00","BonusStartTime":"2024-03-07T12:00:00+08:00",)"
            R"("BonusMinutes":0,"CumMinutes":0,"CumGolds":120,"CumDias":0,"PassNorLevel":0,"PassDifLevel":0,)"
            R"("PassStageLevel":0})");

  // 20:30:15 at three and a half hours behind UTC is 00:00:15 UTC on 2 March, which is 08:00:15 in
  // this test's zone. The fraction does not appear in the text, and fields may be absent.
  const char* from_abroad = R"({"OfflineStartTime":"2024-03-01T20:30:15.1234567-03:30","CumGolds":5})";
  WriteFileSafely(OfflineFile(), EncodeBase64(EncryptAes256Ecb(from_abroad, key)));
  record = IOHelper::GetData<OfflineSaveData>(OfflineFile());
  EXPECT_EQ(record.OfflineStartTime.Text(), "2024-03-02 08:00:15");
  EXPECT_EQ(record.CumGolds, 5);
}

// The fixture leaves offline_save_key unset, so writing and reading both rely on the key kept in
// the install's own file, which only its owner may read or write.
TEST_F(Saves, TheInstallKeepsAPrivateKeyAndAFileOfAnotherKeyIsSetAside) {
  OfflineSaveData record;
  record.CumGolds = 120;
  IOHelper::SetData(OfflineFile(), record);
  EXPECT_EQ(IOHelper::GetData<OfflineSaveData>(OfflineFile()).CumGolds, 120);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder_.path() / "offline-save.key").permissions(),
            perms::owner_read | perms::owner_write);

  const std::string old_file = ReadFile(OfflineFile());
  // A configured key takes precedence over the one in the folder, so the existing file can no
  // longer be read.
  Settings::Current().offline_save_key = std::string(32, 'k');
  ExpectError("OfflineSaveData.sav");
  EXPECT_EQ(IOHelper::GetData<OfflineSaveData>(OfflineFile()).CumGolds, 0);
  EXPECT_EQ(ReadFile(OfflineFile().string() + ".unreadable"), old_file);
  // The failed read has already put a new file in place of the old one, whose bytes remain in the
  // copy.
  EXPECT_NE(ReadFile(OfflineFile()), old_file);
}

}  // namespace
}  // namespace game
