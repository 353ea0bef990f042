// The list of levels that the main menu slides in, and its rows, which start the battle.
#pragma once

#include "game/common.h"

namespace game {

struct GameLevelData;

// The text that names a mode.
int ModeTitleText(int battle_mode);

class InitPanelLevelItem : public Component {
 public:
  void Describe(Fields& fields) override;

  // Fills the row from its level and the player's progress.
  void Init();
  const GameLevelData& Level() const;

  int m_Id = 0;      // Position in the table of levels.
  Ref<Node> m_Base;  // The list.

 private:
  void OnCreate() override;
  void OnClickButton();
  bool Playable() const;

  Ref<Text> m_LevelName;
  Ref<Text> m_Describe;
  Ref<Text> m_Describe1;
  Ref<Text> m_Describe2;
  Ref<Text> m_Describe3;
  Ref<Image> m_Icon;
  Ref<Image> m_NewIcon;
  Ref<Image> m_ImgStartBtn;
  Ref<Button> m_StartButton;
};

class InitPanelLevelContent : public Component {
 public:
  void Describe(Fields& fields) override;

  // Comes up from below with the chosen mode's levels.
  void SlideIn();
  void OnClickClose();

 private:
  void OnCreate() override { Init(); }
  void Init();
  void Show();

  Ref<Node> m_Content;
  Ref<InitPanelLevelItem> m_Item;
  Ref<Text> m_TitleText;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<InitPanelLevelItem>> m_LevelItemList;
  Tween slide_;
};

}  // namespace game
