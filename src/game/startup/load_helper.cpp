/*
 * Drives the boot screen's texts and its notice. OnCreate publishes the instance and ties the
 * buttons to Quit and Retry, so it must run before Instance is used. SetNotify stores the action
 * that Retry later runs.
 */
#include "game/startup/load_helper.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/game_enter.h"
#include "game/startup/load_config.h"

namespace game {
namespace {

// The label is expected on the button's first child.
void SetLabel(const Button& button, std::string_view key) {
  button.node().Child(0).Get<Text>().SetText(LoadLocalize::Get(key));
}

}  // namespace

void LoadHelper::Describe(Fields& fields) {
  fields("txtHelpInfo", txtHelpInfo);
  fields("txtDownloadInfo", txtDownloadInfo);
  fields("goNotify", goNotify);
  fields("txtNotifyInfo", txtNotifyInfo);
  fields("txtTip", txtTip);
  fields("btnNotifyLeft", btnNotifyLeft);
  fields("btnNotifyRight", btnNotifyRight);
  fields("btnNotifyMid", btnNotifyMid);
  fields("imgLogos", imgLogos);
}

void LoadHelper::OnCreate() {
  goNotify->SetActive(false);
  instance_ = this;
  SetDownloadInfo("");
  btnNotifyLeft->on_click.Add(this, [this] { Quit(); });
  btnNotifyRight->on_click.Add(this, [this] { Retry(); });
  btnNotifyMid->on_click.Add(this, [this] { Quit(); });
}

// Needs the texts that LoadLocalize::Init reads. With language 1 only the second logo is active;
// an index outside the list hides them all.
void LoadHelper::Localize() const {
  SetLabel(*btnNotifyLeft, "No");
  SetLabel(*btnNotifyRight, "Yes");
  SetLabel(*btnNotifyMid, "Confirm");
  txtTip->SetText(LoadLocalize::Get("Tips"));
  for (int i = 0; i < Count(imgLogos); ++i) At(imgLogos, i)->SetActive(i == LoadConfig::LanguageType());
}

void LoadHelper::SetHelpInfo(std::string_view text) const { txtHelpInfo->SetText(text); }

void LoadHelper::SetDownloadInfo(std::string_view text) const { txtDownloadInfo->SetText(text); }

// Each call replaces the stored action and sets all three buttons, so nothing of an earlier notice
// remains. An empty `restart` suits a notice that hides the right button, since the others never
// run it.
void LoadHelper::SetNotify(std::string_view info, Callback<> restart, bool leftBtnAct, bool rightBtnAct,
                           bool midBtnAct) {
  restartAction = std::move(restart);
  goNotify->SetActive(true);
  txtNotifyInfo->SetText(info);
  btnNotifyLeft->node().SetActive(leftBtnAct);
  btnNotifyRight->node().SetActive(rightBtnAct);
  btnNotifyMid->node().SetActive(midBtnAct);
}

void LoadHelper::Quit() const {
  goNotify->SetActive(false);
  SystemControl::CloseGame();
}

void LoadHelper::Retry() const {
  // Hidden first: a retry that fails at once puts the notice up again.
  goNotify->SetActive(false);
  restartAction();
}

}  // namespace game
