/*
 * Shows a long list with a few rows that are moved and filled again as the player scrolls. rows_
 * stays in list order, with its front row at entry m_MoveCount. OnFrame moves at most one row a
 * frame, and ShowEntry places it and has the subclass fill it.
 */
#include "game/lobby/services/recycling_list.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"

namespace game {

void RecyclingList::Describe(Fields& fields) { fields("spacing", spacing_); }

void RecyclingList::OnCreate() {
  for (Node* row : node().Children()) rows_.emplace_back(row->Get<UiRect>());
  // At least one row must be present as a child, or at() throws.
  m_ItemHeight = rows_.at(0)->Height() + spacing_;
  SetMoveMax(0);
  FillRows();
}

void RecyclingList::FillRows() const {
  for (int i = 0; i < Count(rows_); ++i) ShowEntry(*At(rows_, i), m_MoveCount + i);
}

void RecyclingList::Init() {
  FillRows();
  auto& view = node().Parent()->Get<ScrollView>();
  view.StopMoving();
  view.ScrollTo(0);
}

void RecyclingList::SetMoveMax(int rows) {
  m_MoveMax = rows;
  node().Get<UiRect>().SetHeight(RowsHeight(Count(rows_) + rows));
}

void RecyclingList::OnFrame() {
  const float scrolled = node().Get<UiRect>().AnchoredPosition().y;
  if (scrolled > RowsHeight(m_MoveCount + 1) && m_MoveCount < EntryCount() - Count(rows_)) {
    ++m_MoveCount;
    std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
    // With 8 rows and a new count of 2, the row taken from the front shows entry 9.
    ShowEntry(*rows_.back(), m_MoveCount + Count(rows_) - 1);
    if (m_MoveCount > m_MoveMax) SetMoveMax(m_MoveCount);
  } else if (m_MoveCount > 0 && scrolled < RowsHeight(m_MoveCount)) {
    OnMoveBack();
    --m_MoveCount;
    std::rotate(rows_.begin(), rows_.end() - 1, rows_.end());
    ShowEntry(*rows_.front(), m_MoveCount);
  }
}

void RecyclingList::ShowEntry(UiRect& row, int index) const {
  row.SetAnchoredY(-m_ItemHeight / 2 - RowsHeight(index));
  row.node().SetActive(index < EntryCount());
  if (row.node().Active()) FillRow(row.node(), index);
}

}  // namespace game
