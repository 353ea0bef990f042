// The energy that battles cost and that time gives back. The server holds the amount; this sends it changes.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "game/common.h"

namespace game {

struct vigour;

class VitalityManager {
 public:
  // Reads the rules, refills the day's purchases and catches up on the time away.
  static void InitVitality();

  static int CurVit();
  // Sends the difference; it reads as before until the server has answered.
  static void SetCurVit(int energy);
  // May pass the maximum.
  static void AddVitality(int addValue);

  // The price of a battle in the chosen mode.
  static int GetCostValue();
  // With too little energy these open the energy purchase and answer false.
  static bool CostVitality();
  static bool CheckVitEnough(int costValue);

  static std::string NextVitTime();
  static int LeftTimesByDia() { return leftTimesByDia; }
  static int LeftTimesByAd() { return leftTimesByAd; }
  static void SetLeftTimesByDia(int times);
  static void SetLeftTimesByAd(int times);

  static inline int maxVit = 100;
  static inline const vigour* vitalityConfig = nullptr;

 private:
  static void GetLeftTimes();
  static void GetCurVitality();
  static void Recover();
  static void RefreshNextVitTime(float time);
  static void CheckClearTimer();
  static void CheckRestartTimer(int energy);
  static void StartTimer(int first_delay);
  static int PeriodSeconds() { return recoverTime * 60; }

  static inline int recoverTime = 2;  // Minutes.
  static inline int recoverVit = 1;
  static inline int classicCost = 1;
  static inline int wildCost = 1;
  static inline int rankCost = 1;
  static inline int leftTimesByDia = 0;
  static inline int leftTimesByAd = 0;
  static inline float nextVitTime = 0;
  static inline std::optional<RoutineHandle> recoverTimer;
};

}  // namespace game
