/*
 * Keeps an outermost canvas as large as the screen in its own units and stands it before its
 * camera, scaled to the height of the view. Attaching, layout and changes of distance or camera
 * lead to FitScreen, where a nested canvas returns at once, since it takes size and camera from
 * its outer one.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// With no camera a canvas stands as if before one at the world's origin.
constexpr float kDefaultViewHeight = 10;

std::vector<Ref<Canvas>>& Created() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("order", sort_order);
  fields("distance", distance_);
  fields("width", reference_width_);
}

std::vector<Canvas*> Canvas::AllVisible() {
  std::vector<Canvas*> visible;
  for (const Ref<Canvas>& canvas : Created()) {
    if (canvas && canvas->Visible()) visible.push_back(canvas.Get());
  }
  std::stable_sort(visible.begin(), visible.end(), [](const Canvas* a, const Canvas* b) {
    // The negated distance puts the farther canvas first: at equal order, 30 comes before 10
    // because -30 < -10. Full ties keep the order of creation.
    return std::pair(a->sort_order, -a->distance_) < std::pair(b->sort_order, -b->distance_);
  });
  return visible;
}

bool Canvas::Visible() const { return Running() && distance_ < kOutOfSight && (!outer_ || outer_->Visible()); }

void Canvas::SetDistance(float distance) {
  distance_ = distance;
  FitScreen();
}

Camera* Canvas::FindCamera() const {
  if (outer_) return outer_->FindCamera();
  return camera_ ? camera_.Get() : Camera::ForUi();
}

void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  FitScreen();
}

Vec2 Canvas::Size() const {
  if (outer_) return outer_->Size();
  // The width is fixed and the height follows the screen's shape: 1440 units on a 1080 by 1920
  // screen give a height of 2560, at 0.75 pixels a unit.
  return {reference_width_, reference_width_ * Screen::Size().y / Screen::Size().x};
}

float Canvas::PixelsPerUnit() const { return Screen::Size().x / Size().x; }

void Canvas::OnAttach(Attachment /*how*/) {
  // The search starts at the parent, so that a canvas cannot find itself. It must precede
  // FitScreen, which depends on outer_.
  outer_ = node().Parent() ? node().Parent()->FindAbove<Canvas>() : nullptr;
  node().SetLayer(kUiLayer);
  FitScreen();
}

void Canvas::OnCreate() {
  std::erase(Created(), Ref<Canvas>());
  Created().emplace_back(this);
}

void Canvas::OnLayout() {
  // A canvas out of sight stops following its camera, but is still fitted when its size no longer
  // matches the screen.
  if (Visible() || rect().Size() != Size()) FitScreen();
}

void Canvas::FitScreen() {
  if (Nested()) return;
  if (rect().Size() != Size()) rect().SetSize(Size());

  const Camera* camera = FindCamera();
  const Vec3 position = camera ? camera->node().Position() + camera->node().Forward() * distance_ : kAxisZ * distance_;
  const Quat rotation = camera ? camera->node().Rotation() : Quat(1, 0, 0, 0);
  const Vec3 parent_scale = node().Parent() ? node().Parent()->Scale() : Vec3(1);
  // Dividing by the parent's scale cancels it out. A view 10 high and a canvas of 2560 units need
  // 10 / 2560 world units for each canvas unit.
  const Vec3 scale = (camera ? 2 * camera->half_height : kDefaultViewHeight) / Size().y / parent_scale;
  // Setting a pose makes the whole tree work out its own again.
  if (node().Position() != position) node().SetPosition(position);
  if (node().Rotation() != rotation) node().SetRotation(rotation);
  if (node().LocalScale() != scale) node().SetLocalScale(scale);
}

}  // namespace engine
