// The battle's touch controls: the floating stick, the two fire modes, and the relay from auto-aim to the trigger.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class TouchPanel : public HudBase {
 public:
  static constexpr std::string_view hudname = "TouchPanel";
  // The stick's axes, from -1 to 1.
  static inline float hdir = 0;
  static inline float vdir = 0;

  void BindElement() override;
  void InitListener() override;
  void Show() override;
  void Close() override;

 private:
  void Update();
  void UpdateJoy();
  bool CheckEdge(const Vec2& screen_point) const;
  void JoyStick_SetPos(const Vec2& point);
  void JoyCenter_Move(const Vec2& point);
  void JoyCenter_ResetPos();
  void TintStick(const Color& color) const;

  void ShowFireMode();
  void AlternateFire();
  void ExitAtk();

  Vec3 joyStickInitPos{0};
  std::optional<Vec2> joyStartFingerPos;  // Where the finger that holds the stick landed.
  float maxoffset = 0;
};

}  // namespace game
