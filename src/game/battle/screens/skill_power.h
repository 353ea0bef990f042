// A skill button of the battle HUD: the charges ready, the progress to the next, and the cool-down after a fire.
#pragma once

#include "game/common.h"

namespace game {

class SkillPower : public Component {
 public:
  void Describe(Fields& fields) override;

  // Redraws the charges from the skill.
  void Refresh();
  // Replaces any cool-down that is running. It follows the battle's time.
  void StartCd(float seconds);
  void ResetCd();
  // Fires the skill when the button is enabled: a whole charge is ready and no cool-down runs.
  void ClickSkill();

  int skillid = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowCd();
  void RefreshButton();

  Ref<Text> m_Count;
  Ref<Image> m_Slider;
  Ref<Image> m_CdMask;
  Ref<Text> m_CdText;
  float cd_left_ = 0;
  float cd_time_ = 0;
};

}  // namespace game
