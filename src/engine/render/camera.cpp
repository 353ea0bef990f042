/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen.
 * Screen conversions go through viewport ones, and those share HalfExtent with the orthographic
 * projection. Viewport points run from 0 to 1 across the camera's part of the screen, with the
 * depth in z.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Holds plain pointers in the order of enabling; OnDisable and the destructor take them out.
std::vector<Camera*>& RunningCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Takes the first match by time of enabling; the cameras' order field plays no part.
template <class Test>
Camera* FindCamera(const Test& test) {
  const auto found = std::ranges::find_if(RunningCameras(), test);
  return found == RunningCameras().end() ? nullptr : *found;
}

Vec2 Corner(const Viewport& viewport) { return Vec2(viewport.left, viewport.bottom) * Screen::Size(); }
Vec2 Extent(const Viewport& viewport) { return Vec2(viewport.right, viewport.top) * Screen::Size() - Corner(viewport); }

}  // namespace

void Lighting::Describe(Fields& fields) {
  fields("toward_sun", toward_sun);
  fields("sun", sun);
  fields("shade", shade);
  fields("haze", haze);
}

Camera::~Camera() { std::erase(RunningCameras(), this); }

void Camera::Describe(Fields& fields) {
  fields("orthographic", orthographic);
  fields("half_height", half_height);
  fields("field_of_view", field_of_view);
  fields("near", near);
  fields("far", far);
  fields("order", order);
  fields("layers", layers);
  fields("background", background);
  fields("light", light);
}

void Camera::OnEnable() { RunningCameras().push_back(this); }
void Camera::OnDisable() { std::erase(RunningCameras(), this); }

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = RunningCameras();
  // Sorts a copy, so the list itself keeps its order. Cameras of equal order stay as they were
  // enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

Camera* Camera::Main() {
  return FindCamera([](const Camera* camera) { return camera->node().Tag() == "MainCamera"; });
}

Camera* Camera::ForUi() {
  return FindCamera([](const Camera* camera) { return camera->Shows(kUiLayer); });
}

bool Camera::Shows(int layer) const { return std::ranges::find(layers, layer) != layers.end(); }

float Camera::Aspect() const { return Extent(viewport).x / Extent(viewport).y; }

// Half the visible width and height at that depth. An orthographic camera ignores the distance; a
// perspective one with a 90 degree field sees 10 up and 10 down at distance 10.
Vec2 Camera::HalfExtent(float distance) const {
  return Vec2(Aspect(), 1) * (orthographic ? half_height : distance * std::tan(field_of_view * kDegToRad / 2));
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfExtent(near);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                       : glm::perspectiveLH_NO(field_of_view * kDegToRad, Aspect(), near, far);
  // Applied from the right: moves the camera to the origin, undoes its rotation, then projects.
  // The conjugate is the inverse only for a unit quaternion.
  return glm::translate(projection * glm::mat4_cast(glm::conjugate(node().Rotation())), -node().Position());
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 seen = glm::conjugate(node().Rotation()) * (point - node().Position());
  const Vec2 half = HalfExtent(seen.z);
  // At zero depth a perspective camera has no extent, so the test avoids a division by zero. A
  // point straight ahead gives (0.5, 0.5); a negative z means it lies behind.
  return {half.y == 0 ? Vec2(0) : Vec2(seen) / half / 2.0f + 0.5f, seen.z};
}

// Undoes WorldToViewport when given the same depth: 0.5 maps to the axis, 0 and 1 to the edges.
Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  return node().Position() + node().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec3 seen = WorldToViewport(point);
  return {Corner(viewport) + Vec2(seen) * Extent(viewport), seen.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
  return ViewportToWorld({(Vec2(point) - Corner(viewport)) / Extent(viewport), point.z});
}

}  // namespace engine
