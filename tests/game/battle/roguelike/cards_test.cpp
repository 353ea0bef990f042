/*
 * Checks how cards enter the deck, apply, stack, expire and are undone, first with cards built for
 * one rule at a time and then with the whole card table. The rule tests pick a card, call the
 * event that triggers it and read the player's stats, where an attack of 100 makes a 10 percent
 * card worth 10 points. The table tests follow a card's preconditions, take it to its limit, fight
 * with it and compare snapshots of stats and field from before and after. Card and player state is
 * static, so whatever a card changes stays in force until an undo or a change of weapon clears it.
 */
#include "card_battle.h"
#include "game/battle/roguelike/cards/card_text.h"
#include "game/battle/roguelike/cards/effect_codes.h"
#include "game/battle/roguelike/cards/rogue_deck.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/battle/roguelike/summons/aurora_hulk.h"
#include "game/data/profile/user_data.h"
#include "game/framework/frame_base.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardRules : public CardBattle {
 protected:
  static bool InDeck(std::string_view name) { return RogueDeck::CheckDeckHasCard(DeckCard(name)); }

  // The kills, out of the next `kills`, after which the attack had risen.
  static std::vector<int> KillsThatRaiseAttack(int kills) {
    std::vector<int> raising;
    for (int i = 0; i < kills; ++i) {
      const int before = PlayerData::CurrentAtk;
      Kill(Dummy(5, 5));
      // The running total of kills is recorded, not the loop index, so a second call carries on
      // where the first one stopped.
      if (PlayerData::CurrentAtk > before) raising.push_back(PlayerCtrl::killenemy);
    }
    return raising;
  }
};

TEST_F(CardRules, TheDeckFollowsTheWeaponThePreconditionsAndTheLimits) {
  EXPECT_TRUE(InDeck("keen_eye"));
  EXPECT_FALSE(InDeck("weak_spots"));
  EXPECT_FALSE(InDeck("big_spill")) << "another weapon's";
  EXPECT_FALSE(InDeck("firepower_i")) << "weightless";

  const RougueLike& upgrade = PickNamed("keen_eye");
  EXPECT_TRUE(InDeck("weak_spots"));
  // The count starts at 1 because PickNamed has already taken the first level.
  for (int level = 1; level < upgrade.LimitTime; ++level) {
    EXPECT_TRUE(InDeck("keen_eye"));
    Cards::Pick(upgrade);
  }
  PickNamed("hell_fire");
  PickNamed("volatile_remains");
  EXPECT_FALSE(InDeck("keen_eye"));
  EXPECT_FALSE(InDeck("hell_fire"));
  // Either precondition could bring the card in, so holding both must not put it in the deck
  // twice.
  EXPECT_EQ(std::ranges::count(RogueDeck::deck, &DeckCard("wildfire")), 1) << "both its preconditions are held";
}

// The two picks give 10 and then 10 + 5 = 15, so the attack becomes 125. The text shows the level
// that would come next, which before the first pick is level 1.
TEST_F(CardRules, ValuesGrowWithTheLevelAndFillTheText) {
  RougueLike& card = NewCard({{.code = 1, .value = 10, .step = 5}, {.code = 2, .value = 0.1, .step = 0.2}});
  EXPECT_EQ(FillCardText(card, "+$%，$"), "+10%，0.1");
  Cards::Pick(card);
  Cards::Pick(card);
  EXPECT_EQ(PlayerData::CurrentAtk, 125);

  Cards::GetWeaponRogue(card);
  // At level 3 the single value is 10 + 2 x 5 = 20. The total is 10 + 6 x 5 = 40, which is not the
  // plain sum of 10, 15 and 20. The text below already shows level 4: 10 + 3 x 5 = 25 and 0.1 + 3
  // x 0.2 = 0.7.
  EXPECT_EQ(Cards::GetOneRogueQuantity(card, 0), 20);
  EXPECT_EQ(Cards::GetRogueQuantity(card, 0), 40);
  EXPECT_EQ(FillCardText(card, "$ $"), "25 0.7");

  // Type 2 subtracts the step. The total becomes 10 - 6 x 5 = -20 and the next level 10 - 3 x 5 =
  // -5. The time takes the first mark in the text and the value the second.
  card.QuantityAddValuetype[0] = 2;
  card.propertyTime = {2.5};
  EXPECT_EQ(Cards::GetRogueQuantity(card, 0), -20);
  EXPECT_EQ(FillCardText(card, "$ s: $"), "2.5 s: -5");
  EXPECT_EQ(DescribeCard(DeckCard("field_dressing")).find('$'), std::string::npos);
}

TEST_F(CardRules, EachEventAppliesItsOwnCardsAndStopsAtTheStack) {
  const std::vector<std::pair<On, Action>> events = {{On::Hit, Cards::HitRogue},
                                                     {On::Angry, Cards::AngryRogueStart},
                                                     {On::Reload, Cards::ReloadRefresh},
                                                     {On::KillEnemy, [] { Kill(Dummy(5, 5)); }},
                                                     {On::Move, Cards::EndMoveRogue},
                                                     {On::AtkCount, Cards::AtkCountRogue},
                                                     {On::Medkit, Cards::ColliderMedkit},
                                                     {On::Exp, Cards::ColliderExp},
                                                     {On::LastBullet, Cards::LastAtkRogue},
                                                     {On::CurseBuffKill, Cards::CurseKillRogue}};
  // All the cards are held before the first event fires, so an event that also reached another
  // event's card would show up in the sum.
  for (const auto& event : events) {
    RougueLike& card = NewCard({{.code = 1, .value = 10, .on = event.first}});
    card.RogueStack = 2;
    card.RogueStackTime = 1;
    Cards::Pick(card);
  }
  int expected = kAttack;
  for (const auto& event : events) {
    // Three firings against a stack of 2 give 20, not 30. The attack therefore climbs by 20 with
    // each event, from 100 to 300 after all ten.
    for (int i = 0; i < 3; ++i) event.second();
    EXPECT_EQ(PlayerData::CurrentAtk, expected += 20) << "trigger " << static_cast<int>(event.first);
  }
}

// A card on the Move event is applied once a frame while the hero stands still. The run fills the
// stack of 2, the first step clears it, and a single frame then gives back one application of 10.
TEST_F(CardRules, StandingStillStacksAndMovingUndoesIt) {
  RougueLike& card = NewCard({{.code = 1, .value = 10, .on = On::Move, .off = Off::Move}});
  card.RogueStack = 2;
  Cards::Pick(card);
  Run(0.2f);
  EXPECT_EQ(PlayerData::CurrentAtk, 120);
  Cards::StartMoveRogue();
  EXPECT_EQ(PlayerData::CurrentAtk, kAttack);
  Frame();
  EXPECT_EQ(PlayerData::CurrentAtk, 110);
}

TEST_F(CardRules, TimedCardsRunOnTheBattlesClockAndExpireAfterTheirLastApplication) {
  RougueLike& card = NewCard({{.code = 1, .value = 50, .on = On::Time, .off = Off::Time}});
  card.RogueStackTime = 4;
  // The second entry is the expiry that counts here. With 9 seconds the card would still be on at
  // the check that expects it gone.
  card.propertyTime = {9, 1};
  Cards::Pick(card);

  // Only 3.7 s of the 4 s period have passed when play stops, and the 5 s of pause add nothing.
  // The next 0.6 s bring the clock to 4.3 and the card applies; one more second takes it past its
  // expiry.
  Run(3.7f);
  LevelSmoething::SetGamePlay(false);
  Run(5);
  LevelSmoething::SetGamePlay(true);
  EXPECT_EQ(PlayerData::CurrentAtk, kAttack);
  Run(0.6f);
  EXPECT_EQ(PlayerData::CurrentAtk, 150);
  Run(1);
  EXPECT_EQ(PlayerData::CurrentAtk, kAttack);

  // The interval is now shorter than the 1 s expiry, so the card comes round again before it runs
  // out. It has to stay on through that, and count once: 150, not 200.
  Cards::m_RogueLikeCdTimeDic[&card] = 0.5f;
  Run(1.1f);
  EXPECT_EQ(PlayerData::CurrentAtk, 150);
}

TEST_F(CardRules, ATimedCardWithNoExpiryLosesOnlyItsOwnExpiry) {
  ExpectError("has no propertyTime");
  RougueLike& broken = NewCard({{.code = 1, .value = 10, .on = On::Time, .off = Off::Time}});
  broken.propertyTime.clear();
  RougueLike& after = NewCard({{.code = 1, .value = 50, .on = On::Time}});
  // The broken card is picked first, so an error that stopped the rest of the work would also cost
  // the second card its 50. Both apply, which makes 100 + 10 + 50 = 160.
  for (RougueLike* card : {&broken, &after}) {
    card->RogueStackTime = 1;
    Cards::Pick(*card);
  }
  Run(1.5f);
  EXPECT_EQ(PlayerData::CurrentAtk, 160);
}

TEST_F(CardRules, AnUndoTakesBackWhatWasGivenEvenAfterALevelUp) {
  struct Case {
    int code;
    std::function<float()> read;
    bool adds = true;
  };
  // The returned function holds a reference to the static field, so each call reads the present
  // value and not the one from when the table was built.
  const auto of = [](const auto& field) { return [&field] { return static_cast<float>(field); }; };
  const std::vector<Case> cases = {{1, of(PlayerData::CurrentAtk)},
                                   {3, of(PlayerData::CurrentSpeedAtk)},
                                   {4, of(PlayerData::CurrentCrit)},
                                   {5, of(PlayerData::CurrentReload)},
                                   {6, of(PlayerData::AllAmmoCount)},
                                   {7, of(PlayerData::CurrentCritAtk)},
                                   {8, of(PlayerData::CurrentAtkRange)},
                                   {9, of(PlayerData::AddHp)},
                                   {10, of(PlayerData::CurrentMoveSpeed), false},
                                   {11, of(PlayerData::CurrentAngrySpeed)},
                                   {15, of(PlayerData::AtkSplitCount)},
                                   {16, of(Cards::m_RecoverHp)},
                                   {18, of(PlayerData::AtkPenetrateCount)},
                                   {20, of(PlayerData::Dodge)},
                                   {22, of(PlayerData::BurstAtkCount)},
                                   {26, of(PlayerData::HpAddCritAtk)},
                                   {30, of(PlayerData::ExpValue)},
                                   {67, of(Cards::AddBoxRangeValue)},
                                   {93, of(Cards::weaponFrostPr)},
                                   {102, of(Cards::invincible)},
                                   {106, of(Cards::shotgunIgnitePr)},
                                   {114, of(Cards::lightningProbability)},
                                   {120, of(Cards::weaponBedevilPr)},
                                   {135, of(Cards::weaponCursePr)}};
  // Cards from earlier rounds stay held and also answer the end of rage. They have nothing left to
  // give back, so a stat that they moved again would fail here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const float before = c.read();
    const RougueLike& card = Pick({{.code = c.code, .value = 10, .on = On::Angry, .off = Off::Angry, .adds = c.adds}});
    Cards::AddRogue(card, On::Angry);
    EXPECT_NE(c.read(), before);
    // The level rises between the two applications and once more before the undo. What comes off
    // must be the sum of what went on, not an amount worked out from the level held at the end.
    Cards::Pick(card);
    Cards::AddRogue(card, On::Angry);
    Cards::Pick(card);
    Cards::AngryRogueEnd();
    // Adding and subtracting floats can leave a rounding residue, hence the tolerance.
    EXPECT_NEAR(c.read(), before, 1e-4);
  }
}

TEST_F(CardRules, AnUndoTakesBackOnlyWhatEachSlotGave) {
  // The count is the card's, but each slot answers a trigger of its own: undoing every slot that many times would take
  // the attack below where it started.
  const RougueLike& card = Pick({{.code = 1, .value = 10, .on = On::Hit, .off = Off::Reload},
                                 {.code = 1, .value = 20, .on = On::Angry, .off = Off::Reload}});
  Cards::HitRogue();
  Cards::HitRogue();
  Cards::AngryRogueStart();
  EXPECT_EQ(PlayerData::CurrentAtk, 140);
  // Two hits and one rage make 3, and the attack is 100 + 2 x 10 + 20. Undoing both slots three
  // times would take off 90 and leave 50.
  EXPECT_EQ(Cards::m_RogueLikeCountDic[&card], 3);
  Cards::ReloadRefresh();
  EXPECT_EQ(PlayerData::CurrentAtk, kAttack);
  // The undo must also clear what each slot remembers, so that a new trigger starts again from one
  // application.
  Cards::AngryRogueStart();
  EXPECT_EQ(PlayerData::CurrentAtk, 120);
}

// Taking 5 from 2 stops at the floor of 1, so only 1 was really taken. Giving back the full 5
// would leave 6.
TEST_F(CardRules, CountsStopAtTheirFloorAndGetBackOnlyWhatWasTaken) {
  PlayerData::AtkPenetrateCount = 2;
  Pick({{.code = 18, .value = 5, .on = On::Angry, .off = Off::Angry, .adds = false}});
  Cards::AngryRogueStart();
  EXPECT_EQ(PlayerData::AtkPenetrateCount, 1);
  Cards::AngryRogueEnd();
  EXPECT_EQ(PlayerData::AtkPenetrateCount, 2);
}

TEST_F(CardRules, AWeaponsKillCardsWaitForTheirPreconditionAndCountWholeKills) {
  RougueLike& first = NewCard({{.code = 1, .value = 10, .on = On::KillEnemy}});
  first.RogueStack = 2;
  first.RogueStackTime = 10;
  RougueLike& second = NewCard({{.code = 1, .value = 10, .on = On::KillEnemy}});
  second.RogueStackTime = 4;
  second.Preconditions = {first.Id};
  second.LevelLimit = 2;
  Cards::GetWeaponRogue(first);
  Cards::GetWeaponRogue(second);
  // The periods become 7.5 and 3.
  Cards::GetWeaponRogue(NewCard({{.code = 96, .value = 25}}));
  // The period of 7.5 is cut to 7, so the first card answers kills 7 and 14 and its stack is full.
  // The second card needs two applications of the first, so its multiples of 3 count from 15 on;
  // without the wait it would have answered at 3 already.
  EXPECT_THAT(KillsThatRaiseAttack(20), ElementsAre(7, 14, 15, 18));

  // A cut of 99 percent turns the period of 4 into 0.04, which has no whole kill left in it. The
  // period must then be 1, so every kill raises the attack.
  Cards::evoKillNumReduceMul = 0.99f;
  EXPECT_THAT(KillsThatRaiseAttack(2), ElementsAre(21, 22));
}

TEST_F(CardRules, CardsThatCauseTheirOwnTriggerDoNotRecurse) {
  Config::isGod = false;
  Run(0.1f);
  // Losing health to this card would count as a hit again. One round costs 10 + 5 = 15 health, and
  // a second round would show as 20 or more.
  Pick({{.code = 17, .value = 5, .on = On::Hit, .adds = false}});
  const float life = PlayerData::CurrentHp;
  PlayerCtrl::HurtPlayer(10);
  EXPECT_NEAR(PlayerData::CurrentHp, life - 15, 1);

  Pick({{.code = 71, .value = 0, .on = On::LastBullet}});
  const int flying = FrameBase::RegisteredCount();
  Cards::LastAtkRogue();
  EXPECT_EQ(FrameBase::RegisteredCount(), flying);
  // The card worth 0 is still held and answers too, so the six new objects all come from this one.
  // More than six would mean that they had set off the trigger again.
  Pick({{.code = 71, .value = 6, .on = On::LastBullet}});
  Cards::LastAtkRogue();
  EXPECT_EQ(FrameBase::RegisteredCount(), flying + 6);
}

TEST_F(CardRules, EachMedkitLandsWhereItsOwnEnemyDied) {
  // The order of the slots matters. The first effect kills the second enemy, whose own death runs
  // through both slots before the first death reaches its medkit.
  Pick({{.code = 72, .value = 100, .on = On::KillEnemy}, {.code = 36, .value = 100, .on = On::KillEnemy}});
  EnemyObj& shot = Dummy(6, 0, 1);
  const EnemyObj& struck = Dummy(0, 6, 1);
  // The second enemy has to be found by a query, which works only after a frame.
  Frame();
  Kill(shot);
  ASSERT_TRUE(struck.die);

  std::vector<Vec3> medkits;
  for (const Ref<ItemObj>& item : ItemCore::itemlist) {
    if (item->itemid == item_id::kMedkit) medkits.push_back(item->node().Position());
  }
  // The nested death finishes first, so its medkit comes first in the list. A death position
  // shared between the two would put both medkits in one place.
  EXPECT_THAT(medkits, ElementsAre(struck.Position(), shot.Position()));
}

TEST_F(CardRules, CoolDownCutsAddUpAndOnlyTheSharedOneHasNoFloor) {
  RougueLike& backpack = NewCard({{.code = 32, .value = 100}});
  backpack.CardCool = 10;
  Cards::Pick(backpack);
  const RougueLike& shared = Pick({{.code = 81, .value = 10}});
  EXPECT_FLOAT_EQ(Cards::m_BackpackCd, 9);
  // The shared cut grows by 10 with each pick, and each pick takes the whole of it off the base of
  // 10 again: 10 - 1 = 9, then 9 - 2 = 7.
  Cards::Pick(shared);
  EXPECT_FLOAT_EQ(Cards::m_BackpackCd, 7);
  // This cut would take 9 from 7, so it stops at the floor of 0.1. The third shared pick then
  // takes 3 with no floor and ends at -2.9.
  Pick({{.code = 43, .value = 90}});
  EXPECT_FLOAT_EQ(Cards::m_BackpackCd, 0.1f);
  Cards::Pick(shared);
  EXPECT_FLOAT_EQ(Cards::m_BackpackCd, -2.9f);

  // A card taken later starts with the shared cut as it stands, which is 30 percent after three
  // picks.
  const RougueLike& beacon = PickNamed("lure_beacon");
  EXPECT_FLOAT_EQ(AuroraHulkManager::Instance().auroraHulks[hulk_slot::kBeacon]->cdDur, beacon.CardCool * 0.7);
}

TEST_F(CardRules, RageCardsStartItLengthenItAndShieldIt) {
  Pick({{.code = 66, .value = 2}});
  EXPECT_FLOAT_EQ(Cards::m_AngryReduceValue, -10) << "8 s and 2 more";
  PickNamed("star_shield");
  const RougueLike& start = Pick({{.code = 70, .value = 0}});
  EXPECT_TRUE(PlayerCtrl::inAngry);
  EXPECT_EQ(Count(Live("fx_weapon2_4_invincible")), 1);

  PlayerData::CurrentAngry = 1;
  // Picking the card again during rage must neither refill the rage nor restart it.
  Cards::Pick(start);
  EXPECT_EQ(PlayerData::CurrentAngry, 1);
  PlayerCtrl::CloseAngry();
  EXPECT_FALSE(Cards::invincible);
  EXPECT_THAT(Live("fx_weapon2_4_invincible"), IsEmpty());
}

class WholeDeck : public CardBattle {
 protected:
  // Changing the weapon also gives up the cards held, which the loop over the deck relies on
  // between cards.
  static void Equip(int weapon) {
    UserData::instance().PlayerWeapon.UseWeaponList.at(0) = weapon;
    Hero().ChangeWeapon();
  }

  static void PickWithPreconditions(const RougueLike& card) {
    // Follows the first precondition down to a card that has none, marked by 0, and picks on the
    // way back. If C needs B and B needs A, the order is A, B, C.
    if (card.Preconditions[0] != 0) PickWithPreconditions(RougueLikeTable::Get(card.Preconditions[0]));
    ASSERT_TRUE(RogueDeck::CheckDeckHasCard(card));
    Cards::Pick(card);
  }

  // Every event that a card can answer, and time for the slowest summon to appear.
  void Fight() {
    // The first three enemies die at a touch and the others survive, so that effects on a kill and
    // effects on the living both get their chance.
    for (int i = 0; i < 6; ++i) Dummy(static_cast<float>(i) - 2.5f, 3, i < 3 ? 1 : kDummyLife);
    Frame();
    Kill(*EnemyManager::enemieslist.front());
    for (const auto event : {Cards::HitRogue, Cards::ReloadRefresh, Cards::ColliderMedkit, Cards::ColliderExp,
                             Cards::LastAtkRogue, Cards::AngryRogueStart}) {
      event();
    }
    // The jump makes timed cards due at once. The frames after it add up to 4.5 s.
    Cards::m_GameTime += 100;
    for (int i = 0; i < 45; ++i) Frame(0.1f);
  }

  // What a card could leave behind: stats, modifiers that act with no card held, and things on the field.
  static std::vector<float> Traces() {
    std::vector<float> traces;
    // Every value is turned into a float, so counts, flags and stats fit into one list that can be
    // compared as a whole.
    const auto note = [&](auto... values) { (traces.push_back(static_cast<float>(values)), ...); };
    using P = PlayerData;
    note(P::CurrentAtk, P::CurrentSpeedAtk, P::CurrentAtkRange, P::CurrentMoveSpeed, P::CurrentCrit, P::CurrentCritAtk,
         P::MaxHp, P::AllAmmoCount, P::CurrentReload, P::CurrentAngrySpeed, P::ExpValue, P::AtkSplitCount,
         P::AtkPenetrateCount, P::BurstAtkCount, P::AtkSpike, P::Dodge, P::EnemyPercentageAtk, P::ReduceHurtValue,
         P::DizValue, P::HpAddCritAtk);
    note(Cards::AddBoxRangeValue, Cards::m_AngryReduceValue, Cards::HpAddAtk, Cards::HpAtkSpeed, Cards::HpMoveSpeed,
         Cards::m_RecoverHp, Cards::m_BoomAtk, Cards::m_PoisoningAtk, Cards::m_IsHaveCollector, Cards::m_EasyDieValue,
         Cards::m_AddHpMedkitVlaue, Cards::m_CreateMedkitValue, Cards::m_ReduceAllCd, Cards::m_AuroraHulkCount,
         Cards::m_BackpackNum, Cards::weaponCursePr, Cards::weaponFrostPr, Cards::shotgunIgnitePr,
         Cards::m_GetBulletsRogue != nullptr, Cards::m_RogueIdList.size(), RogueDeck::allWeights);
    note(Get("PlayerCamera").ChildCount(), AuroraHulkManager::Instance().auroraHulks[hulk_slot::kBeacon] != nullptr);
    for (const char* summon : {"HellFire", "hellfirebackpack", "hellmine", "rogueball", "roguebeacon", "backpack",
                               "fx_RL_bulletrain", "Mod_RL_Shoulder_01", "fx_weapon2_4_invincible"}) {
      note(Live(summon).size());
    }
    return traces;
  }
};

TEST_F(WholeDeck, EveryCardCanBeTakenToItsLimitAndLeavesNoTrace) {
  for (const RougueLike& card : RougueLikeTable::list) {
    // A card without weight is never offered by the deck, so picking it through the deck would
    // fail.
    if (card.Weights == 0) continue;
    SCOPED_TRACE(card.Name);
    const int weapon = Trunc(card.WeaponTaype.at(0));
    Equip(weapon);
    // The snapshot has to follow the weapon change, because the stats depend on the weapon. The
    // same weapon is equipped again before the second one is taken.
    const std::vector<float> fresh = Traces();

    PickWithPreconditions(card);
    while (RogueDeck::CheckDeckHasCard(card)) Cards::Pick(card);
    EXPECT_EQ(Cards::PickedLevel(card.Id), card.LimitTime);
    Fight();

    ClearField();
    if (PlayerCtrl::inAngry) PlayerCtrl::CloseAngry();
    Equip(weapon);
    // The comparison is exact, so the stats have to be set back to their values; a rounding
    // residue from an undo would fail.
    EXPECT_EQ(Traces(), fresh);
  }
}

TEST_F(WholeDeck, EveryEffectCodeHasACardAndEveryCardAText) {
  std::vector<int> unused;
  for (int code = 0; code <= 140; ++code) {
    const auto uses = [code](const RougueLike& card) { return std::ranges::count(card.Taype, code) > 0; };
    if (FindEffect(code) != nullptr && std::ranges::none_of(RougueLikeTable::list, uses)) unused.push_back(code);
  }
  EXPECT_THAT(unused, ElementsAre(24)) << "nothing reads what 24 sets";

  for (const RougueLike& card : RougueLikeTable::list) {
    // The blank rows of the fixture have no effects and so no text to check.
    if (card.Taype.empty()) continue;
    EXPECT_NO_THROW(DescribeCard(card)) << card.Name;
    EXPECT_NO_THROW(DescribeRepeatedCard(card)) << card.Name;
    EXPECT_TRUE(FindEffect(card.Taype[0]) != nullptr || card.UseType[0] == 0) << card.Name;
  }
}

}  // namespace
}  // namespace game
