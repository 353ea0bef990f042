// The table that tunes the player-like boss.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// The player-like boss. A trailing digit is the phase; `Atkspeed` is seconds between attacks, `ammSpeed` bullet speed.
struct BOSSAI {
  static constexpr std::string_view kTable = "BOSSAI";

  int id = 0;
  int BOSSlevel = 0;  // unused
  std::string name;
  double tenacity = 0;  // share by which statuses are shortened
  int Hp1 = 0;
  int weaponID1 = 0;  // unused
  double Atkspeed1 = 0;
  int Atk1 = 0;
  double speed1 = 0;
  double range1 = 0;
  double atkrange1 = 0;  // unused
  double ammSpeed1 = 0;
  double firenext1 = 0;  // seconds between bursts
  double alerttime1 = 0;
  double firequantity = 0;
  double firespeed = 0;
  double firetime1 = 0;
  double fireharm1 = 0;
  int Hp2 = 0;
  int weaponID2 = 0;
  int Atk2 = 0;
  double Atkspeed2 = 0;
  double speed2 = 0;
  double range2 = 0;
  double alerttime2 = 0;
  double atkrange2 = 0;       // unused
  double atktrajectory2 = 0;  // bullets a volley
  double atkangel = 0;        // unused
  double ammSpeed2 = 0;
  double firetime2 = 0;
  double fireAngelChange = 0;  // turning rate while firing
  int Hp3 = 0;
  int weaponID3 = 0;
  double speed3 = 0;
  double Atk3 = 0;
  double range3 = 0;
  double alerttime3 = 0;
  double laserquantity = 0;
  double waittime = 0;    // charge before the sweep
  double laserangel = 0;  // degrees between lasers
  double Langel = 0;      // sweep to the left
  double Langelspeed = 0;
  double Rangel = 0;  // sweep to the right
  double Rangelspeed = 0;
  double dizztime = 0;  // daze after the sweep
  int Hp4 = 0;
  int weaponID4 = 0;
  double Atkspeed4 = 0;
  int Atk4 = 0;
  double speed4 = 0;
  double range4 = 0;
  double atkrange4 = 0;  // unused
  double ammSpeed4 = 0;
  double alerttime4 = 0;
  double bombtime = 0;      // seconds between bombings
  double bombhurt = 0;      // unused
  double bombquantity = 0;  // unused
  int hp5 = 0;              // life of phase 5, and again of phase 6
  int weaponID5 = 0;
  double Atkspeed5 = 0;
  int Atk5 = 0;
  double speed5 = 0;
  double range5 = 0;
  double atkrange5 = 0;  // unused
  double ammSpeed5 = 0;
  double alert1time5 = 0;    // unused
  double bombtime5 = 0;      // unused
  double bombquantity5 = 0;  // unused
  double firenext5 = 0;      // unused
  double alert2time5 = 0;    // unused
  double firequantity5 = 0;  // unused
  double firespeed5 = 0;     // unused
  double firetime5 = 0;      // unused
  double fireharm5 = 0;      // unused
  int hp6 = 0;               // unused
  int weaponID6 = 0;
  double Atkspeed6 = 0;
  int Atk6 = 0;
  double speed6 = 0;
  double alerttime6 = 0;
  double BossSkillRange6 = 0;  // distance that starts the sword skill
  double BossHurtRange6 = 0;   // reach of the sword

  JSON_FIELDS(id, BOSSlevel, name, tenacity, Hp1, weaponID1, Atkspeed1, Atk1, speed1, range1, atkrange1, ammSpeed1,
              firenext1, alerttime1, firequantity, firespeed, firetime1, fireharm1, Hp2, weaponID2, Atk2, Atkspeed2,
              speed2, range2, alerttime2, atkrange2, atktrajectory2, atkangel, ammSpeed2, firetime2, fireAngelChange,
              Hp3, weaponID3, speed3, Atk3, range3, alerttime3, laserquantity, waittime, laserangel, Langel,
              Langelspeed, Rangel, Rangelspeed, dizztime, Hp4, weaponID4, Atkspeed4, Atk4, speed4, range4, atkrange4,
              ammSpeed4, alerttime4, bombtime, bombhurt, bombquantity, hp5, weaponID5, Atkspeed5, Atk5, speed5, range5,
              atkrange5, ammSpeed5, alert1time5, bombtime5, bombquantity5, firenext5, alert2time5, firequantity5,
              firespeed5, firetime5, fireharm5, hp6, weaponID6, Atkspeed6, Atk6, speed6, alerttime6, BossSkillRange6,
              BossHurtRange6)
};
using BOSSAITable = TableOf<BOSSAI, &BOSSAI::id>;

}  // namespace game
