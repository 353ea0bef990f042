// The developer's commands. The main menu shows them only while Config::isShowGM is set, which nothing does.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class GMPanel : public HudBase {
 public:
  void BindElement() override;
  void Show() override;
  void Close() override;

 private:
  // 0 for anything that is no number.
  int Typed(std::string_view input) const;
  void ToggleGod() const;
  void ToggleUnblocked() const;
};

}  // namespace game
