// Small components for level scenes.
#pragma once

#include "game/common.h"

namespace game {

// On the root of every level scene: hands the scene's anchors to the battle.
class SceneSatrt : public Component {
 private:
  void OnCreate() override;
};

// Scrolls the texture of its node's renderer, as for flowing water.
class RiverUVAni : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  bool hasXUV = true;
  bool hasYUV = false;
  float x = 0;
  float y = 0;
  float scrollValue = 0.2f;
};

// A developer's aid: fills a five by five grid with copies of a template.
class Test : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Asset<Template> gameObject;
};

}  // namespace game
