// The card pick that each level-up opens: three to five cards, drawn by weight, of which the player takes one.
#pragma once

#include <optional>

#include "game/framework/ui/hud_base.h"

namespace game {

struct RougueLike;

// One slot of the offer.
class RoguelikeItem : public Component {
 public:
  void Describe(Fields& fields) override;

  // With no card, the slot is hidden.
  void RefreshIcon(const RougueLike* card);
  void SetSelected(bool selected) const;

  const RougueLike* m_Rogue = nullptr;
  Callback<> on_tap;

 private:
  Ref<Image> m_Image;
  Ref<Image> m_OnClickImage;
  std::optional<Vec2> card_icon_size_;  // As the template has it.
};

class RoguelikePanel : public HudBase {
 public:
  void BindElement() override;
  void OnShow() override;
  void Show() override;
  void Close() override;

 private:
  void InitR();
  void RefreshAll();
  void OnClickRogue(int slot);
  void GetRogue();
  void AdRefreshAll();
  void RefreshText() const;

  std::vector<Ref<RoguelikeItem>> m_RoguelikeItemList;
  int m_CurrentId = 0;
  int m_AdCount = 0;  // Redraws left. They carry over from one battle to the next.
};

}  // namespace game
