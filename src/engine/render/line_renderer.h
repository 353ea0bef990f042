// Bands that face the camera: a line through given points, and the trail that a moving node leaves.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  // The sprite is stretched from each point to the next, or repeated every `tile` units.
  std::vector<Vec3> points;
  bool in_world = true;  // Else the points are in the node's space.
  float width = 0.2f;

 private:
  void AddTo(DrawList& list, const Color& tint) override;

  const Sprite* sprite_ = nullptr;
  float tile_ = 0;
  float core_ = 0;
  bool additive_ = true;
};

class TrailRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  // It also clears itself when it is enabled and when its node leaps.
  void Clear() { marks_.clear(); }

 private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void OnEnable() override;
  void OnAnimate() override;
  void AddTo(DrawList& list, const Color& tint) override;

  const Sprite* sprite_ = nullptr;
  float width_ = 0.2f;
  float life_ = 0.15f;
  bool additive_ = true;
  std::deque<Mark> marks_;  // The newest first.
};

}  // namespace engine
