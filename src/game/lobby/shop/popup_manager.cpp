/*
 * Opens at most one weapon offer: SSR first, and SR only once the SSR offer is marked as bought or
 * CheckOwnAllSSRWeapon reports nothing left. If SR fails the same two tests, nothing opens.
 */
#include "game/lobby/shop/popup_manager.h"

#include "engine/core/local_store.h"
#include "game/data/profile/store_keys.h"
#include "game/data/profile/weapon_storehouse.h"
#include "game/lobby/shop/purchase_weapon_panel.h"

namespace game {

void PopupManager::PopUpPurchaseWeaponPanel() {
  const std::vector<int>& except = WeaponStorehouse::ExceptIds;
  if (!LocalStore::Has(store_key::kSsrOfferBought) && !WeaponStorehouse::CheckOwnAllSSRWeapon(except)) {
    PurchaseWeaponPanel::Offer(PurchaseWeaponPanel::kSsrOffer);
  } else if (!LocalStore::Has(store_key::kSrOfferBought) && !WeaponStorehouse::CheckOwnAllSRWeapon(except)) {
    PurchaseWeaponPanel::Offer(PurchaseWeaponPanel::kSrOffer);
  }
}

}  // namespace game
