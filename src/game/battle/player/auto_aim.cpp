/*
 * Chooses the nearest enemy that the player can shoot and shows or hides the target symbol.
 * BattleUtil refreshes the enemy list and sorts it by distance; AutoAim then searches that shared
 * list, so it works with the distances and order of the last refresh.
 */
#include "game/battle/player/auto_aim.h"

#include "engine/physics/physics.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/player_input.h"
#include "game/battle/screens/guide_core.h"
#include "game/framework/msger.h"
#include "game/framework/singleton.h"

namespace game {
namespace {

constexpr float kTutorialRange = 6;

}  // namespace

void BattleUtil::Update() {
  PlayerData::SetEnemyTagetList();
  QuickSortEnemyDis(PlayerData::EnemyTagetList);
}

// Plain keys sort several times faster than the handles would, and the two buffers keep their memory.
void BattleUtil::QuickSortEnemyDis(std::vector<Ref<EnemyObj>>& enemies) {
  static std::vector<std::pair<float, uint32_t>> keys;
  static std::vector<Ref<EnemyObj>> sorted;
  keys.clear();
  // The index breaks ties, so enemies at equal distance keep their order. Distances 5, 2 and 9
  // sort to indexes 1, 0, 2.
  for (uint32_t i = 0; i < enemies.size(); ++i) keys.emplace_back(enemies[i]->m_DisPlayer, i);
  std::sort(keys.begin(), keys.end());
  for (const auto& key : keys) sorted.push_back(std::move(enemies[key.second]));
  // The swap hands the moved-from handles to the buffer, which is then emptied for the next call.
  enemies.swap(sorted);
  sorted.clear();
}

AutoAim& AutoAim::Instance() { return CSingleton<AutoAim>::Instance(); }

void AutoAim::Update() {
  if (FireCore::FireMode != FireMode::AutoAim) return;
  if (PlayerData::EnemyTagetList.empty()) {
    m_CurTarget = nullptr;
    // With enemies about but no living player, neither the target nor the symbol is touched.
    ChangeFireTargetsSym(false);
  } else if (PlayerCtrl::playcontarl_ && !PlayerCtrl::m_PlayerDie) {
    ChangeFireTargetsSym(SearchTarget(PlayerCtrl::playcontarl_->node(), PlayerData::EnemyTagetList));
  }
}

bool AutoAim::SearchTarget(const Node& searcher, const std::vector<Ref<EnemyObj>>& targets) {
  ClearTargetData();
  const float range = GuideCore::IsOpeGuideStart ? kTutorialRange : PlayerData::CurrentAtkRange;
  const Vec3 from = searcher.Position();
  for (const auto& enemy : targets) {
    if (enemy->exit) continue;
    const Vec3 to = enemy->Position();
    const float distance = Distance(from, to);
    // Tested before the line cast, so an enemy no nearer than the present target costs no physics
    // query.
    if (!InAttackRange(range, distance) || distance >= m_CurDis) continue;
    if (!m_EnableLineCast || !IsBlock(from, to)) SetTargetData(enemy.Get(), distance);
  }
  if (!m_CurTarget) return false;
  if (GuideCore::IsOpeGuideStart) GuideCore::BubbleGuideStep2();
  return true;
}

void AutoAim::SetTargetData(EnemyObj* target, float distance) {
  m_CurTarget = target;
  m_CurDis = distance;
}

bool AutoAim::IsBlock(const Vec3& start, const Vec3& end) {
  const auto hit = Physics::Line(start, end);
  // Only a first hit tagged Collide blocks the shot; hitting something else, or nothing, leaves
  // the line open.
  return hit && hit->node->Tag() == ObjTag::Collide;
}

void AutoAim::ChangeFireTargetsSym(bool has_target) {
  Msger::Broadcast(has_target ? msg::kShowFireTargetSym : msg::kHideFireTargetSym);
}

}  // namespace game
