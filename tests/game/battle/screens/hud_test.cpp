/*
 * Plays real battles through the game's own panels and checks what the battle screen shows and
 * what its controls do. A test starts a level, changes battle state directly or through taps and
 * messages, lets frames pass with Run, Frame or Await, then reads widgets by their path. Much of
 * the state is static, in PlayerData, PlayerCtrl, SkillCore and LevelSmoething, so the order of
 * steps within a test matters. Several tests switch the battle off and on again to show which
 * things follow the battle's time. The tutorial tests stand apart: they start level 1 as a
 * first-time player, with waves left on.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "game/battle/player/player_input.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/item_core.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/battle/screens/guide_core.h"
#include "game/battle/screens/hit_text_panel.h"
#include "game/battle/screens/touch_panel.h"
#include "game/data/tables/loot_tables.h"
#include "game/framework/msger.h"
#include "quiet_level.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

using Hud = QuietLevel;

TEST_F(Hud, FollowsLifeExperienceAndTheClock) {
  Start();
  PlayerData::SetHpAdd(2);
  PlayerCtrl::HurtPlayer(100);
  PlayerCtrl::AddExp(12);
  EXPECT_EQ(TextOf("MainPanel/txtPlayerHpValue"), "66%");
  EXPECT_EQ(Get("MainPanel/imgPlayerHpSplit").Get<Image>().PerSplitWidth(), 16);
  EXPECT_EQ(TextOf("MainPanel/exptext"), "12/30");
  EXPECT_FLOAT_EQ(FillOf("MainPanel/expvalue"), 0.4f);

  // The clock is set one second short and the next tick awaited, so the label is read just after
  // the battle has rewritten it: 65 seconds is 1 minute 5, written "1:5" without padding.
  Profile().m_GameTime = 64;
  Await("the next second", [] { return Profile().m_GameTime == 65; });
  EXPECT_EQ(TextOf("MainPanel/levelTimetxtLevelValue"), "1:5");
  // With the battle paused for more than a second, the bar must still stand at second 65 of 180,
  // about -483.9. One more second would move it by roughly 7.4, far beyond the tolerance.
  LevelSmoething::SetGamePlay(false);
  Run(1.1f);
  EXPECT_NEAR(Get("MainPanel/levelTimeProgressFill").LocalPosition().x, -1340.0 * 65 / 180, 0.1);
}

TEST_F(Hud, CountsTheMagazineAndThenTheReloadDown) {
  Start(kEndless);
  const std::string full = fmt::format("{0}/{0}", PlayerData::AllAmmoCount);
  EXPECT_EQ(TextOf("MainPanel/txtBulletValue"), full);
  // The default life of a million lets the target outlast a whole magazine, so the hero keeps
  // firing until the reload begins.
  EnemyObj& target = Put(1, 4);
  Await(
      "the reload", [] { return Shown("MainPanel/imgCheckAmmo"); }, 20);
  // With the target gone nothing draws fire after the reload, so the full count is still there to
  // be read at the end.
  target.Exit();
  EXPECT_THAT(TextOf("MainPanel/txtBulletValue"), EndsWith("s"));
  Run(PlayerData::CurrentReload + 0.2f);
  EXPECT_EQ(TextOf("MainPanel/txtBulletValue"), full);
  EXPECT_FALSE(Shown("MainPanel/imgCheckAmmo"));

  PlayerData::IsInfiniteAmmo = true;
  // Setting the flag does not redraw the panel by itself; the message asks for it.
  Msger::Broadcast(msg::kRefreshpinfo);
  EXPECT_EQ(TextOf("MainPanel/txtBulletValue"), "");
  EXPECT_TRUE(Shown("MainPanel/txtBulletValueImage"));
}

TEST_F(Hud, ExplainsOnlyTheFirstRage) {
  Start();
  LocalStore::SetInt(store_key::kRageExplained, 0);
  const auto enrage = [] {
    // Half a point below the maximum, so the one kill that follows tips the hero into rage.
    PlayerData::CurrentAngry = static_cast<float>(PlayerData::AngryMax) - 0.5f;
    Put(3, 3).Hurt(kInstantKillDamage, false, false, false, {});
  };
  enrage();
  EXPECT_FALSE(Playing());
  Tap("MainPanel/maskpower");
  EXPECT_TRUE(Playing());
  // The first rage has to end before a second kill can start another.
  PlayerCtrl::CloseAngry();
  enrage();
  EXPECT_TRUE(Shown("MainPanel/powerfx"));
  EXPECT_TRUE(Playing());
}

TEST_F(Hud, ASecondBossDoesNotLengthenTheWarning) {
  Start();
  Msger::Broadcast(msg::kBossComing, true);
  Run(2);
  EXPECT_TRUE(Shown("MainPanel/warnmsg"));
  // Sent two seconds into the first warning. At 3.2 seconds the warning must be gone, although
  // this second message is then just 1.2 seconds old and a restarted warning would still be up.
  // The third message comes after the end and shows it afresh.
  Msger::Broadcast(msg::kBossComing, true);
  Run(1.2f);
  EXPECT_FALSE(Shown("MainPanel/warnmsg"));
  Msger::Broadcast(msg::kBossComing, true);
  Run(0.5f);
  EXPECT_TRUE(Shown("MainPanel/warnmsg"));
}

TEST_F(Hud, ArrowsPointAtAsManyChestsAsThereAreArrows) {
  Start(kEndless);
  // The fourth chest is the nearest but comes last. Arrows handed out by distance would give it
  // arrow 0, with x near 0 instead of at the rim.
  for (const Vec3& offset : {Vec3(30, 0, 0), Vec3(0, 0, 30), Vec3(-30, 0, 0), Vec3(0, 0, 20)}) {
    ChestCore::Instance().DropChest({}, PlayerCtrl::GetRealPos() + offset);
  }
  Run(2.5f);
  const auto place = [](int arrow) { return Get("MainPanel/chestIndicators").Child(arrow).LocalPosition(); };
  // Half the screen's width serves as the radius for the vertical arrow too, so the arrows lie on
  // a circle and not along the screen's edges.
  const float rim = Screen::Size().x / 2 - 10;
  EXPECT_NEAR(place(0).x, rim, 2);
  EXPECT_NEAR(place(1).y, rim, 2);
  EXPECT_NEAR(place(2).x, -rim, 2);
}

class SkillButtons : public QuietLevel {
 protected:
  static std::string Path(int id, std::string_view part = {}) {
    return part.empty() ? fmt::format("MainPanel/skill{}", id) : fmt::format("MainPanel/skill{}/{}", id, part);
  }
  static bool Enabled(int id) { return Get(Path(id)).Get<Button>().Interactable(); }
  // Takes the amount in whole charges and turns it into power through the skill's own need, so 1.5
  // means one firing and half of the next whatever the skill costs.
  static void Charge(int id, double charges) {
    SkillCore::AddPower(id, charges * At(SkillCore::skillDatas, id).skill->Pneed);
  }
};

TEST_F(SkillButtons, AWholeChargeFiresAndHoldsEveryButtonBackOnTheBattlesTime) {
  Start();
  const SkillData& ice = SkillCore::skillDatas.at(skill_id::kIce);
  // One and a half charges read as a count of 1 and a ring filled to 0.5; 0.9 of a charge counts
  // as 0, so the tap on that button below must do nothing.
  Charge(skill_id::kIce, 1.5);
  Charge(skill_id::kShockwave, 0.9);
  EXPECT_EQ(TextOf(Path(skill_id::kIce, "count")), "1");
  EXPECT_FLOAT_EQ(FillOf(Path(skill_id::kIce, "charge")), 0.5f);
  EXPECT_EQ(TextOf(Path(skill_id::kShockwave, "count")), "0");
  Tap(Path(skill_id::kShockwave));
  EXPECT_FALSE(SkillCore::skillDatas.at(skill_id::kShockwave).infire);

  Tap(Path(skill_id::kIce));
  EXPECT_TRUE(ice.infire);
  EXPECT_EQ(TextOf(Path(skill_id::kIce, "count")), "0");
  // The fired skill waits for its own cdTime and the others for its bcdTime, both shown in seconds
  // rounded up.
  EXPECT_EQ(TextOf(Path(skill_id::kIce, "cd_text")), fmt::format("{}", CeilToInt(ice.cdTime)));
  EXPECT_EQ(TextOf(Path(skill_id::kRage, "cd_text")), fmt::format("{}", CeilToInt(ice.bcdTime)));

  // This completes the shockwave's charge, 0.9 + 0.1, so from here on the shared wait is what
  // keeps its button disabled.
  Charge(skill_id::kShockwave, 0.1);
  EXPECT_FALSE(Enabled(skill_id::kShockwave));
  // Running the whole wait while paused must not use up any of it; the same span with the battle
  // on then frees the button.
  LevelSmoething::SetGamePlay(false);
  Run(ice.bcdTime);
  EXPECT_FALSE(Enabled(skill_id::kShockwave));
  LevelSmoething::SetGamePlay(true);
  Run(ice.bcdTime);
  EXPECT_TRUE(Enabled(skill_id::kShockwave));
  // Ice has half a charge left from its 1.5, too little for another firing.
  EXPECT_FALSE(Enabled(skill_id::kIce));
  Tap(Path(skill_id::kShockwave));
  EXPECT_EQ(SkillCore::FireSkill, skill_id::kShockwave);
}

TEST_F(SkillButtons, ARestartEmptiesThem) {
  Start();
  // Two charges, so that one is left after the firing and the count of 0 further down can come
  // from nothing but the restart.
  Charge(skill_id::kFire, 2);
  Tap(Path(skill_id::kFire));
  ASSERT_TRUE(Shown(Path(skill_id::kFire, "cd")));
  Tap("MainPanel/settingbtn");
  Tap("MunePanel/btnrestart");
  EXPECT_EQ(TextOf(Path(skill_id::kFire, "count")), "0");
  EXPECT_FALSE(Shown(Path(skill_id::kFire, "cd")));
  EXPECT_FALSE(Shown(Path(skill_id::kIce, "cd")));
}

TEST_F(SkillButtons, AFreeFiringHoldsThemBackUnlessItIsTheRageBurst) {
  // One entry for each skill in order of id: the seconds on its button, or an empty string where
  // no wait is shown. It can be compared directly with the list that held_back_by expects.
  const auto cooldowns = [] {
    std::vector<std::string> seconds;
    for (int id = 0; id < skill_id::kCount; ++id) {
      seconds.push_back(Shown(Path(id, "cd")) ? TextOf(Path(id, "cd_text")) : "");
    }
    return seconds;
  };
  const auto held_back_by = [](int fired) {
    const SkillData& data = SkillCore::skillDatas.at(fired);
    std::vector<std::string> seconds;
    for (int id = 0; id < skill_id::kCount; ++id) {
      seconds.push_back(fmt::format("{}", CeilToInt(id == fired ? data.cdTime : data.bcdTime)));
    }
    return seconds;
  };
  // A hit counts once this time has run below zero, so the test waits for it before each blow that
  // must land.
  const auto guard_dropped = [] { return PlayerCtrl::playcontarl_->m_RevivalTime < 0; };
  Start();
  // Marks the rage as explained already; otherwise the first rage would pause the battle for its
  // explanation.
  LocalStore::SetInt(store_key::kRageExplained, 1);
  Await("the hero's guard to drop", guard_dropped);

  PlayerData::HasSkillFire = true;
  PlayerCtrl::HurtPlayer(1);
  // No charge was added: the light hit alone set off the fire skill, and it holds the buttons back
  // just like a tapped one.
  ASSERT_EQ(cooldowns(), held_back_by(skill_id::kFire));

  PlayerData::CurrentAngry = static_cast<float>(PlayerData::AngryMax) - 0.5f;
  Put(3, 3).Hurt(kInstantKillDamage, false, false, false, {});
  ASSERT_TRUE(PlayerCtrl::inAngry);
  // No frame has passed since the last check, so equal lists mean that the rage burst started no
  // wait of its own.
  EXPECT_EQ(cooldowns(), held_back_by(skill_id::kFire));

  PlayerCtrl::CloseAngry();
  Await("the guard of the rage to drop", guard_dropped);
  PlayerCtrl::HurtPlayer(100000);
  Await("the revival offer", [] { return Shown("RevivalPanel"); });
  Watch("RevivalPanel/getbtn");
  EXPECT_EQ(cooldowns(), held_back_by(skill_id::kShockwave));
  // A free firing can take the stored count below zero, while the button still shows 0.
  ASSERT_LE(SkillCore::GetSkillCount(skill_id::kRage), -1);
  EXPECT_EQ(TextOf(Path(skill_id::kRage, "count")), "0");
}

TEST_F(Hud, HitNumbersTakeTurnsInARingForEachKind) {
  Start();
  const auto numbers = [](std::string_view ring) {
    std::vector<std::string> shown;
    for (Node* widget : Get("HitTextPanel/base").Children()) {
      if (widget->Name() == ring && widget->Active()) shown.push_back(widget->Child("Text").Get<Text>().GetText());
    }
    return shown;
  };
  // One hit more than the ring has places: the 21st takes over the first widget, which is why the
  // front reads "21" and the size stays at 20.
  for (int hit = 1; hit <= 21; ++hit) HitTextPanel::ShowText(Vec3(0), hit, false, {});
  // Flagged as critical and tagged as fire at once: the tag decides, and the ring for critical
  // hits stays empty.
  HitTextPanel::ShowText(Vec3(0), 7, true, damage_tag::kFire);
  HitTextPanel::ShowText(Vec3(0), 0, false, "Miss");
  ASSERT_THAT(numbers("effect"), SizeIs(20));
  EXPECT_EQ(numbers("effect").front(), "21");
  EXPECT_THAT(numbers("effectcrit"), IsEmpty());
  EXPECT_THAT(numbers("frietext"), ElementsAre("7"));
  EXPECT_THAT(numbers("describe"), ElementsAre("m"));
}

class Controls : public QuietLevel {
 protected:
  static Vec2 Axes() { return {TouchPanel::hdir, TouchPanel::vdir}; }
};

TEST_F(Controls, TheStickFloatsUnderTheFirstFingerOnItsArea) {
  Start(kEndless);
  const Vec2 landing = Screen::Size() * Vec2(0.5f, 0.4f);
  // The travel scales with the screen's width: 130 pixels at 1440 wide, 65 at 720. Shares of it
  // keep the test independent of the screen's size.
  const float full_travel = 130 * Screen::Size().x / 1440;
  const auto pull = [&](const Vec2& share) {
    Input::Move(3, landing + share * full_travel);
    Frame();
  };
  // This finger lands first but near the screen's edge, off the stick's area, so the stick must go
  // to finger 3.
  Input::Press(2, Screen::Size() * Vec2(0.5f, 0.97f));
  Input::Press(3, landing);
  Frame();
  pull({0.5f, 0});
  EXPECT_LT(Distance(Axes(), Vec2(0.5f, 0)), 0.01f);
  // The pull has length 2, since 1.2 and 1.6 are the sides of a right triangle. It is cut back to
  // length 1 with its direction kept: (-0.6, 0.8).
  pull({-1.2f, 1.6f});
  EXPECT_LT(Distance(Axes(), Vec2(-0.6f, 0.8f)), 0.01f);

  LevelSmoething::SetGamePlay(false);
  // While paused the axes keep their last value, x = -0.6. The finger stays where it is, and after
  // the battle resumes the hero follows it without a new movement.
  pull({1, 0});
  EXPECT_LT(Axes().x, 0);
  LevelSmoething::SetGamePlay(true);
  Run(0.5f);
  EXPECT_GT(PlayerCtrl::GetRealPos().x, 1);

  Input::Release(3);
  Frame();
  EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(Controls, ManualFireShootsOnlyWhileTheTriggerIsHeld) {
  Start(kEndless);
  Put(1, 4);
  Await("automatic fire", [] { return PlayerCtrl::OnFire; });
  Msger::Broadcast(msg::kChooseFiringMode);
  Tap("ChooseFiringModePanel/btnManualFire");
  EXPECT_FALSE(PlayerCtrl::OnFire);

  const int rounds = PlayerData::CurrentAmmoCount;
  Input::Press(2, UiProbe::ScreenCentre(Get("TouchPanel/btnatk")));
  Run(0.8f);
  EXPECT_LT(PlayerData::CurrentAmmoCount, rounds);
  // The stick's mark stays off, so the finger on the trigger has not been taken for one on the
  // stick.
  EXPECT_FALSE(Get("TouchPanel/move_dir").Get<Image>().Enabled());
  Input::Release(2);
  Run(0.2f);
  EXPECT_FALSE(PlayerCtrl::OnFire);

  Tap("TouchPanel/btnAlternateFire");
  Await("automatic fire", [] { return PlayerCtrl::OnFire; });
}

class Tutorial : public GameTest {
 protected:
  void SetUp() override {
    // Has to be set before the level starts, because the start decides whether the tutorial runs.
    first_time = true;
    StartLevel(1);
  }

  static bool Says(int text) { return TextOf("GuidePanel/text_GuideInfo") == LocalizeCore::Get(text); }
};

TEST_F(Tutorial, LeadsThroughFiveKillsAndABoxToTheFirstCard) {
  Config::isGod = true;
  EXPECT_TRUE(Says(981));
  Await("the enemies", [] { return Says(982); });
  EXPECT_THAT(EnemyManager::enemieslist, SizeIs(5));
  Await(
      "the first target", [] { return Says(983); }, 60);
  Vec3 last_enemy{0};
  const auto box_dropped = [&] {
    // Noted on each check while enemies remain, so after the last one falls this still holds its
    // place, near which the box lies.
    if (!EnemyManager::enemieslist.empty()) last_enemy = EnemyManager::enemieslist.front()->Position();
    return Says(984);
  };
  Await("the box", box_dropped, 60);
  const auto box_taken = [&] {
    // Worked out anew on each check, so the hero corrects his course until the box opens the card
    // pick.
    const Vec3 way = last_enemy - PlayerCtrl::GetRealPos();
    Steer({way.x, way.z});
    return Shown("RoguelikePanel");
  };
  Await("the card pick", box_taken, 20);
  Steer(Vec2(0));
  EXPECT_EQ(PlayerCtrl::killenemy, 5);
  // The battle's clock stands still during the tutorial and starts once the card has been taken.
  EXPECT_EQ(UserData::instance().m_GameTime, 0);

  Tap("RoguelikePanel/GetBtn");
  EXPECT_TRUE(Says(985));
  Run(4);
  EXPECT_FALSE(Shown("GuidePanel"));
  EXPECT_EQ(LocalStore::GetInt(store_key::kTutorialDone), 1);
  EXPECT_GT(UserData::instance().m_GameTime, 0);
  EXPECT_THAT(EnemyManager::enemieslist, testing::Not(IsEmpty()));
}

TEST_F(Tutorial, GivenUpItHoldsNothingBackAndIsStillToDo) {
  Tap("MainPanel/settingbtn");
  Tap("MunePanel/btnhome");
  // Asking to leave does not end the tutorial; its first line stays up until the prompt is
  // confirmed.
  ASSERT_TRUE(Says(981));
  Tap("CloseGameTipsPanel/btn2");
  Run(3);
  EXPECT_THAT(EnemyManager::enemieslist, IsEmpty());
  // Both are static state that outlives the level; left as the tutorial had set them, they would
  // hold back the next battle.
  EXPECT_FALSE(GuideCore::IsOpeGuideStart);
  EXPECT_TRUE(Config::canSpawnEnemy);
  EXPECT_EQ(LocalStore::GetInt(store_key::kTutorialDone), 0);
}

}  // namespace
}  // namespace game
