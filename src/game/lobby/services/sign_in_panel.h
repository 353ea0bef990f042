// The seven days of the sign-in, and the button that claims today's.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

// The cell of one day.
class SignInItem {
 public:
  SignInItem(Node& cell, int day_index);
  // Shows the reward, and whether it is taken, on offer or still to come.
  void Init() const;

 private:
  HudDictionary parts_;
  int m_DayIndex;
};

class SignInPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
  void Close() override;

 private:
  void OnClickClose();
  void OnClickGetReward();

  std::vector<SignInItem> m_SignInItems;
};

}  // namespace game
