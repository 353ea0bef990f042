/*
 * Turns elapsed wall-clock minutes into gold, and shows, speeds up and pays out the result.
 * OSDCore::saveData holds what is banked and the start times; SetProInfo derives the spans and the
 * total from it, so Accumulate, RewardGold and Collect depend on its having run. Once shown, the
 * panel repeats it every second. Banking and collecting both move the start times up to now, so
 * that the same minutes are not counted again.
 */
#include "game/lobby/services/offline_panel.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/notice_core.h"
#include "game/lobby/services/osd_core.h"
#include "game/lobby/services/reward_amount.h"
#include "game/online/ad_core.h"
#include "game/online/my_server_data.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kStoreMinutes = 1440;
constexpr int kSecondsPerMinute = 60;
constexpr int kPagesRightOfMenu = 2;
// The shares of the store from which the heap is drawn one size larger.
constexpr std::array<float, 4> kHeapSteps = {0.2f, 0.4f, 0.6f, 0.8f};

constexpr int kNoticeTitleText = 297;
constexpr int kRateText = 803;
constexpr int kPerMinuteText = 804;
constexpr int kBonusTimeText = 807;
constexpr int kCollectTitleText = 810;
constexpr int kTimeAwayText = 811;
constexpr int kDoubleOfferText = 812;
constexpr int kAccelerateOfferText = 813;

const Offline& Rates() { return OfflineTable::Get(1); }

// Whole minutes, whichever time is the later: a clock that is set back produces too.
int GetTimeSpan(const LocalTime& end, const LocalTime& start) {
  return Saturate(std::chrono::duration_cast<std::chrono::minutes>(TimeUtil::GetTwoTimeDuration(end, start)).count());
}

// Minutes since the last banking, cut to the room left in the store: with 1400 minutes banked and
// 100 gone by, 40 count.
int GetOfflineSpan() {
  const OfflineSaveData& save = OSDCore::saveData;
  const int room = kStoreMinutes - std::clamp(save.CumMinutes, 0, kStoreMinutes);
  return std::min(GetTimeSpan(Clock::Local(), save.OfflineStartTime), room);
}

// Bonus minutes go on producing while the store is full.
int GetBonusSpan() {
  const OfflineSaveData& save = OSDCore::saveData;
  if (save.BonusMinutes <= 0) return 0;
  // Bonus time stops a day after OfflineStartTime. The result is also at most BonusMinutes, so
  // callers can subtract it from the record without going below zero.
  const LocalTime last = save.OfflineStartTime.PlusSeconds(int64_t{kStoreMinutes} * kSecondsPerMinute);
  return std::min({GetTimeSpan(std::min(Clock::Local(), last), save.BonusStartTime), kStoreMinutes, save.BonusMinutes});
}

int LeftBonusTime() {
  const OfflineSaveData& save = OSDCore::saveData;
  return save.BonusMinutes - std::min(GetTimeSpan(Clock::Local(), save.BonusStartTime), save.BonusMinutes);
}

int StoredMinutes() { return OSDCore::saveData.CumMinutes + GetOfflineSpan(); }

// The part of a minute that has already run counts toward the new span.
void ResetOfflineStartTime() {
  OfflineSaveData& save = OSDCore::saveData;
  const LocalTime now = Clock::Local();
  // Puts the old start's seconds into the current minute. With an old start at 10:00:40 and the
  // time now 10:05:10, 10:05:40 lies ahead, so a minute comes off and 10:04:40 is stored: 30
  // seconds are kept.
  LocalTime start = now;
  start.second = save.OfflineStartTime.second;
  if (start > now) start = start.PlusSeconds(-kSecondsPerMinute);
  save.OfflineStartTime = save.BonusStartTime = start;
}

}  // namespace

bool OfflineGuide::GetValue() { return StoredMinutes() >= kStoreMinutes; }

void OfflinePanel::Init() {
  HudBase::Init();
  SetProSpe();
}

void OfflinePanel::BindElement() {
  auto& page = Get<UiRect>("All");
  page.SetAnchoredPosition({kPagesRightOfMenu * page.Width(), 0});
  UserData::instance().m_PanelPosList.emplace_back(page.node());
}

void OfflinePanel::InitListener() {
  OnClickWithSound("btnCollect", [this] { OnClickCollect(); });
  OnClickWithSound("btnAcc", [this] { OnClickAcc(); });
  Msger::AddListener(msg::kChangeOfflineProSpe, this, &OfflinePanel::ChangeProSpe);
}

void OfflinePanel::Show() {
  HudBase::Show();
  if (!refreshing_.Running()) refreshing_ = Routines::Start(this, KeepRefreshing());
}

Routine OfflinePanel::KeepRefreshing() {
  co_await NextFrame();
  while (true) {
    SetProInfo();
    co_await RealSeconds(1);
  }
}

void OfflinePanel::SetProSpe() {
  const OfflineSaveData& save = OSDCore::saveData;
  const Offline& rates = Rates();
  // Added up in 64 bits, so that Saturate sees the true sum. The result is cached, which lets
  // ChangeProSpe still bank at the old rate after the level counts have changed.
  goldProSpeed =
      Saturate(rates.BaseProSpe + int64_t{rates.AddProSpe1} * save.PassNorLevel +
               int64_t{rates.AddProSpe2} * save.PassDifLevel + int64_t{rates.AddProSpe3} * save.PassStageLevel);
}

void OfflinePanel::SetProInfo() {
  offlineSpan = GetOfflineSpan();
  bonusSpan = GetBonusSpan();
  // A bonus minute pays BonusProMul times on top of its ordinary pay: 30 minutes with 10 bonus
  // ones and a multiplier of 1 pay as 40.
  const int64_t paid_minutes = Saturate(offlineSpan + int64_t{bonusSpan} * Rates().BonusProMul);
  totalGolds = Saturate(OSDCore::saveData.CumGolds + goldProSpeed * paid_minutes);

  const int bonus_left = LeftBonusTime();
  Get<Text>("txtCoinPro")
      .SetText(fmt::format("{}{}(+{}){}", LocalizeCore::Get(kRateText), goldProSpeed, bonus_left > 0 ? goldProSpeed : 0,
                           LocalizeCore::Get(kPerMinuteText)));
  Get<Text>("txtTotalCoin").SetText(std::to_string(totalGolds));
  Get<Text>("txtBonusProTime").SetText(LocalizeCore::Get(kBonusTimeText) + std::to_string(bonus_left));
  ShowStore(static_cast<float>(StoredMinutes()) / kStoreMinutes);
}

void OfflinePanel::ShowStore(float share) const {
  const auto segments = Get("imgFillContent").Children();
  for (int i = 0; i < Count(segments); ++i) {
    // The segments fill one after another: 4 segments and a share of 0.6 give 2.4, 1.4, 0.4 and
    // -0.6, which stand for two full, one partly filled and one empty.
    At(segments, i)->Get<Image>().SetFillAmount(share * static_cast<float>(segments.size()) - static_cast<float>(i));
  }
  Get<Text>("txtPercent").SetText(fmt::format("{}%", Trunc(share * 100)));
  Get("guide").SetActive(share >= 1);
  // A share of 0.5 has passed 0.2 and 0.4, so the count is 2 and sprite 3 is shown, out of 1 to 5.
  const auto steps = std::ranges::count_if(kHeapSteps, [share](float step) { return share >= step; });
  auto& heap = Get<Image>("imgProduceNum");
  heap.SetSprite(SpriteManager::LoadSprite(fmt::format("img_Onhook_item{}", steps + 1)));
  heap.SetNativeSize();
}

void OfflinePanel::Accumulate() {
  SetProInfo();
  OfflineSaveData& save = OSDCore::saveData;
  save.CumMinutes += offlineSpan;
  // totalGolds already contains CumGolds, so it replaces the old value and is not added to it.
  save.CumGolds = totalGolds;
  save.BonusMinutes -= bonusSpan;
  ResetOfflineStartTime();
  OSDCore::SetData();
}

void OfflinePanel::ChangeProSpe() {
  // The order matters: past minutes are banked at the cached rate before SetProSpe replaces it.
  Accumulate();
  SetProSpe();
  SetProInfo();
}

void OfflinePanel::OnClickAcc() {
  const Callback<> accelerate(this, [this] { AcceleratePro(); });
  NoticeCore::Show(LocalizeCore::Get(kNoticeTitleText), LocalizeCore::Get(kAccelerateOfferText),
                   {this, [accelerate] { ADCore::Offer(AdPos::adOfflineAcc, accelerate); }}, NoticeCore::JustClose());
}

void OfflinePanel::AcceleratePro() {
  // Banking first restarts BonusStartTime. Otherwise, with the last start 3 hours ago and no bonus
  // left, 60 new minutes would count as already run.
  Accumulate();
  OSDCore::saveData.BonusMinutes += Rates().BonusProTime;
  OSDCore::SetData();
  SetProInfo();
}

void OfflinePanel::OnClickCollect() {
  SetProInfo();
  ReportCore::Instance().SendAdButtonShowEvent(kRewardedVideo, AdPos::adOfflineDouble);
  const std::string tip =
      fmt::format("{}:{},{}", LocalizeCore::Get(kTimeAwayText),
                  TimeUtil::ConvertToHM(static_cast<float>(StoredMinutes())), LocalizeCore::Get(kDoubleOfferText));
  const Callback<> doubled(this, [this] { RewardGold(2); });
  NoticeCore::Show(LocalizeCore::Get(kCollectTitleText), tip, {SpriteManager::LoadSprite("img_2nd_coin1")},
                   {totalGolds}, {this, [doubled] { ADCore::Offer(AdPos::adOfflineDouble, doubled); }},
                   {this, [this] { RewardGold(1); }});
}

// The store is emptied only once the server has the gold.
void OfflinePanel::RewardGold(int factor) {
  SetProInfo();
  const int gold = Saturate(int64_t{totalGolds} * factor);
  // With nothing to pay there is no server call, but the store and the times still start afresh.
  if (gold <= 0) return Collect();
  const Action confirmed = [this, gold] {
    QueueRewardAmount(kGoldRewardIcon, gold);
    UserData::instance().SaveData();
    ReportCore::Instance().SendGetResEvent(res_type::kCoin, gold, GetResMethod::offlineReward);
    Collect();
    Msger::Broadcast(msg::kRefreshCurrency);
  };
  MyServerData::instance().SetServerUserGold(gold, {this, confirmed});
}

void OfflinePanel::Collect() {
  if (!RewardCore::queue().empty()) HudCore::Show(HudTag::RewardPanel);
  OfflineSaveData& save = OSDCore::saveData;
  save.CumMinutes = 0;
  save.CumGolds = 0;
  // Bonus minutes that have run are taken off and the rest stay. The start times must move too, or
  // the minutes just paid would produce again.
  save.BonusMinutes -= bonusSpan;
  ResetOfflineStartTime();
  OSDCore::SetData();
  SetProInfo();
}

}  // namespace game
