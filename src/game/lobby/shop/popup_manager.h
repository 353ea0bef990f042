// The offers that pop up in the lobby.
#pragma once

namespace game {

class PopupManager {
 public:
  static void PopUpPurchaseWeaponPanel() {}  // TODO: offer a weapon.
};

}  // namespace game
