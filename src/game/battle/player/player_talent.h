// What the owned talents add to the hero's stats, as fractions.
#pragma once

namespace game {

struct PlayerTalent {
  // Sums the talents that the profile holds now.
  static PlayerTalent Init();

  float MoveSpeedTalent = 0;
  float AtkRangeTalent = 0;
  float HpTalent = 0;
  float AtkTalent = 0;
  float AngerTalent = 0;
  float RepelTalent = 0;
  float CritTalent = 0;
  float SkillTalent = 0;
  float ExpTalent = 0;
  float RogueTalent = 0;
};

}  // namespace game
