// Where a level's enemies enter: groups of points, chosen by where the player is.
#pragma once

#include "game/common.h"

namespace game {

// Its children are spawn points.
class SpawnPrimaryNode : public Component {
 public:
  void Describe(Fields& fields) override;

  // The groups from which enemies come while this one is nearest the player.
  std::vector<Ref<Node>> slibingNode;
};

class EnemySpawnPosManager : public Component {
 public:
  static constexpr float playerSightRadius = 15;

  // A point out of the player's sight, if the chosen group has one.
  static Node& SetSpawnPos();

 private:
  void OnCreate() override;

  static inline std::vector<Ref<SpawnPrimaryNode>> primaryNodes;
};

}  // namespace game
