/*
 * Forwards panel requests by name to HudManager, after dropping names that aren't registered, and
 * sends the refresh and rote messages to the panels. It also slides the lobby's pages while the
 * tabs of the bar are locked.
 */
#include "game/framework/ui/hud_core.h"

#include "engine/ui/button.h"
#include "game/data/profile/user_data.h"
#include "game/framework/msger.h"
#include "game/lobby/progression/top_ui_panel.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.2f;
// Longer than the slide, so the tabs come back only after the pages should have arrived.
constexpr float kTabsLockedSeconds = 0.3f;

void SetTabsInteractable(const TopUIPanel& bar, bool interactable) {
  for (const auto& tab : bar.listBotBtns) tab->SetInteractable(interactable);
}

}  // namespace

void HudCore::Register(std::string_view name, std::unique_ptr<HudBase> panel) {
  HudManager::Instance().Register(name, std::move(panel));
}

void HudCore::DestoryHub(std::string_view name) { HudManager::Instance().Destory(name); }

void HudCore::Show(std::string_view name, HudOpenType type) {
  if (!Get(name)) return;
  if (type == HudOpenType::Open) {
    HudManager::Instance().Show(name);
  } else {
    HudManager::Instance().AddShow(name);
  }
}

void HudCore::Show(const std::vector<std::string_view>& names) { HudManager::Instance().Show(names); }

void HudCore::CloseHud(std::string_view name) {
  // HudManager::Close logs an error for an unknown name; this test keeps such a call quiet.
  if (Get(name)) HudManager::Instance().Close(name);
}

void HudCore::CloseHud(const std::vector<std::string_view>& names) {
  for (const std::string_view name : names) CloseHud(name);
}

bool HudCore::IsShown(std::string_view name) {
  const HudBase* panel = Get(name);
  return panel && panel->isShow;
}

void HudCore::Refresh() { Msger::Broadcast(msg::kHudRefresh); }

void HudCore::Refresh(std::string_view name) {
  // Calls the panel directly, created or not, whereas the broadcast depends on the listener that
  // Init adds.
  if (HudBase* panel = Get(name)) panel->OnRefresh();
}

void HudCore::HudRote() { Msger::Broadcast(msg::kHudRote); }

void HudCore::ChangePanel(int steps, bool direction) {
  // Shared by all calls, so that a new slide can find the movements of the previous one.
  static const Scope slide;
  // Targets are measured from where the pages stand, so a slide that is still running must arrive first.
  Tweens::CompleteAll(slide);

  const UserData& profile = UserData::instance();
  // With a width of 1000, two steps and `direction` true, the shift is -2000: a page at x = 1000
  // ends at -1000.
  const float shift = profile.m_UIWith * static_cast<float>(direction ? -steps : steps);
  for (const auto& page : profile.m_PanelPosList) {
    Tweens::MoveLocalAxis(*page, 0, page->LocalPosition().x + shift, kSlideSeconds).OwnedBy(slide);
  }
  SetTabsInteractable(Get<TopUIPanel>(), false);
  Tweens::After(slide, kTabsLockedSeconds, [] {
    // Looked up again when the delay ends, so no reference to the bar is held meanwhile.
    auto& bar = Get<TopUIPanel>();
    SetTabsInteractable(bar, true);
    bar.SetFinalPanelDis();
  });
}

}  // namespace game
