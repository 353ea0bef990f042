// Weapon boxes: what an opening costs and draws, and the show that reveals it.
#pragma once

#include <string>

#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "game/common.h"
#include "game/lobby/shop/store_goods.h"

namespace game {

class ShopAllAdPanel;
class ShopGetPanelOne;
class ShopGetPanelTen;
struct OpenBox;

// A box that is sold singly and by the ten, and that counts its draws towards a guaranteed SSR weapon.
struct SupplyBox {
  int position;  // Of the single opening's store row; the ten-draw's is the next.
  int contents;  // Position of the OpenBox row that its texts describe.
  Currency currency;
  const char* counter_key;
  const char* reason;

  const OpenBox& Contents() const;
  int Drawn() const;

  static const SupplyBox kFireIce;
  static const SupplyBox kAClass;
  static const SupplyBox kSClass;
};

class ShopAdItem : public Component {
 public:
  void Describe(Fields& fields) override;

  // One roll. A full counter pays the guarantee and is reduced by it; any other SSR weapon sets it to 0.
  static std::string Roll(const OpenBox& box, int& openboxcount);

  // `picture` is the box as the store shows it, which the show then opens. `counted` runs once the box's stored counter
  // has changed and the result is shown.
  void OpenSingle(const SupplyBox& box, const Sprite* picture, const Callback<>& counted);
  void OpenTen(const SupplyBox& box, const Sprite* picture, const Callback<>& counted);
  void OpenForVideo(const VideoGoods& goods, const Sprite* picture, const char* reason);

 private:
  bool TakeClick(const char* reason) const;
  bool Pay(const SupplyBox& box, const Store2& row) const;
  void RevealOne(const std::string& uid, const Sprite* picture, const Callback<>& then);
  void OpenBoxAni(const Sprite* picture, Action action);

  Ref<ShopAllAdPanel> m_ShopAllAdPanel;
  Ref<ShopGetPanelOne> m_ShopGetPanelOne;
  Ref<ShopGetPanelTen> m_ShopGetPanelTen;
  Ref<Node> m_BoxOpenObj;
  Ref<Image> m_BoxOpenImage;
  Ref<Animator> m_BoxOpenAni;
  Ref<ParticleSystem> m_OpenBoxPart;
};

}  // namespace game
