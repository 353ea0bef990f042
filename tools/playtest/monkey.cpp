/*
 * Drives the game with touches drawn from the driver's seed, and fails on a dead end or on
 * balances that differ from the server's. Play boots the game, runs the planned acts, clears the
 * faults and acts on until the main menu is back. An act lets the bot fight or touches one widget.
 * With faults on, SpoilReply arms one fault at a time, and Review learns from the server's request
 * list which path it struck, then sets that path against the errors from the log watcher. A Review
 * therefore comes before the faults are cleared.
 */
#include "playtest/monkey.h"

#include "engine/platform/browser.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_probe.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/framework/num_format.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/shop/vitality_manager.h"

namespace game {
namespace {

using sandbox::ReplyFault;

constexpr float kLongFrame = 0.05f;
// Choose waits for something to tap in steps of 0.5 and fails once the total passes 90, which is
// after 181 steps.
constexpr float kPatienceSeconds = 90;
constexpr int kPatienceActs = 2000;

constexpr std::array kTexts = {"",       "Quelvane", "QUELVANE", "僵尸猎人", "<b>{0}%s</color>", "../a/b?c=d#e",
                               "'\"\\;", " "};
// The errors that the game rightly logs for a spoilt reply: how they begin, and a piece of the request's path.
struct Excuse {
  std::string_view line;
  std::string_view path;
};
constexpr std::array kExcuses = {Excuse{.line = "ServerVersion.json: ", .path = "/ServerVersion.json"}};

constexpr std::array kBadBodies = {"", "null", "-1", "true", "{}", "[]", "[null]", "[{}]", "99999999999", "<html>\xff"};

bool QuitsTheGame(const Node* widget) {
  return widget->Name() == "OutBtn" || widget->Name() == "btnNotifyLeft" || widget->Name() == "btnNotifyMid";
}

std::vector<Node*> WidgetsOnOffer() {
  std::vector<Node*> widgets = UiProbe::Tappable();
  std::erase_if(widgets, QuitsTheGame);
  return widgets;
}

bool AtMainMenu() {
  const Node* start = Driver::Find("InitPanel/btnStart");
  return start && UiProbe::TapPoint(*start);
}

std::vector<std::string> ShownPanels() {
  std::vector<std::string> names;
  for (const auto& panel : HudManager::Instance().panels()) {
    if (panel->isShow) names.push_back(panel->name);
  }
  return names;
}

}  // namespace

Monkey::Monkey(Driver& driver, const MonkeyPlan& plan)
    : driver_(driver), plan_(plan), random_(driver.options.seed), bot_(driver, driver.options.seed) {
  // The watcher runs on whichever thread logs, hence the lock. It copies the line because a
  // string_view owns nothing.
  Log::SetWatcher([this](Log::Level level, std::string_view line) {
    if (level != Log::Level::kError) return;
    const std::scoped_lock lock(errors_mutex_);
    errors_.emplace_back(line);
  });
}

// The watcher holds this object's address, so it has to go before the members do.
Monkey::~Monkey() { Log::SetWatcher(nullptr); }

int Monkey::Play() {
  Browser::Redirect([](const std::string&) {});
  driver_.first_time = true;
  // Even seeds play a rich account, to which every shop and upgrade is open.
  if (driver_.options.seed % 2 == 0) {
    driver_.server().Edit(driver_.account(), [](sandbox::AccountState& state) {
      state.gold = 5000000;
      state.diamond = 100000;
      state.normal_levels = state.difficult_levels = 9;
    });
  }
  driver_.Boot();

  for (int tap = 0; tap < plan_.taps; ++tap) {
    if (plan_.faults) SpoilReply();
    Act();
    Review();
  }
  Review();
  driver_.server().ClearFaults();
  // No fault is left, so the next request must not be booked as struck. struck_ stays, for an
  // earlier fault's error may still come.
  armed_ = false;
  driver_.server().ReleaseHeld();
  // Act counts its calls away from the menu and fails past kPatienceActs, which bounds this loop.
  while (!AtMainMenu()) {
    Act();
    Review();
  }
  if (!plan_.faults) CheckBalances();
  Review();
  return Count(seen_);
}

void Monkey::Act() {
  for (std::string& name : ShownPanels()) seen_.insert(std::move(name));
  acts_since_menu_ = AtMainMenu() ? 0 : acts_since_menu_ + 1;
  if (acts_since_menu_ > kPatienceActs) Fail("there is no way back from {}", fmt::join(ShownPanels(), ", "));
  if (Driver::Shown("MainPanel") && LevelSmoething::IsGamePlay && !OneIn(4)) return Fight();
  if (OneIn(400)) driver_.SkipTime(std::chrono::minutes(random_.Int(1, 2000)));

  const Node& widget = Choose();
  // Choose runs no frame after it lists the widgets, so the point still exists. The tap may
  // destroy the widget, which is why nothing reads it afterwards.
  const Vec2 point = *UiProbe::TapPoint(widget);
  Log::Info("The monkey touches {}", widget.FullPath());
  if (OneIn(8)) {
    // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open and
    // a seed should give the same drag with any compiler.
    const float x = random_.Float(0, 1);
    driver_.Drag(point, Screen::Size() * Vec2(x, random_.Float(0, 1)), 0.1f);
  } else {
    driver_.TapAt(point);
    if (OneIn(10)) driver_.TapAt(point);
  }
  if (Input::EnteringText()) Input::Type({.text = kTexts.at(random_.Int(0, Count(kTexts)))});
  // Most touches come while the last one's animation still plays; a few waits outlast a video.
  Wait(OneIn(Driver::Shown("SandboxAd") ? 1 : 50) ? 3.5f : random_.Float(0, 0.5f));
}

// The less used of two, so that it gets into the corners.
Node& Monkey::Choose() {
  std::vector<Node*> widgets;
  for (float waited = 0; (widgets = WidgetsOnOffer()).empty(); waited += 0.5f) {
    if (waited > kPatienceSeconds) Fail("nothing can be tapped on {}", fmt::join(ShownPanels(), ", "));
    if (OneIn(10)) driver_.server().ReleaseHeld();
    Wait(0.5f);
  }
  Node* first = widgets.at(random_.Int(0, Count(widgets)));
  Node* second = widgets.at(random_.Int(0, Count(widgets)));
  // A tie goes to the first. With counts of 3 and 1 the second is chosen and rises to 2. Counting
  // by path outlives nodes that are rebuilt.
  Node& chosen = touches_[first->FullPath()] <= touches_[second->FullPath()] ? *first : *second;
  ++touches_[chosen.FullPath()];
  return chosen;
}

// Left to chance, it would give up every battle before its first card.
void Monkey::Fight() {
  for (int moves = random_.Int(1, 20); moves > 0 && LevelSmoething::IsGamePlay; --moves) bot_.Play();
  driver_.Steer({0, 0});
}

void Monkey::SpoilReply() {
  sandbox::Server& server = driver_.server();
  if (OneIn(5)) server.ReleaseHeld();
  if (OneIn(300)) server.CutHub(driver_.account());
  if (!OneIn(10)) return;
  const std::array faults = {ReplyFault::Hold(""), ReplyFault::Drop(""), ReplyFault::Fail(""), ReplyFault::Truncate(""),
                             ReplyFault::Replace("", kBadBodies.at(random_.Int(0, Count(kBadBodies))))};
  // A hit by the old fault must be booked now, while armed_ still speaks of it; the TakeRequests
  // below throws the list away.
  Review();
  server.ClearFaults();
  // From here the first request that comes is the one the fault strikes.
  server.TakeRequests();
  server.Inject(faults.at(random_.Int(0, Count(faults))));
  armed_ = true;
}

void Monkey::Review() {
  const std::vector<sandbox::Request> requests = driver_.server().TakeRequests();
  if (armed_ && !requests.empty()) {
    // SpoilReply emptied the list just before it injected the fault, so the oldest request is the
    // one struck. Booking it before the errors are read lets an error from the same act find its
    // path.
    struck_.emplace_back(requests.front().Path());
    Log::Info("The monkey's fault struck {}", struck_.back());
    armed_ = false;
  }
  std::vector<std::string> errors;
  {
    const std::scoped_lock lock(errors_mutex_);
    errors.swap(errors_);
  }
  // Each spoilt request excuses one error at most.
  for (const std::string& error : errors) {
    for (const Excuse& excuse : kExcuses) {
      if (!error.starts_with(excuse.line)) continue;
      const auto struck =
          std::ranges::find_if(struck_, [&](const std::string& path) { return path.ends_with(excuse.path); });
      if (struck == struck_.end()) continue;
      // With one struck path and two matching errors, the first error erases the path and adds 1
      // to excused_; the second finds no path and stays unexcused.
      struck_.erase(struck);
      ++excused_;
      Log::Info("The monkey spoilt {}, so it excuses: {}", excuse.path, error);
      break;
    }
  }
}

void Monkey::Wait(float seconds) {
  // A wait of 3.5 seconds makes 70 frames; one under 0.025 makes none.
  for (int frames = RoundToInt(seconds / kLongFrame); frames > 0; --frames) driver_.Frame(kLongFrame);
}

void Monkey::CheckBalances() {
  Wait(3);
  const sandbox::AccountState state = driver_.ServerState();
  const std::map<std::string, std::string> wanted = {
      {"TopUIPanel/txtGold", NumFormat::Format(state.gold)},
      {"TopUIPanel/txtDia", NumFormat::Format(state.diamond)},
      {"TopUIPanel/txtVit", fmt::format("{}/{}", state.energy, VitalityManager::maxVit)}};
  for (const auto& [path, text] : wanted) {
    if (!Driver::Shown(path)) Fail("{} is not on the screen", path);
    if (Driver::TextOf(path) != text) Fail("{} reads {}, but the server holds {}", path, Driver::TextOf(path), text);
  }
  // The exact numbers are compared as well, since a formatted text could hide a small difference.
  if (UserData::Gold() != state.gold || UserData::Diamond() != state.diamond) {
    Fail("the game counts {} gold and {} diamonds, the server {} and {}", UserData::Gold(), UserData::Diamond(),
         state.gold, state.diamond);
  }
}

}  // namespace game
