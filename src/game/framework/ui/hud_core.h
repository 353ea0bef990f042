// Showing, closing and finding panels by name. A name that is not registered is ignored.
//
//   HudCore::Show(HudTag::DeadPanel, HudOpenType::Open);
//   HudCore::Get<MainPanel>().ShowAward();
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"
#include "game/framework/ui/hud_manager.h"
#include "game/framework/ui/hud_tag.h"

namespace game {

enum class HudOpenType {
  Open,     // Closes every other shown panel.
  AddOpen,  // On top of whatever is open.
};

class HudCore {
 public:
  static void Register(std::string_view name, std::unique_ptr<HudBase> panel);
  static void DestoryHub(std::string_view name);

  static void Show(std::string_view name, HudOpenType type = HudOpenType::AddOpen);
  // Shows these and closes the rest, in the order of registration.
  static void Show(const std::vector<std::string_view>& names);
  // A panel that was never created is left alone.
  static void CloseHud(std::string_view name);
  static void CloseHud(const std::vector<std::string_view>& names);

  // The registered panel, created or not; else null.
  static HudBase* Get(std::string_view name) { return HudManager::Instance().Get(name); }
  static bool IsShown(std::string_view name);
  // The registered panel of that class. Find gives null when there is none; for Get that is a fault.
  template <class Panel>
  static Panel* Find() {
    for (const auto& panel : HudManager::Instance().panels()) {
      if (auto* match = dynamic_cast<Panel*>(panel.get())) return match;
    }
    return nullptr;
  }
  template <class Panel>
  static Panel& Get() {
    return *Ref<Panel>(Find<Panel>());
  }

  static void Refresh();
  static void Refresh(std::string_view name);
  static void HudRote();

  // Slides the lobby's pages by so many widths: to the left when `direction` is true.
  static void ChangePanel(int steps, bool direction);
};

}  // namespace game
