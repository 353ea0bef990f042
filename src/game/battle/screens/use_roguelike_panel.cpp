/*
 * Shows cards in rows, where each row finds its card by its own position m_Id, in RogueManager's
 * parallel lists or in a ranked run. The panel clones rows when cards outnumber them, keeps them
 * in RogueManager's list and refreshes them on every OnShow. All rows share the static m_ClickId,
 * so one description at most is marked open.
 */
#include "game/battle/screens/use_roguelike_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/battle/roguelike/cards/card_text.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/card_table.h"
#include "game/framework/sprite_manager.h"
#include "game/online/server_models.h"

namespace game {

void UseRoguelikeItem::Describe(Fields& fields) {
  fields("m_RogueName", m_RogueName);
  fields("m_Level", m_Level);
  fields("m_Icon", m_Icon);
  fields("m_BtnItem", m_BtnItem);
  fields("m_TxtDetail", m_TxtDetail);
}

void UseRoguelikeItem::OnCreate() {
  BindClick(*m_BtnItem, this, [this] { OnClickItem(); });
}

void UseRoguelikeItem::Refresh() {
  // OnShow adds rows but removes none, so rows past the end of a shorter card list come here and
  // are hidden.
  if (m_Id >= Count(RogueManager::m_RogueIdList)) return Fill(nullptr, 0);
  Fill(RougueLikeTable::Find(RogueManager::m_RogueIdList[m_Id]), At(RogueManager::m_RogueLevelList, m_Id));
}

void UseRoguelikeItem::RankRefresh(const ServerGetRankModel& run) {
  if (m_Id >= Count(run.cards)) return Fill(nullptr, 0);
  Fill(RougueLikeTable::Find(run.cards[m_Id].id), run.cards[m_Id].count);
}

void UseRoguelikeItem::Fill(const RougueLike* card, int level) {
  m_Rogue = card;
  node().SetActive(card != nullptr);
  if (!card) return;
  m_RogueName->SetText(LocalizeCore::Get(card->LanguageID1));
  m_Icon->SetSprite(SpriteManager::LoadSprite(card->IconID));
  m_Level->SetText(fmt::format(" X {}", level));
}

void UseRoguelikeItem::OnClickItem() const {
  if (!m_TxtDetail) return;
  Node& container = *m_TxtDetail->node().Parent()->Parent();
  // With row 2 open, another click on row 2 gives kNone and hides the description, while a click
  // on row 4 gives 4 and moves it there.
  m_ClickId = m_ClickId == m_Id ? kNone : m_Id;
  container.SetActive(m_ClickId != kNone);
  container.Child(0).SetPosition(node().Position() + kAxisY);
  m_TxtDetail->SetText(DescribeCard(*m_Rogue));
}

void UseRoguelikePanel::BindElement() {
  OnClick("CloseBtn", [this] { Close(); });
  OnClick("btnMask", [this] { OnClickHideDetail(); });
}

void UseRoguelikePanel::OnShow() {
  auto& rows = RogueManager::m_UseRoguelikeItemList;
  while (rows.size() < RogueManager::m_RogueIdList.size()) {
    auto& row = Get("Item").Clone(&Get("Content")).Get<UseRoguelikeItem>();
    // The count is taken before the row is appended, so it equals the row's index: with three rows
    // and five cards, the clones become 3 and 4.
    row.m_Id = Count(rows);
    rows.emplace_back(row);
  }
  for (const auto& row : rows) row->Refresh();
  OnClickHideDetail();
}

void UseRoguelikePanel::OnClickHideDetail() const {
  Get("btnMask").SetActive(false);
  UseRoguelikeItem::m_ClickId = UseRoguelikeItem::kNone;
}

}  // namespace game
