/*
 * Fills in the three scene components. SceneSatrt writes the anchors of its scene into static
 * members of PlayerCtrl, RiverUVAni moves a texture offset every frame, and Test spawns its grid
 * once at the start.
 */
#include "game/framework/scene_components.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/level_state.h"
#include "game/framework/config.h"

namespace game {

void SceneSatrt::OnCreate() {
  LevelSmoething::Init();
  PlayerCtrl::m_MN = node().Child("Mn");
  // The map and the spawn points are set for endless levels alone; in other levels both members
  // keep what they held.
  if (!Config::IsEndless()) return;
  PlayerCtrl::m_NewMap = node().Child("map");
  const std::vector<Node*> spawn_points = node().Child("Mn/Pos").Children();
  PlayerCtrl::m_EnemyPos.assign(spawn_points.begin(), spawn_points.end());
}

void RiverUVAni::Describe(Fields& fields) {
  fields("scrollValue", scrollValue);
  fields("hasXUV", hasXUV);
  fields("hasYUV", hasYUV);
  fields("x", x);
  fields("y", y);
}

void RiverUVAni::OnFrame() {
  // The step is scaled by the frame time, so the speed does not depend on the frame rate. At 0.2
  // the offset falls by 1 in five seconds.
  if (hasXUV) x -= Clock::Delta() * scrollValue;
  if (hasYUV) y -= Clock::Delta() * scrollValue;
  node().Get<Renderer>().OwnMaterial().texture_offset = {x, y};
}

void Test::Describe(Fields& fields) { fields("gameObject", gameObject); }

void Test::OnStart() {
  constexpr int kSide = 5;
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) Require(gameObject, "the grid's template").Spawn().SetPosition(Vec3(i, 0, j));
  }
}

}  // namespace game
