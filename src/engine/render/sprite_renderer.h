// A sprite in the world: a bar over a head, a banner, a mark on the ground.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  // To the camera; in the node's x-y plane; or in its x-z plane, with the top forward.
  enum class Facing { kCamera, kUpright, kGround };

  void Describe(Fields& fields) override;

  const Sprite* sprite = nullptr;  // None is a plain rectangle.
  Vec2 size{1, 0};                 // A height of 0 follows the sprite's proportions.
  Vec2 pivot{0.5f};
  Facing facing = Facing::kCamera;
  bool additive = false;
  int order = 0;

 private:
  void AddTo(DrawList& list, const Color& tint) override;
};

}  // namespace engine
