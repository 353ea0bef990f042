// The hero's set-up, weapon, movement and clocks. His health, rage and levels are in player_vitals.cpp.
#include "game/battle/player/player_controller.h"

#include "engine/physics/mover.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/template.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/navigation.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/enemies/wave_schedule.h"
#include "game/battle/player/auto_aim.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/player_input.h"
#include "game/battle/player/projectiles/bullet.h"
#include "game/battle/player/weapon_abilities.h"
#include "game/battle/player/weapons/weapon_obj.h"
#include "game/battle/roguelike/cards/rogue_deck.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/item_core.h"
#include "game/battle/roguelike/level_scene.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/battle/screens/guide_core.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/services/achievement_manager.h"
#include "game/online/server_models.h"

namespace game {
namespace {

const Vec3 kCameraOffset{0, 20, -17};
// A little less than the aim's offset, because the muzzle is ahead of the body.
constexpr float kTargetYawOffset = 28;
constexpr float kTurnSeconds = 0.2f;
constexpr int kShownLayer = 0;
constexpr int kHiddenLayer = 8;
constexpr float kFloorTile = 50;
constexpr double kFinalOfferSecondsLeft = 60;
// How the hero shows through the crowd, or whatever else stands between him and the camera.
constexpr Color kShownThrough = Color::FromBytes(120, 225, 255, 170);

int EquippedWeaponId() { return UserData::instance().PlayerWeapon.EquippedId(); }

// Null unless the gun aims by itself and its target is still in play; the caller then falls back
// on the stick.
const EnemyObj* LiveTarget() {
  const EnemyObj* target = AutoAim::Instance().m_CurTarget.Get();
  return FireCore::FireMode == FireMode::AutoAim && target && !target->exit ? target : nullptr;
}

}  // namespace

// The order matters: the hero registers himself first, PropertyGet finds the body parts, and
// WeaponInit hangs the weapon on them. The timers come after that.
void playcontarl::OnCreate() {
  PlayerCtrl::Init(*this);
  PropertyGet();
  WeaponInit();
  SoundCore::PlayLock(SoundEnum::voice_player_letsgo);
  Every(0, 1, [this] { Time1S(); });
  Every(0, 0.1f, [this] { Time01S(); });
  SpaceManager::InitQuadTree2();
}

void playcontarl::OnStart() {
  camera_->node().SetLocalPosition(CameraGoal());
  // Takes the flag down as it reads it, so that one request leads to one Init.
  if (std::exchange(PlayerData::RefeshProperty, false)) Init();
}

void playcontarl::OnDestroy() {
  see_through_.Restore();
  // A scene load may already have put another hero, with his own weapon, in this one's place.
  if (PlayerCtrl::playcontarl_ && PlayerCtrl::playcontarl_ != this) return;
  DestroyWeapon();
}

void playcontarl::Init() {
  // A default of 1 becomes 2 for a VIP.
  Config::curRevivalTimes = Config::defaultRevivalTimes + (ServerUserData::HasVip() ? 1 : 0);
  PlayerCtrl::m_PlayerDie = false;
  WeaponPropertyContral::RefreshWeaponPreperty(Require(PlayerData::CurrentUseWeapon, "the equipped weapon"));
  Msger::Broadcast(msg::kInitKillAndExp);
}

Node& playcontarl::BodyPart(std::string_view name) const { return Require(node().FindInTree(name), name); }

Camera& playcontarl::camera() const { return *camera_; }

// Adds up local positions, so the hero's and the camera's parents must share one frame.
Vec3 playcontarl::CameraGoal() const { return node().LocalPosition() + kCameraOffset; }

void playcontarl::PropertyGet() {
  character_ = node().Get<Mover>();
  PlayerCtrl::m_RightHand = BodyPart("weapon2");
  walksmoke_ = BodyPart("walksmoke");
  breakoutfx_ = BodyPart("breakoutfx");
  m_MuzzlePos = BodyPart("muzzlePos");
  m_Pos = BodyPart("pos");
  camera_ = LevelScene::sceneObj->Child("PlayerCamera").Get<Camera>();
  camera_->node().SetLocalPosition(CameraGoal());
}

// Replaces the weapon in hand. Weapon ids count from 1 and models from 0, so id 3 loads W_2. The
// weapon joins the list before LiveWeapon is asked for it.
void playcontarl::WeaponInit() {
  DestroyWeapon();
  const int id = EquippedWeaponId();
  Node& model = Assets::Require<Template>(fmt::format("W_{}", id - 1))->Spawn(&BodyPart("weapon"));
  PlayerCtrl::weaponObjs.push_back(WeaponObj::Make(id));
  PlayerCtrl::LiveWeapon().Init(model, id - 1, node(), BodyPart("bulletpos"));
  ani_manager_.Init(node().Child("anim").Get<Animator>(), id);
  // Comes last so that the renderers of the model just spawned are included.
  for (MeshRenderer* part : node().FindAllBelow<MeshRenderer>()) part->ShowThrough(kShownThrough);
}

void playcontarl::DestroyWeapon() {
  // Each weapon gets its Destroy call while it still exists; clearing the list first would leave
  // none to call.
  for (const auto& weapon : PlayerCtrl::weaponObjs) weapon->Destroy();
  PlayerCtrl::weaponObjs.clear();
}

void playcontarl::ChangeWeapon() {
  DestroyWeapon();
  // Shots take their effects and fragments from the pools of the weapon that fired them.
  Bullet::ExitAll();
  RogueManager::ClearRogue();
  WeaponInit();
  FireEnd();
  PlayerData::RefreshPlayerProperty();
  // Or a hero who has yet to start would take the abilities a second time.
  PlayerData::RefeshProperty = false;
  // Called directly, because OnStart has normally run long before a change of weapon.
  Init();
  RogueDeck::Init();
  PoolManager::BulletPoolDestroy();
  PoolManager::BulletPoolInit();
}

// Holds back OnFrame and both timers, so the level's clock stands still during a pause and after a
// death.
bool playcontarl::StopTime() { return !LevelSmoething::Running() || PlayerCtrl::m_PlayerDie; }

void playcontarl::OnFrame() {
  if (StopTime()) {
    // Only death makes the weapon cease fire; a mere pause leaves it as it is.
    if (PlayerCtrl::m_PlayerDie) PlayerCtrl::LiveWeapon().CeaseFire();
    return;
  }
  BuildSetFasle();
  AngryTime();
  // Counts down ahead of the m_IsMove check, so it goes on during a dash, when walking and the
  // weapon's update stop.
  m_SwordAtkTime -= Clock::Delta();
  if (!m_IsMove) return;
  UpdateMove();
  // Follows UpdateMove, so the weapon sees this frame's position and any shot begun there.
  PlayerCtrl::LiveWeapon().Update();
  AuroraHulkManager::Instance().Update();
  Msger::Broadcast(msg::kRefreshPlayerUIPos);
}

void playcontarl::BuildSetFasle() {
  if (Config::IsEndless()) see_through_.Update(camera_->node().Position(), m_Pos->Position());
}

void playcontarl::UpdateMove() {
  Node& eye = camera_->node();
  // At a speed of 5 and a frame of 0.02 s the camera covers a tenth of the gap. A faster hero is
  // followed more tightly.
  eye.SetLocalPosition(Lerp(eye.LocalPosition(), CameraGoal(), Clock::Delta() * PlayerData::CurrentMoveSpeed));

  stick_ = {JoystickCore::GetAxisHorizontal(), JoystickCore::GetAxisVertical()};
  // A full diagonal of (1, 1) has a length of 1.41 and would outrun a straight push; it becomes
  // about (0.71, 0.71).
  if (std::abs(stick_.x) == 1 && std::abs(stick_.y) == 1) stick_ = Normalized(stick_);
  Walk();

  // Read after Walk, so that navigation and the marker get the new position.
  const Vec3 position = node().Position();
  if (!Config::IsEndless()) {
    MNavigation& navigation = MNavigation::Instance();
    navigation.StartSetFlowFieldHeatMap(navigation.LocateBlock(position));
  }
  PlayerCtrl::m_MN->SetPosition(position);

  const WeaponObj& weapon = PlayerCtrl::LiveWeapon();
  if (weapon.CanFire() && (PlayerCtrl::OnFire || weapon.isAlwaysAtkingMode)) PreFire();
}

void playcontarl::Walk() {
  const bool walking = stick_ != Vec2(0);
  if (walking) {
    RogueManager::StartMoveRogue();
    ani_manager_.PlayRunAni(1);
    character_->Move(Vec3(stick_.x, 0, stick_.y) * PlayerData::CurrentMoveSpeed * Clock::Delta());
    // Puts the hero back on the ground if the move has left him at another height.
    if (node().Position().y != 0) node().SetPosition(Flat(node().Position()));
  } else {
    RogueManager::EndMoveRogue();
    ani_manager_.PlayIdleAni();
  }
  walksmoke_->SetLayer(walking ? kShownLayer : kHiddenLayer);
  walksmoke_->SetActive(walking);
}

void playcontarl::PreFire() {
  WeaponObj& weapon = PlayerCtrl::LiveWeapon();
  ani_manager_.PlayAtkAni(weapon.GetAtkIndex());
  // Fits the clip into the wait between shots: an action of 0.5 s, a wait of 0.25 s and a rate of
  // 1 play it at double speed. A wait of 0 would divide by zero, so the last speed stays.
  if (weapon.freeWait != 0) ani_manager_.ChangeAtkSpe(weapon.atkActionTime / weapon.freeWait * WeaponObj::FireRate());
  weapon.PreFire();
  AuroraHulkManager::Instance().PlayerAtk();
}

// Hides the body and the weapon for a dash. Clearing m_IsMove also stops walking, firing, turning
// and item checks, so each call with true needs a later one with false.
void playcontarl::SetSwordAtk(bool dashing) {
  node().Child("anim/Object12").SetActive(!dashing);
  node().Child("anim/skeleton").SetActive(!dashing);
  PlayerCtrl::LiveWeapon().gameObject->SetActive(!dashing);
  m_IsMove = !dashing;
  m_SwordInvincible = dashing;
}

void playcontarl::CheckAmmo(float speed) {
  auto& indicator = BodyPart("checkammo").Get<Animator>();
  indicator.speed = speed;
  indicator.Play("fire");
}

void playcontarl::SetNoAuroraMotin(int type) {
  // 1 shows the first shoulder, 2 the second, 3 both, and any other number neither.
  BodyPart("Mod_RL_Shoulder_01").SetActive(type == 1 || type == 3);
  BodyPart("Mod_RL_Shoulder_02").SetActive(type == 2 || type == 3);
}

void playcontarl::ControlAutoFaceDir() {
  // While the break-out effect shows in rotate mode, the facing is left alone.
  if (RogueManager::canEnterRotateMode && breakoutfx_->Active()) return;
  if (const EnemyObj* target = LiveTarget()) {
    AxisLookAt(target->Position());
  } else if (stick_ != Vec2(0)) {
    Rote(stick_);
  }
}

void playcontarl::AxisLookAt(const Vec3& target) {
  Vec3 angles = ToEuler(Facing(Normalized(target - node().Position())));
  angles.y += kTargetYawOffset;
  // A turn takes 0.2 s but a new one may come every 0.1 s. The old one has to go, or two would
  // pull at the same rotation.
  turn_.Kill();
  turn_ = Tweens::Rotate(node(), FromEuler(angles), kTurnSeconds);
}

void playcontarl::Rote(const Vec2& stick) {
  PlayerCtrl::playdir = {stick.x, 0, stick.y};
  turn_.Kill();
  // Yaw is measured from z: a stick of (0, 1) gives 0 degrees and (1, 0) gives 90, before the
  // offset.
  node().SetLocalRotation(FromYaw(std::atan2(stick.x, stick.y) * kRadToDeg + kAimOffset));
}

void playcontarl::Time01S() {
  if (StopTime()) return;
  // Runs ten times a second, and during a dash too; turning and items wait until it is over.
  RogueManager::RefreshSecond();
  if (!m_IsMove) return;
  ControlAutoFaceDir();
  ItemCore::Update(node().Position());
}

void playcontarl::Time1S() {
  if (StopTime()) return;
  Msger::Broadcast(msg::kRefreshChestIndicator);
  // Counts whole seconds of running play and leaves out the guide, so the checks below see the new
  // time.
  if (!GuideCore::IsOpeGuideStart) ++UserData::instance().m_GameTime;
  Msger::Broadcast(msg::kGameRefreshTime);
  RecoverHp();
  if (Config::IsEndless()) {
    AcheivementManager::CheckSurvivalInRankAche(UserData::instance().m_GameTime);
    SetEnemyData::RefreshEnemy2IdList();
    MoveEndlessFloor();
  } else {
    SetEnemyData::RefreshEnemyIdList();
    ShowFinalBattleEffectPanel();
  }
}

void playcontarl::MoveEndlessFloor() const {
  // Truncates towards zero: 130 becomes 100, and -70 becomes -50. The floor thus jumps by whole
  // tiles and its pattern seems to stand still.
  const auto tile = [](float at) { return std::trunc(at / kFloorTile) * kFloorTile; };
  const Vec3 hero = node().Position();
  Node& floor = *PlayerCtrl::m_NewMap;
  floor.SetPosition({tile(hero.x), floor.Position().y, tile(hero.z)});
}

void playcontarl::ShowFinalBattleEffectPanel() {
  if (!Config::canShowFinalBattleEffectPanel) return;
  const UserData& user = UserData::instance();
  // In a level of 300 seconds the offer comes at 240, when exactly 60 are left.
  if (user.CurrentLevel().IniData - user.m_GameTime > kFinalOfferSecondsLeft) return;
  // Taken down before the panel opens, so later ticks do not open it again.
  Config::canShowFinalBattleEffectPanel = false;
  HudCore::Show(HudTag::FinalBattleEffectPanel, HudOpenType::AddOpen);
}

}  // namespace game
