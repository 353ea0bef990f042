// The effect codes that call the summons and strengthen them.
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/card_slot.h"
#include "game/battle/roguelike/cards/effect_codes.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/summons/aurora_hulk_beacon.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/battle/roguelike/summons/ball.h"
#include "game/battle/roguelike/summons/hell_fire.h"
#include "game/battle/roguelike/summons/hell_mine.h"
#include "game/battle/roguelike/summons/lightning.h"
#include "game/battle/roguelike/summons/summons.h"

namespace game {
namespace {

using Cards = RogueManager;

constexpr float kShortestCoolDown = 0.1f;
constexpr float kShortestDroneInterval = 0.01f;
// The number of strikes SetAuroraHulk starts with when no count has been set yet.
constexpr int kFirstStrikeCount = 4;

float CoolDown(const CardSlot& slot) { return static_cast<float>(slot.card.CardCool); }

// Callers pass a share of the starting cool-down, so cuts add up without compounding: from 10, two
// cuts of 20 percent leave 8 and then 6. The floor stops a large total from reaching zero or
// below; 0.5 less 0.6 gives 0.1.
void Shorten(float& cool_down, float seconds) { cool_down = std::max(kShortestCoolDown, cool_down - seconds); }

void ShortenBeacon(float fraction) {
  Cards::m_BeaconCd -= Cards::m_BeaconStartCd * fraction;
  // A beacon already placed holds its own copy of the cool-down in cdDur, so the new value has to
  // be written there too. The slot may be empty, and then just the stored value changes.
  if (const auto& beacon = AuroraHulkManager::Instance().auroraHulks[hulk_slot::kBeacon]) {
    beacon->cdDur = Cards::m_BeaconCd;
  }
}

// For the summons whose damage does not follow later changes of the attack.
void FixDamage(const CardSlot& slot, int& damage) {
  // An absolute slot gives the damage itself, a percentage slot a share of the hero's attack as it
  // is now: 150 at an attack of 80 gives 120. Any other unit leaves the damage untouched.
  if (slot.Unit() == CardSlot::kAbsolute) damage = Trunc(slot.Repeat());
  if (slot.Unit() == CardSlot::kPercent) damage = Trunc(slot.Repeat() * HeroAttack() / 100);
}

// Hell fire.

void CreateHellFire(const CardSlot& slot) {
  // The first card to get here fixes the card and the damage share. Later applications change
  // neither but still launch another fire.
  if (Cards::m_HellfireRogueData == nullptr) {
    Cards::m_HellfireRogueData = &slot.card;
    Cards::m_HellFireAtk = slot.Repeat() / 100;
  }
  HellFireControl::Launch(/*isClone=*/false);
}

void TimeHellFireRogue(const CardSlot& slot) {
  // Unlike CreateHellFire, the latest card always takes over, along with its damage share.
  Cards::m_TimeHellFireRogue = &slot.card;
  Cards::m_TimeHellFireAtk = slot.Repeat() / 100;
}

void SetLastHellFrieRogue(const CardSlot& slot) {
  // The null test makes the count rise just once for as long as the card is held, however often
  // the effect runs. The value below is refreshed every time.
  if (Cards::m_LastHellFrieRogue == nullptr) {
    Cards::m_LastHellFrieRogue = &slot.card;
    ++Cards::m_LastHellFrieRogueCount;
  }
  Cards::m_AginHellFrie = slot.Repeat();
}

// The backpack's orbs.

void CreateBack(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_BackPackRogueData);
  Cards::m_BackpackAtk = slot.Repeat() / 100;
  // Sets the number of orbs instead of adding to it, so BackPackNumAdd counts from 1 after each
  // creation.
  Cards::m_BackpackNum = 1;
  // The starting value is kept beside the current one because BackPackCdReduce and ReduceAllCd
  // take their shares from it.
  Cards::m_BackpackCd = Cards::m_BackStartCd = CoolDown(slot);
  Summons::AddController("HellFireBackPackController");
}

void BackPackCdReduce(const CardSlot& slot) { Shorten(Cards::m_BackpackCd, Cards::m_BackStartCd * slot.Level() / 100); }

void BackPackNumAdd(const CardSlot& slot) { Cards::m_BackpackNum += Trunc(slot.Level()); }
// The totals for rotation speed, damage and rotation count are left alone by CreateBack, so
// upgrades gained before the backpack still stand after it.
void AddRotSpeed(const CardSlot& slot) { Cards::m_AddRotSpeed += slot.Level() / 100; }
void AddBackAtk(const CardSlot& slot) { Cards::m_AddBackAtk += slot.Level() / 100; }
void AddRotCount(const CardSlot& slot) { Cards::m_AddRotCount += Trunc(slot.Level()); }

// Mines.

void CreateHellMine(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_HellMineRogueData);
  // The damage is settled here from the attack of the moment, and later attack bonuses don't reach
  // it.
  FixDamage(slot, Cards::m_HelMineAtk);
  Cards::m_HelMineCd = Cards::m_HelMineStartCd = CoolDown(slot);
  // The controller is kept because AtkCreateHellMine needs it to reset the running cool-down.
  Cards::m_HellMineController = Summons::AddController("HellMineCrl").Get<HellMineController>();
}

void HellMineCdReduce(const CardSlot& slot) {
  Shorten(Cards::m_HelMineCd, slot.Value() / 100 * Cards::m_HelMineStartCd);
}

// Added as it stands, without a division by 100: a Value of 2 lengthens the duration by 2.
void HellMineVertigoAdd(const CardSlot& slot) { Cards::m_HelMineVertigoDurPlus += slot.Value(); }

void AtkCreateHellMine(const CardSlot& slot) {
  ++Cards::m_KillEnemyCount;
  // With a Repeat of 3, the first two runs only count and the third resets the timer and starts
  // counting again. While there is no controller the count keeps growing, so the first run after
  // one appears may already be enough.
  if (slot.Repeat() > static_cast<float>(Cards::m_KillEnemyCount) || !Cards::m_HellMineController) return;
  Cards::m_HellMineController->cdTime = 0;
  Cards::m_KillEnemyCount = 0;
}

// The drone.

void CreateBulletsBot(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_BulletsBotRogue);
  FixDamage(slot, Cards::m_BulletsBotAtk);
  // The interval comes from the held card, not from the slot's, so the HoldIfFirst call above must
  // run before this pointer is dereferenced.
  Cards::m_AddBulletsBotAtkSpeed = Cards::m_AddBulletsBotAtkSpeedStart = HitInterval(*Cards::m_BulletsBotRogue);
  Summons::AddController("BulletsFire");
}

void AddBulletsBotAtkSpeed(const CardSlot& slot) {
  Cards::m_AddBulletsBotAtkSpeedValue += slot.Value() / 100;
  // The bonus is a gain in speed, so it divides the interval: from 1, a total of 0.25 gives 0.8
  // and 0.5 gives about 0.67. Starting from the original interval and the total makes the order of
  // upgrades irrelevant.
  const float interval = Cards::m_AddBulletsBotAtkSpeedStart / (1 + Cards::m_AddBulletsBotAtkSpeedValue);
  Cards::m_AddBulletsBotAtkSpeed = std::max(kShortestDroneInterval, interval);
}

void AddBulletsBotAtk(const CardSlot& slot) { Cards::m_BulletsBotAtkValue += slot.Value() / 100; }
void GetBulletsBotAtk(const CardSlot& slot) { slot.HoldIfFirst(Cards::m_GetBulletsRogue); }

// The strafing zone.

void CreatBulletsStrafing(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_StrafingRogueData);
  // The range starts at 1 and BulletsAddRange adds fractions to it, so a Value of 20 makes it 1.2.
  Cards::m_BulletsAddRange = 1;
  Cards::m_BulletsStrafingCd = Cards::m_BulletsStrafingStartCd = CoolDown(slot);
  // Read as a percentage of the attack whatever the slot's unit, unlike the summons that go
  // through FixDamage.
  Cards::m_BulletsStrafingAtk = Trunc(slot.Repeat() * HeroAttack() / 100);
  Summons::AddController("BulletsStrafing");
}

void BulletsStrafingCdReduce(const CardSlot& slot) {
  Shorten(Cards::m_BulletsStrafingCd, slot.Value() / 100 * Cards::m_BulletsStrafingStartCd);
}

void BulletsStrafingAddAtk(const CardSlot& slot) { Cards::m_BulletsStrafingAtkValue += slot.Value() / 100; }
void BulletsAddRange(const CardSlot& slot) { Cards::m_BulletsAddRange += slot.Value() / 100; }

void BulletsReduceEnemyMoveSpeed(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_BulletsReduceEnemyMoveSpeedRogue);
  Cards::m_BulletsReduceEnemyMoveSpeedValue = slot.Repeat() / 100;
}

// Lightning strikes.

void AtkHulkRogue(const CardSlot& slot) { Lightning::Strike(slot.Repeat()); }

void SetAuroraHulk(const CardSlot& slot) {
  // A count of 0 marks the first use, which sets four strikes and remembers the card for
  // AuroraHulkCdTime. Later uses keep the count as AuroraHulkCount has left it.
  if (Cards::m_AuroraHulkCount == 0) {
    Cards::m_AuroraHulkCount = kFirstStrikeCount;
    Cards::m_AuroraHulkRogue = &slot.card;
  }
  PlayerCtrl::playcontarl_->SetNoAuroraMotin(1);
  for (int i = 0; i < Cards::m_AuroraHulkCount; ++i) AtkHulkRogue(slot);
}

void AuroraHulkCdTime(const CardSlot& slot) {
  // Without a remembered card there is no cool-down to change, and the null pointer must not
  // become a key of the dictionary.
  if (Cards::m_AuroraHulkRogue == nullptr) return;
  Cards::m_RogueLikeCdTimeDic[Cards::m_AuroraHulkRogue] += slot.Undoable(slot.Signed() / 100);
}

void AuroraHulkCount(const CardSlot& slot) { slot.ChangeCount(Cards::m_AuroraHulkCount, 1); }

void AddAmmoRogue(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_AddAmmoRogue);
  // A value of 0 means not set yet, so the first non-zero Repeat stays and later ones are ignored.
  if (Cards::m_AddAmmoValue == 0) Cards::m_AddAmmoValue = slot.Repeat();
}

// The ball.

void CreateBallRogue(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_BallRogue);
  Cards::m_BallTimeCd = Cards::m_BallTimeStartCd = CoolDown(slot);
  // This must precede the launch, which multiplies it by the attack: a Level of 150 at an attack
  // of 80 gives a ball of 120 damage.
  Cards::m_AtkValue = slot.Level() / 100;
  const auto cfg = LoadHulkCfg<RogueAuroraHulkBallCfg>(hulk_slot::kBall);
  // Every application launches one more ball and adds it to the list.
  Cards::m_BallObjList.emplace_back(BallObj::Launch(Trunc(Cards::m_AtkValue * HeroAttack()), cfg));
}

void AddBallCdRogue(const CardSlot& slot) {
  Shorten(Cards::m_BallTimeCd, slot.Value() / 100 * Cards::m_BallTimeStartCd);
}

void AddBallAtkRogue(const CardSlot& slot) { Cards::m_AddBallAtk += slot.Value() * 0.01f; }
void BallDizRouge(const CardSlot& slot) { slot.HoldIfFirst(Cards::m_BallDizRouge); }

// The beacon.

void CreateAuroraHulkBeacon(const CardSlot& slot) {
  Cards::m_AuroraHulkBeaconRogue = &slot.card;
  Cards::m_BeaconCd = Cards::m_BeaconStartCd = CoolDown(slot);
  AuroraHulkManager::Instance().Place(std::make_unique<AuroraHulkBeacon>()).SetRogueCfg();
  // Applies the general reductions gathered before this beacon came: from 20, a total of 0.1
  // leaves 18. It runs after Place so that the new beacon can receive the shortened value.
  ShortenBeacon(Cards::m_ReduceAllCd);
}

void AddBeaconCd(const CardSlot& slot) { ShortenBeacon(slot.Value() / 100); }
void AddBeaconRange(const CardSlot& slot) { Cards::m_AddBeaconRange += slot.Value() / 100; }
void AddBeaconTime(const CardSlot& slot) { Cards::m_AddBeaconTime += slot.Value() / 100; }

void AbsorbAddAtk(const CardSlot& slot) {
  // The card is replaced by the latest one, while the bonus adds up over all applications.
  // AbsorbAddFire works the same way.
  Cards::m_AbsorbAddAtkRogue = &slot.card;
  Cards::m_AbsorbAddAtk += slot.Value() / 100;
}

void AbsorbAddFire(const CardSlot& slot) {
  Cards::m_AbsorbAddFireRogue = &slot.card;
  Cards::m_AbsorbAddFireAtk += slot.Value() / 100;
}

// Each application cuts by the running total, and with no floor.
void ReduceAllCd(const CardSlot& slot) {
  Cards::m_ReduceAllCd += slot.Level() / 100;
  // From a start of 10, two applications with a Level of 10 cut by 1 and then by 2, leaving 9 and
  // then 7.
  const float cut = Cards::m_ReduceAllCd;
  Cards::m_BackpackCd -= Cards::m_BackStartCd * cut;
  Cards::m_HelMineCd -= Cards::m_HelMineStartCd * cut;
  Cards::m_AddBulletsBotAtkSpeed -= Cards::m_AddBulletsBotAtkSpeedStart * cut;
  Cards::m_BulletsStrafingCd -= Cards::m_BulletsStrafingStartCd * cut;
  Cards::m_BallTimeCd -= Cards::m_BallTimeStartCd * cut;
  // The beacon goes through its helper because a placed one has a copy of the cool-down to update
  // as well.
  ShortenBeacon(cut);
}

// AtkHulkRogue serves twice: as code 72 it makes a single strike, and code 37 calls it once for
// each strike of its count.
constexpr auto kEffects = std::to_array<EffectCode>({
    {31, CreateHellFire},
    {32, CreateBack},
    {33, CreateHellMine},
    {34, CreateBulletsBot},
    {35, CreatBulletsStrafing},
    {37, SetAuroraHulk},
    {39, CreateBallRogue},
    {40, CreateAuroraHulkBeacon},
    {43, BackPackCdReduce},
    {44, BackPackNumAdd},
    {45, HellMineCdReduce},
    {46, HellMineVertigoAdd},
    {47, AddBulletsBotAtkSpeed},
    {48, AddBulletsBotAtk},
    {49, BulletsStrafingCdReduce},
    {50, BulletsStrafingAddAtk},
    {53, AuroraHulkCdTime},
    {54, AuroraHulkCount},
    {57, AddBallCdRogue},
    {58, AddBallAtkRogue},
    {59, AddBeaconCd},
    {72, AtkHulkRogue},
    {73, AddAmmoRogue},
    {74, TimeHellFireRogue},
    {76, SetLastHellFrieRogue},
    {77, GetBulletsBotAtk},
    {78, AddRotSpeed},
    {79, AddBackAtk},
    {80, AddRotCount},
    {81, ReduceAllCd},
    {82, BulletsAddRange},
    {83, BulletsReduceEnemyMoveSpeed},
    {84, AtkCreateHellMine},
    {86, BallDizRouge},
    {87, AddBeaconRange},
    {88, AddBeaconTime},
    {89, AbsorbAddAtk},
    {90, AbsorbAddFire},
});

}  // namespace

// Refers to the static table above and copies nothing, so the result stays valid for the whole
// run.
std::span<const EffectCode> SummonEffects() { return kEffects; }

}  // namespace game
