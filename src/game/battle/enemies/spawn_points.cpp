/*
 * Finds the group nearest the player, picks one of its linked groups at random, and draws a point
 * from that. The list of groups is static and is replaced whenever a manager is created, so one
 * must exist before a point is asked for.
 */
#include "game/battle/enemies/spawn_points.h"

#include "engine/scene/fields.h"
#include "game/battle/player/player_ctrl.h"

namespace game {
namespace {

float DistanceToPlayer(const Node& node) { return Distance(node.Position(), PlayerCtrl::GetRealPos()); }

}  // namespace

void SpawnPrimaryNode::Describe(Fields& fields) { fields("slibingNode", slibingNode); }

void EnemySpawnPosManager::OnCreate() {
  const auto groups = node().FindAllBelow<SpawnPrimaryNode>();
  primaryNodes.assign(groups.begin(), groups.end());
}

Node& EnemySpawnPosManager::SetSpawnPos() {
  const auto nearest =
      std::ranges::min_element(primaryNodes, {}, [](const auto& group) { return DistanceToPlayer(group->node()); });
  if (nearest == primaryNodes.end()) Fail("the level has no spawn points");
  const auto& siblings = (*nearest)->slibingNode;
  std::vector<Node*> candidates = At(siblings, Random::Int(0, Count(siblings)))->Children();
  // Points in sight are struck from this copy; the last one left is used untested.
  while (candidates.size() > 1) {
    const auto pick = candidates.begin() + Random::Int(0, Count(candidates));
    if (DistanceToPlayer(**pick) > playerSightRadius) return **pick;
    candidates.erase(pick);
  }
  return *At(candidates, 0);
}

}  // namespace game
