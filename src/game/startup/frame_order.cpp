// What the battle does in a frame and in a fixed step, in order.
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/player/auto_aim.h"
#include "game/battle/player/player_input.h"
#include "game/battle/roguelike/effects/world_rule.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/framework/action_tween.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_enter.h"
#include "game/framework/music_manager.h"

namespace game {
namespace {

void UpdateBattleServices() {
  EnemyManager::Update();
  BattleUtil::Update();
  SkillCore::Update();
  JoystickCore::Update();
  TweenCore::Update();
  AutoAim::Instance().Update();
  WorldRule::Update();
}

}  // namespace

void FrameBase::OnFrame() {
  MusicMask = false;
  if (LevelSmoething::Running()) {
    baseObjs.Update();
    // A fault in the battle must not hold up a scene load or the sound.
    Guard(UpdateBattleServices);
  }
  SceneCore::Update();
  MusicManager::Update();
}

void FrameBase::OnFixedStep() {
  if (LevelSmoething::Running()) fixeobjs.Update();
}

}  // namespace game
