/*
 * Shows the player's talent slots, the sums of their bonuses, and the way to reroll them all at
 * once, free or paid. Init builds the slots and rows and has to run before Show, which redraws
 * them. A full reroll first asks for confirmation, in the panel's own free window or in the shop's
 * shared tips panel; once confirmed, it spends a free use or pays, and RefreshAllTalentAni starts
 * the slots and renews the sums.
 */
#include "game/lobby/progression/talent_page.h"

#include "engine/ui/widgets.h"
#include "game/battle/player/decimal.h"
#include "game/battle/player/player_talent.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/talent_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/sound_core.h"
#include "game/lobby/progression/talent_rules.h"
#include "game/lobby/progression/talent_slot.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/shop_panel.h"

namespace game {
namespace {

constexpr int kTitleText = 514;
constexpr int kFreeFullRerollText = 371;
constexpr int kFirstFullRerollText = 51;  // One for each number of locks.
constexpr int kFirstEntrySound = 102;

struct SummaryRow {
  int name_text;
  float PlayerTalent::*sum;
  int summary_only_type = 0;  // For the kinds that do nothing in a battle, and so have no sum.
};
constexpr std::array<SummaryRow, 10> kSummaryRows = {{
    {72, &PlayerTalent::MoveSpeedTalent},
    {73, &PlayerTalent::AtkRangeTalent},
    {74, &PlayerTalent::HpTalent},
    {76, &PlayerTalent::AtkTalent},
    {77, &PlayerTalent::AngerTalent},
    {79, &PlayerTalent::RepelTalent},
    {80, &PlayerTalent::CritTalent},
    {308, &PlayerTalent::ExpTalent},
    {75, nullptr, 7},
    {78, nullptr, 4},
}};

// For a kind without a sum, adds up the held talents slot by slot; an empty slot counts for
// nothing, and two talents of the kind count together.
float BonusOf(const SummaryRow& row) {
  if (row.sum) return PlayerTalent::Init().*row.sum;
  float bonus = 0;
  for (int slot = 0; slot < talent::kSlots; ++slot) {
    const auto held = HeldTalent::In(slot);
    if (held && held->row->Type == row.summary_only_type)
      bonus += MinusOneInDecimal(At(held->row->Increase, held->level));
  }
  return bonus;
}

}  // namespace

void ProperAllInfoItem::Describe(Fields& fields) {
  fields("m_TalentName", m_TalentName);
  fields("m_TalentValue", m_TalentValue);
}

void ProperAllInfoItem::Init() {
  // The layout may hold more lines than the table has rows; those get 0 and are hidden, as is a
  // kind without a bonus.
  const float bonus = m_Id < Count(kSummaryRows) ? BonusOf(At(kSummaryRows, m_Id)) : 0;
  node().SetActive(bonus != 0);
  if (bonus == 0) return;
  // Whatever follows the first plus sign is cut off: Speed+5% would become "Speed:". A text
  // without one is kept whole, because find then gives npos.
  ShowText(*m_TalentName, At(kSummaryRows, m_Id).name_text,
           [](const std::string& name) { return name.substr(0, name.find('+')) + ":"; });
  // The bonus is a fraction: 0.05 is written as +5.00%.
  m_TalentValue->SetText("+" + FormatFixed(bonus * 100, 2) + "%");
}

void ShopPropertyPanel::Describe(Fields& fields) {
  fields("textTitle", textTitle);
  fields("m_FreeTipsPanel", m_FreeTipsPanel);
  fields("m_FreeTipsText", m_FreeTipsText);
  fields("m_FreeButton", m_FreeButton);
  fields("m_TextFreeRefreshTimes", m_TextFreeRefreshTimes);
  fields("m_TextCostRefreshTimes", m_TextCostRefreshTimes);
  fields("m_ImgCostRefreshIcon", m_ImgCostRefreshIcon);
  fields.Operation("OnClickHelp", &GameSound::SystemButton);
  fields.Operation("OnClickRefreshAllTalent", [this] { OnClickRefreshAllTalent(); });
  fields.Operation("OnClickCloseFreeTips", [this] { Popup::Hide(*m_FreeTipsPanel); });
}

void ShopPropertyPanel::Init() {
  instance_ = this;
  ShowText(*textTitle, kTitleText);
  TalentLocks::MatchOpenSlots();
  // A question that is still up was about the last account's slots.
  m_FreeTipsPanel->SetActive(false);
  ShopPanel::instance().TipsPanelObj().SetActive(false);

  // The rows are collected afresh, so that a repeated Init does not list them twice. Each takes as
  // its m_Id the count before it is added, starting at 0.
  m_ProperAllInfoItemList.clear();
  for (Node* line : node().Child("propertyshow/proinfo").Children()) {
    auto& row = line->Get<ProperAllInfoItem>();
    row.m_Id = Count(m_ProperAllInfoItemList);
    m_ProperAllInfoItemList.emplace_back(row);
  }

  m_PlayerPropertyContent = node().Child("propertyinfo/propertycontent");
  m_PlayerPropertyContent->Get<LayoutGroup>().SetEnabled(true);
  const auto& slot_template = node().Child("propertyitem").Get<ShopPropertyItem>();
  m_ShopPropertyItemList = FillList(slot_template, *m_PlayerPropertyContent, talent::kSlots);
  for (const auto& slot : m_ShopPropertyItemList) slot->Init(*this);
  RefreshAllInfo();
  node().SetActive(true);
}

void ShopPropertyPanel::Show() {
  for (const auto& slot : m_ShopPropertyItemList) slot->RefreshItem(false);
  PlayEntrySound();
  RefreshAllInfo();
  SetRefreshInfo();
}

void ShopPropertyPanel::PlayEntrySound() {
  // Takes the request and clears it in one step, so a second Show stays silent until the flag is
  // set again.
  if (!std::exchange(ShopPanel::instance().m_PropertySound, false)) return;
  int tier = 0;
  for (const int id : UserData::instance().PlayerProperty.TalentIdList) {
    if (EffectTier(id) > 0) tier = EffectTier(id);
  }
  SoundCore::PlayLock(kFirstEntrySound + tier);
}

void ShopPropertyPanel::RefreshAllInfo() {
  for (const auto& row : m_ProperAllInfoItemList) row->Init();
}

void ShopPropertyPanel::SetRefreshInfo() {
  const Reroll reroll = Reroll::OfAll();
  const int free_left = Reroll::kFreePerDay - reroll.FreeUsed();
  // Just one of the two counters is visible: the free one while uses are left, then the price.
  m_TextFreeRefreshTimes->node().Parent()->SetActive(free_left > 0);
  m_TextFreeRefreshTimes->SetText(std::to_string(free_left));
  m_TextCostRefreshTimes->node().Parent()->SetActive(free_left <= 0);
  const PriceTag price(reroll.Price());
  m_TextCostRefreshTimes->SetText(std::to_string(reroll.Discounted(price.amount)));
  ShowSprite(*m_ImgCostRefreshIcon, price.Icon());
}

void ShopPropertyPanel::AskPrice(const Store& price, int text_key, const std::string& text, Action confirm) {
  ShopPanel& shop = ShopPanel::instance();
  Popup::In(shop.TipsPanelObj());
  shop.RefreshTipsDecribe(price, text_key, text);
  // The shop's panel is shared, so the handler of the last question has to go, or one click would
  // confirm both.
  shop.TipsPanelGetButton().on_click.Clear();
  BindClick(shop.TipsPanelGetButton(), this, std::move(confirm));
}

// The price is kept by reference until the player answers, so the Store must outlive the question;
// the purchase action is copied. Confirming closes the question first and then hands the purchase
// on to the shop.
void ShopPropertyPanel::AskPurchase(const Store& price, int text_key, const Action& purchase) {
  AskPrice(price, text_key, {}, [&price, purchase] {
    ShopPanel& shop = ShopPanel::instance();
    Popup::Hide(shop.TipsPanelObj());
    shop.IsShowAdPanel(shop.TipsBuyButtonShow(price.Id), purchase);
  });
}

void ShopPropertyPanel::AskFreeReroll(const Reroll& reroll, int text_key, Action confirm) {
  Popup::In(*m_FreeTipsPanel);
  // Shows the uses already spent, not those left: with 1 of 3 used, the question would end in (1 /
  // 3).
  ShowText(*m_FreeTipsText, text_key, [used = reroll.FreeUsed()](const std::string& question) {
    return fmt::format("{}({} / {})", question, used, Reroll::kFreePerDay);
  });
  m_FreeButton->on_click.Clear();
  BindClick(*m_FreeButton, this, std::move(confirm));
}

void ShopPropertyPanel::OnClickRefreshAllTalent() {
  GameSound::SystemButton();
  const Reroll reroll = Reroll::OfAll();
  if (reroll.FreeUsed() < Reroll::kFreePerDay) {
    AskFreeReroll(reroll, kFreeFullRerollText, [this, reroll] {
      // The use is booked before SetRefreshInfo, which reads the count anew.
      reroll.UseFree();
      GameSound::SystemButton();
      RefreshAllTalentAni();
      Popup::Hide(*m_FreeTipsPanel);
      SetRefreshInfo();
    });
    return;
  }
  // Two locks, for example, pick text 51 + 2 = 53.
  const int text = kFirstFullRerollText + UserData::instance().PlayerProperty.LockTalentCount;
  AskPurchase(reroll.Price(), text, [this, reroll] {
    reroll.Pay();
    ShopPanel::instance().OnClickCloseTipsPanel();
    RefreshAllTalentAni();
  });
}

void ShopPropertyPanel::RefreshAllTalentAni() {
  // Stops the group from placing the slots while they animate; Init switches it on again to lay
  // out new ones.
  m_PlayerPropertyContent->Get<LayoutGroup>().SetEnabled(false);
  for (const auto& slot : m_ShopPropertyItemList) slot->RefreshAni();
  RefreshAllInfo();
}

}  // namespace game
