// A scrolling list of any length, shown by a few rows that are moved from one end to the other.
#pragma once

#include <deque>

#include "game/common.h"

namespace game {

// Sits on the content of a scroll view, whose children are the rows. Together they must exceed the view by more than
// one row. At most one row moves in a frame.
class RecyclingList : public Component {
 public:
  void Describe(Fields& fields) override;
  // Fills the rows afresh and returns to the top; the rows then walk back there.
  void Init();

 protected:
  // The content is long enough for so many rows beyond the first set.
  void SetMoveMax(int rows);

  int m_MoveCount = 0;  // The entry in the top row.
  int m_MoveMax = 0;

 private:
  virtual int EntryCount() const = 0;
  virtual void FillRow(Node& row, int index) const = 0;
  // Just before a row moves back to the top.
  virtual void OnMoveBack() {}

  void OnCreate() override;
  void OnFrame() override;
  void FillRows() const;
  void ShowEntry(UiRect& row, int index) const;
  float RowsHeight(int rows) const { return m_ItemHeight * static_cast<float>(rows); }

  float spacing_ = 0;
  float m_ItemHeight = 0;
  std::deque<Ref<UiRect>> rows_;  // From the top down.
};

}  // namespace game
