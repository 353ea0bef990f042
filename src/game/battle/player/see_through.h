// Makes the obstacles between the camera and the hero translucent for as long as they hide him.
#pragma once

#include "game/common.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class SeeThrough {
 public:
  void Update(const Vec3& eye, const Vec3& subject);
  void Restore();

 private:
  struct Covered {
    Ref<Renderer> renderer;
    Asset<Material> own_material;
  };

  Asset<Material> translucent_;
  std::vector<Covered> covered_;
};

}  // namespace game
