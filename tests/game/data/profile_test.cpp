// The profile in the running game, against the sandbox.
#include "engine/net/network.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/progression/init_panel.h"
#include "game/online/my_server_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class Profile : public GameTest {
 protected:
  // Returns a reference to the counter, so a test keeps it and sees later broadcasts without
  // asking again. The counter is shared by all keys listened to in one test.
  const int& CountBroadcasts(std::string_view key) {
    Msger::AddListener(key, listening_, [this] { ++broadcasts_; });
    return broadcasts_;
  }

  void OpenSaveSlotsAsInABattle() {
    EnterLobby();
    InitPanel::isPlayGame = true;
    HudCore::Show(HudTag::SaveDataPanel, HudOpenType::Open);
  }

 private:
  Scope listening_;
  int broadcasts_ = 0;
};

TEST_F(Profile, ABalanceChangesOnlyWhenTheServerHasAgreed) {
  EnterLobby();
  const int gold = UserData::Gold();
  const int& refreshes = CountBroadcasts(msg::kRefreshCurrency);
  // Setting gold to its present value sends no refresh, whereas the same call for diamonds sends
  // one; the counts below build on that.
  UserData::SetGold(gold);
  EXPECT_EQ(refreshes, 0);
  UserData::SetDiamond(UserData::Diamond());
  EXPECT_EQ(refreshes, 1);

  UserData::SetGold(gold + 100);
  // The new balance is a request: the old one stands until the server's reply has arrived, and the
  // refresh comes with it.
  EXPECT_EQ(UserData::Gold(), gold);
  Run(0.2f);
  EXPECT_EQ(UserData::Gold(), gold + 100);
  EXPECT_EQ(refreshes, 2);

  // The server refuses a negative balance, and the profile keeps the last amount agreed.
  UserData::SetGold(-1);
  Run(0.2f);
  EXPECT_EQ(UserData::Gold(), gold + 100);
  EXPECT_EQ(ServerState().gold, gold + 100);
}

TEST_F(Profile, AnIdentifierGrantsItsKindOfItem) {
  Boot();
  const sandbox::AccountState before = ServerState();
  // The two 20002 grants go out before either reply is in and must add up: 5 + 3 = 8. The weapon's
  // count of 5 adds nothing to that material, and the unknown identifier must not disturb the
  // others.
  const std::vector<std::pair<std::string, int>> grants = {{"40003", 5},  {"20002", 5},  {"20002", 3}, {"10001", 11},
                                                           {"20001", 12}, {"30001", 13}, {"BAD", 1}};
  for (const auto& [uid, count] : grants) UserData::AddObj(uid, count);
  Run(0.2f);

  UserData& profile = UserData::instance();
  EXPECT_THAT(profile.PlayerWeapon.WeaponIdList, ElementsAre(1, 4));
  EXPECT_EQ(profile.PlayerWeapon.Info(4).Grade, grade::kSr);
  EXPECT_EQ(profile.PlayerWeaponMaterial.CountOf(2), 8);
  EXPECT_EQ(ServerState().gold, before.gold + 11);
  EXPECT_EQ(ServerState().diamond, before.diamond + 12);
  EXPECT_EQ(ServerState().energy, before.energy + 13);
}

TEST_F(Profile, AWeaponOnItsWayCountsAsOwnedUnlessItsGrantFails) {
  Boot();
  const UserData& profile = UserData::instance();
  // The failed grant must leave no trace, or the next call would take the weapon for one already
  // owned and give material instead.
  server().Inject(sandbox::ReplyFault::Fail("/api/Backpack/Increase"));
  LoadDataControl::HaveWeapon("40003");
  Run(0.2f);
  EXPECT_THAT(profile.PlayerWeapon.WeaponIdList, ElementsAre(1));

  LoadDataControl::HaveWeapon("40003");
  // Made while the first grant is still under way, so it already counts as a duplicate and turns
  // into one material. The call after the reply gives the second.
  LoadDataControl::HaveWeapon("40003");
  Run(0.2f);
  LoadDataControl::HaveWeapon("40003");
  Run(0.2f);
  EXPECT_THAT(profile.PlayerWeapon.WeaponIdList, ElementsAre(1, 4));
  EXPECT_EQ(profile.PlayerWeaponMaterial.CountOf(2), 2);
}

TEST_F(Profile, ALostNetworkWaitsForTheBattleToPauseAndARewardWaitsForTheNetwork) {
  Boot();
  const int& rewards = CountBroadcasts(msg::kShowRewardAD);
  LevelSmoething::IsGamePlay = true;
  Network::ForceReachable(false);
  // A reward falls due while the network is away; it must be held back and then announced exactly
  // once.
  UserData::instance().IsAdCallBack = true;
  Frame();
  EXPECT_FALSE(Shown("NoNetworkPanel"));

  LevelSmoething::IsGamePlay = false;
  Run(0.2f);
  EXPECT_TRUE(Shown("NoNetworkPanel"));
  EXPECT_EQ(rewards, 0);

  Network::ForceReachable(true);
  Frame();
  EXPECT_FALSE(Shown("NoNetworkPanel"));
  // Being reachable again is not enough: the link is rebuilt first, and the reward follows after
  // that.
  EXPECT_TRUE(Shown("WebSocketLinkPanel"));
  Run(0.2f);
  EXPECT_EQ(rewards, 1);
}

TEST_F(Profile, AConfirmedSaveSlotIsStillThereAfterTheProcessIsKilled) {
  // Everything in here happens in a run that is then killed, so what the second half finds can
  // come from stored data alone.
  EarlierRun([this] {
    OpenSaveSlotsAsInABattle();
    // An unusual number, so the slot read back later is known to be this one.
    PlayerCtrl::killenemy = 37;
    Tap("SaveDataPanel/btnsave0");
    // Declines the save for slot 0, while the left button below confirms slot 1. The two slots
    // show that asking alone writes nothing.
    Tap("NoticePanel/btnright");
    Tap("SaveDataPanel/btnsave1");
    Tap("NoticePanel/btnleft");
    EXPECT_TRUE(Shown("SaveDataPanel/save1"));
  });

  OpenSaveSlotsAsInABattle();
  Frame();
  EXPECT_TRUE(Shown("SaveDataPanel/textsave0"));
  EXPECT_FALSE(Shown("SaveDataPanel/save0"));
  EXPECT_FALSE(Shown("SaveDataPanel/textsave1"));
  EXPECT_EQ(TextOf("SaveDataPanel/save1/textkill"), "37");
  EXPECT_EQ(TextOf("SaveDataPanel/save1/textlevel"), "1");
  Tap("SaveDataPanel/btnclose");
  EXPECT_FALSE(Shown("SaveDataPanel"));
}

}  // namespace
}  // namespace game
