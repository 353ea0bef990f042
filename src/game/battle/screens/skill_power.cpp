/*
 * Combines two independent sources into one button: charges and progress, which Refresh pulls from
 * SkillCore, and a cool-down that OnFrame counts down while the level runs. ShowCd draws the
 * cool-down, and RefreshButton joins both conditions into the enabled state, on which ClickSkill
 * relies.
 */
#include "game/battle/screens/skill_power.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/framework/ui/popup.h"

namespace game {

void SkillPower::Describe(Fields& fields) {
  fields("skillid", skillid);
  fields("m_Count", m_Count);
  fields("m_Slider", m_Slider);
  fields("m_CdMask", m_CdMask);
  fields("m_CdText", m_CdText);
}

void SkillPower::OnCreate() {
  BindClick(node().Get<Button>(), this, [this] { ClickSkill(); });
  ShowCd();
}

void SkillPower::OnFrame() {
  if (cd_left_ <= 0 || !LevelSmoething::Running()) return;
  cd_left_ = std::max(cd_left_ - Clock::Delta(), 0.0f);
  ShowCd();
  // The clamp above makes the last step land on exactly 0, so this runs once, in the frame the
  // cool-down ends.
  if (cd_left_ == 0) RefreshButton();
}

void SkillPower::Refresh() {
  // A free firing can leave a skill in debt; the badge counts the uses that are ready.
  m_Count->SetText(fmt::format("{}", std::max(SkillCore::GetSkillCount(skillid), 0)));
  m_Slider->SetFillAmount(SkillCore::GetSkillSlider(skillid));
  RefreshButton();
}

void SkillPower::StartCd(float seconds) {
  cd_time_ = seconds;
  cd_left_ = std::max(seconds, 0.0f);
  ShowCd();
  RefreshButton();
}

void SkillPower::ResetCd() { StartCd(0); }

void SkillPower::ShowCd() {
  const bool cooling = cd_left_ > 0;
  m_CdMask->node().SetActive(cooling);
  // Going on only with time left also keeps cd_time_ above zero for the division. With 2.5 of 10
  // seconds left, the mask is a quarter full and the text reads 3.
  if (!cooling) return;
  m_CdMask->SetFillAmount(cd_left_ / cd_time_);
  m_CdText->SetText(fmt::format("{}", CeilToInt(cd_left_)));
}

void SkillPower::RefreshButton() {
  node().Get<Button>().SetInteractable(cd_left_ <= 0 && SkillCore::GetSkillCount(skillid) >= 1);
}

void SkillPower::ClickSkill() {
  if (node().Get<Button>().Interactable()) SkillCore::SkillFire(skillid);
}

}  // namespace game
