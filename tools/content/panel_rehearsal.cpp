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
      names_.push_back(entry.name);
      game::HudCore::Register(entry.name, std::move(entry.panel));
    }
  }
  ~Stand() {
    for (const std::string_view name : names_) game::HudCore::DestoryHub(name);
    game::GameEnter::panelbase = nullptr;
    panels_.DestroyNow();
    profile_.DestroyNow();
    game::Table::Clear();
  }
  Stand(const Stand&) = delete;
  Stand& operator=(const Stand&) = delete;

  const std::vector<std::string_view>& names() const { return names_; }

 private:
  engine::Node& profile_;
  engine::Node& panels_;
  std::vector<std::string_view> names_;
};

// The file to mend, or the panel that has none.
std::string FileOf(const engine::Path& sources, std::string_view panel) {
  return engine::Assets::Exists(engine::Template::kKind, panel) ? TreeFile(sources, panel) : std::string(panel);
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
  for (const std::string_view name : stand->names()) {
    try {
      game::HudCore::Get(name)->Init();
    } catch (const engine::MissingPart& missing) {
      engine::Log::Error("{}: setting the panel up stops: {}", FileOf(sources, name), missing.what());
    } catch (const std::exception& fault) {
      // Not the content's parts, and perhaps not the content at all: what the rehearsal lacks of a real start.
      engine::Log::Warning("{}: the panel could not be set up, so its parts are not checked: {}", name, fault.what());
    }
  }
}

}  // namespace content
