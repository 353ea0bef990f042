// The settings dialog, and the feedback box that opens over it.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class SetPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  void BindVolume(const char* slider, const char* label, void (*change)(double));
  void ShowVolume(const char* label, float volume) const;
  void ChangeRender(int level) const;
  void ChangeLange(int language) const;
  // The choices in force, and the line that depends on the language.
  void ShowChoices() const;
  void ShowRenamePrice() const;
  void CloseAndSave();
};

class SuggestPanel : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnClickSendSuggestBtn();
  void ClosePanel() const;

  Ref<InputField> m_InputField;
};

}  // namespace game
