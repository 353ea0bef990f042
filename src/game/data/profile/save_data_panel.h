// The three save slots, opened from the pause menu.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class SaveDataPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  struct SavePlayInfo {
    Ref<Node> row;
    Ref<Text> textkill;
    Ref<Text> textlevel;
    Ref<Node> free_label;
  };

  void ClickSave(int id);
  void SaveInto(int id);
  void Refresh();

  std::vector<SavePlayInfo> savePlayInfos;
};

}  // namespace game
