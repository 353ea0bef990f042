// The main menu's offers, and its shortcuts to the store's video boxes.
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/profile/weapon_storehouse.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_database.h"
#include "game/lobby/progression/init_panel.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/shop_free_award.h"
#include "game/online/purchase.h"
#include "game/online/server_models.h"

namespace game {
namespace {

enum Offer { kFlamethrowerOffer, kSrOffer, kSsrOffer, kDailyShopOffer };

struct WeaponOffer {
  Offer entry;
  int store_id;
  int ads_id;  // The row whose daily counter spends the offer.
  const char* spent_sprite;
};
constexpr std::array<WeaponOffer, 3> kWeaponOffers = {{
    {kFlamethrowerOffer, 1, 3, "btn_hp_gjl2"},
    {kSrOffer, 20, 5, "btn_hp_smz2"},
    {kSsrOffer, 21, 4, "btn_hp_bjl2"},
}};
enum OfferChild { kOfferIcon = 2, kOfferCaption, kOfferSpentMark };

constexpr int kFreeDailyGift = 22;

struct VideoBox {
  int number;  // Ends the names of its elements.
  bool (*ready)();
  const char* stamp_key;
  int store_position;
  std::string_view message;
};
constexpr std::array<VideoBox, 2> kVideoBoxes = {{
    {1, &ShopFreeAward::GetDayWeaponBox1, store_key::kSClassVideoBoxTime, 4, msg::kInitPanelClickAdChest1},
    {2, &ShopFreeAward::GetDayWeaponBox2, store_key::kAClassVideoBoxTime, 5, msg::kInitPanelClickAdChest2},
}};

int64_t SecondsLeft(const VideoBox& box) {
  const int64_t stamp = TryParseInt64(UserData::GetData(box.stamp_key)).value_or(0);
  const int64_t now = std::chrono::floor<std::chrono::seconds>(Clock::Wall()).time_since_epoch().count();
  return stamp + int64_t{At(Store2Table::list, box.store_position).CoolDonwTime} * 60 - now;
}

}  // namespace

void InitPanel::BindOffers() {
  for (const WeaponOffer& offer : kWeaponOffers) {
    OnClickWithSound(*At(btnAds, offer.entry), [&offer] {
      HudDatabase::PurchaseWeaponPanel_StoreCfg = &Store2Table::Get(offer.store_id);
      HudCore::Show(HudTag::PurchaseWeaponPanel);
    });
  }
  OnClickWithSound(*At(btnAds, kDailyShopOffer), [] { HudCore::Show(HudTag::DailyShopMallPanel); });
  for (const VideoBox& box : kVideoBoxes) {
    OnClick(fmt::format("btnAdChest{}", box.number), [&box] {
      Msger::Broadcast(msg::kToShopPanel);
      Msger::Broadcast(box.message);
    });
  }
}

void InitPanel::RefreshLeftButton() {
  for (const WeaponOffer& offer : kWeaponOffers) {
    if (UserData::GetData(AdsTable::Get(offer.ads_id).Name) != "1") continue;
    Button& button = *At(btnAds, offer.entry);
    auto& image = button.node().Get<Image>();
    image.SetEnabled(false);
    ShowSprite(image, offer.spent_sprite);
    button.node().Child(kOfferIcon).SetActive(false);
    button.node().Child(kOfferCaption).SetActive(false);
    button.node().Child(kOfferSpentMark).SetActive(true);
    button.on_click.Clear();
  }
}

void InitPanel::CheckLeftBtnStatus() {
  const auto hide = [this](Offer offer) { At(btnAds, offer)->node().Parent()->SetActive(false); };
  const std::vector<int>& except = WeaponStorehouse::ExceptIds;
  if (LocalStore::Has(store_key::kWeaponPackBought) || ServerUserData::HasFlag(kGiftPackBit)) hide(kFlamethrowerOffer);
  if (LocalStore::Has(store_key::kSrOfferBought) || WeaponStorehouse::CheckOwnAllSRWeapon(except)) hide(kSrOffer);
  if (LocalStore::Has(store_key::kSsrOfferBought) || WeaponStorehouse::CheckOwnAllSSRWeapon(except)) hide(kSsrOffer);
  Get("skg_DailyShopExc").SetActive(LocalStore::GetInt(store_key::DailyGiftDay(kFreeDailyGift)) != Clock::Local().day);
}

void InitPanel::RefreshAdChest() {
  for (const VideoBox& box : kVideoBoxes) {
    const bool ready = box.ready();
    Get(fmt::format("skgExc{}", box.number)).SetActive(ready);
    Get(fmt::format("textClickToGet{}", box.number)).SetActive(ready);
    Get<Text>(fmt::format("textLeftTime{}", box.number))
        .SetText(TimeUtil::ConvertToMSNoUnit(ready ? 0 : static_cast<float>(SecondsLeft(box))));
  }
}

}  // namespace game
