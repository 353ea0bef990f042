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

// A section holds a card for each way to open a box, and binds each card's parts by name.
class BoxSection : public Component {
 public:
  // The part that pictures a card's box. A card without it still opens its box, with no picture.
  static constexpr std::string_view kPicture = "chest";
  static const Image* FindPicture(Node& card);

  // A card as the section sets it up. Init goes through these, and so does the content check.
  struct Card {
    std::string_view field;  // The section's field that names it.
    Node* node;              // Null when the panel names none.
    const SupplyBox* box;
    bool paid;  // Bought one or ten at a time; else opened for a video.
    int contents_text;
    bool highlighted;  // Sets off the gold and the grades in its contents.
  };
  // A part that a card's code binds and that the card lacks.
  struct MissingPart {
    std::string_view name;
    std::string component;
  };

  void Describe(Fields& fields) override;
  virtual std::vector<Card> Cards() const = 0;
  // Runs again with every account.
  void Init();

  // What the code of a card of that kind binds, in the order in which it binds it, and `card` lacks.
  static std::vector<MissingPart> MissingParts(Node& card, bool paid);

 protected:
  Ref<ShopAllAdPanel> m_ShopAllAdPanel;
  Ref<ShopAdItem> m_ShopAdItem;

 private:
  struct CardParts;
  struct PaidCardParts;

  // The line that lists a box's gold and grades. `highlighted` sets them off with a space and colours the gold.
  void InitContents(const CardParts& parts, const SupplyBox& box, int text, bool highlighted);
  void InitPaidCard(Node& card, const SupplyBox& box, int text, bool highlighted);
  static void RefreshDescribe(Text& line, const SupplyBox& box);
};

// The fire-and-ice supply.
class ShopItem3 : public BoxSection {
 public:
  void Describe(Fields& fields) override;
  std::vector<Card> Cards() const override;

 private:
  void ShowFeatured(int position) const;

  Ref<Node> card_;
  Ref<WeaponDataPanel> m_WeaponDataPanel;
};

// The A-class and S-class supplies, paid and by video.
class ShopItem4 : public BoxSection {
 public:
  void Describe(Fields& fields) override;
  std::vector<Card> Cards() const override;
  void OnClickBox4() const;    // The S-class video box.
  void OnClickBox4_1() const;  // The A-class one.

 private:
  Ref<Node> s_video_card_;
  Ref<Node> a_video_card_;
  Ref<Node> a_card_;
  Ref<Node> s_card_;
};

}  // namespace game
