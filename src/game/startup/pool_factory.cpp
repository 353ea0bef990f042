// Which class each pool makes, and what else begins and ends with a battle's pools.
#include "engine/scene/template.h"
#include "game/battle/enemies/enemy_bullet.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/enemy_props.h"
#include "game/battle/enemies/player_boss.h"
#include "game/battle/player/auto_aim.h"
#include "game/battle/player/projectiles/bullet.h"
#include "game/battle/player/projectiles/bullet_fx.h"
#include "game/battle/player/projectiles/bullet_hammer.h"
#include "game/battle/player/projectiles/common_bullet.h"
#include "game/battle/player/projectiles/lasers.h"
#include "game/battle/player/projectiles/lightning_beam.h"
#include "game/battle/player/projectiles/pellets.h"
#include "game/battle/player/projectiles/rectangle_lasers.h"
#include "game/battle/player/projectiles/shells.h"
#include "game/battle/player/projectiles/stars.h"
#include "game/battle/player/projectiles/sweeping_bullets.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/item_core.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/battle/roguelike/summons/backpack.h"
#include "game/battle/roguelike/summons/ball.h"
#include "game/battle/roguelike/summons/hammer_storm.h"
#include "game/battle/roguelike/summons/hell_fire.h"
#include "game/battle/roguelike/summons/hell_mine.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

using Kind = BaseObjType;

// Marks a row of the table that fits every identifier of its kind.
constexpr int kAnyId = -1;
// Name of the template root that picks LineRenderFx in Instanceobj.
constexpr std::string_view kLightningChain = "fx_lightningchain";

// Gives each class a plain function of one common type, so that the constant table can hold a
// pointer to it. T must derive from BaseObj and have a default constructor.
template <class T>
std::unique_ptr<BaseObj> New() {
  return std::make_unique<T>();
}

// One row of the table: the kind and identifier of a pool, and the function that makes its
// objects. Rows with a fixed identifier must stand above the kAnyId row of their kind, or they
// would never be reached.
struct PoolClass {
  int kind;
  int id;
  std::unique_ptr<BaseObj> (*make)();
};

// The first line that fits counts. A projectile's identifier is its BulletConfig Id.
constexpr PoolClass kClasses[] = {
    {Kind::bullet, 3, New<LaserBullet>},
    {Kind::bullet, 5, New<GrenadeBullet>},
    {Kind::bullet, 7, New<BallLaserBullet>},
    {Kind::bullet, 8, New<BulletHammer>},
    {Kind::bullet, 9, New<FireShotgunBullet>},
    {Kind::bullet, 14, New<FlowBullet>},
    {Kind::bullet, 15, New<StarShotgunSunBullet>},
    {Kind::bullet, 16, New<StarShotgunLaserBullet>},
    {Kind::bullet, 17, New<StarShotgunHoleBullet>},
    {Kind::bullet, 19, New<Bullet19>},
    {Kind::bullet, 20, New<Bullet20>},
    {Kind::bullet, 21, New<Bullet21>},
    {Kind::bullet, 22, New<Bullet22>},
    {Kind::bullet, 23, New<Bullet23>},
    {Kind::bullet, 24, New<Bullet24>},
    {Kind::bullet, 25, New<Bullet25>},
    {Kind::bullet, 26, New<Bullet26>},
    {Kind::bullet, kAnyId, New<Bullet>},
    {Kind::bulletfx, kAnyId, New<BulletFx>},
    {Kind::bulletWallFx, kAnyId, New<BulletFx>},
    {Kind::bulletSpecialFx, kAnyId, New<SyncEffectFx>},

    {Kind::enemy, 21, New<PlayerBossControl>},
    {Kind::enemy, kAnyId, New<EnemyObj>},
    {Kind::enemyBoss, kAnyId, New<PlayerBossControl>},
    {Kind::blood, kAnyId, New<BloodValue>},
    {Kind::diefx, kAnyId, New<DieFx>},
    {Kind::enemybullet, kAnyId, New<EnemyBullet>},
    {Kind::enemyBossBullet, 2, New<EnemyLaserBullet>},
    {Kind::enemyBossBullet, 6, New<EnemyBallLaserBullet>},
    {Kind::enemyBossBullet, kAnyId, New<EnemyBullet>},

    {Kind::enemyEffectFx, 2, New<AsyncEffectFx>},
    {Kind::enemyEffectFx, 3, New<AsyncEffectFx>},
    {Kind::enemyEffectFx, 4, New<AsyncEffectFx>},
    {Kind::enemyEffectFx, 7, New<AniEffectFx>},
    {Kind::enemyEffectFx, 13, New<AsyncEffectFx>},
    {Kind::enemyEffectFx, 14, New<AsyncEffectFx>},
    {Kind::enemyEffectFx, kAnyId, New<SyncEffectFx>},
    {Kind::rogueEffectFx, 0, New<SyncEffectFx>},
    {Kind::rogueEffectFx, kAnyId, New<AsyncEffectFx>},
    {Kind::skillstatus, kAnyId, New<SyncEffectFx>},
    {Kind::hellfireBuff, kAnyId, New<SyncEffectFx>},
    {Kind::enemyboom, kAnyId, New<BaseEffectFx>},
    {Kind::collectorFx, kAnyId, New<BaseEffectFx>},
    {Kind::angryfx, kAnyId, New<AngryFx>},

    {Kind::item, kAnyId, New<ItemObj>},
    {Kind::roguePrefab, 0, New<BallObj>},
    {Kind::roguePrefab, 1, New<BaseObj>},
    {Kind::roguePrefab, 2, New<CommonBullet>},
    {Kind::roguePrefab, 3, New<HellMine>},
    {Kind::roguePrefab, 4, New<CommonBullet>},
    {Kind::roguePrefab, 5, New<HellFireBackPack>},
    {Kind::roguePrefab, 6, New<HammerStorm>},
    {Kind::hellfireRogue, kAnyId, New<HellFireControl>},
};

}  // namespace

// Walks the table from the top. A bullet pool with identifier 7 stops at BallLaserBullet; with 4
// it passes all the numbered rows and gets the plain Bullet.
std::unique_ptr<BaseObj> ObjPool::Instanceobj() const {
  // Tested before the table, because the table knows only kind and identifier, while this choice
  // hangs on the template's name. Other templates of this kind fall through to SyncEffectFx.
  if (_type == Kind::bulletSpecialFx && _temp->Root().Name() == kLightningChain) return New<LineRenderFx>();
  for (const PoolClass& entry : kClasses) {
    if (entry.kind == _type && (entry.id == _id || entry.id == kAnyId)) return entry.make();
  }
  // Reached when a kind has no row, or has no kAnyId row and the identifier is not listed:
  // roguePrefab 7, for example, since that kind stops at 6.
  return nullptr;
}

// The type asked for has to agree with the table, whose only row for this kind makes a BloodValue.
BloodValue* PoolManager::GetBlood() { return GetObj<BloodValue>(Kind::blood); }

// One row serves all item identifiers, so an ItemObj fits whatever `id` is.
ItemObj* PoolManager::GetItem(int id) { return GetObj<ItemObj>(Kind::item, id); }

// The pools are set up before the skills, and the flag is cleared last, so it reads false only
// once all three calls have returned.
void PoolManager::BattleSceneInit() {
  BulletPoolInit();
  Init();
  SkillCore::Init();
  isDestoryed = false;
}

// The summons, items and chests are cleared while the pools still stand; the pools go next and the
// skills after them. This is the same order as in BattleSceneInit, not its reverse. A new holder
// of pooled objects should be emptied before BulletPoolDestroy.
void PoolManager::BattleSceneDestroy() {
  AuroraHulkManager::Instance().Reset();
  ItemCore::Clear();
  ChestCore::Instance().Clear();
  BulletPoolDestroy();
  Destroy();
  SkillCore::Destroy();
  // AutoAim is reached through a shared instance rather than owned by the pools, so its target is
  // dropped by hand; otherwise it would still point at something from the battle that has ended.
  AutoAim::Instance().m_CurTarget = nullptr;
  // Set last: code that runs during the calls above and reads the flag doesn't yet see the pools
  // as destroyed.
  isDestoryed = true;
}

}  // namespace game
