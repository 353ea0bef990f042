// The store's sections of weapon boxes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/common.h"
#include "game/framework/ui/hud_bind.h"

namespace game {

class ShopAdItem;
class ShopAllAdPanel;
class WeaponDataPanel;
struct SupplyBox;

// A section holds a card for each way to open a box. A card's parts have fixed names: "chest", "contents" and
// "preview", and on a paid one "guarantee", "single" and "ten".
class BoxSection : public Component {
 public:
  // The part that pictures a card's box. A card without it still opens its box, with no picture.
  static constexpr std::string_view kPicture = "chest";
  static const Image* FindPicture(Node& card);

  void Describe(Fields& fields) override;
  // Its cards, for the content check.
  virtual std::vector<Node*> Cards() const = 0;

 protected:
  // The line that lists a box's gold and grades. `highlighted` sets them off with a space and colours the gold.
  void InitContents(const HudDictionary& card, const SupplyBox& box, int text, bool highlighted);
  void InitPaidCard(Node& card, const SupplyBox& box, bool highlighted);

  Ref<ShopAllAdPanel> m_ShopAllAdPanel;
  Ref<ShopAdItem> m_ShopAdItem;

 private:
  static void RefreshDescribe(Text& line, const SupplyBox& box);
};

// The fire-and-ice supply.
class ShopItem3 : public BoxSection {
 public:
  void Describe(Fields& fields) override;
  std::vector<Node*> Cards() const override;
  void Init();

 private:
  void ShowFeatured(int position) const;

  Ref<Node> card_;
  Ref<WeaponDataPanel> m_WeaponDataPanel;
};

// The A-class and S-class supplies, paid and by video.
class ShopItem4 : public BoxSection {
 public:
  void Describe(Fields& fields) override;
  std::vector<Node*> Cards() const override;
  void Init();
  void OnClickBox4() const;    // The S-class video box.
  void OnClickBox4_1() const;  // The A-class one.

 private:
  Ref<Node> s_video_card_;
  Ref<Node> a_video_card_;
  Ref<Node> a_card_;
  Ref<Node> s_card_;
};

}  // namespace game
