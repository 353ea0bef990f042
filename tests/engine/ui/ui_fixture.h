// Spawns panels from JSON and touches them as a player would.
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/widgets.h"

namespace engine {

class UiFixture : public testing::Test {
 protected:
  // Half a pixel a canvas unit.
  UiFixture() { Screen::SetSize(720, 1280); }

  // The doubled braces are literal JSON braces for fmt, and the single pair takes `children`. The
  // step after spawning gives the panel one frame before a test looks at it.
  Node& Panel(std::string_view children, int order = 0) {
    Json tree = Json::Parse(fmt::format(R"({{"name": "panel", "Rect": "fill", "children": [{}]}})", children));
    Node& panel = Template(tree.Set("Canvas", order)).Spawn();
    panels_.emplace_back(panel);
    Step();
    return panel;
  }

  // Panels are searched in spawn order, so a name used twice gives the node of the earlier panel.
  Node& Named(std::string_view name) const {
    for (const Ref<Node>& panel : panels_) {
      if (Node* node = panel->FindInTree(name)) return *node;
    }
    Fail("no node {}", name);
  }
  template <class T = UiRect>
  T& Get(std::string_view name) const {
    return Named(name).Get<T>();
  }
  Vec2 Centre(std::string_view name) const { return UiProbe::ScreenCentre(Named(name)); }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Step(0.02f);
  }
  // The press and the release each get a frame of their own. With the default 4 frames, the moves
  // reach 1/4, 1/2, 3/4 and the end; with 0 the loop and its division are skipped, which makes a
  // tap.
  static void Drag(const Vec2& from, const Vec2& to, int frames = 4) {
    Input::Press(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      Input::Move(0, Mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
    Input::Release(0);
    Step();
  }
  static void Tap(const Vec2& point) { Drag(point, point, 0); }
  void Tap(std::string_view name) const { Tap(Centre(name)); }

  // Declared first, so it is destroyed after the scope and the panel references.
  Engine engine_;
  Scope scope_;

 private:
  std::vector<Ref<Node>> panels_;
};

}  // namespace engine
