/*
 * Registers the components first, then loads the splash or boot scene, as asked.
 */
#include "game/startup/launch.h"

#include "engine/scene/scenes.h"
#include "game/framework/game_enter.h"

namespace game {

void Launch(Splash splash) {
  RegisterComponents();
  Scenes::Load(splash == Splash::kShow ? scene::kSplash : scene::kBoot);
}

}  // namespace game
