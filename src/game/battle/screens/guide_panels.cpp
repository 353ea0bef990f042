/*
 * Holds the teaching screens: a bubble that trails the hero, the choice of the firing mode, and
 * two pictures that pause the battle. The bubble takes its text from GuideCore whenever the
 * refresh message arrives. The firing choice writes the next step into GuideCore's operation
 * guide, and its Close then broadcasts that the guide should move on.
 */
#include "game/battle/screens/guide_panels.h"

#include "engine/ui/widgets.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_input.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/screens/guide_core.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/utils.h"

namespace game {
namespace {

using Label = std::pair<const char*, int>;

constexpr Label kFireModeLabels[] = {
    {"txtAutoFireName", 397}, {"txtAutoFireDes", 398}, {"txtManualFireName", 399}, {"txtManualFireDes", 400}};
constexpr Label kControlLabels[] = {{"chooseweapon", 12}, {"releaseskill", 13}, {"movement", 14}, {"shoot", 15}};

}  // namespace

void GuidePanel::InitListener() { Msger::AddListener(msg::kRefreshGuideInfo, this, &GuidePanel::RefreshGuideInfo); }

void GuidePanel::Show() {
  HudBase::Show();
  TimeUtil::StartARoutine(until_next_show(), Follow());
  RefreshGuideInfo();
}

void GuidePanel::RefreshGuideInfo() { Get<Text>("text_GuideInfo").SetText(LocalizeCore::Get(GuideCore::LangeInfoId)); }

Routine GuidePanel::Follow() {
  // Moves the bubble once per frame, 50 left of the hero and 200 above. It stops for good when the
  // guide ends or the hero is gone, so a guide that starts later needs a new Show.
  while (GuideCore::IsOpeGuideStart && PlayerCtrl::playcontarl_) {
    const Vec2 hero = Utils::WorldToScreenPos(*canvas, PlayerCtrl::GetRealPos());
    Get("img_GuideInfoBg").SetLocalPosition({hero.x - 50, hero.y + 200, 0});
    co_await EndOfFrame();
  }
}

ChooseFiringModePanel::ChooseFiringModePanel() {
  // Listens from construction on, because this message is what opens the panel.
  Msger::AddListener(msg::kChooseFiringMode, this, [] { HudCore::Show(HudTag::ChooseFiringModePanel); });
}

void ChooseFiringModePanel::BindElement() {
  for (const auto& [element, key] : kFireModeLabels) BindText(element, key);
  OnClickWithSound("btnManualFire", [this] { Choose(false); });
  OnClickWithSound("btnAutoFire", [this] { Choose(true); });
}

void ChooseFiringModePanel::Choose(bool automatic) {
  // The manual step must directly follow this one in the table and the automatic step come after
  // it: from guide 5, manual leads to 6 and automatic to 7. Without a running operation guide only
  // the firing mode changes.
  if (auto& step = GuideCore::OpeGuideInfo) step->nextStepId = step->guideId + (automatic ? 2 : 1);
  FireCore::FireMode = automatic ? FireMode::AutoAim : FireMode::ManualAim;
  Msger::Broadcast(msg::kSycnFiringMode);
  // Comes last, since Close broadcasts the move to the next step, and nextStepId must be set by
  // then.
  Close();
}

void ChooseFiringModePanel::Close() {
  HudBase::Close();
  Msger::Broadcast(msg::kEnterNextOperationGuide);
}

void NewPlayerPanel::BindElement() {
  Get("mobile").SetActive(AppTag::ismobile);
  Get("pc").SetActive(!AppTag::ismobile);
  Node& layout = Get(AppTag::ismobile ? "mobile" : "pc");
  for (const auto& [element, key] : kControlLabels) {
    // Searches only the layout in use, so both layouts can hold labels with the same names. A
    // missing label is reported with its path instead of being dereferenced.
    Node* label = layout.FindInTree(element);
    if (!label) FailMissingPart("{} has no node \"{}\"", layout.FullPath(), element);
    BindText(*label, key);
  }
}

void NewPlayerPanel::InitListener() {
  OnClick("Imagebg", [this] {
    LevelSmoething::SetGamePlay(true);
    Close();
  });
}

void NewPlayerPanel::Show() {
  HudBase::Show();
  LevelSmoething::SetGamePlay(false);
}

void HelpPanel::BindElement() {
  OnClickWithSound("btnClose", [this] {
    if (Config::IsEndless()) LevelSmoething::SetGamePlay(true);
    Close();
  });
}

void HelpPanel::Show() {
  LevelSmoething::SetGamePlay(false);
  HudBase::Show();
}

}  // namespace game
