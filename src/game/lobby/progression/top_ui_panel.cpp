/*
 * Runs the lobby's top bar and bottom tabs and decides which pages are shown. OpenTab is the
 * centre: it shows the hosts, starts the slide from the old tab to the new one, moves the
 * highlight and reports the video offers on view. Config::topUIType tells the shared ShopPanel
 * host which page to refresh, and later tells SetFinalPanelDis which host stays visible. Currency
 * and vitality labels follow broadcast messages, while TopUIPanelGuide polls the red dots on a
 * timer.
 */
#include "game/lobby/progression/top_ui_panel.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/num_format.h"
#include "game/framework/sound_core.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/progression/talent_rules.h"
#include "game/lobby/progression/weapon_manager.h"
#include "game/lobby/services/offline_panel.h"
#include "game/lobby/services/sign_in_core.h"
#include "game/lobby/shop/shop_free_award.h"
#include "game/lobby/shop/shop_panel.h"
#include "game/lobby/shop/vitality_manager.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kMenuMusic = 1;
constexpr int kPagesMusic = 108;
constexpr int kChosenExtraWidth = 104;
constexpr float icoMoveY = 55;
constexpr float kIconSeconds = 0.1f;
// While pages slide, the shop host stands at this distance and the other two hosts at the normal
// one.
constexpr float kSlidingShopDistance = 100;

// Positions among a tab's children, 2 to 4, so reordering the children in the layout breaks the
// highlight.
enum TabChild { kChosenBack = 2, kIcon, kChosenOverlay };

// Lists the offers that OpenTab reports as shown; a tab without offers gives an empty list and no
// report.
std::vector<const char*> VideoOffersOn(int tab) {
  switch (tab) {
    case page::kShop:
      return {AdPos::adS_ClassSuply, AdPos::adA_ClassSuply, AdPos::adShop2000Coin};
    case page::kMainMenu:
      return {AdPos::adAtkUp, AdPos::adCritRateUp, AdPos::adHpUp};
    case page::kOffline:
      return {AdPos::adOfflineAcc};
    default:
      return {};
  }
}

std::string_view HostOf(int tab) {
  if (tab == page::kMainMenu) return HudTag::InitPanel;
  return tab == page::kOffline ? HudTag::OfflinePanel : HudTag::ShopPanel;
}

// A slide can end after a battle's start has closed the pages, and must not bring them back.
void PlaceHost(std::string_view name, float distance) {
  if (HudCore::IsShown(name)) HudCore::Get(name)->SetDistance(distance);
}

}  // namespace

TopUIPanel& TopUIPanel::instance() { return HudCore::Get<TopUIPanel>(); }

void TopUIPanel::BindElement() {
  m_UpObj = Get("topInfo");
  m_DownObj = Get("botBtnBg");
  for (Node* tab : Get("botBtns").Children()) listBotBtns.emplace_back(tab->Get<Button>());
  // Leaves room for one wider tab: a bar of 1104 with five tabs gives 200 for a common tab and 304
  // for the chosen one, 1104 together. At least one tab must exist, since their number is the
  // divisor.
  commonBtnWitdh = (Trunc(Get<UiRect>("botBtns").Width()) - kChosenExtraWidth) / Count(listBotBtns);
  chosenBtnWidth = commonBtnWitdh + kChosenExtraWidth;
  Msger::AddListener(msg::kToShopPanel, this, &TopUIPanel::OnClickShop);
}

void TopUIPanel::InitListener() {
  OnClickWithSound("btnSet", [] {
    HudCore::Show(HudTag::SetPanel);
    ReportCore::Instance().SendLobbyFunButtonEvent(FuncBtnName::btnSetting);
  });
  for (const char* currency : {"btnGoldBg", "btnDiaBg"}) {
    OnClick(currency, [] {
      // This panel hears the first message itself, through the listener set in BindElement.
      Msger::Broadcast(msg::kToShopPanel);
      Msger::Broadcast(msg::kToShopPanelGoldAndDia);
    });
  }
  OnClick("btnVitBg", [] { HudCore::Show(HudTag::PurchaseVitalityPanel); });
  // A button's position serves as its page number, so the children of botBtns must stand in the
  // order of the page constants.
  for (int tab = 0; tab < Count(listBotBtns); ++tab) OnClick(*listBotBtns[tab], [this, tab] { OpenTab(tab); });
  Msger::AddListener(msg::kRefreshCurrency, this, &TopUIPanel::RefreshCurrency);
  Msger::AddListener(msg::kRefreshNextVitTime, this, &TopUIPanel::RefreshVitTime);
}

void TopUIPanel::Show() {
  HudBase::Show();
  ClickAni(Config::topUIType);
  // Also fills the gold, diamond and vitality labels, through the message it broadcasts at its
  // end.
  RefreshVitTime();
}

void TopUIPanel::OpenTab(int tab, bool with_sound) {
  if (with_sound) GameSound::SystemButton();
  // Set before ShowAllPanel, which shows the shop host, so the flag is already there when the
  // talent page is shown.
  if (tab == page::kTalents) ShopPanel::instance().m_PropertySound = true;
  ShowAllPanel(tab);
  SoundCore::PlayMusic(tab == page::kMainMenu ? kMenuMusic : kPagesMusic);
  // Needs the old index, so m_CurrentInex is updated afterwards. Going from tab 1 to tab 3 passes
  // a distance of 2 and true; going back passes 2 and false.
  HudCore::ChangePanel(std::abs(m_CurrentInex - tab), m_CurrentInex < tab);
  m_CurrentInex = tab;
  ClickAni(tab);
  SetAllPanelNearDis();
  for (const char* offer : VideoOffersOn(tab)) ReportCore::Instance().SendAdButtonShowEvent(kRewardedVideo, offer);
}

void TopUIPanel::ShowAllPanel(int index) {
  HudCore::Show(HudTag::OfflinePanel);
  // The host refreshes the page that the current tab names.
  for (const int tab : {page::kWeapons, page::kMainMenu, page::kTalents, page::kShop}) {
    // A temporary value that makes the one host refresh four pages in turn. The real tab is
    // written after the loop and must be, because SetFinalPanelDis and Show read it.
    Config::topUIType = tab;
    HudCore::Show(HudTag::ShopPanel);
  }
  HudCore::Show(HudTag::InitPanel);
  Config::topUIType = index;
  HudCore::CloseHud(HudTag::TaskPanel);
}

void TopUIPanel::SetAllPanelNearDis() {
  // For the slide the three hosts are all in place at once, whichever tab is the target.
  PlaceHost(HudTag::InitPanel, kShownDistance);
  PlaceHost(HudTag::OfflinePanel, kShownDistance);
  PlaceHost(HudTag::ShopPanel, kSlidingShopDistance);
}

void TopUIPanel::SetFinalPanelDis() {
  for (const std::string_view host : {HudTag::InitPanel, HudTag::OfflinePanel, HudTag::ShopPanel}) {
    // On the talent tab ShopPanel stays and the other two hosts are moved away. This relies on
    // ShowAllPanel having stored the new tab.
    PlaceHost(host, host == HostOf(Config::topUIType) ? kShownDistance : kHiddenDistance);
  }
}

void TopUIPanel::ClickAni(int index) {
  // Stores the new index and compares the old one in a single step, so choosing the highlighted
  // tab again does not restart its animation.
  if (std::exchange(curBtnIndex, index) == index) return;
  // A tween still running would go on lifting the previous icon after the loop has put it back to
  // 0.
  tweenIcon.Kill();
  for (int position = 0; position < Count(listBotBtns); ++position) {
    const Node& tab = listBotBtns[position]->node();
    tab.Get<UiRect>().SetWidth(static_cast<float>(position == index ? chosenBtnWidth : commonBtnWitdh));
    tab.Child(kChosenBack).SetActive(position == index);
    tab.Child(kChosenOverlay).SetActive(false);
    tab.Child(kIcon).Get<UiRect>().SetAnchoredPosition(Vec2(0));
  }
  const Node& chosen = At(listBotBtns, index)->node();
  auto& icon = chosen.Child(kIcon).Get<UiRect>();
  // The icon rises from 0 to 55 in a tenth of a second, standing at 27.5 halfway. The captured
  // references point to the tab's own node and rectangle, not to locals, so they remain usable
  // after this call returns.
  tweenIcon = Tweens::Fraction(icon, kIconSeconds, [&icon](float t) { icon.SetAnchoredY(icoMoveY * t); });
  tweenIcon.Then(chosen, [&chosen] { chosen.Child(kChosenOverlay).SetActive(true); });
}

void TopUIPanel::RefreshCurrency() {
  Get<Text>("txtGold").SetText(NumFormat::Format(UserData::Gold()));
  Get<Text>("txtDia").SetText(NumFormat::Format(UserData::Diamond()));
  Get<Text>("txtVit").SetText(fmt::format("{}/{}", VitalityManager::CurVit(), VitalityManager::maxVit));
}

void TopUIPanel::RefreshVitTime() {
  // At full vitality there is nothing to wait for, so the countdown is hidden.
  Get("txtNextVitTime").SetActive(VitalityManager::CurVit() < VitalityManager::maxVit);
  Get<Text>("txtNextVitTime").SetText(VitalityManager::NextVitTime());
  // Reaches RefreshCurrency above, which rewrites the vitality count beside the countdown. That
  // method broadcasts nothing, so the two do not call each other in a loop.
  Msger::Broadcast(msg::kRefreshCurrency);
}

void TopUIPanelGuide::Describe(Fields& fields) {
  fields("m_WeaponGuide", m_WeaponGuide);
  fields("m_ShopGuide", m_ShopGuide);
  fields("m_TalentGuide", m_TalentGuide);
  fields("m_FightGuide", m_FightGuide);
  fields("m_OfflineGuide", m_OfflineGuide);
}

void TopUIPanelGuide::OnStart() {
  // The dots depend on gold, free awards and sign-in, which change elsewhere, so they are polled
  // instead of being pushed.
  Every(0, 1, [this] { ShowGuide(); });
}

void TopUIPanelGuide::ShowGuide() {
  m_WeaponGuide->SetActive(WeaponManager::GetWeaponUpLevelBool() || WeaponManager::GetWeaponUpGradeBool());
  m_ShopGuide->SetActive(ShopFreeAward::GetDayFreeAwardBool() || ShopFreeAward::GetDayWeaponBox1() ||
                         ShopFreeAward::GetDayWeaponBox2());
  m_TalentGuide->SetActive(TalentGuide::GetTalentGuide());
  // Inverted, unlike the others: the dot stays until today's sign-in is done.
  m_FightGuide->SetActive(!SignInCore::IsTodaySignIn());
  m_OfflineGuide->SetActive(OfflineGuide::GetValue());
  // Sent on each pass, so listeners to this message keep the same rhythm as the dots above.
  Msger::Broadcast(msg::kMailGuideShow);
}

}  // namespace game
