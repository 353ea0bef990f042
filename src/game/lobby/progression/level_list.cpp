/*
 * Shows the levels of the chosen mode in a list that slides in from below, and starts a battle
 * from one of its rows. The list builds one row for every level in the table, and on each opening
 * shows and refills only those whose type equals Config::curGameDiffiLevel, which must therefore
 * be set before SlideIn. A row reads its level by m_Id and the player's progress from UserData to
 * decide whether it can be played. A started battle hides the whole list through the row's m_Base.
 */
#include "game/lobby/progression/level_list.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/game_sound.h"
#include "game/lobby/progression/battle_start.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {
namespace {

constexpr int kFirstModeText = 519;
constexpr float kAwayY = -4000;
constexpr float kSlideSeconds = 0.5f;
constexpr int kCaptionCount = 3;
constexpr int kPriceCaption = 2;

}  // namespace

// The modes' texts follow one another from kFirstModeText: mode 2 gives 519 + 2 = 521.
int ModeTitleText(int battle_mode) { return kFirstModeText + battle_mode; }

void InitPanelLevelItem::Describe(Fields& fields) {
  fields("m_LevelName", m_LevelName);
  fields("m_Describe", m_Describe);
  fields("m_Describe1", m_Describe1);
  fields("m_Describe2", m_Describe2);
  fields("m_Describe3", m_Describe3);
  fields("m_Icon", m_Icon);
  fields("m_NewIcon", m_NewIcon);
  fields("m_ImgStartBtn", m_ImgStartBtn);
  fields("m_StartButton", m_StartButton);
}

void InitPanelLevelItem::OnCreate() {
  Tweens::Fade(*m_NewIcon, 0.8f, 0.5f).Eased(Ease::kLinear).Looped(Tween::kEndless, Loop::kYoyo);
  m_StartButton->on_click.Add(this, [this] { OnClickButton(); });
}

const GameLevelData& InitPanelLevelItem::Level() const { return At(GameLevelDataTable::list, m_Id); }

// The first normal level is open from the start; every other level needs an unlock.
bool InitPanelLevelItem::Playable() const {
  // Progress counts within a kind, so the position is the number of levels of the same kind before
  // this one. With kinds normal, normal, other, normal, the row with m_Id 3 has position 2 and
  // opens at GameLevel1 = 2.
  const auto& levels = GameLevelDataTable::list;
  const auto position = std::ranges::count(levels.begin(), levels.begin() + m_Id, Level().Type, &GameLevelData::Type);
  const GameLevelServerData& progress = UserData::instance().m_GameLevelServerData;
  return Level().Type == mode::kNormal ? position <= progress.GameLevel1 : position < progress.GameLevel2;
}

void InitPanelLevelItem::Init() {
  const GameLevelData& level = Level();
  ShowText(*m_LevelName, level.LanguageID1);
  ShowText(*m_Describe1, level.LanguageID2);
  ShowText(*m_Describe2, level.LanguageID3);
  ShowText(*m_Describe3, level.LanguageID4);
  m_Describe->SetText(level.mapDescribe);
  ShowSprite(*m_Icon, level.iconName);

  const bool playable = Playable();
  m_StartButton->SetInteractable(playable);
  ShowSprite(*m_ImgStartBtn, playable ? "btn_hp_go" : "btn_hp_go2");
  for (int caption = 0; caption < kCaptionCount; ++caption) m_ImgStartBtn->node().Child(caption).SetActive(playable);
  m_ImgStartBtn->node().Child(kPriceCaption).Get<Text>().SetText(BattleStart::PriceText());
  m_NewIcon->node().SetActive(playable && m_Id >= UserData::instance().m_GameLevelServerData.GameLevel1);
}

void InitPanelLevelItem::OnClickButton() {
  // A refused start leaves the list open for another choice.
  if (BattleStart::Level(Level())) m_Base->SetActive(false);
}

void InitPanelLevelContent::Describe(Fields& fields) {
  fields("m_Content", m_Content);
  fields("m_Item", m_Item);
  fields("m_TitleText", m_TitleText);
  fields("scrollRect", scrollRect);
  fields.Operation("OnClickClose", [this] { OnClickClose(); });
}

void InitPanelLevelContent::Init() {
  m_LevelItemList = FillList(*m_Item, *m_Content, Count(GameLevelDataTable::list));
  for (const auto& row : m_LevelItemList) row->m_Base = node();
}

void InitPanelLevelContent::SlideIn() {
  // A slide still under way would go on moving the node against the new one.
  slide_.Kill();
  node().SetLocalPosition({0, kAwayY, 0});
  slide_ = Tweens::MoveLocalAxis(node(), 1, 0, kSlideSeconds);
  node().SetActive(true);
  Show();
}

void InitPanelLevelContent::Show() {
  scrollRect->StopMoving();
  scrollRect->Content().SetAnchoredPosition(Vec2(0));
  ShowText(*m_TitleText, ModeTitleText(Config::curGameDiffiLevel));
  Log::Info("关卡列表展示");
  for (const auto& row : m_LevelItemList) {
    const bool listed = row->Level().Type == Config::curGameDiffiLevel;
    row->node().SetActive(listed);
    if (listed) row->Init();
  }
}

void InitPanelLevelContent::OnClickClose() {
  GameSound::SystemButton();
  slide_.Kill();
  // The node stays active until the slide ends, or it would vanish at once instead of moving away.
  slide_ = Tweens::MoveLocalAxis(node(), 1, kAwayY, kSlideSeconds).Then(this, [this] { node().SetActive(false); });
}

}  // namespace game
