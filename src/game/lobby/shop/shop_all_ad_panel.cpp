/*
 * Builds the store page, keeps its free and video boxes up to date and opens the pop-ups that its
 * sections share. Init fills the sections and may be repeated, while the timer and the message
 * listeners belong to OnStart. Sections call the page to check a balance or show a panel. Finished
 * gold and diamond purchases arrive as messages, after which the page takes the amount from
 * MyServerData and passes it to the result pop-up.
 */
#include "game/lobby/shop/shop_all_ad_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/framework/game_sound.h"
#include "game/framework/localize.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/popup.h"
#include "game/lobby/progression/box_preview.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/box_items.h"
#include "game/lobby/shop/daily_awards.h"
#include "game/lobby/shop/draw_results.h"
#include "game/lobby/shop/pack_items.h"
#include "game/lobby/shop/shop_free_award.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

constexpr int kDiamondPacks = 6;
constexpr int kGoldPacks = 3;
constexpr float kPopSeconds = 0.25f;
constexpr float kVideoBoxesAt = 0.4f;  // Of the list's height.
constexpr int kTooLittleGoldText = 959;
constexpr int kTooFewDiamondsText = 960;

template <class Item>
void BuildPacks(const Item& item_template, Node& parent, int count) {
  // Init can run again for another account, so the old cells go first; without this a second run
  // would leave twelve diamond packs instead of six.
  DestroyChildren(parent);
  for (int i = 0; i < count; ++i) {
    Item& item = AddItem(item_template, parent);
    // Set before Init, which uses m_Id to choose the row and the icon; otherwise the cells would
    // all show the first pack.
    item.m_Id = i;
    item.Init();
  }
}

void Dismiss(Node& pop_up) {
  GameSound::SystemButton();
  Popup::Hide(pop_up, kPopSeconds);
}

}  // namespace

void ShopAllAdPanel::VideoBoxView::Describe(Fields& fields) {
  fields("button", button);
  fields("time", time);
  fields("guide", guide);
}

void ShopAllAdPanel::VideoBoxView::Show(const VideoGoods& box) const {
  // Read once, so that the button and the countdown cannot both show. The remaining time is
  // written only while the box is not ready.
  const bool ready = box.Ready();
  button->SetActive(ready);
  time->node().SetActive(!ready);
  if (ready) return guide->SetActive(true);
  time->SetText(TimeUtil::ConvertToMSNoUnit(static_cast<float>(box.SecondsLeft())));
}

void ShopAllAdPanel::Describe(Fields& fields) {
  fields("scroll", scroll_);
  fields("m_ShopItem1", m_ShopItem1);
  fields("m_ShopItem2", m_ShopItem2);
  fields("m_ShopItem3", m_ShopItem3);
  fields("m_ShopItem4", m_ShopItem4);
  fields("m_ShopItem7", m_ShopItem7);
  fields("m_DiaItem", m_DiaItem);
  fields("m_DiaContent", m_DiaContent);
  fields("m_GoldItem", m_GoldItem);
  fields("m_GoldContent", m_GoldContent);
  fields("m_GuideBox0", m_GuideBox0);
  fields("s_video_box", s_video_box_);
  fields("a_video_box", a_video_box_);
  fields("m_ShopWeaponShowPanel", m_ShopWeaponShowPanel);
  fields("m_ShopGetPanelOne", m_ShopGetPanelOne);
  fields("m_BuyShopVip", m_BuyShopVip);
  fields("m_TipsPanel", m_TipsPanel);
  fields("m_TipsIcon", m_TipsIcon);
  fields("m_TipsDescribe", m_TipsDescribe);
  fields("m_Box1TipsPanel", m_Box1TipsPanel);
  fields.Operation("OnClickToBuyPanel", [this] { OnClickToBuyPanel(); });
  fields.Operation("OnClickCloseTips", [this] { Dismiss(*m_TipsPanel); });
  fields.Operation("OnClickCloseBox1Tips", [this] { Dismiss(*m_Box1TipsPanel); });
}

void ShopAllAdPanel::Init() {
  BuildPacks(*m_DiaItem, *m_DiaContent, kDiamondPacks);
  BuildPacks(*m_GoldItem, *m_GoldContent, kGoldPacks);
  m_ShopItem1->Init();
  m_ShopItem2->Init();
  m_ShopItem3->Init();
  m_ShopItem4->Init();
  m_ShopItem7->Init();
  m_ShopWeaponShowPanel->Init();
  // Comes last, once the packs have been created and the sections filled, so that the layout
  // covers all of them. ScrollToVideoBoxes depends on the resulting content height.
  RebuildLayout(scroll_->Content().node());
}

void ShopAllAdPanel::OnStart() {
  // Runs once a second because the countdowns show seconds; the same tick also notices when a box
  // becomes ready.
  Every(0, 1, [this] { ShowBoxGuide(); });
  Msger::AddListener(msg::kToShopPanelGoldAndDia, this, &ShopAllAdPanel::OnClickToBuyPanel);
  Msger::AddListener(msg::kBuyShopDia, this, &ShopAllAdPanel::BuyShopDia);
  Msger::AddListener(msg::kBuyShopGold, this, &ShopAllAdPanel::BuyShopGold);
  Msger::AddListener(msg::kBuyShopVip, this, [this] { m_BuyShopVip->SetActive(true); });
  // A chest pressed in the lobby first brings the video boxes into view, then runs the handler for
  // that box on the section itself.
  Msger::AddListener(msg::kInitPanelClickAdChest1, this, [this] {
    ScrollToVideoBoxes();
    m_ShopItem4->OnClickBox4();
  });
  Msger::AddListener(msg::kInitPanelClickAdChest2, this, [this] {
    ScrollToVideoBoxes();
    m_ShopItem4->OnClickBox4_1();
  });
}

void ShopAllAdPanel::ShowBoxGuide() const {
  m_GuideBox0->SetActive(ShopFreeAward::GetDayFreeAwardBool());
  s_video_box_.Show(VideoGoods::kSClassBox);
  a_video_box_.Show(VideoGoods::kAClassBox);
}

// A balance equal to the price is enough. On false the tip is already open, so a caller such as
// ShopGoldItem simply does nothing more.
bool ShopAllAdPanel::Affords(Currency currency, int price) const {
  if (BalanceOf(currency) >= price) return true;
  NoHaveDiaOrGoldTipsShow(currency);
  return false;
}

void ShopAllAdPanel::NoHaveDiaOrGoldTipsShow(Currency type) const {
  Popup::In(*m_TipsPanel, kPopSeconds);
  // Gold has its own text; any other currency gets the one about diamonds.
  m_TipsDescribe->SetText(LocalizeCore::Get(type == Currency::kGold ? kTooLittleGoldText : kTooFewDiamondsText));
  m_TipsIcon->SetSprite(PileOf(type));
}

void ShopAllAdPanel::OnClickToBuyPanel() {
  scroll_->ScrollToEnd();
  Dismiss(*m_TipsPanel);
}

// The target is a share of the content height, so it moves as the list grows: a height of 2000
// scrolls to 800. Adding or resizing sections can call for a new share.
void ShopAllAdPanel::ScrollToVideoBoxes() const { scroll_->ScrollTo(kVideoBoxesAt * scroll_->Content().Height()); }

void ShopAllAdPanel::OnClickShowPanel(const OpenBox& openbox) const {
  GameSound::SystemButton();
  m_ShopWeaponShowPanel->ShowPanel(openbox);
}

void ShopAllAdPanel::OnClickBox1TipsShow() const {
  GameSound::SystemButton();
  Popup::In(*m_Box1TipsPanel, kPopSeconds);
}

// The pop-up grants nothing for diamonds, it only displays them. Whoever broadcasts kBuyShopDia
// must have set GetDiaCount beforehand, or the pop-up shows an earlier amount.
void ShopAllAdPanel::BuyShopDia() {
  m_ShopGetPanelOne->Refresh(item_id::kDiamond, ShopGetPanelOne::Kind::kDiamonds, MyServerData::GetDiaCount);
}

void ShopAllAdPanel::BuyShopGold() {
  m_ShopGetPanelOne->Refresh(item_id::kGold, ShopGetPanelOne::Kind::kGold, MyServerData::GetGoldCount);
}

}  // namespace game
