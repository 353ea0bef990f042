// The root of a tree of widgets. It covers the screen and scales its units to the screen's width.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class Camera;

// A canvas below another only gives its part of the tree a sort order of its own.
class Canvas : public Widget {
 public:
  // From this distance on a canvas is neither drawn, touched nor laid out. Its components keep running.
  static constexpr float kOutOfSight = 1000;

  void Describe(Fields& fields) override;

  // From the back to the front: by sort order, then by distance.
  static std::vector<Canvas*> AllVisible();
  bool Visible() const;

  float Distance() const { return distance_; }
  void SetDistance(float distance);
  // The orthographic camera in front of which it stands; unless one is set, the one that shows kUiLayer.
  Camera* FindCamera() const;
  void SetCamera(Camera* camera);

  // In canvas units.
  Vec2 Size() const;
  float PixelsPerUnit() const;
  bool Nested() const { return static_cast<bool>(outer_); }

  int sort_order = 0;

 private:
  void OnAttach(Attachment how) override;
  void OnCreate() override;
  void OnLayout() override;
  void FitScreen();

  float distance_ = 30;
  float reference_width_ = 1440;
  Ref<Camera> camera_;
  Ref<Canvas> outer_;
};

}  // namespace engine
