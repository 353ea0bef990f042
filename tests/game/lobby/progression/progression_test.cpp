/*
 * Plays through the lobby's talent and weapon pages by tapping widgets, then compares the client's
 * data with the server's account. Tests that check saving do their work inside EarlierRun and
 * enter the lobby again afterwards, so that what they read has come through a restart. The
 * fixtures build on each other: Lobby prepares an account and opens a tab, while Talents and
 * Library add the purchases and syntheses made there. Injected faults make a chosen server call
 * fail, to show that nothing is paid or gained.
 */
#include "engine/ui/ui_probe.h"
#include "engine/ui/widgets.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/level_tables.h"
#include "game/data/tables/talent_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/config.h"
#include "game/framework/localize.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/lobby/progression/talent_rules.h"
#include "game/lobby/progression/weapon_manager.h"
#include "playtest/bot.h"
#include "support/game_test.h"

namespace game {
namespace {

using sandbox::ReplyFault;

class Lobby : public GameTest {
 protected:
  void Enter(int gold, const char* tab) {
    Prepare();
    // The account is edited after Prepare and before the lobby is entered, so that the login
    // already brings these amounts.
    server().Edit(account(), [=](sandbox::AccountState& state) {
      state.gold = gold;
      state.diamond = 1000;
    });
    EnterLobby();
    Tap(fmt::format("TopUIPanel/{}", tab));
  }
  void DoubleTap(std::string_view path) {
    // The point is worked out once, before the first tap, because that tap may hide the button.
    // The second tap then lands on the same spot and must not buy again.
    const Vec2 point = UiProbe::TapPoint(Get(path)).value();
    TapAt(point);
    TapAt(point);
    Run(1);
  }
};

TEST_F(Lobby, ANewPlayerWinsTheFirstLevelAndFindsTheSecondOpenAfterARestart) {
  EarlierRun([this] {
    first_time = true;
    StartLevel(1);
    Config::isGod = true;
    Bot bot(*this, 1);
    // The limit of 600 seconds on the game's clock keeps a bot that cannot finish from looping for
    // ever. The wait for the settlement then reports it.
    const float start = Clock::Now();
    while (!LevelSmoething::IsGameEnd && Clock::Now() - start < 600) bot.Play();
    Await("the settlement", [] { return Shown("DeadPanel/btnConfirm"); });
    bot.ReturnToLobby();
    EXPECT_GT(ServerState().gold, 1000);
    EXPECT_EQ(UserData::Gold(), ServerState().gold);
    EXPECT_EQ(TextOf("TopUIPanel/txtVit"), fmt::format("{}/60", ServerState().energy));
  });
  EnterLobby();
  Tap("InitPanel/btnStart");
  // Rows count from 0, so row 1 is the level with Id 2.
  Tap("InitPanel/levelRows/1/go");
  Await("the second level", [] { return Shown("MainPanel"); });
  EXPECT_EQ(UserData::instance().CurrentLevel().Id, 2);
}

TEST_F(Lobby, ABoxShowsItsContents) {
  Enter(0, "tabShop");
  Tap("ShopPanel/fireIce/preview");
  std::vector<std::string> texts;
  for (const Text* text : Get("ShopPanel/boxPreview").FindAllBelow<Text>()) {
    // Texts that are not running are left out, so a chance counts only if it is on display.
    if (text->Running()) texts.push_back(text->GetText());
  }
  for (const char* chance : {"55%", "35%", "10%"}) EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(chance)));
}

class Talents : public Lobby {
 protected:
  static TalentData& Held() { return UserData::instance().PlayerProperty; }
  static std::string Slot(int slot, std::string_view part) {
    return fmt::format("ShopPanel/propertycontent/{}/{}", slot, part);
  }
  // The first tap opens the confirmation and the double tap confirms it. The tests compare gold
  // afterwards, so a second charge would show.
  void Buy(int slot, std::string_view button) {
    Tap(Slot(slot, button));
    DoubleTap("ShopPanel/btnGet");
  }
};

TEST_F(Talents, SlotsAreOpenedRaisedAndEvolvedOnceForEachConfirmationAndKept) {
  constexpr int kGold = 500000;
  EarlierRun([&] {
    Enter(kGold, "tabTalent");
    // Sets the flags directly. The sign-in test reaches the same state through seven days of
    // claims.
    Held().TalentQualiList.assign(talent::kSlots, true);
    for (int slot = 0; slot < talent::kSlots; ++slot) Buy(slot, "buytextbg");
    EXPECT_EQ(ServerState().gold, kGold - 58300);
    for (int level = 0; level < talent::kTopLevel; ++level) {
      // Price and balance are read again in each round, because the price belongs to the talent as
      // it is held at that moment. A double charge would leave twice the price missing.
      const int price = StoreTable::Get(HeldTalent::In(0)->PriceId()).Scoins;
      const int before = ServerState().gold;
      Buy(0, "raise");
      EXPECT_EQ(ServerState().gold, before - price);
    }
    // Evolving comes after the loop has taken slot 0 to its top level. It moves the slot to the
    // next talent id and its level back to 0, which is why the list below starts with 0, 1: slot 1
    // keeps its single raise.
    Buy(0, "evolve");
    Buy(1, "raise");
    Tap(Slot(2, "propertystate/Image"));
    EXPECT_EQ(UserData::Gold(), ServerState().gold);
    EXPECT_EQ(UserData::Diamond(), ServerState().diamond);
  });
  EnterLobby();
  // Stops the test if the slots were not kept, before the lists are read by index.
  ASSERT_EQ(Held().OpenCount, talent::kSlots);
  EXPECT_EQ(Held().TalentIdList[0], Talent1Table::list[0].StarID + 1);
  EXPECT_THAT(Held().TalentIndexList, testing::ElementsAre(0, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(TalentLocks::Locked(2));
}

TEST_F(Talents, TheNextBattleUsesThem) {
  Enter(5000, "tabTalent");
  Buy(0, "buytextbg");
  Buy(1, "buytextbg");
  StartLevel(1);
  EXPECT_GT(PlayerData::CurrentHp, 100);
}

TEST_F(Talents, TooLittleGoldOffersAVideoAndAFailedCallChangesNothing) {
  // One gold short: the first slot costs 200, as the re-roll test shows by going from 1000 to 800.
  Enter(199, "tabTalent");
  EXPECT_FALSE(TalentGuide::GetTalentGuide());
  Buy(0, "buytextbg");
  EXPECT_EQ(Held().OpenCount, 0);
  // The offer is tapped twice as well and must pay its 6666 only once. The four seconds let the
  // video finish.
  DoubleTap("ShopPanel/adtipsbtnGet");
  Run(4);
  EXPECT_EQ(ServerState().gold, 199 + 6666);
  EXPECT_TRUE(Shown("TopUIPanel/dotTalent"));
  // The buttons are listed once, before any tap. The loop ends as soon as the panel has closed, so
  // the panel is not looked up again after that.
  for (Node* button : UiProbe::Tappable()) {
    if (button->IsWithin(Get("RewardPanel"))) Tap(*button);
    if (!Shown("RewardPanel")) break;
  }

  // Fails the purchase's server call. There is gold enough this time, so only the failure can keep
  // the slot shut and the gold at 6865.
  server().Inject(ReplyFault::Fail("/api/"));
  Buy(0, "buytextbg");
  EXPECT_EQ(Held().OpenCount, 0);
  EXPECT_EQ(UserData::Gold(), 199 + 6666);
}

TEST_F(Talents, FiveReRollsADayAreFreeAndTheSlotsButtonsFollowTheNewLevel) {
  Enter(1000, "tabTalent");
  Buy(0, "buytextbg");
  for (int used = 1; used <= Reroll::kFreePerDay; ++used) {
    Tap(Slot(0, "refreshproperty"));
    DoubleTap("ShopPanel/freeConfirm");
    EXPECT_EQ(Reroll::OfValue().FreeUsed(), used);
    // A re-roll can change the level too, and the raise button must be there only below the top
    // level.
    EXPECT_EQ(Shown(Slot(0, "raise")), Held().TalentIndexList[0] < talent::kTopLevel);
  }
  EXPECT_EQ(ServerState().gold, 800);
  // With the free ones used up, the sixth re-roll costs 500 gold, from 800 to 300.
  Buy(0, "refreshproperty");
  EXPECT_EQ(ServerState().gold, 300);
}

TEST_F(Talents, AFullReRollSparesLockedSlotsAndRebuiltSlotsKeepTheirPlaces) {
  Enter(5000, "tabTalent");
  Buy(0, "buytextbg");
  Buy(1, "buytextbg");
  // Locks slot 0, so that only slot 1 may change.
  Tap(Slot(0, "propertystate/Image"));
  const std::vector<int> before = Held().TalentIdList;
  bool changed = false;
  // One re-roll may draw the talent that was there before. Three tries are compared with the first
  // state, and one difference is enough.
  for (int i = 0; i < 3; ++i) {
    Tap("ShopPanel/rerollAll");
    DoubleTap("ShopPanel/freeConfirm");
    EXPECT_EQ(Held().TalentIdList[0], before[0]);
    changed |= Held().TalentIdList[1] != before[1];
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(Reroll::OfAll().FreeUsed(), 3);

  // Makes the page build its slots again. The lock must not be counted twice, and the two slots
  // must not end up on top of each other.
  Msger::Broadcast(msg::kShopRefresh);
  Run(0.2f);
  EXPECT_EQ(Held().LockTalentCount, 1);
  EXPECT_NE(Get(Slot(0, "propertyinfo")).Position(), Get(Slot(1, "propertyinfo")).Position());
}

TEST_F(Talents, TheRaiseTipNamesTheQualityByItsLetterAndAnUnknownOneAsCInWhite) {
  Enter(5000, "tabTalent");
  Buy(0, "buytextbg");
  // Writes to the table's own row, so the page sees each quality at once. Quality 0 has to be the
  // last in the list, because the row keeps it for the colour check after the loop.
  auto& row = const_cast<Talent&>(*HeldTalent::In(0)->row);
  for (const auto& [quality, letter] : {std::pair{1, "C"}, {2, "B"}, {3, "A"}, {4, "S"}, {0, "C"}}) {
    row.Quality = quality;
    Tap(Slot(0, "raise"));
    EXPECT_THAT(TextOf("ShopPanel/tipsdescribe3"),
                testing::StartsWith(LocalizeCore::Get(525) + letter + LocalizeCore::Get(527) + "0"))
        << quality;
    Tap("ShopPanel/btnclose");
  }
  // Leaving the tab and coming back draws the slot again with the row's present quality.
  Tap("TopUIPanel/tabWeapon");
  Tap("TopUIPanel/tabTalent");
  EXPECT_EQ(Get(Slot(0, "propertyinfo/propertyname")).Get<Text>().GetColor(), Color{}) << "white, for quality 0";
}

class Library : public Lobby {
 protected:
  static WeaponData& Owned() { return UserData::instance().PlayerWeapon; }
  static int Alloys(int id) { return UserData::instance().PlayerWeaponMaterial.CountOf(id); }
  // The id is hexadecimal text, and a weapon's kills travel in the item's exp field. The grant is
  // made before the lobby is entered, so it arrives with the login.
  void Grant(const char* uid, int count, int kills = 0) {
    Prepare();
    server().Grant(account(), {.type_id = ParseHex(uid), .count = count, .exp = kills});
  }
  void OpenSynthesis() {
    Tap("ShopPanel/materialsTab");
    Tap("ShopPanel/openSynthesis");
    Run(1);
  }
  void Synthesise() {
    Tap("ShopPanel/synthesise");
    Run(3.5f);
    // The result is confirmed only if it came up, so the same helper serves a synthesis that
    // fails.
    if (Shown("ShopPanel/resultConfirm")) Tap("ShopPanel/resultConfirm");
  }
};

TEST_F(Library, TheBestWeaponIsListedFirstAndIsEquippedRaisedByItsKillsAndTakenIntoBattle) {
  EarlierRun([&] {
    Grant("90003", 1, 5000);
    Enter(0, "tabWeapon");
    // Place 0 is the granted weapon, with id 9, and not the starter weapon.
    Tap("ShopPanel/ownedWeapons/0");
    EXPECT_EQ(Owned().EquippedId(), 9);
    EXPECT_TRUE(WeaponManager::GetWeaponUpLevelBool());
    Tap("ShopPanel/abilitiesTab");
    // The fault is used up by one call: the first raise leaves level 0 and the second reaches
    // level 1.
    server().Inject(ReplyFault::Fail("/api/Backpack"));
    Tap("ShopPanel/raiseWeapon");
    EXPECT_EQ(Owned().Info(9).Level, 0);
    Tap("ShopPanel/raiseWeapon");
    EXPECT_EQ(Owned().Info(9).Level, 1);
    StartLevel(1);
    EXPECT_EQ(Owned().EquippedId(), 9);
  });
  EnterLobby();
  EXPECT_EQ(Owned().Info(9).Level, 1);
  // A raise spends kills: what is left is 5000 less the first level's threshold, and that must
  // hold after the restart too.
  EXPECT_EQ(Owned().Info(9).KillEnemyCount, 5000 - WeaponTable::Get(9).LevelKills[0]);
}

TEST_F(Library, SynthesisRaisesAWeaponAndAMaterialAndAFailedOneTakesNothing) {
  // Run before and after the restart, so both look for exactly the same result.
  const auto expect_both_made = [] {
    EXPECT_EQ(Owned().Info(1).Grade, grade::kSr);
    EXPECT_EQ(Alloys(1), 1);
    EXPECT_EQ(Alloys(2), 1);
  };
  EarlierRun([&] {
    // Of the ten low materials, the weapon and the middle material use nine together. The one left
    // over is too little for another synthesis, so the button goes away.
    Grant(item_id::kLowMaterial, 10);
    Grant(item_id::kHighMaterial, 1);
    Enter(0, "tabWeapon");
    OpenSynthesis();
    server().Inject(ReplyFault::Fail("/api/Backpack"));
    Synthesise();
    EXPECT_EQ(Alloys(1), 10);
    Synthesise();
    Tap("ShopPanel/synthesisMaterials/0");
    Synthesise();
    EXPECT_FALSE(Shown("ShopPanel/synthesise")) << "Too little is left.";

    Tap("ShopPanel/synthesisMaterials/2");
    EXPECT_FALSE(Shown("ShopPanel/leftCost")) << "The final material has no recipe.";
    expect_both_made();
  });
  EnterLobby();
  expect_both_made();
}

TEST_F(Library, AViewClosedWhileItOpensPutsThePageBack) {
  Enter(0, "tabWeapon");
  Tap("ShopPanel/materialsTab");
  const auto places = [] {
    return std::array{UiProbe::ScreenCentre(Get("ShopPanel/showcase")),
                      UiProbe::ScreenCentre(Get("ShopPanel/sections")),
                      UiProbe::ScreenCentre(Get("TopUIPanel/tabFight"))};
  };
  const auto before = places();
  // Each button is tapped as soon as it can be, while the view before it may still be moving. If
  // an opening and a closing movement mixed, the page would come to rest somewhere else.
  for (const char* button : {"openRatings", "closeRatings", "openSynthesis", "closeSynthesis"}) {
    Node& widget = Get(fmt::format("ShopPanel/{}", button));
    Await(button, [&] { return UiProbe::TapPoint(widget).has_value(); });
    TapAt(*UiProbe::TapPoint(widget));
  }
  Run(1.5f);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(Length(places()[i] - before[i]), 0.5f) << i;
}

TEST_F(Library, ADragTurnsTheModel) {
  Enter(0, "tabWeapon");
  const Vec2 centre = UiProbe::ScreenCentre(Get("ShopPanel/dragControl"));
  // A drag to the right has to turn the model's forward direction toward negative x.
  Drag(centre, centre + Vec2(150, 0));
  EXPECT_LT(Get("ShopPanel/modelHolder").Forward().x, -0.1f);
}

}  // namespace

}  // namespace game
