/*
 * Shows the selected card's name and text, with pictures of the cards in its NextId as either a
 * single picture or a list. Init rebuilds all of it for a new selection, and pressing a listed
 * picture swaps only the words until it is released.
 */
#include "game/battle/screens/rogue_describe_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/battle/roguelike/cards/card_text.h"
#include "game/data/tables/card_table.h"
#include "game/framework/localize.h"
#include "game/framework/sprite_manager.h"

namespace game {

void RogueDescribeView::Describe(Fields& fields) {
  fields("m_RogueName", m_RogueName);
  fields("m_RogueDescribe", m_RogueDescribe);
  fields("m_RogueImageList", m_RogueImageList);
  fields("m_OneRogue", m_OneRogue);
  fields("m_NextGameObj", m_NextGameObj);
}

void RogueDescribeView::Init(const RougueLike& selected) {
  // Drops the last selection's handlers first; otherwise a press would also describe the old
  // cards.
  presses_.Cancel();
  const bool several = selected.NextId.size() >= 2;
  m_NextGameObj->SetActive(several);
  m_OneRogue->node().SetActive(!several);
  // Runs even when the list is used, so NextId needs at least one id.
  m_OneRogue->SetSprite(SpriteManager::LoadSprite(RougueLikeTable::Get(At(selected.NextId, 0)).IconID));
  for (int i = 0; i < Count(m_RogueImageList); ++i) {
    Image& icon = *m_RogueImageList[i];
    icon.node().SetActive(several && i < Count(selected.NextId));
    // Also keeps NextId[i] below in range, as an icon without a card has just been hidden.
    if (!icon.node().Active()) continue;
    const RougueLike& card = RougueLikeTable::Get(selected.NextId[i]);
    icon.SetSprite(SpriteManager::LoadSprite(card.IconID));
    auto& press = icon.node().Get<PointerEvents>();
    // The handlers keep references to the cards, so `selected` must live until the next Init
    // cancels them.
    press.on_down.Add(presses_, [this, &card] { SetNameAndDescribe(card); });
    press.on_up.Add(presses_, [this, &selected] { SetNameAndDescribe(selected); });
  }
  SetNameAndDescribe(selected);
}

void RogueDescribeView::SetNameAndDescribe(const RougueLike& card) const {
  m_RogueName->SetText(LocalizeCore::Get(card.LanguageID1));
  m_RogueDescribe->SetText(DescribeCard(card));
}

}  // namespace game
