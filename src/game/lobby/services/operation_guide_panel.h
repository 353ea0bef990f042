// Plays the steps of the OperationGuide table over a darkened screen. GuideCore starts it and holds the current step.
#pragma once

#include "engine/ui/graphic.h"
#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

// Takes every touch but those strictly inside its hole. The hole is in canvas units from the centre.
class HoleMask : public Mask {
 public:
  // With `full_screen_click` it takes no touch at all.
  void Init(const Vec2& centre, const Vec2& half_size, bool full_screen_click);
  bool AcceptsTouchAt(const Vec2& screen_point) const override;

 private:
  virtual bool CheckInVaildArea(const Vec2& from_centre, const Vec2& half_size) const = 0;

  Vec2 centre_{0};
  Vec2 half_size_{0};
  bool isFullScreenClick = false;
};

class CircleHoleMask : public HoleMask {
 private:
  bool CheckInVaildArea(const Vec2& from_centre, const Vec2& half_size) const override;
};

class RectHoleMask : public HoleMask {
 private:
  bool CheckInVaildArea(const Vec2& from_centre, const Vec2& half_size) const override;
};

class OperationGuidePanel : public HudBase {
 public:
  void BindElement() override;
  // Plays the current step from its beginning.
  void Show() override;

 private:
  void ShowCurGuide();
  void SetMask() const;
  void SetHoleMask(const UiRect& control, bool round) const;
  void EnterNextStep();
  void LeaveStep();

  bool m_CanEnterNextStep = false;
};

}  // namespace game
