/*
 * Plays achievement banners one at a time and checks level achievements after a win. TaskShow
 * takes the id at the front of m_Index and starts two timers: the first hides the parts, the
 * second removes the id and calls TaskShow again. The chain stops when the queue is empty, so an
 * id added after that needs a new call to TaskShow.
 */
#include "game/lobby/services/task_panel_show.h"

#include "engine/core/log.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/level_tables.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/config.h"
#include "game/framework/sound_core.h"
#include "game/framework/sound_enum.h"
#include "game/framework/sprite_manager.h"
#include "game/lobby/services/achievement_manager.h"

namespace game {
namespace {

constexpr int kDefaultText = 16;
constexpr float kVisibleSeconds = 3.3f;
// Has to be longer than kVisibleSeconds, or the hiding timer of one banner would hide the next.
constexpr float kTurnSeconds = 6.3f;

Color TitleColor(int tier) {
  constexpr std::array<Color, 3> kColors = {Color::FromBytes(0xf9, 0xba, 0x78), Color::FromBytes(0xb8, 0xcc, 0xe9),
                                            Color::FromBytes(0xff, 0xfc, 0x00)};
  // A tier outside 1 to 3 gets a default Color instead of an index out of range.
  return tier >= 1 && tier <= Count(kColors) ? At(kColors, tier - 1) : Color();
}

}  // namespace

void TaskPanelShow::PassLevel() {
  if (Config::IsEndless()) return;
  const GameLevelData* level = UserData::instance().m_CurrentLevelData;
  // The level may be null; the difficulty check below runs either way.
  if (level) AcheivementManager::CheckPassLevelAche(store_key::LevelAchievement(level->Id));
  if (Config::curGameDiffiLevel == mode::kDifficult) {
    AcheivementManager::CheckPassOneTypeLevelAche(store_key::kDifficultAchievement);
  }
}

void TaskPanelShow::BindElement() {
  BindText("TaskTitle", kDefaultText);
  BindText("TaskDescribe", kDefaultText);
}

void TaskPanelShow::TaskShow() {
  if (m_IsPlay) return;
  // An id without a row loses its own banner, not those queued behind it.
  while (!m_Index.empty() && !AchievementTable::Find(m_Index.front())) {
    Log::Error("TaskPanelShow: the Achievement table has no row {}", m_Index.front());
    m_Index.erase(m_Index.begin());
  }
  if (m_Index.empty()) return;
  const Achievement& row = AchievementTable::Get(m_Index.front());
  m_IsPlay = true;
  Get("fxui_achv_box").SetActive(true);
  Get<ParticleSystem>("fxui_achv_box").Play();
  BindText("TaskTitle", row.LangugageID1);
  BindText("TaskDescribe", row.LanguageID2);
  Get<Text>("TaskTitle").SetColor(TitleColor(row.AchLevel));
  Get<Image>("TaskIconBg").SetSprite(SpriteManager::LoadSprite(fmt::format("img_achv_lv{}_1", row.AchLevel)));
  Get<Image>("TaskIcon").SetSprite(SpriteManager::LoadSprite(row.IconName));
  ShowParts(true);
  SoundCore::PlayLock(SoundEnum::system_AchOut);

  Tweens::After(this, kVisibleSeconds, [this] { ShowParts(false); });
  Tweens::After(this, kTurnSeconds, [this] {
    // The id stays in front while its banner runs, so new ids must be added at the back. The flag
    // is cleared before the call, as TaskShow returns at once while it is set.
    m_Index.erase(m_Index.begin());
    m_IsPlay = false;
    TaskShow();
  });
}

void TaskPanelShow::ShowParts(bool shown) const {
  for (const char* part : {"TaskIconBg", "TaskTitle", "TaskDescribe"}) Get(part).SetActive(shown);
}

}  // namespace game
