// The registry of panels, in the order of registration. The game reaches it through HudCore.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class HudManager {
 public:
  static HudManager& Instance();

  void Register(std::string_view name, std::unique_ptr<HudBase> panel);
  void Destory(std::string_view name);

  // Closes the others first.
  void Show(std::string_view name);
  void Show(const std::vector<std::string_view>& names);
  void AddShow(std::string_view name);
  // Creates it if need be.
  static void Show(HudBase& panel);
  void Close(std::string_view name);

  HudBase* Get(std::string_view name) const;
  const std::vector<std::shared_ptr<HudBase>>& panels() const { return hudpool; }

 private:
  std::vector<std::shared_ptr<HudBase>> hudpool;
};

}  // namespace game
