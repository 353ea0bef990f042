/*
 * Drives the first battle's tutorial through its bubble texts, and can start the operation guide
 * from a table row. Only step 1 is timed here, two seconds after the start; the later steps wait
 * for calls from outside. Say stores the text's id and broadcasts, and GuidePanel redraws from
 * that shared id. pending_ holds the delayed call, so a restart or an abandoned battle can cancel
 * it.
 */
#include "game/battle/screens/guide_core.h"

#include "engine/core/strings.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/service_tables.h"
#include "game/data/tables/text_tables.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

// The ids run on from 981, so kFarewell is 985. Inserting a value would shift the ones after it.
enum BubbleText { kMove = 981, kEnemiesCome, kGunFires, kCollect, kFarewell };

}  // namespace

OperationGuideInfo::OperationGuideInfo(const OperationGuide& step)
    : row(&step),
      guideId(step.id),
      nextStepId(step.nextStep),
      beforeEvents(Split(step.beforeEvent, ";")),
      afterEvents(Split(step.afterEvent, ";")) {}

void GuideCore::SetOpeGuideInfo(int id) {
  OpeGuideInfo.emplace(OperationGuideTable::Get(id));
  IsOpeGuideStart = true;
  HudCore::Show(HudTag::OperationGuidePanel);
}

void GuideCore::StartTextBubbleGuide() {
  pending_.Cancel();
  Config::canSpawnEnemy = false;
  IsOpeGuideStart = true;
  // Set before the panel opens, because GuidePanel::Show reads it at once.
  LangeInfoId = kMove;
  HudCore::Show(HudTag::GuidePanel);
  TimeUtil::DelayInvoke(pending_, BubbleGuideStep1, 2);
}

void GuideCore::BubbleGuideStep1() {
  Say(kEnemiesCome);
  EnemyManager::CreateEnemyGuideMode();
}

void GuideCore::BubbleGuideStep2() { Say(kGunFires); }

void GuideCore::BubbleGuideStep3() { Say(kCollect); }

void GuideCore::BubbleGuideStep4() {
  Say(kFarewell);
  Msger::Broadcast(msg::kShowGuideAim);
  Config::canSpawnEnemy = true;
  // This also ends GuidePanel's follow loop, so the farewell stays where it is for its last three
  // seconds.
  IsOpeGuideStart = false;
  LocalStore::SetInt(store_key::kTutorialDone, 1);
  TimeUtil::DelayInvoke(
      pending_, [] { HudCore::CloseHud(HudTag::GuidePanel); }, 3);
}

void GuideCore::AbandonTextBubbleGuide() {
  pending_.Cancel();
  HudCore::CloseHud(HudTag::GuidePanel);
  // Spawning is released only if a guide was still running; otherwise the flag is left as it is.
  if (std::exchange(IsOpeGuideStart, false)) Config::canSpawnEnemy = true;
}

bool GuideCore::CheckEnemyCanDropExpBox() { return EnemyManager::enemieslist.size() < 2; }

void GuideCore::Say(int text) {
  LangeInfoId = text;
  Msger::Broadcast(msg::kRefreshGuideInfo);
}

}  // namespace game
