// The area under the card pick: the selected card in words, and the cards that it leads to.
#pragma once

#include "game/common.h"

namespace game {

struct RougueLike;

class RogueDescribeView : public Component {
 public:
  void Describe(Fields& fields) override;

  // Holding one of the icons describes its card in place of the selected one.
  void Init(const RougueLike& selected);
  void SetNameAndDescribe(const RougueLike& card) const;

 private:
  Ref<Text> m_RogueName;
  Ref<Text> m_RogueDescribe;
  std::vector<Ref<Image>> m_RogueImageList;
  Ref<Image> m_OneRogue;
  Ref<Node> m_NextGameObj;
  Scope presses_;
};

}  // namespace game
