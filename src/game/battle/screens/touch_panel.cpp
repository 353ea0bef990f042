/*
 * Turns touches into the static axes hdir and vdir, and the fire button into PlayerCtrl's start
 * and end of fire. Show registers Update, which looks for a finger over the stick's zone. The
 * first frame that finds one plants the stick there, later frames measure from that point, and a
 * frame without one puts the stick back. The fire mode itself lives in FireCore, and ShowFireMode
 * makes the buttons match it.
 */
#include "game/battle/screens/touch_panel.h"

#include "engine/physics/flat_zone.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_input.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/framework/msger.h"
#include "game/framework/update_host.h"

namespace game {
namespace {

constexpr std::string_view joyEdgeTag = "Respawn";
constexpr Color colorUsing{1, 1, 1, 1};
constexpr Color colorNoUsing{1, 1, 1, 0.8f};

}  // namespace

void TouchPanel::BindElement() {
  joyStickInitPos = Get("JoyStick").LocalPosition();
  maxoffset = Require(Get<Image>("move_bg").GetSprite(), "the stick's picture").size().y * 0.25f;
}

void TouchPanel::InitListener() {
  Msger::AddListener(msg::kSycnFiringMode, this, &TouchPanel::ShowFireMode);
  Msger::AddListener(msg::kShowFireTargetSym, this, PlayerCtrl::StartFire);
  Msger::AddListener(msg::kHideFireTargetSym, this, &TouchPanel::ExitAtk);
  OnClick("btnAlternateFire", [this] { AlternateFire(); });
  auto& trigger = Get<PointerEvents>("btnatk");
  trigger.on_down.Add(this, PlayerCtrl::StartFire);
  trigger.on_up.Add(this, [this] { ExitAtk(); });
}

void TouchPanel::Show() {
  HudBase::Show();
  SetDistance(1);
  JoyCenter_ResetPos();
  Input::ReplantKeyFinger();
  Get("JoyEdge").SetActive(true);
  UpdateHost::Instance().AddUpdate(this, &TouchPanel::Update);
  Get("txtTip").SetActive(LocalStore::GetInt(store_key::kTutorialDone) <= 0);
  ShowFireMode();
}

void TouchPanel::Close() {
  HudBase::Close();
  Get("joy_interact").SetActive(false);
  UpdateHost::Instance().RemoveUpdate(this, &TouchPanel::Update);
}

void TouchPanel::Update() {
  if (LevelSmoething::IsGamePlay) UpdateJoy();
}

// The stick's finger is chosen anew in every frame, by its position alone.
void TouchPanel::UpdateJoy() {
  const auto finger = std::ranges::find_if(Input::Touches(), [this](const Touch& touch) {
    return touch.phase != Touch::Phase::kEnded && CheckEdge(touch.position);
  });
  if (finger == Input::Touches().end()) {
    // The stored start doubles as the "stick is held" flag, so the reset runs once on release and
    // not in every idle frame.
    if (joyStartFingerPos) JoyCenter_ResetPos();
    return;
  }
  const Vec2 point = Get<UiRect>("TouchArea").ScreenToLocal(finger->position);
  // The origin is set only when the hold begins; setting it in every frame would keep the offset
  // at zero.
  if (!joyStartFingerPos) JoyStick_SetPos(point);
  JoyCenter_Move(point);
}

bool TouchPanel::CheckEdge(const Vec2& screen_point) const {
  const Vec3 world = Require(canvas->FindCamera(), "the panels' camera").ScreenToWorld(Vec3(screen_point, 0));
  const Node* zone = FlatZone::At(Vec2(world));
  return zone && zone->Tag() == joyEdgeTag;
}

void TouchPanel::JoyStick_SetPos(const Vec2& point) {
  Get("JoyStick").SetLocalPosition(Vec3(point, 0));
  joyStartFingerPos = point;
  TintStick(colorUsing);
}

void TouchPanel::JoyCenter_Move(const Vec2& point) {
  const Vec2 offset = point - *joyStartFingerPos;
  const Vec2 direction = Normalized(offset);
  // With maxoffset 40, an offset of (30, 40) has length 50, so travel stops at 1, the knob sits at
  // (24, 32) and the axes are 0.6 and 0.8. An offset of (0, 20) gives half travel and vdir 0.5.
  const float travel = std::min(1.0f, Length(offset) / maxoffset);
  Get("move_btn").SetLocalPosition(Vec3(direction * travel * maxoffset, 0));
  hdir = direction.x * travel;
  vdir = direction.y * travel;

  const float angle = AngleBetween(Vec2(0, 1), direction);
  // The angle from straight up does not tell left from right, so the sign of x decides: full right
  // gives -90, full left 90 - 360 = -270, which is the same turn as 90.
  Get("move_dir").SetLocalEuler({0, 0, direction.x >= 0 ? -angle : angle - 360});
  Get<Image>("move_dir").SetEnabled(true);
}

void TouchPanel::JoyCenter_ResetPos() {
  Get("move_btn").SetLocalPosition(Vec3(0));
  Get("JoyStick").SetLocalPosition(joyStickInitPos);
  joyStartFingerPos.reset();
  Get<Image>("move_dir").SetEnabled(false);
  hdir = vdir = 0;
  TintStick(colorNoUsing);
}

void TouchPanel::TintStick(const Color& color) const {
  Get<Image>("move_bg").SetColor(color);
  Get<Image>("move_btn").SetColor(color);
}

void TouchPanel::ShowFireMode() {
  const bool automatic = FireCore::FireMode == FireMode::AutoAim;
  Get("btnatk").SetActive(!automatic);
  Get("btnAutoFireAtk").SetActive(automatic);
  // This panel listens to the message too: ExitAtk then ends any fire that auto-aim had started,
  // which no button release would do.
  if (!automatic) Msger::Broadcast(msg::kHideFireTargetSym);
}

void TouchPanel::AlternateFire() {
  FireCore::FireMode = FireCore::FireMode == FireMode::AutoAim ? FireMode::ManualAim : FireMode::AutoAim;
  ShowFireMode();
}

void TouchPanel::ExitAtk() {
  // Both a release and the hide message lead here, so a call may come when nothing is firing.
  if (!PlayerCtrl::OnFire) return;
  PlayerCtrl::EndFire();
  Get("atkimg").SetLocalPosition(Vec3(0));
}

}  // namespace game
