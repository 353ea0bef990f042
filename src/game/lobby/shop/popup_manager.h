// The offers that pop up in the lobby.
#pragma once

namespace game {

class PopupManager {
 public:
  // Opens the best weapon offer that is left, if any is.
  static void PopUpPurchaseWeaponPanel();
};

}  // namespace game
