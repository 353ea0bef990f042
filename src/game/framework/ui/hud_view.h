// The catalogue of panels (startup/panel_catalogue.cpp), and the calls from the framework into the lobby.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class HudView {
 public:
  struct Entry {
    std::string_view name;
    std::unique_ptr<HudBase> panel;
    bool shown_at_start;
  };
  // Every panel, made anew and not yet created, in the order of registration. The content check sets them up too.
  static std::vector<Entry> Catalogue();
  // Registers them, and shows those that stand from the start.
  static void InitHud();
};

class MToHBridge {
 public:
  static void HudViewInit() { HudView::InitHud(); }
  // Any type but 0 shows on top.
  static void HudCoreShow(std::string_view name, int openType);
  static void HudCoreClose(std::string_view name);
  // Goes to the main menu's page.
  static void TopUIOnClickFight(bool hasSound);
  // Queues an achievement for the banner.
  static void TaskShow(int index);
};

}  // namespace game
