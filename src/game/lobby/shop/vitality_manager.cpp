/*
 * Keeps the energy rules, the day's purchase counts and the timer that gives energy back.
 * InitVitality loads the rules, then credits the time away and starts the timer if energy is below
 * the maximum. After that CostVitality and AddVitality change the amount, and they start or stop
 * the timer as it crosses maxVit. The amount itself is read from ServerUserData and changed by
 * sending differences, so it can lag behind a change just made. The stored anchor, the start of
 * the running period, lets progress survive a restart.
 */
#include "game/lobby/shop/vitality_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/local_store.h"
#include "engine/core/numbers.h"
#include "game/data/profile/store_keys.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/config.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_tag.h"
#include "game/online/my_server_data.h"
#include "game/online/server_models.h"

namespace game {
namespace {

// The moment at which the running period of regeneration began.
void StoreAnchor(const LocalTime& lastRecTime) {
  LocalStore::SetText(store_key::kEnergyRefillTime, lastRecTime.Text());
}

}  // namespace

void VitalityManager::InitVitality() {
  vitalityConfig = &vigourTable::Get(1);
  maxVit = vitalityConfig->MaxVigour;
  recoverTime = vitalityConfig->ReMin;
  recoverVit = vitalityConfig->ReNum;
  classicCost = vitalityConfig->ClassicCost;
  wildCost = vitalityConfig->WildCost;
  rankCost = vitalityConfig->RankCost;
  // Checked before GetCurVitality, which divides by this period and takes a remainder by it.
  if (recoverTime <= 0) Fail("energy needs a period of at least a minute");
  GetLeftTimes();
  GetCurVitality();
}

int VitalityManager::CurVit() { return ServerUserData::Hp; }

void VitalityManager::SetCurVit(int energy) {
  if (energy == CurVit()) return;
  // The client announces the new amount only to a call that has a callback, and no timer may be running to show it.
  MyServerData::instance().SetServerUserHp(energy - CurVit(), {Owner::Forever(), [] {}});
}

void VitalityManager::AddVitality(int addValue) {
  // Summed in 64 bits, so a large gift saturates instead of overflowing.
  SetCurVit(Saturate(int64_t{CurVit()} + addValue));
  CheckClearTimer();
  Msger::Broadcast(msg::kRefreshCurrency);
}

int VitalityManager::GetCostValue() {
  switch (Config::curGameDiffiLevel) {
    case mode::kNormal:
      return classicCost;
    case mode::kDifficult:
      return wildCost;
    case mode::kEndless:
      return rankCost;
    default:
      // A mode without a price costs nothing.
      return 0;
  }
}

bool VitalityManager::CostVitality() {
  const int cost = GetCostValue();
  if (!CheckVitEnough(cost)) return false;
  // Worked out once and handed on: CurVit may still give the old amount after SetCurVit, and
  // CheckRestartTimer would then see full energy and start no timer.
  const int left = CurVit() - cost;
  SetCurVit(left);
  Msger::Broadcast(msg::kRefreshCurrency);
  CheckRestartTimer(left);
  return true;
}

bool VitalityManager::CheckVitEnough(int costValue) {
  if (CurVit() >= costValue) return true;
  HudCore::Show(HudTag::PurchaseVitalityPanel);
  return false;
}

std::string VitalityManager::NextVitTime() { return TimeUtil::ConvertToMSNoUnit(nextVitTime); }

// Changes the count in memory and in the local store together, so that GetLeftTimes finds the same
// number after a restart.
void VitalityManager::SetLeftTimesByDia(int times) {
  leftTimesByDia = times;
  LocalStore::SetInt(store_key::kEnergyPurchasesLeft, times);
}

void VitalityManager::SetLeftTimesByAd(int times) {
  leftTimesByAd = times;
  LocalStore::SetInt(store_key::kEnergyVideosLeft, times);
}

void VitalityManager::GetLeftTimes() {
  const int today = Clock::Local().day;
  if (LocalStore::GetInt(store_key::kEnergyDay) == today) {
    leftTimesByDia = LocalStore::GetInt(store_key::kEnergyPurchasesLeft);
    leftTimesByAd = LocalStore::GetInt(store_key::kEnergyVideosLeft);
    return;
  }
  SetLeftTimesByDia(vitalityConfig->DiamondGetTimes);
  SetLeftTimesByAd(vitalityConfig->AdsGetTimes);
  // Stored last, after both counts have been refilled for the new day.
  LocalStore::SetInt(store_key::kEnergyDay, today);
}

void VitalityManager::GetCurVitality() {
  const LocalTime now = Clock::Local();
  // Without a readable anchor the time away counts as zero.
  const LocalTime anchor = LocalTime::Parse(LocalStore::GetText(store_key::kEnergyRefillTime)).value_or(now);
  // A clock that was set back takes no energy away.
  const int64_t away = std::max<int64_t>(now.SecondsSince(anchor), 0);
  // With a period of 2 minutes, 500 seconds away make 500 / 60 / 2 = 4.17, so 4 whole periods.
  const int64_t periods = FloorToInt(static_cast<float>(static_cast<double>(away) / 60 / recoverTime));
  // The cap applies below the maximum only; energy that gifts have raised above it is not cut
  // back.
  if (CurVit() < maxVit) SetCurVit(Saturate(std::min<int64_t>(CurVit() + periods, maxVit)));

  const int rest = static_cast<int>(away % PeriodSeconds());
  // Sets the anchor back by the unfinished part, so it is not lost. In the example 500 % 120
  // leaves 20 seconds: the anchor lies 20 seconds ago, and the first tick comes after 100.
  StoreAnchor(now.PlusSeconds(-rest));
  if (CurVit() < maxVit) StartTimer(PeriodSeconds() - rest);
}

void VitalityManager::StartTimer(int first_delay) {
  // Stops the earlier timer, so two never give energy side by side.
  if (recoverTimer) recoverTimer->Stop();
  recoverTimer = TimeUtil::StartALoopRoutine(Owner::Forever(), &Recover, &RefreshNextVitTime,
                                             static_cast<float>(first_delay), static_cast<float>(PeriodSeconds()));
}

// Runs at the end of each period and moves the anchor first, so a later catch-up does not count
// this period again. The check for full energy comes before the gain: a timer that is no longer
// needed ends here.
void VitalityManager::Recover() {
  StoreAnchor(Clock::Local());
  CheckClearTimer();
  if (CurVit() >= maxVit) return;
  SetCurVit(std::min(CurVit() + recoverVit, maxVit));
  Msger::Broadcast(msg::kRefreshCurrency);
}

void VitalityManager::RefreshNextVitTime(float time) {
  nextVitTime = std::max(time, 0.0f);
  Msger::Broadcast(msg::kRefreshNextVitTime);
}

void VitalityManager::CheckClearTimer() {
  if (CurVit() < maxVit || !recoverTimer) return;
  Msger::Broadcast(msg::kRefreshNextVitTime);
  recoverTimer->Stop();
  // Emptied as well as stopped, because CheckRestartTimer takes a filled recoverTimer for a
  // running one and would not start another.
  recoverTimer.reset();
}

// Starts a period when spending takes the energy below the maximum. A timer already running is
// left alone, so a battle does not throw away the progress of the current period.
void VitalityManager::CheckRestartTimer(int energy) {
  if (energy >= maxVit || recoverTimer) return;
  StartTimer(PeriodSeconds());
  StoreAnchor(Clock::Local());
}

}  // namespace game
