// The hero's health, death and revival, rage, and experience.
#include "engine/scene/particle_system.h"
#include "game/battle/player/player_buff_fx.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/weapons/weapon_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/battle/screens/hit_text_panel.h"
#include "game/data/profile/local_data.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/player_tables.h"
#include "game/framework/config.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/music_manager.h"
#include "game/framework/sound_core.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

constexpr std::array<int, 3> kHurtSounds = {SoundEnum::voice_behit, SoundEnum::voice_behit1, SoundEnum::voice_behit2};
constexpr float kDeathSeconds = 2;
constexpr float kSafeSeconds = 3;
// SetCurrentHp cuts the sum at MaxHp, so an amount this large serves as a full heal.
constexpr int kFullHeal = 500'000'000;
constexpr float kBreakoutSeconds = 1.25f;
// The first rage ever pauses the battle for its explanation.
constexpr float kFirstRageDrainDelay = 0.1f;

void OfferRevivalOrEnd() {
  const bool can_revive = Config::curRevivalTimes > 0;
  LevelSmoething::SetGamePlay(!can_revive);
  HudCore::Show(can_revive ? HudTag::RevivalPanel : HudTag::DeadPanel, HudOpenType::AddOpen);
  if (can_revive) MusicManager::StopAllAudio();
}

}  // namespace

bool playcontarl::Invulnerable() const {
  // The test includes 0, the starting value of m_RevivalTime, so a new hero is covered until
  // AngryTime first takes it below.
  return Config::isGod || m_SwordInvincible || m_RevivalTime >= 0 || RogueManager::invincible;
}

void playcontarl::AddHP(float change) {
  if (Invulnerable() || StopTime()) return;
  if (change < 0) TakeDamage(change);
  if (change > 0) PlayerData::SetCurrentHp(Trunc(change));
}

void playcontarl::TakeDamage(float change) {
  // The roll must be below Dodge, so a Dodge of 0 never avoids a hit. A miss returns before the
  // card hooks and the hurt sound.
  if (static_cast<float>(Random::Int(0, 100)) < PlayerData::Dodge) {
    HitTextPanel::ShowText(node().LocalPosition(), 0, false, "Miss");
    return;
  }
  change = ReduceHurt(change);
  if (change < 0) SoundCore::Play(kHurtSounds.at(hurt_sound_index_));
  hurt_sound_index_ = (hurt_sound_index_ + 1) % kHurtSounds.size();
  RogueManager::HitRogue();
  RogueManager::m_HitTime = 0;
  // The fraction is dropped, so a hit reduced to less than 1 costs no life.
  PlayerData::SetCurrentHp(Trunc(change));
  if (PlayerData::CurrentHp >= 0 && PlayerData::HasSkillFire) {
    SkillCore::SkillFire(skill_id::kFire);
    // The flag is good for one cast; a card has to set it again.
    PlayerData::HasSkillFire = false;
  }
  PlayerDie();
}

float playcontarl::ReduceHurt(float change) {
  // Damage is negative, so subtracting a share of it shrinks it: -50 with a ReduceHurtValue of 0.2
  // becomes -40. The share of life is the one before this hit.
  return PlayerData::PlayerHpValue < PlayerData::kLowHealth ? change - PlayerData::ReduceHurtValue * change : change;
}

void playcontarl::RecoverHp() {
  if (RogueManager::m_RecoverHp == 0) return;
  AddHP(RogueManager::m_RecoverHp);
  RogueManager::m_RecoverHp = 0;
}

void playcontarl::PlayerDie() {
  // A card that costs life on a hit can have killed the hero further down this very call.
  if (PlayerData::CurrentHp > 0 || PlayerCtrl::m_PlayerDie) return;
  ani_manager_.PlayDieAni();
  // Set before the broadcast, so that listeners already find the hero dead, and a second call
  // returns at the test above.
  PlayerCtrl::m_PlayerDie = true;
  LocalData::PlayDie();
  SoundCore::Play(SoundEnum::voice_dead);
  Msger::Broadcast(msg::kPlayerdie);
  Tweens::After(this, kDeathSeconds, OfferRevivalOrEnd);
}

void playcontarl::Revival() {
  m_RevivalTime = kSafeSeconds;
  // Goes straight to PlayerData, because AddHP would drop the heal while m_RevivalTime is running.
  PlayerData::SetCurrentHp(kFullHeal);
  PlayerData::SetCurrentAngry(static_cast<float>(PlayerData::AngryMax));
  // RefreshAngry chooses by this flag, so it has to be set first.
  PlayerCtrl::inAngry = true;
  PlayerCtrl::m_PlayerDie = false;
  RefreshAngry();
  SkillCore::SkillFire(skill_id::kRage);
  SkillCore::SkillFire(skill_id::kShockwave);
}

void playcontarl::RefreshAngry() {
  if (PlayerCtrl::inAngry) {
    EnterRage();
  } else {
    LeaveRage();
  }
}

// Hides the weapon and roots the hero for the breakout; EndBreakout undoes both after
// kBreakoutSeconds. Callers set inAngry beforehand.
void playcontarl::EnterRage() {
  RogueManager::AngryRogueStart();
  SoundCore::Play(SoundEnum::voice_killmod);
  GameSound::PlayKillMod();
  PlayerCtrl::LiveWeapon().gameObject->SetActive(false);
  m_IsMove = false;
  m_RevivalTime = kSafeSeconds;
  const bool explained = LocalStore::GetInt(store_key::kRageExplained) > 0;
  // The time lies ahead on purpose: AngryTime waits until a full second has passed since it, so
  // the first drain comes 2.25 seconds from now, or 1.1 in the first rage ever.
  last_drain_time_ = Clock::Now() + (explained ? kBreakoutSeconds : kFirstRageDrainDelay);
  ani_manager_.PlayBreakOutAni();
  SoundCore::PlayLock(SoundEnum::voice_player_anger);
  breakoutfx_->SetActive(true);
  breakoutfx_->Get<ParticleSystem>().Play();
  WaitBreakout();
  PlayerCtrl::LiveWeapon().CeaseFire();
}

void playcontarl::WaitBreakout() {
  Tweens::After(this, kBreakoutSeconds, [this] { EndBreakout(); });
}

void playcontarl::EndBreakout() {
  m_IsMove = true;
  ani_manager_.PlayRunAni(1);
  WeaponObj& weapon = PlayerCtrl::LiveWeapon();
  // Rage may have ended during the breakout, so the flag is read again. Movement and the weapon
  // come back either way.
  if (PlayerCtrl::inAngry) weapon.EnterAngry();
  weapon.gameObject->SetActive(true);
}

void playcontarl::LeaveRage() {
  PlayerCtrl::LiveWeapon().ExitAngry();
  RogueManager::AngryRogueEnd();
  SoundCore::Play(SoundEnum::voice_killover);
  breakoutfx_->SetActive(false);
  GameSound::StopPlayKillMod();
}

void playcontarl::AngryTime() {
  m_RevivalTime -= Clock::Delta();
  // Drains once a second rather than in every frame; AngryModReduce restarts the count.
  if (PlayerCtrl::inAngry && Clock::Now() - last_drain_time_ >= 1) AngryModReduce();
}

void playcontarl::AngryModReduce() {
  last_drain_time_ = Clock::Now();
  const float by_card = RogueManager::m_AngryReduceValue;
  // A card's value replaces the table's instead of adding to it. SetCurrentAngry adds, so only a
  // negative number drains: at -10, a full meter of 100 is empty after ten drains.
  PlayerData::SetCurrentAngry(by_card != 0 ? by_card : static_cast<float>(At(KillmodTable::list, 0).ModReduce));
  if (PlayerData::CurrentAngry <= 0) {
    // CloseAngry sends kRefreshpinfo itself, so the message goes out once on either path.
    PlayerCtrl::CloseAngry();
  } else {
    Msger::Broadcast(msg::kRefreshpinfo);
  }
}

void playcontarl::Addexp(int exp) {
  if (Config::isUnBlocked || PlayerData::CurrentHp <= 0) return;
  PlayerData::SetCurrentExp(exp);
  if (PlayerData::PlayerExp >= PlayerData::PlayerExpMax) LevelUp();
  Msger::Broadcast(msg::kInitKillAndExp);
}

void playcontarl::LevelUp() {
  BodyPart("fx_levelup").Get<ParticleSystem>().Restart();
  // Has to come before GrantLevel, which raises PlayerExpMax. The surplus carries over: 130 of 100
  // leaves 30.
  PlayerData::PlayerExp -= PlayerData::PlayerExpMax;
  GrantLevel();
}

void playcontarl::GrantLevel() {
  ++PlayerData::PlayerLevel;
  PlayerBuffFx::PlayLevelUp(PlayerCtrl::GetRealPos());
  // The need compounds from level to level: with a factor of 1.25, 100 becomes 125 and then 156.
  PlayerData::ChangeExpMax(Trunc(PlayerData::PlayerExpMax * PlayerData::PlayerSet->UpAddExpValue));
  // Once time is up the level still counts, but no cards are offered.
  if (!LevelSmoething::time_is_up) HudCore::Show(HudTag::RoguelikePanel, HudOpenType::AddOpen);
  Msger::Broadcast(msg::kRefreshpinfo);
  AuroraHulkManager::Instance().PlayerUpgrade();
}

}  // namespace game
