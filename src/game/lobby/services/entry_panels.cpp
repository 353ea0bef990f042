/*
 * Runs two dialogs that each send one typed line to the server. A nickname passes the local
 * checks, then a question to the server about the first rename, then a video unless that rename is
 * still free, and then the request that sets it. A code goes to the server directly, and the
 * answer either opens the rewards or gives a state that selects the text of a refusal. Both
 * dialogs report problems with a tip that slides up and hides itself.
 */
#include "game/lobby/services/entry_panels.h"

#include "engine/ui/widgets.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/services/character_word.h"
#include "game/online/ad_core.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

constexpr int kEmptyNameText = 999;
constexpr int kForbiddenNameText = 1005;
constexpr int kNameHintText = 1017;
constexpr int kCodeHintText = 3841;
constexpr int kCodeFailedText = 3843;

struct Refusal {
  std::string_view state;
  int text;
};
// Pairs the state in a refused reply with the key of its text: state "4" shows text 1068. A state
// that is not listed leaves the text unchanged.
constexpr std::array<Refusal, 5> kRefusals = {{{"2", 1065}, {"4", 1068}, {"5", 1069}, {"6", 1067}, {"7", 1070}}};

struct Rise {
  float from;
  float to;
  float seconds;
};
constexpr Rise kNameTipRise = {300, 450, 1};
constexpr Rise kCodeTipRise = {0, 300, 2};

// The tip is put back at its start height first, so one that was cut short does not continue from
// where it stopped. Both rises run at 150 units a second: 300 to 450 in one second, and 0 to 300
// in two.
Tween RaiseTip(Node& tip, const Rise& rise) {
  tip.SetLocalPosition({0, rise.from, 0});
  tip.SetActive(true);
  return Tweens::MoveLocalAxis(tip, 1, rise.to, rise.seconds).Then(tip, [&tip] { tip.SetActive(false); });
}

// The nickname travels as a segment of the request's path, where these two would lead to another address.
bool IsDotSegment(std::string_view nickname) { return nickname == "." || nickname == ".."; }

}  // namespace

void ChangeNamePanel::InitListener() {
  OnClick("btn_Close", [this] { Close(); });
  OnClick("btn_Cancel", [this] { Close(); });
  OnClick("btn_Confirm", [this] { OnClickConfirm(); });
}

void ChangeNamePanel::Show() {
  HudBase::Show();
  Get<InputField>("InputField").SetText("");
  Get<Text>("text_PlaceHolder").SetText(LocalizeCore::Get(kNameHintText));
  Get("Tips").SetActive(false);
}

void ChangeNamePanel::OnClickConfirm() {
  // Without this, the end of an earlier tip's move could hide a newer tip partway.
  tween_Tips.Kill();
  Get("Tips").SetActive(false);
  const std::string nickname = Get<InputField>("InputField").GetText();
  if (nickname.empty()) return ShowTip(kEmptyNameText);
  if (IsDotSegment(nickname) || CharacterWord::IsSensitive(nickname)) return ShowTip(kForbiddenNameText);
  // The callback holds its own copy of the nickname, so what was checked is what gets sent, even
  // if the field changes before the answer.
  MyServerData::instance().GetFirstChangeName({this, [this, nickname] { PayAndRename(nickname); }});
}

void ChangeNamePanel::PayAndRename(const std::string& nickname) {
  // The flag is text, not a bool, and anything other than "true" leads to the video.
  if (ServerUserData::IsFristName == "true") return Rename(nickname);
  ADCore::Offer({this, [this, nickname] { Rename(nickname); }});
}

void ChangeNamePanel::Rename(const std::string& nickname) {
  const Action renamed = [this] {
    Close();
    HudCore::Show(HudTag::SetPanel);
  };
  MyServerData::instance().SetServerUserName(nickname, {this, renamed});
}

void ChangeNamePanel::ShowTip(int text) {
  Get<Text>("text_Tips").SetText(LocalizeCore::Get(text));
  tween_Tips = RaiseTip(Get("Tips"), kNameTipRise);
}

void CdkeyPanel::BindElement() {
  Get<Text>("Placeholder").SetText(LocalizeCore::Get(kCodeHintText));
  BindText("tipsText", kCodeFailedText);
  OnClickWithSound("btnclose", [this] { ClearAndClose(); });
  OnClickWithSound("Button", [this] { OnClickSend(); });
}

void CdkeyPanel::OnClickSend() {
  // The code is not checked here, so an empty field is sent too and the reply decides what
  // happens.
  MyServerData::instance().SetCdkeyData(Get<InputField>("InputField").GetText(), {this, [this] { OnRedeemed(); }},
                                        {this, [this](const std::string& state) { OnRefused(state); }});
}

void CdkeyPanel::OnRedeemed() {
  HudCore::Show(HudTag::ShowProductItemsPanel);
  ClearAndClose();
}

void CdkeyPanel::OnRefused(const std::string& state) {
  const auto refusal = std::ranges::find(kRefusals, state, &Refusal::state);
  if (refusal != kRefusals.end()) BindText("tipsText", refusal->text);
  tip_.Kill();
  tip_ = RaiseTip(Get("tipsmask"), kCodeTipRise);
}

void CdkeyPanel::ClearAndClose() {
  Get<InputField>("InputField").SetText("");
  Get<Text>("Placeholder").SetText("");
  Close();
}

}  // namespace game
