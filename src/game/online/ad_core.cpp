/*
 * Stores one reward at a time and pays it on a message from the bus. Offer fills m_RewardAct and
 * starts the video; kShowRewardAD leads to Reward, which counts the video and runs the callback. A
 * close message or a return from the background goes through InterruptAD instead. The listeners
 * are added in Init, and only with m_HasAD set.
 */
#include "game/online/ad_core.h"

#include "engine/scene/fields.h"
#include "game/data/profile/user_data.h"
#include "game/framework/game_enter.h"
#include "game/framework/msger.h"
#include "game/framework/music_manager.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/ad_sdk_control.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr float kCloseDelay = 0.1f;
constexpr float kCoinAdCoolDown = 60;

}  // namespace

void ADCore::Offer(Callback<> reward) {
  // Set before the video starts, so the reward is in place when the answer comes. It replaces one
  // that is still waiting.
  Instance().m_RewardAct = std::move(reward);
  AdSdkControl::Instance().ShowRewardAd();
}

void ADCore::Offer(std::string_view ad_pos, Callback<> reward) {
  ReportCore::Instance().SendAdButtonClickEvent(kRewardedVideo, ad_pos);
  Offer(std::move(reward));
}

void ADCore::Describe(Fields& fields) { fields("m_HasAD", m_HasAD); }

void ADCore::OnCreate() {
  if (!SystemControl::m_IsFristLogin) return;
  instance_ = this;
  node().KeepAcrossLoads();
  Init();
}

void ADCore::Init() {
  if (!m_HasAD) return;
  InitSDK();
  InitMsg();
}

void ADCore::InitMsg() {
  Msger::AddListener(msg::kCloseAD, this, &ADCore::DelayCloseAD);
  Msger::AddListener(msg::kLoadRewardAD, this, &ADCore::LoadReward);
  Msger::AddListener(msg::kShowRewardAD, this, &ADCore::ShowReward);
  Msger::AddListener(msg::kLoadInterstitialAD, this, &ADCore::LoadIntersitial);
  Msger::AddListener(msg::kShowInterstitialAD, this, &ADCore::ShowIntersitial);
  Msger::AddListener(msg::kShowBannerAD, this, &ADCore::ShowBanner);
  Msger::AddListener(msg::kHideBannerAD, this, &ADCore::HideBanner);
  Msger::AddListener(msg::kShowCustomAD, this, &ADCore::ShowCustom);
  Msger::AddListener(msg::kHideCustomAD, this, &ADCore::HideCustom);
}

void ADCore::Reward() {
  AddADTimes();
  m_HasReward = false;
  // Takes the callback out before running it, so that it is paid once, and so that an offer made
  // inside the reward is not wiped afterwards.
  std::exchange(m_RewardAct, nullptr)();
}

void ADCore::NoReward() {
  m_HasReward = false;
  std::exchange(m_NoRewardAct, nullptr)();
}

void ADCore::HandleRewardAdEnd() {
  MusicManager::ResumeMusic();
  if (m_HasReward) {
    Reward();
  } else {
    NoReward();
  }
}

void ADCore::InterruptAD() {
  m_IsADRequst = false;
  // m_HasReward then decides whether the ending pays; other ads end without either callback.
  if (m_IsRewardAd) HandleRewardAdEnd();
}

void ADCore::CloseAD() {
  InterruptAD();
  HudCore::CloseHud(HudTag::WaitPanel);
}

void ADCore::DelayCloseAD() {
  After(kCloseDelay, [this] { CloseAD(); });
}

void ADCore::AddADTimes() {
  UserData::SetAdCount(UserData::AdCount() + 1);
  UserData::SetDayAdCount(UserData::DayAdCount() + 1);
  // Saved at once, before Reward runs the callback.
  UserData::instance().SaveData();
}

void ADCore::ChoseFre() {
  m_ChosedFre = Random::Int(m_InterstitialFre[0], m_InterstitialFre[1] + 1);
  m_CurGameTimes = 0;
}

void ADCore::CoinADCoolDown() {
  After(kCoinAdCoolDown, [this] { ResetCoinADCD(); });
}

void ADCore::OnPause(bool paused) {
  if (paused) return;
  // A request still marked when the game comes back counts as interrupted. The waiting panel is
  // closed in either case.
  if (m_IsADRequst) InterruptAD();
  HudCore::CloseHud(HudTag::WaitPanel);
}

}  // namespace game
