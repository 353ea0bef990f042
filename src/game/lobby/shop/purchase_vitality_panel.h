// Sells energy for diamonds or a video, each so many times a day.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class PurchaseVitalityPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
  void Close() override { PopOutAndClose(Get("bg")); }

 private:
  void SetTextInfo() const;
  void SetLeftTimesInfo() const;
  void OnClickPurchaseByDia() const;
  void OnClickPurchaseByAd();
};

}  // namespace game
