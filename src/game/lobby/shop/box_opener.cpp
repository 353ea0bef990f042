/*
 * Takes payment for a weapon box, draws its weapons, plays the opening show and hands the result
 * to a panel. The openings for currency pass through TakeClick, Pay and Roll, while the video one
 * skips Pay and grants inside the video's callback. OpenBoxAni then runs for kShowSeconds before
 * the result panel appears. Progress towards the guarantee lives in UserData under the box's
 * counter_key: a single opening stores it before the show, a ten-draw after the server's answer.
 */
#include "game/lobby/shop/box_opener.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/sound_core.h"
#include "game/framework/time_util.h"
#include "game/lobby/shop/draw_results.h"
#include "game/lobby/shop/shop_all_ad_panel.h"
#include "game/online/report_names.h"

namespace game {
namespace {

constexpr int kTen = 10;
constexpr int kOpeningSound = 194;
constexpr float kSoundDelay = 0.3f;
constexpr float kShowSeconds = 2.5f;

// CardID counts from 1 and the list from 0, so CardID 1 is the first OpenBox row.
const OpenBox& BoxOf(const Store2& row) { return At(OpenBoxTable::list, row.CardID - 1); }
std::string AnyOf(const std::string& uids) { return Random::Pick(Split(uids, ",")); }

// Picks the first SSR weapon in table order that the player lacks: with "a,b,c" and only a owned,
// the answer is b. With all of them owned it falls back to the first.
std::string GuaranteedOf(const OpenBox& box) {
  const std::vector<std::string> uids = Split(box.ItemIncludeSSR, ",");
  const auto missing = std::ranges::find_if_not(uids, &LoadDataControl::IsDuplicate);
  return missing == uids.end() ? uids.front() : *missing;
}

// GetItemID and GetNum run in parallel, and an id of "0" stands for no item. Skipping it must not
// shift the index, or later items would get the wrong amounts.
void GrantExtras(const Store2& row) {
  const std::vector<std::string> ids = Split(row.GetItemID, ",");
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] != "0") UserData::AddObj(ids[i], row.GetNum.at(i));
  }
}

}  // namespace

// The first number finds the store row that is paid for, and the draw uses that row's CardID. The
// second only selects the row for the texts, so the two must be kept in step by hand.
const SupplyBox SupplyBox::kFireIce = {2, 0, Currency::kDiamond, store_key::kFireIceBoxCount,
                                       GetResMethod::fireIceSuply};
const SupplyBox SupplyBox::kAClass = {6, 1, Currency::kDiamond, store_key::kAClassBoxCount,
                                      GetResMethod::gemA_ClassSuply};
const SupplyBox SupplyBox::kSClass = {8, 2, Currency::kGold, store_key::kSClassBoxCount,
                                      GetResMethod::coinS_ClassSuply};

int SupplyBox::Drawn() const {
  // Sums with a damaged count must not overflow.
  constexpr int kLimit = 1000000;
  // Clamps both ways: a stored 5000000 reads as 1000000, which leaves ample room for the ten that
  // OpenTen adds.
  return std::clamp(UserData::GetNumber(counter_key), -kLimit, kLimit);
}

const OpenBox& SupplyBox::Contents() const { return At(OpenBoxTable::list, contents); }

void ShopAdItem::Describe(Fields& fields) {
  fields("m_ShopAllAdPanel", m_ShopAllAdPanel);
  fields("m_ShopGetPanelOne", m_ShopGetPanelOne);
  fields("m_ShopGetPanelTen", m_ShopGetPanelTen);
  fields("m_BoxOpenObj", m_BoxOpenObj);
  fields("m_BoxOpenImage", m_BoxOpenImage);
  fields("m_BoxOpenAni", m_BoxOpenAni);
  fields("m_OpenBoxPart", m_OpenBoxPart);
}

// The caller decides when a draw is counted; this only lowers the counter. With a counter of 12
// and SSRtimes of 10 the guarantee is paid and 2 stay for the next one.
std::string ShopAdItem::Roll(const OpenBox& box, int& openboxcount) {
  if (openboxcount >= box.SSRtimes) {
    openboxcount -= box.SSRtimes;
    return GuaranteedOf(box);
  }
  // Probability holds the widths of the R and SR bands, and SSR takes the rest. With 70 and 25, a
  // roll up to 70 gives R, 71 to 95 gives SR and 96 upwards gives SSR.
  const int randNum = Random::Int(0, 100);
  if (randNum > box.Probability.at(0) + box.Probability.at(1)) {
    openboxcount = 0;
    return AnyOf(box.ItemIncludeSSR);
  }
  return AnyOf(randNum > box.Probability.at(0) ? box.ItemIncludeSR : box.ItemIncludeR);
}

bool ShopAdItem::TakeClick(const char* reason) const {
  // The show's node doubles as the busy flag, so a tap during the show neither pays nor draws
  // again.
  if (m_BoxOpenObj->Active()) return false;
  LoadDataControl::resSource = reason;
  GameSound::SystemButton();
  return true;
}

// The balance is checked first, so a refusal spends nothing and grants no extras.
bool ShopAdItem::Pay(const SupplyBox& box, const Store2& row) const {
  if (!m_ShopAllAdPanel->Affords(box.currency, row.SpendNum)) return false;
  Spend(box.currency, row.SpendNum, box.reason);
  GrantExtras(row);
  return true;
}

void ShopAdItem::OpenSingle(const SupplyBox& box, const Sprite* picture, const Callback<>& counted) {
  const Store2& row = StoreRow(box.position);
  // TakeClick must come first: it sets resSource before Pay grants anything, and it stops a busy
  // click before any money is spent.
  if (!TakeClick(box.reason) || !Pay(box, row)) return;
  Gain(Currency::kGold, BoxOf(row).GiftGold, box.reason);
  // This draw counts towards its own guarantee: with 9 stored and SSRtimes of 10, the counter
  // reaches 10, Roll pays the guarantee and 0 is stored.
  int counter = box.Drawn() + 1;
  const std::string uid = Roll(BoxOf(row), counter);
  UserData::SetNumber(box.counter_key, counter);
  RevealOne(uid, picture, counted);
}

void ShopAdItem::OpenTen(const SupplyBox& box, const Sprite* picture, const Callback<>& counted) {
  const Store2& row = StoreRow(box.position + 1);
  if (!TakeClick(box.reason) || !Pay(box, row)) return;
  // The draws count only once the server has accepted them.
  int counter = box.Drawn();
  std::vector<std::string> drawn(kTen);
  // The counter is shared by the ten rolls but does not rise between them, so the guarantee
  // depends on the count stored before. From 12 with SSRtimes of 10, the first roll pays and
  // leaves 2; if no other SSR comes up, 12 is stored.
  std::ranges::generate(drawn, [&] { return Roll(BoxOf(row), counter); });
  const Callback<> accepted(this, [&box, counter, counted] {
    UserData::SetNumber(box.counter_key, counter + kTen);
    counted();
  });
  // The show outlasts this call, so `drawn` and `accepted` are copied. `box` and `row` are held by
  // reference and must live on, as the static boxes do.
  OpenBoxAni(picture, [this, &box, &row, drawn, accepted] {
    Gain(Currency::kGold, BoxOf(row).GiftGold * kTen, box.reason);
    m_ShopGetPanelTen->Refresh(drawn, box.currency == Currency::kGold ? "1" : "2", std::to_string(row.SpendNum),
                               accepted);
  });
}

void ShopAdItem::OpenForVideo(const VideoGoods& goods, const Sprite* picture, const char* reason) {
  if (!TakeClick(reason)) return;
  goods.Offer(this, [this, &row = StoreRow(goods.position), picture, reason] {
    GrantExtras(row);
    Gain(Currency::kGold, BoxOf(row).GiftGold, reason);
    // A throwaway counter keeps video boxes out of the stored counts, and at 0 it stays below any
    // positive SSRtimes.
    int no_counter = 0;
    RevealOne(Roll(BoxOf(row), no_counter), picture, {});
  });
}

// Refresh with kDrawnWeapon also passes the uid to HaveWeapon, so that happens when the show ends,
// not when the box is paid for.
void ShopAdItem::RevealOne(const std::string& uid, const Sprite* picture, const Callback<>& then) {
  OpenBoxAni(picture, [this, uid, then] {
    m_ShopGetPanelOne->Refresh(uid, ShopGetPanelOne::Kind::kDrawnWeapon);
    then();
  });
}

void ShopAdItem::OpenBoxAni(const Sprite* picture, Action action) {
  m_BoxOpenImage->SetSprite(picture);
  // A box with no picture opens unseen, not as a blank square.
  m_BoxOpenImage->SetEnabled(picture != nullptr);
  m_BoxOpenObj->SetActive(true);
  m_OpenBoxPart->Play();
  m_BoxOpenAni->Play("open");
  TimeUtil::StartDelayCall(
      this, [] { SoundCore::Play(kOpeningSound); }, kSoundDelay);
  TimeUtil::StartDelayCall(
      this,
      [this, action = std::move(action)] {
        // Hiding the node clears the busy flag that TakeClick reads, and takes the show away
        // before the action opens its panel.
        m_BoxOpenObj->SetActive(false);
        action();
      },
      kShowSeconds);
}

}  // namespace game
