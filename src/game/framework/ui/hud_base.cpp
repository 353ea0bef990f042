/*
 * Turns a panel's layout into live nodes and gives the panel its showing, closing and button
 * handling. Init has to run first, since lookups, bindings and the canvas come from it. A hidden
 * panel is only moved far away, so its nodes and message listeners stay in place. PopOut records
 * the shrinking box, button presses test it through IsClosing, and Show undoes it.
 */
#include "game/framework/ui/hud_base.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/framework/asset_manager.h"
#include "game/framework/game_enter.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"

namespace game {

void HudBase::Init() {
  const auto layout = AssetManager::LoadSync(name);
  if (!layout) FailMissingPart("the panel \"{}\" has no layout", name);
  gameObject = layout->Spawn(GameEnter::panelbase.Get());
  gameObject->SetName(name);
  canvas = gameObject->Get<Canvas>();
  Msger::AddListener(msg::kHudRefresh, this, &HudBase::OnRefresh);
  Msger::AddListener(msg::kHudRote, this, &HudBase::HudRote);
  HudBind::BindCamera(*gameObject);
  // The index must exist before BindElement, because Get and Find search it.
  nodedic = HudBind::Search(*gameObject);
  BindElement();
  InitListener();
  HudRote();
}

void HudBase::RemoveListener() {
  Msger::RemoveListener(msg::kHudRefresh, this, &HudBase::OnRefresh);
  Msger::RemoveListener(msg::kHudRote, this, &HudBase::HudRote);
}

void HudBase::Show() {
  // Comes first, so that a delayed close from the last showing can't hide the panel again.
  until_next_show_.Cancel();
  // A half-shrunk box goes back to full size and its pending `then` is dropped.
  if (IsClosing()) Popup::Settle(*closing_box_);
  closing_box_ = nullptr;
  SetNearPlace();
  // OnShow still sees the old isShow: false when the panel was hidden, true when it is shown
  // again.
  if (!NotInit()) OnShow();
  isShow = true;
}

void HudBase::Close() {
  isShow = false;
  SetFarPlace();
}

void HudBase::OnDestroy() {
  RemoveListener();
  if (gameObject) gameObject->Destroy();
  gameObject = nullptr;
}

void HudBase::SetDistance(float distance) {
  if (canvas) canvas->SetDistance(distance);
}

LanguageText HudBase::BindText(Node& element, int key) {
  Text* text = element.FindBelow<Text>();
  if (!text) FailMissingPart("{} has no text", element.FullPath());
  return {*text, key};
}

Button& HudBase::OnClick(std::string_view element, Action action) {
  return OnClick(Get<Button>(element), std::move(action));
}

Button& HudBase::OnClick(Button& button, Action action) {
  BindClick(button, this, [this, action = std::move(action)] {
    // Tested at the press, not at binding; this also covers buttons outside the closing box.
    if (!IsClosing()) action();
  });
  return button;
}

Button& HudBase::OnClickWithSound(std::string_view element, Action action) {
  return OnClickWithSound(Get<Button>(element), std::move(action));
}

Button& HudBase::OnClickWithSound(Button& button, Action action) {
  // The sound is part of the action, so an ignored press is silent.
  return OnClick(button, [action = std::move(action)] {
    GameSound::SystemButton();
    action();
  });
}

Tween HudBase::PopIn(Node& box, float seconds) {
  closing_box_ = nullptr;
  return Popup::In(box, seconds);
}

void HudBase::PopOut(Node& box, Action then, float seconds) {
  if (IsClosing()) return;
  closing_box_ = box;
  Popup::Out(box, this, std::move(then), seconds);
}

void HudBase::PopOutAndClose(Node& box, float seconds) {
  // The qualified call matters: an override of Close that calls PopOutAndClose would otherwise
  // start over and never finish.
  PopOut(
      box, [this] { HudBase::Close(); }, seconds);
}

bool HudBase::IsClosing() const { return closing_box_ && Popup::IsClosing(*closing_box_); }

}  // namespace game
