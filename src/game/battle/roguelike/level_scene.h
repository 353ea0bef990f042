// Sets a loaded level up for play, and takes the hero out of it again.
#pragma once

#include "game/common.h"

namespace game {

class LevelScene {
 public:
  static inline Ref<Node> sceneObj;  // "MainScene".
  static inline Ref<Node> playobj;

  // After a level's load or a restart: a fresh hero and the battle's panels.
  static void InitScene();
  static void QuitGame();
};

}  // namespace game
