// The banner that floats up from the hero at a level-up, in the player's language.
#pragma once

#include "game/common.h"

namespace game {

class PlayerBuffFx {
 public:
  static void Init();
  static void PlayLevelUp(const Vec3& position);
  // The buff banners count from 0.
  static void PlayBuff(int id, const Vec3& position);

 private:
  static void Play(const std::string& sprite, const Vec3& position);

  static inline Ref<Node> banner_;
};

}  // namespace game
