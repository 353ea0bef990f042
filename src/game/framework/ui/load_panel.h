// The screen that covers the lobby's start and every level load. At the end of the start it offers the start button.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class LoadPanel : public HudBase {
 public:
  static LoadPanel& Instance();

  void BindElement() override;
  void Show() override;
  void Close() override;

  // The progress, from 0 to 1.
  void RefreshValue(float value) const;
  // Hands a loaded level over to the battle.
  void CloseLoad();

 private:
  void StartGameShow();
  void OnClickStart() const;
  void ShowUrl() const;

  LanguageText TitleText;
};

// "Loading", followed by dots that change every half second.
class TextLoading : public Component {
 private:
  void OnEnable() override { index = 0; }
  void OnStart() override;
  void OnFrame() override;

  int index = 0;
  float time = 0;
};

// Binds the loading screen's motto.
class TxtLoadTip : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<Text> txtLoadTip;
  LanguageText binding_;
};

}  // namespace game
