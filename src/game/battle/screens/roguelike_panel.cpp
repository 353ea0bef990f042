/*
 * Lets the player pick a card from up to five slots while the battle stands still. OnShow resets
 * the selection and calls RefreshAll, which draws a hand; a tap goes through OnClickRogue to
 * m_CurrentId, and GetRogue acts on the card in that slot. A redraw costs one from m_AdCount, and
 * a video refills it. The extra slot's state is kept in UserData under UnlockKey, and RefreshAll
 * reads it anew for each hand.
 */
#include "game/battle/screens/roguelike_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_deck.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/screens/battle_offer.h"
#include "game/battle/screens/guide_core.h"
#include "game/battle/screens/rogue_describe_view.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"
#include "game/data/tables/player_tables.h"
#include "game/data/tables/talent_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/sound_core.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/ad_core.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kSlots = 5;
constexpr int kSlotsForAll = 3;
constexpr int kExtraSlotTalent = 12;
constexpr int kLevelsBetweenOffers = 5;

constexpr int kRedrawCaption = 311;
constexpr int kTitleText = 348;
constexpr int kRedrawsLeftText = 402;
constexpr int kGetRedrawsText = 403;

const std::string& UnlockKey() { return RougueLikeTable::Get(card_id::kExtraSlot).Name; }

bool HasSlotTalent() {
  return std::ranges::any_of(UserData::instance().PlayerProperty.TalentIdList, [](int id) {
    const Talent* talent = TalentTable::Find(id);
    return talent && talent->Type == kExtraSlotTalent;
  });
}

// Takes a card out of `deck`, by the whole part of its weight. Null when none can be drawn.
const RougueLike* Draw(std::vector<const RougueLike*>& deck) {
  int total = 0;
  for (const RougueLike* card : deck) total += Trunc(card->Weights);
  // A card owns a stretch of the roll as long as its weight. With weights 3, 5 and 2, a roll of 4
  // leaves 1 after the first card and -4 after the second, so the second is drawn. A weight
  // between 0 and 1 is cut to 0, and its card is never drawn.
  int roll = Random::Int(0, total);
  for (const RougueLike* card : deck) {
    roll -= Trunc(card->Weights);
    if (roll >= 0) continue;
    // The erase breaks the iteration, so the function must return at once.
    deck.erase(std::ranges::find(deck, card));
    return card;
  }
  return nullptr;
}

}  // namespace

void RoguelikeItem::Describe(Fields& fields) {
  fields("m_Image", m_Image);
  fields("m_OnClickImage", m_OnClickImage);
  fields.Operation("OnClickRogue", [this] { on_tap(); });
}

void RoguelikeItem::RefreshIcon(const RougueLike* card) {
  m_Rogue = card;
  node().SetActive(card != nullptr);
  if (!card) return;
  const bool offer = card->Id == card_id::kExtraSlot;
  m_Image->SetSprite(SpriteManager::LoadSprite(card->IconID));
  // The offer's picture stands in for the card's frame, and so takes the whole slot.
  UiRect& picture = m_Image->rect();
  // Remembered before the first resize, so that a slot which held the offer can go back to a
  // card's size.
  if (!card_icon_size_) card_icon_size_ = picture.Size();
  picture.SetSize(offer ? node().Get<UiRect>().Size() : *card_icon_size_);
  Tweens::Fade(node().Get<Image>(), offer ? 0 : 1, 0.01f);
}

void RoguelikeItem::SetSelected(bool selected) const { m_OnClickImage->node().SetActive(selected); }

void RoguelikePanel::BindElement() {
  BindText("AdText", kRedrawCaption);
  BindText("TitleDescribe", kTitleText);
  OnClick("AdBtn", [this] { AdRefreshAll(); });
  OnClick("ShowBtn", [] { HudCore::Show(HudTag::UseRoguelikePanel); });
  OnClick("GetBtn", [this] { GetRogue(); });
  InitR();
}

void RoguelikePanel::InitR() {
  for (int slot = 0; slot < kSlots; ++slot) {
    Node& row = Get(slot < kSlotsForAll ? "firstRowContent" : "secondRowContent");
    auto& item = Get("Item").Clone(&row).Get<RoguelikeItem>();
    // The slot number doubles as the index in m_RoguelikeItemList, so items have to be added in
    // this order.
    item.on_tap = {this, [this, slot] { OnClickRogue(slot); }};
    m_RoguelikeItemList.emplace_back(item);
  }
}

void RoguelikePanel::Show() {
  HudBase::Show();
  // With nothing to take there would be no way out.
  if (!m_RoguelikeItemList.front()->m_Rogue) Close();
}

void RoguelikePanel::OnShow() {
  m_CurrentId = 0;
  // The exchange runs only for a VIP and clears the flag, so the VIP's redraws are set once and
  // not again while the flag stays false.
  if (ServerUserData::HasVip() && std::exchange(PlayerCtrl::m_IsFristStart, false)) {
    m_AdCount = At(SomethingTable::list, 0).VIPRandomTimes;
  }
  RefreshAll();
  RogueManager::m_IsShow = true;
  LevelSmoething::SetGamePlay(false);
  RefreshText();
  if (UserData::GetData(UnlockKey()) != "1") ReportOffers({AdPos::adExtraRogueCard});
}

void RoguelikePanel::Close() {
  HudBase::Close();
  GameSound::SystemButton();
  RogueManager::m_IsShow = false;
  LevelSmoething::SetGamePlay(true);
  if (GuideCore::IsOpeGuideStart) GuideCore::BubbleGuideStep4();
}

// After the drawn cards comes the offer of an extra slot, if that is still to be had, and then a locked slot.
void RoguelikePanel::RefreshAll() {
  const bool unlocked = UserData::GetData(UnlockKey()) != "0";
  // With neither unlock nor talent, slots 0 to 2 are drawn, 3 holds the offer and 4 is locked.
  // With the talent alone, 0 to 3 are drawn and 4 holds the offer; with both, all five are drawn.
  const int drawn = kSlotsForAll + (unlocked ? 1 : 0) + (HasSlotTalent() ? 1 : 0);
  SoundCore::PlayLock(SoundEnum::system_RogueLikeOut);
  // A copy, because Draw removes what it takes: no entry comes twice in one hand, and the shared
  // deck stays whole.
  std::vector<const RougueLike*> deck = RogueDeck::deck;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int fixed = slot == drawn && !unlocked ? card_id::kExtraSlot : card_id::kLockedSlot;
    m_RoguelikeItemList[slot]->RefreshIcon(slot < drawn ? Draw(deck) : &RougueLikeTable::Get(fixed));
  }
  // Selects again even if the slot is the same, because its card has changed. An empty slot passes
  // the selection to slot 0.
  OnClickRogue(m_RoguelikeItemList[m_CurrentId]->m_Rogue ? m_CurrentId : 0);
}

void RoguelikePanel::OnClickRogue(int slot) {
  m_CurrentId = slot;
  for (int i = 0; i < kSlots; ++i) m_RoguelikeItemList[i]->SetSelected(i == slot);
  const RougueLike* card = m_RoguelikeItemList[slot]->m_Rogue;
  Get("GetBtn").SetActive(card != nullptr);
  Get("Describe").SetActive(card != nullptr);
  if (card) Get<RogueDescribeView>("Describe").Init(*card);
}

void RoguelikePanel::GetRogue() {
  // OnClickRogue hides the button for an empty slot, so a press should find a card here.
  const RougueLike& card = Require(m_RoguelikeItemList[m_CurrentId]->m_Rogue, "the selected card");
  if (card.Id == card_id::kLockedSlot) return;
  GameSound::SystemButton();
  if (card.Id == card_id::kExtraSlot) {
    const auto unlock = [this] {
      UserData::SetData(UnlockKey(), "1");
      // Draws a whole new hand, not just the added slot, and the panel stays open for the pick.
      RefreshAll();
    };
    return ADCore::Offer(AdPos::adExtraRogueCard, {this, unlock});
  }
  RogueManager::Pick(card);
  Close();
  // PlayerLevel is one below the level shown to the player: at 10, shown as LV:11, the offer
  // opens. It comes after Close, which resumes play.
  if (PlayerData::PlayerLevel % kLevelsBetweenOffers == 0) HudCore::Show(HudTag::UpgradePlayerLVAgainPanel);
}

void RoguelikePanel::AdRefreshAll() {
  if (m_AdCount > 0) {
    ++GameData::rogueRefreshTimes;
    RefreshAll();
    --m_AdCount;
  } else {
    const auto refill = [this] {
      // The video only adds redraws; the hand changes at the next press. The text is refreshed
      // here too, as the reward may come after AdRefreshAll has returned.
      m_AdCount += At(SomethingTable::list, 0).RandomTimes;
      RefreshText();
    };
    ADCore::Offer(AdPos::adRefreshRogueCard, {this, refill});
  }
  RefreshText();
}

void RoguelikePanel::RefreshText() const {
  const bool needs_video = m_AdCount <= 0;
  if (needs_video) ReportOffers({AdPos::adRefreshRogueCard});
  Node& video_icon = Get("AdSprite");
  video_icon.SetActive(needs_video);
  video_icon.Parent()->SetLocalPosition({needs_video ? 40 : 0, 0, 0});
  Get<Text>("RefreshCount")
      .SetText(needs_video ? LocalizeCore::Get(kGetRedrawsText)
                           : fmt::format("{}({}/{})", LocalizeCore::Get(kRedrawsLeftText), m_AdCount,
                                         At(SomethingTable::list, 0).RandomTimes));
}

}  // namespace game
