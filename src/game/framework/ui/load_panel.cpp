/*
 * Covers the game while it loads, with a progress bar and a hint, and offers the start button once
 * kStartGameLoadPanelShow arrives. It leaves in one of two ways: Close fills the bar and waits a
 * moment, while CloseLoad readies the level and hides the screen at once. Two small components
 * beside it keep the loading text and the motto.
 */
#include "game/framework/ui/load_panel.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/roguelike/level_scene.h"
#include "game/data/profile/setting_core.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_view.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

constexpr int kAgeGuidanceText = 20;
constexpr int kFirstHintText = 365;
constexpr int kLastHintText = 369;
constexpr int kMottoText = 407;
constexpr int kLoadingText = 591;

constexpr float kCloseDelay = 0.2f;
constexpr float kTipsSettleSeconds = 0.1f;
constexpr float kDotSeconds = 0.5f;
constexpr int kMostDots = 3;

}  // namespace

LoadPanel& LoadPanel::Instance() { return HudCore::Get<LoadPanel>(); }

void LoadPanel::BindElement() {
  // The first hint is only a placeholder, as each Show picks another from the range.
  TitleText = BindText("titleText", kFirstHintText);
  OnClickWithSound("imgAge", [this] { ShowUrl(); });
  OnClick("btnclose", [this] { Get("tipspanel").SetActive(false); });
  OnClick("NoticeBtn", [] { HudCore::Show(HudTag::NPanel); });
  OnClick("StartBtn", [this] { OnClickStart(); });
  Msger::AddListener(msg::kStartGameLoadPanelShow, this, &LoadPanel::StartGameShow);
}

void LoadPanel::Show() {
  HudBase::Show();
  Get("StartBtn").SetActive(false);
  Get("loadbg").SetActive(true);
  TitleText.ChangeKey(Random::Int(kFirstHintText, kLastHintText + 1));
  Get("healthContent").SetActive(SettingCore::langetype == SettingCore::kChinese);
}

void LoadPanel::Close() {
  RefreshValue(1);
  // The pause lets the full bar be seen. Until it ends isShow stays true, and a new Show calls the
  // close off.
  Tweens::After(until_next_show(), kCloseDelay, [this] { HudBase::Close(); });
}

void LoadPanel::RefreshValue(float value) const { Get<Image>("loadvalue").SetFillAmount(value); }

void LoadPanel::CloseLoad() {
  // The level and its enemies are reset while the screen still covers them.
  LevelScene::InitScene();
  EnemyManager::LevelReset(true, true);
  HudBase::Close();
}

void LoadPanel::StartGameShow() {
  // An earlier start left the button disabled, so it is enabled again here.
  Get<Button>("StartBtn").SetInteractable(true);
  Get("StartBtn").SetActive(true);
  Get("loadbg").SetActive(false);
  MyServerData::instance().WebSocket();
}

void LoadPanel::OnClickStart() const {
  // Close takes 0.2 seconds and shrinks no box, so IsClosing wouldn't stop a second press in that
  // time.
  Get<Button>("StartBtn").SetInteractable(false);
  HudCore::CloseHud(HudTag::LoadPanel);
  MToHBridge::TopUIOnClickFight(false);
}

void LoadPanel::ShowUrl() const {
  Get("tipspanel").SetActive(true);
  // The text marks its line breaks with "###".
  Get<Text>("tipspaneltext").SetText(ReplaceAll(LocalizeCore::Get(kAgeGuidanceText), "###", "\n"));
  auto& fitter = Get<SizeFitter>("tipspanelContent");
  // The height is fitted a little after the new text is set, not in the same call.
  Tweens::After(fitter, kTipsSettleSeconds, [&fitter] { fitter.fit_height = true; });
}

void TextLoading::OnStart() { node().Get<Text>().SetText(LocalizeCore::Get(kLoadingText)); }

void TextLoading::OnFrame() {
  time += Clock::Delta();
  if (time <= kDotSeconds) return;
  // Subtracting keeps the surplus: at 0.52 seconds, 0.02 count towards the next step.
  time -= kDotSeconds;
  // The index runs 0, 1, 2 and shows one dot more than its value. From 0, the first step gives two
  // dots, then three, then one.
  index = (index + 1) % kMostDots;
  // Looked up each time, so that it follows a change of language.
  node().Get<Text>().SetText(LocalizeCore::Get(kLoadingText).append(index + 1, '.'));
}

void TxtLoadTip::Describe(Fields& fields) { fields("txtLoadTip", txtLoadTip); }

void TxtLoadTip::OnStart() { binding_ = LanguageText(*txtLoadTip, kMottoText); }

}  // namespace game
