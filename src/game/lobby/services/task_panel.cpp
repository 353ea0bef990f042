/*
 * Builds one list entry per achievement row and shows how far each has come. BindElement clones
 * the template and fills the fixed parts through Init; OnShow then updates the progress and the
 * tier totals. Init has to precede Refresh, which reads the stored row.
 */
#include "game/lobby/services/task_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/sprite_manager.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/services/achievement_manager.h"

namespace game {
namespace {

struct Tier {
  const char* frame;
  Color title_color;
};
// AchLevel 1 to 3 selects entry 0 to 2; the length also sets how many totals are shown.
constexpr std::array<Tier, 3> kTiers = {{
    {"img_chengjiu3_1", Color::FromBytes(0xf9, 0xbb, 0x7a)},
    {"img_chengjiu1_1", Color::FromBytes(0xbe, 0xcf, 0xfe)},
    {"img_chengjiu2_1", Color::FromBytes(0xff, 0xfc, 0x00)},
}};

}  // namespace

void TaskPanelItem::Describe(Fields& fields) {
  fields("m_Icon", m_Icon);
  fields("m_IconBg", m_IconBg);
  fields("m_Title", m_Title);
  fields("m_Describe", m_Describe);
  fields("m_Progress", m_Progress);
  fields("m_ProgressText", m_ProgressText);
}

void TaskPanelItem::Init(const Achievement& row) {
  m_AchTable = &row;
  node().SetActive(true);
  ShowText(*m_Title, row.LangugageID1);
  ShowText(*m_Describe, row.LanguageID2);
  m_Icon->SetSprite(SpriteManager::LoadSprite(row.IconName));
  m_Icon->SetNativeSize();
  // Other levels keep the template's frame and title colour, so steps meant for every row belong
  // above this line.
  if (row.AchLevel < 1 || row.AchLevel > Count(kTiers)) return;
  const Tier& tier = At(kTiers, row.AchLevel - 1);
  m_IconBg->SetSprite(SpriteManager::LoadSprite(tier.frame));
  m_Title->SetColor(tier.title_color);
}

int TaskPanelItem::Progress() const {
  const std::string key = AcheivementManager::GetAcheKey(*m_AchTable);
  // A fulfilled achievement shows its full quantity without consulting the counters.
  if (AcheivementManager::IsFulfilled(key)) return m_AchTable->quantity;
  if (m_AchTable->Type == achievement_kind::kKills) return AcheivementManager::GetAcheKilledNum(key);
  if (m_AchTable->Type == achievement_kind::kSurvive) return UserData::instance().BestResultData.m_BestTime;
  return 0;
}

void TaskPanelItem::Refresh() const {
  const int progress = Progress();
  m_ProgressText->SetText(fmt::format("{}/{}", progress, m_AchTable->quantity));
  // The casts avoid integer division: 3 of 10 fills 0.3 of the bar, not 0. The quantity must not
  // be zero.
  m_Progress->SetFillAmount(static_cast<float>(progress) / static_cast<float>(m_AchTable->quantity));
}

void TaskPanel::BindElement() {
  for (const Achievement& row : AchievementTable::list) {
    auto& item = Get("Item").Clone(&Get("TaskContent")).Get<TaskPanelItem>();
    item.Init(row);
    m_TaskPanelItem.emplace_back(item);
  }
}

void TaskPanel::InitListener() {
  OnClickWithSound("CloseBtn", [this] { Close(); });
}

void TaskPanel::OnShow() {
  for (const auto& item : m_TaskPanelItem) item->Refresh();
  RefreshRightTaskCount();
}

void TaskPanel::RefreshRightTaskCount() const {
  // Tier 1 is written to TaskShow1Text, and so on up to tier 3.
  for (int tier = 1; tier <= Count(kTiers); ++tier) {
    const auto fulfilled = std::ranges::count_if(AcheivementManager::achievements, [tier](const auto& entry) {
      return entry.second->AchLevel == tier && AcheivementManager::IsFulfilled(entry.first);
    });
    Get<Text>(fmt::format("TaskShow{}Text", tier)).SetText(std::to_string(fulfilled));
  }
}

}  // namespace game
