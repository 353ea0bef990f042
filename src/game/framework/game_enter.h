// The way into the lobby and into a battle. The start-up queue itself is in startup/start_up_queue.cpp.
#pragma once

#include <deque>

#include "game/common.h"

namespace game {

namespace scene {
inline constexpr std::string_view kSplash = "splash";
inline constexpr std::string_view kBoot = "HotUpdateEnter";
inline constexpr std::string_view kLobby = "initpanel";
inline constexpr std::string_view kEndless = "main_G";
}  // namespace scene

// The lobby scene's component. It starts the run's services, one a frame.
class GameEnter : public Component {
 public:
  // The roots of all pooled objects and sounds, and of all panels. Both are kept across scene loads.
  static inline Ref<Node> gamebase;
  static inline Ref<Node> panelbase;

  // Loads the level that Config names.
  static void StartGame();
  // Offers the start button.
  static void EnterGame();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  std::deque<Action> actions;
  Ref<Node> m_Camera;
};

// Loads a level behind the loading screen.
class SceneCore {
 public:
  static inline bool isload = false;

  static void LoadScene(std::string_view name);
  static void Update();

 private:
  static inline Pending<bool> asyncOperation;
};

class SystemControl {
 public:
  // True until the first account switch. What a scene brings again after that leaves the first pass's in charge.
  static inline bool m_IsFristLogin = true;
  // Set once the first lobby's start-up queue has run to its end. Until then the first pass is still building what
  // every later pass relies on, so no switch may begin.
  static inline bool m_LobbyStands = false;

  // Does nothing before the first lobby stands.
  static void ChangeAccount();
  static void CloseGame();
};

}  // namespace game
