// A view of the scene along its node's forward axis, with the light and the lens that it is seen in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A node on this layer, with all below it, is drawn by the panels' pass and by no camera's.
inline constexpr int kUiLayer = 5;

// Shares of the screen, from its bottom left corner.
struct Viewport {
  float left = 0, bottom = 0, right = 1, top = 1;
};

struct Lighting {
  Vec3 toward_sun{-0.55f, 0.75f, -0.35f};
  Color sun{1.12f, 1.09f, 1.04f};  // On a face turned to the sun.
  Color shade{0.5f, 0.52f, 0.7f};  // On a face turned away.
  float haze = 0;                  // How much of the background colour covers the top of the view.

  void Describe(Fields& fields);
};

class Camera : public Component {
 public:
  ~Camera() override;
  void Describe(Fields& fields) override;

  // The running cameras, in the order in which they draw.
  static std::vector<Camera*> All();
  // The running camera whose node is tagged "MainCamera", or null.
  static Camera* Main();
  // The running camera that shows kUiLayer, or null.
  static Camera* ForUi();

  bool Shows(int layer) const;
  float Aspect() const;
  Mat4 ViewProjection() const;

  // In a viewport or screen point, z is the distance in front of the camera.
  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;

  bool orthographic = false;
  float half_height = 5;     // When orthographic.
  float field_of_view = 42;  // From bottom to top, otherwise.
  float near = 0.3f;
  float far = 200;
  int order = 0;
  std::vector<int> layers{0};
  Color background{0.06f, 0.07f, 0.1f};  // The first camera that draws fills the screen with it.
  Viewport viewport;
  Lighting light;
  // Each is off at 0 and strong at 1.
  float lens_distortion = 0;
  float colour_fringe = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
