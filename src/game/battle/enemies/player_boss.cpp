// The player-like boss's life, phases and movement.
#include "game/battle/enemies/player_boss.h"

#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/template.h"
#include "game/battle/enemies/enemy_sword.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/boss_table.h"
#include "game/framework/game_enter.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr int kReportId = 10000;
constexpr float kMusicDelay = 0.5f;
// Refilling goes by updates, not seconds: each adds a hundredth of the full life, so a higher
// frame rate fills the bar sooner.
constexpr float kRefillSteps = 100;
constexpr float kTransformSeconds = 2;

Node& Named(Node& root, std::string_view name) { return Require(root.FindInTree(name), name); }

}  // namespace

// Defined here, where enemy_sword.h is included, because destroying the std::unique_ptr to the
// sword needs the complete type.
PlayerBossControl::PlayerBossControl() = default;
PlayerBossControl::~PlayerBossControl() = default;

void PlayerBossControl::Bind() {
  BindRow();
  isPlayerBoss = true;
  animator = node().Child("anim").Get<Animator>();
  m_Mesh = node().Child("anim/Object12");
  m_WeaponList = Named(node(), "weapon");
  m_BullPos = Named(node(), "bulletpos");
  m_AFx = node().Child("breakoutfx").Get<ParticleSystem>();
  m_AtkFx3 = node().Child("PlayerBossAtk3Fx").Child(0).Get<ParticleSystem>();
  m_AtkFx3->node().Parent()->SetActive(false);
}

void PlayerBossControl::Idle() {
  BaseObj::Idle();  // NOLINT(bugprone-parent-virtual-call): it takes nothing from the wave or the Enemy row.
  // Must be set before SetPotion runs, since Init reads its numbers from this row.
  m_BossTable = &BOSSAITable::Get(1);
  ResetStatuses();
}

void PlayerBossControl::SetPotion(const Vec3& pos) {
  EnemyObj::SetPotion(pos);
  Init();
}

void PlayerBossControl::Init() {
  Msger::Broadcast(msg::kBossComing, true);
  SoundCore::StopMusic();
  SoundCore::Play(SoundEnum::system_BOSScome);
  Tweens::After(take(), kMusicDelay, &GameSound::PlayBossBgm);

  // The reset has to come first: InitProperty then sets IsAddHp, which a later reset would lose,
  // and RefreshWeapon reads the weapon id from the fresh state.
  fight_ = {};
  InitProperty();
  RefreshWeapon();
  m_Mesh->SetActive(true);
  m_AFx->node().SetActive(false);
  animator->SetInt("Atk", kStand);
  SetStance(kStand);
  Msger::AddListener(msg::kAniTweenPause, take(), [this] { TweenPause(); });
  Msger::AddListener(msg::kAniTweenResume, take(), [this] { TweenResume(); });
}

void PlayerBossControl::InitProperty() {
  m_id = kReportId;
  isboss = true;
  die = false;
  m_Invincible = false;
  life = 0;
  // The first four phases share one life bar. With 100, 200, 300 and 400 it holds 1000; hp5 is
  // kept for the second bar.
  maxlife = static_cast<float>(m_BossTable->Hp1 + m_BossTable->Hp2 + m_BossTable->Hp3 + m_BossTable->Hp4);
  // Life starts at zero and Update fills it, so the fight opens with the bar running up.
  fight_.IsAddHp = true;
  ShowBossLife(0);
  RefreshProperty();
}

void PlayerBossControl::Exit() {
  if (exit) return;
  EndLasers();
  for (const Ref<Node>& mark : marks_) {
    // A mark that its own timer has already destroyed leaves an empty reference here.
    if (mark) mark->Destroy();
  }
  marks_.clear();
  barrage_timers_.clear();
  templates_.clear();
  m_SwordWeapon.reset();
  ShowBossLife(0);
  EnemyObj::Exit();
}

void PlayerBossControl::Update() {
  if (!LevelSmoething::Running()) return;
  // The refill must run before the check below. It makes the boss invincible itself, so behind
  // that check it would stop after one step.
  if (fight_.IsAddHp) StartAddHp();
  if (die || !isStart || m_Invincible) return;
  // The fan and the lasers do their own aiming.
  if (Phase() != 2 && Phase() != 3) TurnToPlayer(kTurnRate);
  Locate();
  Tick();
  ChageAtk();
  // ChageAtk may just have killed the boss or begun a transformation, and neither state should
  // move or attack in this frame.
  if (die || fight_.m_IsChangeTime) return;
  Move();
  ChageBossAtk();
}

void PlayerBossControl::StartAddHp() {
  m_Invincible = true;
  life += maxlife / kRefillSteps;
  if (life > maxlife) {
    life = maxlife;
    // A refill and a transformation can overlap. Whichever ends last lifts the invincibility; the
    // timer in ChangeAtkType makes the matching check on IsAddHp.
    m_Invincible = fight_.m_IsChangeTime;
    isStart = true;
    fight_.IsAddHp = false;
  }
  ShowBossLife(life / maxlife);
}

void PlayerBossControl::ChageAtk() {
  const BOSSAI& table = *m_BossTable;
  // Amounts are counted from the full bar. With phases of 100, 200, 300 and 400, phase 2 starts
  // below 900 life, phase 3 below 700 and phase 4 below 400.
  const auto has_lost = [this](int amount) { return life / maxlife < 1 - static_cast<float>(amount) / maxlife; };
  // One call changes the phase at most once, so a blow that crosses two thresholds still plays
  // both transformations in turn.
  if (Phase() == 1 && has_lost(table.Hp1)) {
    ChangeAtkType(2, table.weaponID2);
  } else if (Phase() == 2 && has_lost(table.Hp1 + table.Hp2)) {
    ChangeAtkType(3, table.weaponID3);
  } else if (Phase() == 3 && has_lost(table.Hp1 + table.Hp2 + table.Hp3)) {
    ChangeAtkType(4, table.weaponID4);
  } else if (Phase() == 4 && life == 0) {
    // The second bar starts empty and fills to twice hp5 while the boss transforms. isStart stays
    // false until StartAddHp has finished.
    isStart = false;
    fight_.IsAddHp = true;
    maxlife = static_cast<float>(2 * table.hp5);
    ChangeAtkType(5, table.weaponID5);
    m_AFx->node().SetActive(true);
    m_AFx->Play();
  } else if (Phase() == 5 && life / maxlife < 0.5f) {
    ChangeAtkType(6, table.weaponID6);
  } else if (Phase() == 6 && life <= 0) {
    SoundCore::Play(SoundEnum::voice_dead);
    Die();
  }
}

void PlayerBossControl::ChangeAtkType(int phase, int weapon_id) {
  // The phase and weapon id are stored first because RefreshWeapon and RefreshProperty at the end
  // read them.
  fight_.m_AtkTypeCount = phase;
  fight_.m_UseWeaponId = weapon_id;
  fight_.m_IsMove = false;
  fight_.m_IsChangeTime = true;
  m_Invincible = true;
  DestroyAfter(Mark("skill3", Position()), kTransformSeconds);
  animator->SetInt("Atk", kTransform);
  animator->SetInt("Run", kTransform);
  SoundCore::Play(SoundEnum::voice_killmod);
  // Until this timer fires, the invincibility keeps Update from turning, moving or attacking.
  Tweens::After(take(), kTransformSeconds, [this] {
    m_Invincible = fight_.IsAddHp;
    fight_.m_IsMove = true;
    fight_.m_IsChangeTime = false;
  });
  RefreshWeapon();
  RefreshProperty();
}

void PlayerBossControl::RefreshProperty() {
  struct Stats {
    double speed, attack, interval, range, bullet_speed;
  };
  const BOSSAI& t = *m_BossTable;
  // Copied before the fields are overwritten, for phases that leave a value as it was: phase 3
  // keeps the attack interval and bullet speed, phase 6 the range and bullet speed.
  const Stats kept{0, 0, atkspeed, AtkRange, fight_.m_BulltMoveSpeed};
  const std::array<Stats, 6> phases = {{
      {t.speed1, static_cast<double>(t.Atk1), t.Atkspeed1, t.range1, t.ammSpeed1},
      {t.speed2, static_cast<double>(t.Atk2), t.Atkspeed2, t.range2, t.ammSpeed2},
      {t.speed3, t.Atk3, kept.interval, t.range3, kept.bullet_speed},
      {t.speed4, static_cast<double>(t.Atk4), t.Atkspeed4, t.range4, t.ammSpeed4},
      {t.speed5, static_cast<double>(t.Atk5), t.Atkspeed5, t.range5, t.ammSpeed5},
      {t.speed6, static_cast<double>(t.Atk6), t.Atkspeed6, kept.range, kept.bullet_speed},
  }};
  const Stats& stats = At(phases, Phase() - 1);
  m_MoveSpeed = static_cast<float>(stats.speed);
  atkvalue = Trunc64(stats.attack);
  atkspeed = static_cast<float>(stats.interval);
  AtkRange = stats.range;
  fight_.m_BulltMoveSpeed = static_cast<float>(stats.bullet_speed);
}

void PlayerBossControl::RefreshWeapon() {
  // The weapon id doubles as the child index. Child 0 is left as it is.
  for (int id = 1; id < m_WeaponList->ChildCount(); ++id) m_WeaponList->Child(id).SetActive(id == fight_.m_UseWeaponId);
  const Node* muzzle = m_WeaponList->Child(fight_.m_UseWeaponId).FindChild("bfx");
  // A weapon without a "bfx" child leaves this null, so it must be checked before use.
  m_WeaponFx = muzzle ? muzzle->Find<ParticleSystem>() : nullptr;
  // The sword is created once and then reused until Exit drops it.
  if (fight_.m_UseWeaponId == weapon_id::kSword && !m_SwordWeapon) {
    m_SwordWeapon = std::make_unique<EnemySwordWeapon>(*this, node().Child("weapon2"));
  }
}

void PlayerBossControl::Move() {
  if (!fight_.m_IsMove || (Phase() == 4 && !fight_.SkillEnd)) return;
  const float distance = GetLookLen();
  bool walks = false;
  if (fight_.m_UseWeaponId == weapon_id::kSword) {
    walks = distance > m_BossTable->BossSkillRange6 && !fight_.StartWaitSkill6;
    SetStance(walks ? kSwordRun : kSwordReady, 0, walks ? 1 : 0);
    if (walks) animator->SetInt("Atk", kSwordRun);
  } else {
    // Between half its range and its range, it goes on as it was.
    if (distance > AtkRange || distance < AtkRange * 0.5) {
      fight_.StartMove = distance > AtkRange;
      fight_.IsAtk1 = !fight_.StartMove;
    }
    walks = fight_.StartMove;
    SetStance(walks ? kActive : kStand, walks ? 1 : 0);
  }
  // Straight ahead, walls or not.
  if (walks) MoveTo(Position() + node().Forward() * (m_MoveSpeed * Clock::Delta()));
  // Measured after the step, unlike the distance above. An early return leaves the old value in
  // place.
  m_DisPlayer = Distance(PlayerCtrl::GetRealPos(), Position());
}

void PlayerBossControl::TurnToPlayer(float rate) {
  const Quat toward = Facing(PlayerCtrl::GetRealPos() - Position());
  // Covers a share of the remaining turn, so the boss slows as it lines up: a rate of 5 over 0.02
  // seconds closes a tenth of the gap.
  node().SetRotation(Lerp(node().Rotation(), toward, rate * Clock::Delta()));
}

void PlayerBossControl::SetStance(Motion motion, float gun_weight, float sword_weight) {
  animator->SetInt("Run", motion);
  animator->SetLayerWeight("Atk", gun_weight);
  animator->SetLayerWeight("Weapon5", sword_weight);
}

Node& PlayerBossControl::Mark(std::string_view key, const Vec3& position, const Quat& rotation) {
  // The first use of a key loads its template; later marks reuse it until Exit clears the cache.
  Asset<Template>& source = templates_[key];
  if (!source) source = Assets::Require<Template>(key);
  Node& mark = source->Spawn(GameEnter::gamebase.Get());
  mark.SetPosition(position);
  mark.SetRotation(rotation);
  mark.SetActive(true);
  if (auto* particles = mark.FindBelow<ParticleSystem>()) particles->Play();
  // Dropping dead references before each addition keeps the list from growing through a long
  // fight. The new mark is listed so that Exit can destroy it early.
  std::erase_if(marks_, [](const Ref<Node>& old) { return !old; });
  marks_.emplace_back(mark);
  return mark;
}

// The timer is returned so that a caller can pass it to FreezeInPause; otherwise
// SetBarrageTimeScale does not reach it.
Tween PlayerBossControl::DestroyAfter(Node& mark, float seconds) {
  return Tweens::After(mark, seconds, [&mark] { mark.Destroy(); });
}

// Only registers the timer and weeds out finished ones; the scale is changed in
// SetBarrageTimeScale.
void PlayerBossControl::FreezeInPause(const Tween& timer) {
  std::erase_if(barrage_timers_, [](const Tween& old) { return !old.Alive(); });
  barrage_timers_.push_back(timer);
}

void PlayerBossControl::SetBarrageTimeScale(float scale) {
  for (const Tween& timer : barrage_timers_) timer.SetTimeScale(scale);
}

}  // namespace game
