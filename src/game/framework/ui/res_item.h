// The view of one reward or price cell. The cell is its background; its children are the icon, the amount and the
// grade.
#pragma once

#include "game/common.h"

namespace game {

struct OutcomeItemData;

class ResItem {
 public:
  explicit ResItem(Node& cell);

  void Init(const OutcomeItemData& item) const;
  Node& node() const { return *cell_; }

 private:
  Ref<Node> cell_;
  Ref<Image> img_ItemBg;
  Ref<Image> img_ItemIcon;
  Ref<Text> text_ItemValue;
  Ref<Image> img_ItemLevel;
};

}  // namespace game
