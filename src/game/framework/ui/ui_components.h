// Small components that panels can carry.
#pragma once

#include "engine/ui/widget.h"
#include "game/common.h"

namespace game {

// Cuts the particle effects below it to a rectangle. Images and texts are cut by the engine's Mask.
class UIMaskManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void InitParticleMask() const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void MaskAfterDelay();

  Ref<UiRect> m_rectTrans;
  bool isStart = false;   // With a delay: at the start as well.
  bool isEnable = false;  // At every enabling, in place of the start.
  bool isDelay = false;
  float delayTime = 0.5f;
};

// Shrinks the particle effects below it on screens narrower than 16:9.
class UIParticleScale : public Component {
 private:
  struct ScaleData {
    Ref<Node> transform;
    Vec3 beginScale{1};
  };

  void OnCreate() override;
  void OnStart() override;

  std::vector<ScaleData> scaleDatas;
};

// Greys another image while its own node is pressed.
class SyncBtnAni : public Widget {
 public:
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Ref<Image> m_ImgTarget;
};

// Only holds sprites, so that they load with its template.
class SpriteAltsObj : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<const Sprite*> sprites;
};

// A marker with no behaviour.
class ClosePanel : public Component {};

}  // namespace game
