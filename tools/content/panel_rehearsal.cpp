#include "content/panel_rehearsal.h"

#include <algorithm>
#include <set>

#include "content/panel_rules.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/table.h"
#include "game/framework/config.h"
#include "game/framework/game_enter.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_view.h"
#include "game/lobby/shop/vitality_manager.h"
#include "game/online/report_core.h"

namespace content {
namespace {

using game::UserData;

// The node that the panels are made under, which begins the path of each of their nodes.
constexpr std::string_view kPanelRoot = "panelbase";
// The lobby's page at a start, which the bar shows as its highlighted tab.
constexpr int kFirstPage = game::page::kShop;

// What a panel's set-up reads, as the boot road leaves it for the lobby: the tables, a new account's profile with its
// weapon, the energy rules, the reports that the lobby's tabs send, the lobby's page and the root of the panels. The
// game's panels are registered, since some set-ups reach others. All of it goes with the rehearsal.
class Stand {
 public:
  Stand()
      : profile_(engine::Node::Create("profile")),
        reports_(engine::Node::Create("ReportCore")),
        panels_(engine::Node::Create(std::string(kPanelRoot))) {
    game::Table::Init();
    profile_.Add<UserData>().SetPlayerWeapon(
        {.WeaponIdList = {UserData::kStarterWeapon}, .UseWeaponList = {UserData::kStarterWeapon}});
    game::VitalityManager::InitVitality();
    reports_.Add<game::ReportCore>();
    // An earlier rehearsal's tab leaves the main menu's page, which the bar's first show would then draw.
    game::Config::topUIType = kFirstPage;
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
    reports_.DestroyNow();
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
  engine::Node& reports_;
  engine::Node& panels_;
  std::vector<Listed> listed_;
};

// The file to mend, or the panel that has none.
std::string FileOf(const engine::Path& sources, std::string_view panel) {
  return engine::Assets::Exists(engine::Template::kKind, panel) ? TreeFile(sources, panel) : std::string(panel);
}

// The panel whose part is missing, which a step of one panel may reach in another, as the bar's tab shows the pages:
// the path of a node begins with its panel, and a panel's dictionary names its own. Else the panel of the step.
std::string_view PanelOf(std::string_view missing, std::string_view step) {
  std::string_view named;
  if (missing.starts_with(kPanelRoot) && missing.substr(kPanelRoot.size()).starts_with('/')) {
    named = missing.substr(kPanelRoot.size() + 1);
    named = named.substr(0, named.find('/'));
  } else if (missing.starts_with('"')) {
    named = missing.substr(1, missing.find('"', 1) - 1);
  }
  return game::HudCore::Get(named) ? named : step;
}

// Beside the panels shown at the start, those that the main menu's tab reaches: the pages that
// `TopUIPanel::ShowAllPanel` shows or closes, and the sign-in that the menu's show opens for a new account.
constexpr std::string_view kReachedByTheTab[] = {game::HudTag::OfflinePanel, game::HudTag::ShopPanel,
                                                 game::HudTag::InitPanel, game::HudTag::TaskPanel,
                                                 game::HudTag::SignInPanel};

// Runs one step on the panel `name`: its set-up, or what the start does to it. False when it stops.
template <class Step>
bool Rehearse(const engine::Path& sources, std::string_view name, Step step) {
  const auto report = [&](const engine::MissingPart& missing) {
    engine::Log::Error("{}: setting the panel up stops: {}", FileOf(sources, PanelOf(missing.what(), name)),
                       missing.what());
  };
  // A show reaches some of its parts in callbacks of its own, such as a toggle's, each of which ends at its fault and
  // lets the step go on.
  const engine::FaultTaker before = engine::TakeFaults([&](const std::exception& fault) {
    if (const auto* missing = dynamic_cast<const engine::MissingPart*>(&fault)) {
      report(*missing);
    } else {
      engine::Log::Error("{}: {}", FileOf(sources, name), fault.what());
    }
  });
  const struct PutBack {
    const engine::FaultTaker& before;
    ~PutBack() { engine::TakeFaults(before); }
  } put_back{before};
  try {
    step();
    return true;
  } catch (const engine::MissingPart& missing) {
    report(missing);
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
  std::set<std::string_view> stopped;
  const auto rehearse = [&](std::string_view name, auto step) {
    if (!Rehearse(sources, name, step)) stopped.insert(name);
  };
  // The start shows these as it registers them, each set up at its show, before any other panel is.
  for (const Stand::Listed& panel : stand->panels()) {
    if (panel.shown_at_start) rehearse(panel.name, [&panel] { game::HudCore::Show(panel.name); });
  }
  for (const Stand::Listed& panel : stand->panels()) {
    if (!panel.shown_at_start) rehearse(panel.name, [&panel] { game::HudCore::Get(panel.name)->Init(); });
  }
  // Then the start button closes the loading screen and opens the main menu's tab of the bar. A panel that the tab
  // reaches and that has stopped would stop again or fail at what it lacks; one that it does not reach is no matter.
  rehearse(game::HudTag::LoadPanel, [] { game::HudCore::CloseHud(game::HudTag::LoadPanel); });
  const bool reached_stands = std::ranges::none_of(stand->panels(), [&stopped](const Stand::Listed& panel) {
    return stopped.contains(panel.name) &&
           (panel.shown_at_start || std::ranges::find(kReachedByTheTab, panel.name) != std::end(kReachedByTheTab));
  });
  if (reached_stands) rehearse(game::HudTag::TopUIPanel, [] { game::MToHBridge::TopUIOnClickFight(false); });
}

}  // namespace content
