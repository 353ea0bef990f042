/*
 * Runs the settings dialog and the feedback box over SettingCore and MyServerData. Sliders and
 * choice buttons pass each change to SettingCore at once, while SettingCore::Save is called when
 * the dialog closes through its close or privacy button. Show refills the sliders, labels and
 * choices from SettingCore, so the widgets hold no settings of their own. Widgets are looked up by
 * name, so the strings here must match the names in the scene.
 */
#include "game/lobby/services/set_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/setting_core.h"
#include "game/framework/game_enter.h"
#include "game/framework/game_sound.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"

namespace game {
namespace {

constexpr int kPrivacyText = 19;
constexpr int kRenameText = 968;
constexpr int kUserIdText = 980;
constexpr int kFeedbackText = 1060;
constexpr int kFeedbackHelpText = 1061;

// How full the quality bar is at each level.
constexpr std::array<float, 4> rendervalue = {1, 0.66f, 0.33f, 0};
// Languages are numbered from 0, so the buttons are btnlange0 and btnlange1, and langetype is
// compared with the same numbers.
constexpr int kLanguages = 2;

std::string RenderButton(int level) { return fmt::format("screenlevel{}", level); }
std::string LanguageButton(int language) { return fmt::format("btnlange{}", language); }

}  // namespace

void SetPanel::BindElement() {
  BindText("text_privacy", kPrivacyText);
  BindText("ChangeNameText", kRenameText);
  BindText("SuggestBtnText", kFeedbackText);
  BindText("suggestTitle", kFeedbackText);
  BindText("suggestdescribe", kFeedbackHelpText);
  // The player's name is shown as typed, so tags in it must not be read as formatting.
  Get<Text>("NewNameText").SetMarkup(false);
}

void SetPanel::InitListener() {
  OnClickWithSound("btnclose", [this] { CloseAndSave(); });
  OnClickWithSound("btn_privacy", [this] {
    CloseAndSave();
    HudCore::Show(HudTag::PrivacyPanel);
  });
  BindVolume("soundslider", "txtSoundValue", &SettingCore::ChangeSound);
  BindVolume("musicslider", "txtMusicValue", &SettingCore::ChangeMusic);
  for (int level = 0; level < Count(rendervalue); ++level) {
    // Copying `level` gives each button its own number after the loop has moved on.
    OnClickWithSound(RenderButton(level), [this, level] { ChangeRender(level); });
  }
  for (int language = 0; language < kLanguages; ++language) {
    OnClickWithSound(LanguageButton(language), [this, language] { ChangeLange(language); });
  }
  OnClick("ChangeName", [] { HudCore::Show(HudTag::ChangeNamePanel); });
  OnClick("SuggestBtn", [this] { Get("suggestBg").SetActive(true); });
  OnClick("OutBtn", [] {
    Log::Info("退出游戏");
    SystemControl::CloseGame();
  });
  OnClick("ChangeBtn", [] {
    Log::Info("切换账号");
    SystemControl::ChangeAccount();
  });
}

// The listener keeps `label` as a bare pointer, so callers must pass text that outlives it, as the
// literals in InitListener do.
void SetPanel::BindVolume(const char* slider, const char* label, void (*change)(double)) {
  Get<Slider>(slider).on_change.Add(this, [this, label, change](float volume) {
    ShowVolume(label, volume);
    change(volume);
  });
}

void SetPanel::Show() {
  HudBase::Show();
  PopIn(Get("All"));
  const auto sound = static_cast<float>(SettingCore::m_SoundValue);
  const auto music = static_cast<float>(SettingCore::m_MusicValue);
  Get<Slider>("soundslider").SetValue(sound);
  Get<Slider>("musicslider").SetValue(music);
  // The labels are written directly, so they are right even if SetValue leaves on_change silent.
  ShowVolume("txtSoundValue", sound);
  ShowVolume("txtMusicValue", music);
  MyServerData::instance().GetFirstChangeName({this, [this] { ShowRenamePrice(); }});
  Get<Text>("NewNameText").SetText(ServerUserData::UserName);
  ShowChoices();
  const bool in_lobby = HudCore::IsShown(HudTag::TopUIPanel);
  Get("changeNameContent").SetActive(in_lobby);
  Get("bottmBtns").SetActive(in_lobby);
}

void SetPanel::ShowVolume(const char* label, float volume) const {
  // Rounds down, so 0.756 shows 75% and 100% appears only at full volume.
  Get<Text>(label).SetText(fmt::format("{}%", FloorToInt(volume * 100)));
}

void SetPanel::ChangeRender(int level) const {
  SettingCore::SetRenderLevel(level);
  ShowChoices();
}

void SetPanel::ChangeLange(int language) const {
  SettingCore::SetLange(language);
  ShowChoices();
}

void SetPanel::ShowChoices() const {
  for (int level = 0; level < Count(rendervalue); ++level) {
    // The button of the current choice is disabled, which both marks it and stops it being chosen
    // again.
    Get<Button>(RenderButton(level)).SetInteractable(level != SettingCore::screenlevel);
  }
  // Level 1 fills 0.66 of the bar; screenlevel has to lie between 0 and 3.
  Get<Image>("screenvalue").SetFillAmount(At(rendervalue, SettingCore::screenlevel));
  for (int language = 0; language < kLanguages; ++language) {
    Get<Button>(LanguageButton(language)).SetInteractable(language != SettingCore::langetype);
  }
  Get<Text>("Id").SetText(fmt::format("{}:{}", LocalizeCore::Get(kUserIdText), SDKData::UserId));
}

void SetPanel::ShowRenamePrice() const {
  // The flag is text, and just the exact word "true" selects the free picture.
  const bool is_free = ServerUserData::IsFristName == "true";
  Get<Image>("ChangeName").SetSprite(SpriteManager::LoadSprite(is_free ? "btn_settingvd_1" : "btn_settingvd"));
}

void SetPanel::CloseAndSave() {
  Close();
  SettingCore::Save();
}

void SuggestPanel::Describe(Fields& fields) {
  fields("m_InputField", m_InputField);
  fields.Operation("OnClickSendSuggestBtn", [this] { OnClickSendSuggestBtn(); });
  fields.Operation("ClosePanel", [this] { ClosePanel(); });
}

void SuggestPanel::OnClickSendSuggestBtn() {
  GameSound::SystemButton();
  // The field is emptied and the box hidden when this callback runs, so the text stays in place
  // until then.
  const Action sent = [this] {
    m_InputField->SetText("");
    node().SetActive(false);
  };
  MyServerData::instance().PostSuggest(m_InputField->GetText(), {this, sent});
}

void SuggestPanel::ClosePanel() const {
  GameSound::SystemButton();
  node().SetActive(false);
}

}  // namespace game
