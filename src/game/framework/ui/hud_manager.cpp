/*
 * Owns the panels in a list searched by name, and creates a panel only when it is first shown.
 * Handlers may change the list while it is being walked, so the loops run over copies, and removed
 * panels are freed at the end of the frame.
 */
#include "game/framework/ui/hud_manager.h"

#include "engine/scene/stage.h"

namespace game {
namespace {

template <class Panels>
auto Locate(Panels& panels, std::string_view name) {
  return std::find_if(panels.begin(), panels.end(), [name](const auto& panel) { return panel->name == name; });
}

void CloseIfShown(HudBase& panel) {
  if (!panel.NotInit() && panel.isShow) panel.Close();
}

}  // namespace

HudManager& HudManager::Instance() {
  static HudManager instance;
  return instance;
}

void HudManager::Register(std::string_view name, std::unique_ptr<HudBase> panel) {
  // The name is set here, before Init, which loads the layout by it.
  panel->name = name;
  const auto earlier = Locate(hudpool, name);
  if (earlier == hudpool.end()) {
    hudpool.push_back(std::move(panel));
    return;
  }
  Log::Error("HudManager Register {}, has registered. please check remove on out game module.", name);
  // The new panel takes the old one's slot, so the order holds: A, B, C becomes A, new B, C.
  Stage::FreeAtFrameEnd(std::exchange(*earlier, std::move(panel)));
}

void HudManager::Destory(std::string_view name) {
  const auto listed = Locate(hudpool, name);
  if (listed == hudpool.end()) {
    Log::Warning("HudManager Destory {}", name);
    return;
  }
  const std::shared_ptr<HudBase> panel = *listed;
  // A panel may destroy itself from one of its own handlers.
  Stage::FreeAtFrameEnd(panel);
  panel->OnDestroy();
  // Erases by pointer, because OnDestroy may have changed the list and left `listed` invalid.
  std::erase(hudpool, panel);
}

void HudManager::Show(std::string_view name) {
  // The copy shares ownership, so a panel that is removed by another's Close stays alive during
  // the loop.
  const auto hudlist = hudpool;
  for (const auto& panel : hudlist) {
    if (panel->name != name) CloseIfShown(*panel);
  }
  // A panel that is already shown isn't closed first, but its Show runs again.
  AddShow(name);
}

void HudManager::Show(const std::vector<std::string_view>& names) {
  const auto hudlist = hudpool;
  // Follows the list, not `names`: with A, B, C registered and {C, B} asked for, A is closed, then
  // B and C are shown in that order.
  for (const auto& panel : hudlist) {
    if (std::find(names.begin(), names.end(), panel->name) != names.end()) {
      Show(*panel);
    } else {
      CloseIfShown(*panel);
    }
  }
}

void HudManager::AddShow(std::string_view name) {
  if (HudBase* panel = Get(name)) Show(*panel);
}

void HudManager::Show(HudBase& panel) {
  if (panel.NotInit()) panel.Init();
  panel.Show();
}

void HudManager::Close(std::string_view name) {
  HudBase* panel = Get(name);
  if (!panel) {
    Log::Error("Hud Manager Close hudtype: {} , cannot find.", name);
  } else if (!panel->NotInit()) {
    // isShow isn't tested here, so an override of Close also runs for a hidden panel.
    panel->Close();
  }
}

HudBase* HudManager::Get(std::string_view name) const {
  const auto listed = Locate(hudpool, name);
  return listed == hudpool.end() ? nullptr : listed->get();
}

}  // namespace game
