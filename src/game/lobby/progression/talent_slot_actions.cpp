// What a talent slot's buttons do: the upgrades that the server confirms, and the lock and re-rolls, which are local.
#include "engine/ui/widgets.h"
#include "game/data/profile/setting_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/talent_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"
#include "game/lobby/progression/talent_page.h"
#include "game/lobby/progression/talent_rules.h"
#include "game/lobby/progression/talent_slot.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/shop_panel.h"
#include "game/online/my_server_data.h"
#include "game/online/report_core.h"

namespace game {
namespace {

// Each slot has its own text, from 41 for slot 0 to 48 for slot 7, so the eight ids must stay
// consecutive.
constexpr int kFirstOpenSlotText = 41;
constexpr int kPaidValueRerollText = 49;
constexpr int kFreeValueRerollText = 373;
constexpr int kRaiseFromText = 525;
constexpr int kRaiseToText = 526;
constexpr int kLevelText = 527;
constexpr int kEvolveFromText = 531;
constexpr int kEvolveToText = 588;
constexpr int kUpgradeSound = 107;
constexpr int kTierSoundBase = 108;

// A quality outside 1 to 4 reads as the lowest.
char QualityLetter(int quality) {
  switch (quality) {
    case 4:
      return 'S';
    case 3:
      return 'A';
    case 2:
      return 'B';
    default:
      return 'C';
  }
}

// Such as "Raise the gene from B Lv2".
std::string TipHalf(int lead_text, int quality, int level) {
  return fmt::format("{}{}{}{}", LocalizeCore::Get(lead_text), QualityLetter(quality), LocalizeCore::Get(kLevelText),
                     level);
}

// Chinese joins the two halves of a tip without a space.
const char* WordGap() { return SettingCore::langetype == SettingCore::kChinese ? "" : " "; }

std::string GetUpgradeTipInfo(int quality, int level) {
  // Quality 2 at level 2 reads from B 2 to B 3.
  return TipHalf(kRaiseFromText, quality, level) + WordGap() + TipHalf(kRaiseToText, quality, level + 1);
}

std::string GetEvolutTipInfo(int quality, int level) {
  // An evolution raises the quality and starts again at level 0: quality 2 at level 4 reads from B
  // 4 to A 0.
  return TipHalf(kEvolveFromText, quality, level) + WordGap() + TipHalf(kEvolveToText, quality + 1, 0);
}

}  // namespace

void ShopPropertyItem::OnClickOpenProperty() {
  GameSound::SystemButton();
  const Store& price = StoreTable::Get(m_Id + 1);
  // The position is copied because the slots may be rebuilt while the panel is open. The price
  // stays a reference into the store table, so its row must outlive the panel.
  m_Base->AskPurchase(price, kFirstOpenSlotText + m_Id, [slot = m_Id, &price, done = WhenUpgraded()] {
    GameSound::SystemButton();
    // A newly opened slot starts with the talent that Talent1Table names for its position, at
    // level 0.
    const int id = At(Talent1Table::list, slot).StarID;
    MyServerData::instance().SetTalentData(talent_change::kOpen, slot, id, 0, price.Scoins, done);
    const PriceTag paid(price);
    ReportCore::Instance().SendCostResEvent(paid.in_gold ? res_type::kCoin : res_type::kGem, paid.amount,
                                            CostResMethod::buyNewGene, id);
  });
}

void ShopPropertyItem::OnClickUpLevel() {
  // value() throws on a slot without a talent, so the button must not be reachable there.
  const HeldTalent held = HeldTalent::In(m_Id).value();
  AskUpgrade(held, GetUpgradeTipInfo(held.row->Quality, held.level), talent_change::kLevelUp, held.row->Id,
             held.level + 1);
}

void ShopPropertyItem::OnClickUpLevel2() {
  const HeldTalent held = HeldTalent::In(m_Id).value();
  // The next quality of a talent must be the table row with the following id, and its level starts
  // again at 0.
  AskUpgrade(held, GetEvolutTipInfo(held.row->Quality, held.level), talent_change::kEvolve, held.row->Id + 1, 0);
}

// The id and the level are those wanted after the change, while the price comes from the talent as
// it is held now.
void ShopPropertyItem::AskUpgrade(const HeldTalent& held, const std::string& tip, int change, int id, int level) {
  GameSound::SystemButton();
  const Store& price = StoreTable::Get(held.PriceId());
  // Decided when the panel opens, not when its button is pressed. Without enough gold the same
  // price and tip appear, but the button leads into the shop and sends nothing to the server.
  if (!held.UpgradeAffordable()) {
    m_Base->AskPrice(price, 0, tip, [&price] {
      ShopPanel& shop = ShopPanel::instance();
      shop.TipsPanelObj().SetActive(false);
      shop.IsShowAdPanel(shop.TipsBuyButtonShow(price.Id), {});
    });
    return;
  }
  m_Base->AskPrice(price, 0, tip, [change, slot = m_Id, id, level, &price, done = WhenUpgraded()] {
    GameSound::SystemButton();
    MyServerData::instance().SetTalentData(change, slot, id, level, price.Scoins, done);
  });
}

// The slots may be rebuilt before the reply comes, so it belongs to the page and finds the slot by its position.
Callback<> ShopPropertyItem::WhenUpgraded() const {
  return {m_Base, [page = m_Base, slot = m_Id] {
            // Runs first so that a slot just opened has its lock flag before it can be tapped;
            // Toggle would throw without one.
            TalentLocks::MatchOpenSlots();
            Msger::Broadcast(msg::kRefreshCurrency);
            ShopPanel::instance().OnClickCloseTipsPanel();
            // Opening one slot can put the next one up for sale, so refreshing the changed slot
            // alone would not do.
            for (const auto& item : page->ShopPropertyItemList()) item->RefreshItem(false);
            page->RefreshAllInfo();
            // Must follow the refresh, which calls PlayParticle(false) and would cut the
            // celebration short.
            At(page->ShopPropertyItemList(), slot)->Celebrate();
          }};
}

void ShopPropertyItem::Celebrate() {
  m_BoomAnim->SetActive(true);
  ReplayParticles(*m_BoomAnim);
  PlayParticle(true);
  SoundCore::PlayLock(kUpgradeSound);
}

void ShopPropertyItem::OnClickTalentLock() {
  GameSound::SystemButton();
  TalentLocks::Toggle(m_Id);
  // Redraws the lock sprite without RefreshItem, which would also restart the particles.
  ShowTalent(HeldTalent::In(m_Id).value());
  // The number of locks decides the price of the full re-roll, so the page must show it anew.
  m_Base->SetRefreshInfo();
}

void ShopPropertyItem::OnClickChangeTalentValue() {
  GameSound::SystemButton();
  const Reroll reroll = Reroll::OfValue();
  const Ref<ShopPropertyItem> slot = this;
  // Counts of 0 to 4 still give a free one; from 5 on the re-roll is paid.
  if (reroll.FreeUsed() < Reroll::kFreePerDay) {
    m_Base->AskFreeReroll(reroll, kFreeValueRerollText, [slot, reroll] {
      // The free use is counted on confirmation, so opening the panel and closing it again costs
      // nothing.
      reroll.UseFree();
      slot->RefreshValue();
      slot->m_Base->FreeTipsPanel().SetActive(false);
    });
    return;
  }
  m_Base->AskPurchase(reroll.Price(), kPaidValueRerollText, [slot, reroll] {
    // Pay does not check the balance itself and relies on AskPurchase to run this for an
    // affordable price.
    reroll.Pay();
    slot->RefreshValue();
  });
}

void ShopPropertyItem::RefreshValue() {
  Reroll::DrawLevel(m_Id);
  ShopPanel::instance().OnClickCloseTipsPanel();
  // HeldTalent copies the level, so it must be read after the draw, or the old bonus would be
  // shown.
  const HeldTalent held = HeldTalent::In(m_Id).value();
  ShowTalent(held);
  // The price of the next upgrade depends on the level, so the dots can change with the draw.
  RefreshGuide();
  m_Base->RefreshAllInfo();

  const int tier = EffectTier(held.level);
  if (tier > 0) SoundCore::PlayLock(kTierSoundBase + tier);
  ReplayParticles(m_ValuePContent->Child(tier));
}

void ShopPropertyItem::RefreshAni() {
  if (m_Id >= UserData::instance().PlayerProperty.OpenCount || TalentLocks::Locked(m_Id)) return;
  // The order matters: DrawLevel reads the id that DrawTalent has just written, since each talent
  // has its own level odds. DrawLevel also saves, which covers both changes.
  Reroll::DrawTalent(m_Id);
  Reroll::DrawLevel(m_Id);
  RefreshItem(false);
}

}  // namespace game
