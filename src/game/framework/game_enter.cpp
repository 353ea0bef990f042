#include "game/framework/game_enter.h"

#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/frame_base.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/load_panel.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;

Node& CreateKeptRoot(std::string name) {
  Node& root = Node::Create(std::move(name));
  root.KeepAcrossLoads();
  return root;
}

}  // namespace

void GameEnter::Describe(Fields& fields) { fields("m_Camera", m_Camera); }

void GameEnter::OnCreate() {
  if (!SystemControl::m_IsFristLogin) {
    m_Camera->SetActive(false);
    return;
  }
  Screen::vertical_sync = false;
  Screen::target_frame_rate = kFrameRate;
  node().KeepAcrossLoads();
  gamebase = CreateKeptRoot("gamebase");
  panelbase = CreateKeptRoot("panelbase");
  GameData::Init();
}

void GameEnter::OnFrame() {
  if (actions.empty()) return;
  // Taken off first, so that a step that fails does not hold up the next.
  const Action action = std::move(actions.front());
  actions.pop_front();
  action();
}

void GameEnter::EnterGame() {
  SystemControl::m_LobbyStands = true;
  HudCore::Show(HudTag::NPanel);
  Msger::Broadcast(msg::kStartGameLoadPanelShow);
}

void GameEnter::StartGame() {
  SceneCore::LoadScene(Config::IsEndless() ? scene::kEndless : At(UserData::m_SceneNameList, Config::mapIndex));
  Config::canShowFinalBattleEffectPanel = true;
  LevelSmoething::IsGameEnd = false;
  PelloriSdkIt::instance().SetCanChangeAccount(false);
}

void SceneCore::LoadScene(std::string_view name) {
  asyncOperation = Scenes::LoadWithProgress(name);
  HudCore::Show(HudTag::LoadPanel, HudOpenType::Open);
  FrameBase::ReSetUpdate();
  isload = true;
}

void SceneCore::Update() {
  if (!isload) return;
  LoadPanel::Instance().RefreshValue(asyncOperation.Progress());
  // A scene that cannot be read has been logged; there is no battle to hand over to.
  if (!asyncOperation.Done() || !asyncOperation.Value()) return;
  isload = false;
  LoadPanel::Instance().CloseLoad();
  HudCore::CloseHud(HudTag::LoadPanel);
}

void SystemControl::ChangeAccount() {
  // The channel may ask during the first login. A second road would begin beside the first, and the lobby would take
  // the later pass's short queue with nothing of the first built. The request is only a wish: the settings panel
  // offers the switch again once the lobby stands.
  if (!m_LobbyStands) {
    Log::Info("No account switch before the lobby stands");
    return;
  }
  m_IsFristLogin = false;
  MyServerData::instance().LeaveAccount();
  MyServerData::ClearReadyFlags();
  MyServerData::StartUpFailed = false;
  HudCore::CloseHud(HudTag::SetPanel);
  Scenes::Load(scene::kBoot);
  PelloriSdkIt::instance().ChangeAccount();
}

void SystemControl::CloseGame() { Engine::Quit(); }

}  // namespace game
