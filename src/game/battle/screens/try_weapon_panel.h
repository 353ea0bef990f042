// The offer, as a level begins, to try a top weapon for one battle in return for a video.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

struct Weapon;

class TryWeaponPanel : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const Weapon& weapon);

 private:
  void OnCreate() override;
  void ShowModel();
  void OnClickPassBtn();
  void OnClickTryBtn();
  void GoOnToBuffs();

  Ref<Text> m_WeaponName;
  Ref<Text> m_WeaponDescribe;
  Ref<Text> m_PassBtnText;
  Ref<Text> m_GetBtnText;
  Ref<Node> m_ModeContent;
  const Weapon* m_Weapon = nullptr;
  Ref<Node> weaponModel;
  std::map<int, Ref<Node>> models;
};

// Equips a weapon that the player does not own, until the settlement.
void EquipTrialWeapon(int id);

}  // namespace game
