// What the cells of the weapon library and of synthesis share: their look, and the sort that deals weapons among them.
#pragma once

#include "game/common.h"

namespace game {

struct Weapon;
struct WeaponInfo;

std::string GradeBadge(int weapon_grade);
std::string GradeFrame(int weapon_grade);
std::string GradeLevelPlate(int weapon_grade);
// The description of the ability that level `index` + 1 unlocks, between two other texts, in the player's language.
void ShowAbility(Text& text, const Weapon& weapon, int index, int lead_key = 0, int trail_key = 0);

enum class WeaponOrder { kGrade, kLevel };

class WeaponCell : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shows the weapon that m_Id stands for, or hides the cell.
  virtual void RefreshWeapon() = 0;
  void RefreshWeaponInfo(const Weapon& weapon, const WeaponInfo& info);

  // The cells keep their places and exchange their weapons, best first. Ties fall as the exchanges leave them.
  template <class Cell>
  static void Sort(const std::vector<Ref<Cell>>& cells, WeaponOrder order) {
    for (const auto& cell : cells) {
      for (int other = 0; other < Count(cells) - 1; ++other) cell->ExchangeIfAbove(*cells[other], order);
    }
  }

  int m_Id = 0;

 protected:
  Ref<Image> m_Bg;
  Ref<Image> m_LevelBg;
  Ref<Image> m_WeaponIcon;

 private:
  void ExchangeIfAbove(WeaponCell& other, WeaponOrder order);

  Ref<Text> m_LevelText;
  int m_Level = 0;
  int m_Grade = 0;  // 0 until it has shown a weapon.
};

}  // namespace game
