// Runs the real game against the real sandbox on a virtual clock, and plays it by touches as a person would.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "game/common.h"

namespace game {

struct GameLevelData;

// Whatever cannot be done, such as tapping a hidden button, throws a Fault that says why.
class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  using Condition = std::function<bool()>;

  Driver();
  virtual ~Driver();

  // Set these before the first step below.
  app::Options options;        // A fresh folder, seed 1, no window.
  bool first_time = false;     // True leaves the tutorial and the one-time explanations switched on.
  bool decline_offers = true;  // False leaves a level paused under its first offer.
  void Draw() { options.window = {.offscreen = true}; }

  // The steps from nothing to a battle. Each runs those before it if they have not run.
  // The sandbox is up and the store open, for arranging an account or a fault; the game has not begun.
  void Prepare();
  // The first scene is loading.
  void Launch();
  // The start button is on offer.
  void Boot();
  // The main menu is on show, with nothing over it.
  void EnterLobby();
  // The battle runs, with its opening offers declined. Levels 11 to 20 are the difficult ones.
  void StartLevel(int level);
  void StartEndless();
  // The paid weapon and the sign-in, which may pop up over the lobby after a battle.
  void DeclineLobbyOffers();
  // The trial weapon and the opening bonuses, if they are on offer.
  void DeclineOpeningOffers();

  // Before the login: the account owns the weapon, and it is the equipped one.
  void GiveWeapon(int id);
  sandbox::Sandbox& sandbox();
  sandbox::Server& server() { return sandbox().server(); }
  sandbox::AccountId account() { return sandbox().CurrentAccount(); }
  sandbox::AccountState ServerState() { return server().State(account()); }

  void Frame(float seconds = kFrame);
  void Run(float seconds);
  // False when the time is up first.
  bool RunUntil(const Condition& condition, float seconds = 10);
  // The same, but that is a fault.
  void Await(std::string_view what, const Condition& condition, float seconds = 10);
  // Moves the wall clock, for the game and the server alike. Frames move it too.
  void SkipTime(std::chrono::seconds span);

  // A path is a panel's name, or that of any active node, and then names below it at any depth or child positions:
  // "ShopPanel/boxes/2/btnBuy". Among namesakes an active one is preferred.
  static Node* Find(std::string_view path);
  static Node& Get(std::string_view path);
  // A panel that is shown, or a widget that is on the screen.
  static bool Shown(std::string_view path);
  // Of that node, or the first text below it.
  static std::string TextOf(std::string_view path);

  // Scrolls to the widget, waits a moment for it to be reachable, touches it, and lets what follows settle.
  void Tap(std::string_view path);
  void Tap(Node& widget);
  // The same, unless `overtaken` comes true while the widget cannot be touched: then nothing is touched, and false.
  bool TapUnless(Node& widget, const Condition& overtaken);
  // One frame down and one frame up, with no waiting.
  void TapAt(const Vec2& screen_point);
  void Drag(const Vec2& from, const Vec2& to, float seconds = 0.3f);
  // Taps an input field and types.
  void Type(std::string_view path, const std::string& text);
  // Holds the stick that way, x to the right and y up the screen. Zero lets go.
  void Steer(const Vec2& direction);

  // Needs Draw().
  static void Screenshot(const Path& file);

 private:
  enum class Progress { kNothing, kPrepared, kLaunched, kBooted, kInLobby };

  bool Reach(Progress progress);
  void StartBattle(int battle_mode, int level);
  void UnlockLevel(const GameLevelData& level);
  // Tap, without the time to settle. False where it is overtaken.
  bool Touch(Node& widget, const Condition& overtaken = nullptr);

  TemporaryFolder folder_;
  std::atomic<int64_t> wall_microseconds_;
  std::unique_ptr<app::Application> application_;
  Progress progress_ = Progress::kNothing;
  std::optional<int> equipped_;
  bool steering_ = false;
};

}  // namespace game
