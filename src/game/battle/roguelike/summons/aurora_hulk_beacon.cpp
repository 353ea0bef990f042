/*
 * Drops a marker, lures enemies to it, then stuns and hits those near it. The base cycle brings
 * the marker down and its strike step only arms a second clock, which Update runs through
 * StartPull, Warn and Blast. EndCycle closes a cycle after the blast, on Reset, or when a new
 * deployment cuts an old one short.
 */
#include "game/battle/roguelike/summons/aurora_hulk_beacon.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kDropHeight = 10;
constexpr float kWarningSeconds = 0.8f;
// The blast comes 0.8 seconds in, which leaves up to 0.6 for it.
constexpr float kWarningFxSeconds = 1.4f;  // The visual goes on to show the blast.

}  // namespace

AuroraHulkBeacon::AuroraHulkBeacon() : CDAuroraHulk(hulk_slot::kBeacon) {
  Msger::AddListener(msg::kGamePaused, this, &AuroraHulkBeacon::GamePaused);
  Msger::AddListener(msg::kGameResumed, this, &AuroraHulkBeacon::GameResumed);
}

void AuroraHulkBeacon::SetRogueCfg() {
  beaconCfg = LoadHulkCfg<RogueAuroraHulkBeaconCfg>(id);
  deployFxOffset = kAxisY;
  InitCfg(beaconCfg);
}

void AuroraHulkBeacon::Update() {
  static constexpr std::array kSteps = {&AuroraHulkBeacon::StartPull, &AuroraHulkBeacon::Warn,
                                        &AuroraHulkBeacon::Blast};
  // Apart from the steps, as the pull has to be renewed each frame, through the warning too, until
  // EndCycle.
  if (isAttracting) Pull();
  if (isDeploying) {
    const std::optional<int> step = strike_steps_.Advance({pull_seconds_, kWarningSeconds, 0});
    if (step) (this->*At(kSteps, *step))();
  }
  CDAuroraHulk::Update();
}

void AuroraHulkBeacon::Reset() {
  CDAuroraHulk::Reset();
  EndCycle();
}

void AuroraHulkBeacon::PreDeployEffect() {
  // StartPull and Blast use the selector without a test and StartPull scales its first value, so a
  // circle is required.
  if (beaconCfg.selector != AuroraHulkSelector::CircleSelector) Fail("the beacon's document must give a circle");
  EndCycle();

  const Vec3 spot = PlayerCtrl::GetRealPos();
  beaconObj = TakeSummon<BaseObj>(summon_id::kBeacon);
  Node& marker = beaconObj->node();
  marker.SetPosition(spot + kAxisY * kDropHeight);
  // The drop lasts as long as the warning step, so the marker lands about when the pull is armed.
  moveTween = Tweens::Move(marker, spot, beaconCfg.preDeployDur).Eased(Ease::kInOutCirc);
  moveTween.Then(beaconObj->take(), [] { SoundCore::Play(SoundEnum::rogue_voice_beacon_set); });
  // From here on the shape and the blast's visual are centred on the marker instead of the hero.
  selectorTra = marker;
}

void AuroraHulkBeacon::DeployEffect() {
  // An attractDur of 4 with a bonus of 0.5 pulls for 6 seconds.
  pull_seconds_ = beaconCfg.attractDur * (1 + RogueManager::m_AddBeaconTime);
  strike_steps_ = StepClock();
  isDeploying = true;
}

void AuroraHulkBeacon::StartPull() {
  selector->SetSelectorData({At(beaconCfg.selectorData, 0) * (1 + RogueManager::m_AddBeaconRange)});
  isAttracting = true;
}

void AuroraHulkBeacon::Pull() {
  GetTarget();
  for (const Take<EnemyObj>& enemy : enemys) {
    // Only enemies that were not yet absorbed are listed, so nobody is listed twice. One that
    // leaves the circle stays lured until EndCycle.
    if (!std::exchange(enemy->m_Absorb, true)) attrctedEnmey.push_back(enemy);
    enemy->m_AttractObj = beaconObj->node();
  }
}

void AuroraHulkBeacon::Warn() { SetDeployFx(kWarningFxSeconds); }

void AuroraHulkBeacon::Blast() {
  // The blast has its own range and picks its targets anew, so it can also hit enemies that were
  // never lured.
  selector->SetSelectorData(beaconCfg.explodeRange);
  GetTarget();
  Msger::Broadcast(msg::kSlightExplosion);
  for (const Take<EnemyObj>& target : enemys) {
    if (!target) continue;
    EnemyObj& enemy = *target;
    enemy.Diz(beaconCfg.vertigoDur);
    SummonHit(enemy, curAtk, damage_tag::kLightning);
    if (RogueManager::m_AbsorbAddFireRogue != nullptr) IgniteWith(enemy, *RogueManager::m_AbsorbAddFireRogue);
  }
  SoundCore::Play(SoundEnum::rogue_voice_beacon_explosion);
  // Last, so that the blast itself gets the bonus against lured enemies.
  EndCycle();
}

void AuroraHulkBeacon::EndCycle() {
  // Has to fall along with the marker, because Pull uses beaconObj without a test.
  isAttracting = false;
  isDeploying = false;
  for (const Take<EnemyObj>& enemy : std::exchange(attrctedEnmey, {})) {
    if (!enemy) continue;
    enemy->m_AttractObj = nullptr;
    enemy->m_Absorb = false;
  }
  if (beaconObj) beaconObj->Exit();
}

}  // namespace game
