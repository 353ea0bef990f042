/*
 * Takes the player through guide steps one at a time, with a hole in the dark cover over the
 * control to be touched. ShowCurGuide presents the step held in GuideCore and arms the panel;
 * EnterNextStep, reached from the button or a message, disarms it and waits; LeaveStep then moves
 * on, pauses or ends the guide. Listeners to a step's events may replace the step, so LeaveStep
 * reads Step() anew after its broadcast.
 */
#include "game/lobby/services/operation_guide_panel.h"

#include "engine/ui/widgets.h"
#include "game/battle/screens/guide_core.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/utils.h"

namespace game {
namespace {

constexpr int kNone = -1;
constexpr int kPlainMask = 0;
constexpr int kRoundMask = 1;
constexpr float kArmingSeconds = 0.1f;

// GuideCore must hold a step before this is called: value() throws on an empty optional.
OperationGuideInfo& Step() { return GuideCore::OpeGuideInfo.value(); }

// By value: a listener may replace the step.
void BroadcastAll(std::vector<std::string> keys) {
  for (const std::string& key : keys) Msger::Broadcast(key);
}

}  // namespace

void HoleMask::Init(const Vec2& centre, const Vec2& half_size, bool full_screen_click) {
  centre_ = centre;
  half_size_ = half_size;
  isFullScreenClick = full_screen_click;
}

bool HoleMask::AcceptsTouchAt(const Vec2& screen_point) const {
  if (isFullScreenClick) return false;
  return !CheckInVaildArea(Utils::ScreenToCanvasPos(*rect().FindCanvas(), screen_point) - centre_, half_size_);
}

bool CircleHoleMask::CheckInVaildArea(const Vec2& from_centre, const Vec2& half_size) const {
  // half_size.x is the radius. With 50, a touch 49 away goes through and one exactly 50 away is
  // taken by the mask.
  return glm::length(from_centre) < half_size.x;
}

bool RectHoleMask::CheckInVaildArea(const Vec2& from_centre, const Vec2& half_size) const {
  return std::abs(from_centre.x) < half_size.x && std::abs(from_centre.y) < half_size.y;
}

void OperationGuidePanel::BindElement() {
  OnClick("btnNextStep", [this] { EnterNextStep(); });
  Msger::AddListener(msg::kEnterNextOperationGuide, this, &OperationGuidePanel::EnterNextStep);
}

void OperationGuidePanel::Show() {
  HudBase::Show();
  ShowCurGuide();
}

void OperationGuidePanel::ShowCurGuide() {
  m_CanEnterNextStep = false;
  const OperationGuide& row = *Step().row;
  Get("imgCharacter").SetActive(row.hasRole);
  if (row.desId != kNone) BindText("txtDialogue", row.desId);
  BindText("txtTip", row.tipId);
  SetMask();
  BroadcastAll(Step().beforeEvents);
  TimeUtil::DelayInvoke(
      until_next_show(), [this] { m_CanEnterNextStep = true; }, kArmingSeconds);
}

void OperationGuidePanel::SetMask() const {
  const OperationGuide& row = *Step().row;
  // Plain steps, and steps whose named control is not found, get the full cover without a hole.
  const Node* control = row.maskType == kPlainMask ? nullptr : node().Parent()->FindChild(row.highLightNodeName);
  const bool round = row.maskType == kRoundMask;
  Get("imgCommonMaskBg").SetActive(control == nullptr);
  Get("circleHoleMask").SetActive(control != nullptr && round);
  Get("rectHoleMask").SetActive(control != nullptr && !round);
  // A hole that cannot be cut would leave the player nothing to touch.
  Get("btnNextStep").SetActive(row.maskClickForward || (row.maskType != kPlainMask && control == nullptr));
  if (control) SetHoleMask(control->Get<UiRect>(), round);
}

void OperationGuidePanel::SetHoleMask(const UiRect& control, bool round) const {
  const Vec2 centre = Utils::WorldToCanvasPos(*canvas, Vec3(control.ScreenBox().Centre(), 0));
  // A control of 120 by 80 gives half sizes of 60 by 60 for a round hole and 60 by 40 for a
  // rectangular one. The drawn hole and the touch mask get the same figures, so that what is seen
  // matches what can be touched.
  const Vec2 half_size = (round ? Vec2(control.Width()) : control.Size()) / 2.0f;
  Get<Image>(round ? "imgCircleMaskBg" : "imgRectMaskBg").SetHole({centre, half_size, round});
  Get<HoleMask>(round ? "circleHoleMask" : "rectHoleMask").Init(centre, half_size, Step().row->maskClickForward);
}

void OperationGuidePanel::EnterNextStep() {
  if (!m_CanEnterNextStep) return;
  // Disarmed at once, so that a second press during waitTime does not schedule LeaveStep twice.
  m_CanEnterNextStep = false;
  const OperationGuide& row = *Step().row;
  if (Step().nextStepId == kNone || row.isPause) GameSound::SystemButton();
  TimeUtil::DelayInvoke(
      until_next_show(), [this] { LeaveStep(); }, static_cast<float>(row.waitTime));
}

void OperationGuidePanel::LeaveStep() {
  BroadcastAll(Step().afterEvents);
  const OperationGuide* next = OperationGuideTable::Find(Step().nextStepId);
  // The pause is tested first and leaves the current step in GuideCore. IsOpeGuideStart is cleared
  // only when there is no pause and no next row.
  if (Step().nextStepId != kNone && Step().row->isPause) {
    GuideCore::IsOpeAttackGuidePause = true;
    Close();
  } else if (next) {
    GuideCore::OpeGuideInfo.emplace(*next);
    ShowCurGuide();
  } else {
    GuideCore::IsOpeGuideStart = false;
    Close();
  }
}

}  // namespace game
