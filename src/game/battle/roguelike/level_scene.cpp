/*
 * Prepares a level for play and clears it away. InitScene puts a new hero into the scene and shows
 * the panels; QuitGame removes tweens, summons, areas and the hero. InitScene calls QuitGame
 * itself when playobj shows that a hero is still there, which is how a restart gets rid of the old
 * one.
 */
#include "game/battle/roguelike/level_scene.h"

#include "engine/core/local_store.h"
#include "engine/scene/scenes.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/world_rule.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/battle/screens/guide_core.h"
#include "game/data/profile/local_data.h"
#include "game/data/profile/store_keys.h"
#include "game/framework/action_tween.h"
#include "game/framework/config.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

Node& SpawnPlayer(Node& scene) {
  Node& player = SpawnTemplate("player", &scene);
  player.SetActive(true);
  // Without this node the hero starts at the scene's origin.
  const Node* start = scene.FindChild("PlayerPos");
  player.SetLocalPosition(start != nullptr ? start->LocalPosition() : Vec3(0));
  player.SetLocalEuler(Vec3(0));
  return player;
}

}  // namespace

void LevelScene::InitScene() {
  HudCore::CloseHud(HudTag::WaitPanel);
  // Play starts only if both flags are down, so the level does not run behind an open pause menu.
  LevelSmoething::SetGamePlay(!RogueManager::m_IsShow && !LevelSmoething::SetPanelShow);

  sceneObj = Scenes::FindNode("MainScene");
  // Has to come before playobj is overwritten, because QuitGame destroys whatever it refers to at
  // that moment.
  if (playobj) QuitGame();
  playobj = SpawnPlayer(Require(sceneObj, "the level's MainScene"));
  // QuitGame runs only if a hero was left, so areas are cleared here for the other case too.
  WorldRule::ClearRule();
  LocalData::loadDataIndex = -1;

  const bool needs_tutorial = LocalStore::GetInt(store_key::kTutorialDone) < 1 && !Config::IsEndless();
  HudCore::Show(HudTag::TouchPanel);
  if (needs_tutorial) GuideCore::StartTextBubbleGuide();
  HudCore::Show(HudTag::MainPanel);
  HudCore::Show(HudTag::HitTextPanel);
}

void LevelScene::QuitGame() {
  // Tweens go first, so that no pending one acts on what is removed below.
  TweenCore::Clear();
  // The summons hang on the camera, which stays behind the lobby.
  RogueManager::DismissSummons();
  WorldRule::ClearRule();
  if (playobj) playobj->DestroyNow();
  playobj = nullptr;
  // Cleared along with the hero, so that later code finds null instead of one that is gone.
  PlayerCtrl::playcontarl_ = nullptr;
}

}  // namespace game
