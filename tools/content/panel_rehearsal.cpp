#include "content/panel_rehearsal.h"

#include "content/panel_rules.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/table.h"
#include "game/framework/game_enter.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_view.h"
#include "game/lobby/shop/vitality_manager.h"

namespace content {
namespace {

using game::UserData;

// What a panel's set-up reads, as the boot road leaves it for the lobby: the tables, a new account's profile with its
// weapon, the energy rules and the root of the panels. The game's panels are registered, since some set-ups reach
// others. All of it goes with the rehearsal.
class Stand {
 public:
  Stand() : profile_(engine::Node::Create("profile")), panels_(engine::Node::Create("panelbase")) {
    game::Table::Init();
    profile_.Add<UserData>().SetPlayerWeapon(
        {.WeaponIdList = {UserData::kStarterWeapon}, .UseWeaponList = {UserData::kStarterWeapon}});
    game::VitalityManager::InitVitality();
    game::GameEnter::panelbase = &panels_;
    for (game::HudView::Entry& entry : game::HudView::Catalogue()) {
      listed_.push_back({entry.name, entry.shown_at_start});
      game::HudCore::Register(entry.name, std::move(entry.panel));
    }
  }
  ~Stand() {
    for (const Listed& panel : listed_) game::HudCore::DestoryHub(panel.name);
    game::GameEnter::panelbase = nullptr;
    panels_.DestroyNow();
    profile_.DestroyNow();
    game::Table::Clear();
  }
  Stand(const Stand&) = delete;
  Stand& operator=(const Stand&) = delete;

  struct Listed {
    std::string_view name;
    bool shown_at_start;
  };
  // In the order of registration.
  const std::vector<Listed>& panels() const { return listed_; }

 private:
  engine::Node& profile_;
  engine::Node& panels_;
  std::vector<Listed> listed_;
};

// The file to mend, or the panel that has none.
std::string FileOf(const engine::Path& sources, std::string_view panel) {
  return engine::Assets::Exists(engine::Template::kKind, panel) ? TreeFile(sources, panel) : std::string(panel);
}

// Runs one step on the panel `name`: its set-up, or what the start does to it. False when it stops.
template <class Step>
bool Rehearse(const engine::Path& sources, std::string_view name, Step step) {
  try {
    step();
    return true;
  } catch (const engine::MissingPart& missing) {
    engine::Log::Error("{}: setting the panel up stops: {}", FileOf(sources, name), missing.what());
  } catch (const std::exception& fault) {
    // Not the content's parts, and perhaps not the content at all: what the rehearsal lacks of a real start.
    engine::Log::Warning("{}: the panel could not be set up, so its parts are not checked: {}", name, fault.what());
  }
  return false;
}

}  // namespace

void RehearsePanels(const engine::Path& sources) {
  std::optional<Stand> stand;
  try {
    stand.emplace();
  } catch (const std::exception& fault) {
    // The tables' own check names what is wrong with them.
    engine::Log::Warning("the panels cannot be set up, so their parts are not checked: {}", fault.what());
    return;
  }
  // The start shows these as it registers them, each set up at its show, before any other panel is.
  for (const Stand::Listed& panel : stand->panels()) {
    if (!panel.shown_at_start) continue;
    Rehearse(sources, panel.name, [&panel] { game::HudCore::Show(panel.name); });
  }
  for (const Stand::Listed& panel : stand->panels()) {
    if (panel.shown_at_start) continue;
    Rehearse(sources, panel.name, [&panel] { game::HudCore::Get(panel.name)->Init(); });
  }
  // Then the start button closes the loading screen.
  Rehearse(sources, game::HudTag::LoadPanel, [] { game::HudCore::CloseHud(game::HudTag::LoadPanel); });
}

}  // namespace content
