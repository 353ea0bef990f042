// What the offline income remembers between runs. IOHelper keeps it in an encrypted file.
#pragma once

#include "game/common.h"
#include "game/data/fields.h"

namespace game {

struct OfflineSaveData {
  LocalTime OfflineStartTime = Clock::Local();  // start of the production that is not yet banked
  LocalTime BonusStartTime = OfflineStartTime;
  int BonusMinutes = 0;
  int CumMinutes = 0;  // banked and not yet collected, like the next two
  int CumGolds = 0;
  int CumDias = 0;
  int PassNorLevel = 0;
  int PassDifLevel = 0;
  int PassStageLevel = 0;

  JSON_FIELDS(OfflineStartTime, BonusStartTime, BonusMinutes, CumMinutes, CumGolds, CumDias, PassNorLevel, PassDifLevel,
              PassStageLevel)
};

}  // namespace game
