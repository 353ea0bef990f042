/*
 * Offers card upgrades in return for a video. DoubleRogueItemPanel offers the last picked card
 * once more, while ExtraReinforcePanel draws two cards that can still be raised and gives one or
 * both. The two panels fill their contents in Show, close at once if there is nothing to offer,
 * and grant cards through RogueManager::Pick when the video pays.
 */
#include "game/battle/screens/card_offers.h"

#include "engine/ui/widgets.h"
#include "game/battle/roguelike/cards/card_text.h"
#include "game/battle/roguelike/cards/rogue_deck.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/card_table.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

// A cell's children.
enum { kName, kIcon, kDescription, kButton = 4 };

std::vector<const RougueLike*> RaisableCards() {
  std::vector<const RougueLike*> cards;
  for (const int id : RogueManager::m_RogueIdList) {
    const RougueLike& card = RougueLikeTable::Get(id);
    // A card with a LimitTime of 3 qualifies up to level 2; base cards are left out.
    if (RogueManager::PickedLevel(id) < card.LimitTime && card.CardType != RogueCardType::BaseCard)
      cards.push_back(&card);
  }
  return cards;
}

}  // namespace

void DoubleRogueItemPanel::InitListener() {
  CloseOn({"btn_Close", "btn_Continue"});
  OnClickWithSound("btn_WatchAd",
                   [this] { PlayVideoFor([] { RogueManager::Pick(*RogueManager::m_LastRougueItem); }); });
}

void DoubleRogueItemPanel::Show() {
  // The base Show comes before the early exit, so that Close resumes a battle that was really
  // paused.
  BattleOffer::Show();
  const RougueLike* card = RogueManager::m_LastRougueItem;
  if (!card || RogueManager::PickedLevel(card->Id) == 0) return Close();
  Get<Text>("RogueName").SetText(LocalizeCore::Get(card->LanguageID1));
  Get<Image>("RogueIcon").SetSprite(SpriteManager::LoadSprite(card->IconID));
  Get<Text>("RogueDescribe").SetText(DescribeRepeatedCard(*card));
}

void DoubleRogueItemPanel::Close() {
  // The card panel is closed as well, before the base Close lets the battle run again.
  HudCore::CloseHud(HudTag::RoguelikePanel);
  BattleOffer::Close();
}

void ExtraReinforcePanel::InitListener() {
  CloseOn({"btnClose"});
  OnClickWithSound("btnContinue", [this] {
    // With the toggle off, this button just closes the panel; with it on, the video raises both
    // cards.
    if (!ToggleIsOn()) return Close();
    PlayVideoFor([this] { UpAll(); });
  });
  for (int slot = 0; slot < Count(m_RougueLikes); ++slot) {
    OnClickWithSound(Get("itemContent").Child(slot).Child(kButton).Get<Button>(), [this, slot] {
      // The toggle and the slot's card are read when the video pays. The handler is bound by slot
      // number, so it stays right when a later Show draws other cards.
      PlayVideoFor([this, slot] { ToggleIsOn() ? UpAll() : RogueManager::Pick(*m_RougueLikes[slot]); });
    });
  }
}

void ExtraReinforcePanel::Show() {
  // This also counts the opening, even if the panel then closes for lack of candidates.
  PresetToggle();
  BattleOffer::Show();
  const std::vector<const RougueLike*> candidates = RaisableCards();
  if (candidates.empty()) return Close();
  SetRogueItem(candidates);
  RefrshItemInfo();
}

// A single candidate fills both cells.
void ExtraReinforcePanel::SetRogueItem(std::vector<const RougueLike*> candidates) {
  m_RougueLikes[0] = Random::Pick(candidates);
  // The first card is taken out so that the second differs. A lone candidate stays in, as the next
  // draw needs a list that is not empty.
  if (candidates.size() > 1) std::erase(candidates, m_RougueLikes[0]);
  m_RougueLikes[1] = Random::Pick(candidates);
}

void ExtraReinforcePanel::RefrshItemInfo() const {
  for (int slot = 0; slot < Count(m_RougueLikes); ++slot) {
    // Both slots must be filled by now, so SetRogueItem has to run first.
    const RougueLike& card = *m_RougueLikes[slot];
    const Node& cell = Get("itemContent").Child(slot);
    cell.Child(kName).Get<Text>().SetText(LocalizeCore::Get(card.LanguageID1));
    cell.Child(kIcon).Get<Image>().SetSprite(SpriteManager::LoadSprite(card.IconID));
    cell.Child(kDescription).Get<Text>().SetText(DescribeCard(card));
  }
}

void ExtraReinforcePanel::UpAll() const {
  for (const RougueLike* card : m_RougueLikes) RogueManager::Pick(*card);
}

}  // namespace game
