#include "engine/render/graphics.h"

#include "engine/core/numbers.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/quad_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/world_buffer.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

bool InPanel(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->Layer() == kUiLayer) return true;
  }
  return false;
}

glm::ivec2 Pixels(const Vec2& size) { return {Trunc(size.x), Trunc(size.y)}; }

void Clear(const Color& color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Graphics::State {
  void DrawWorld(const std::vector<Camera*>& cameras) {
    const glm::ivec2 size = glm::max(Pixels(Screen::Size() * Screen::RenderScale()), 1);
    world.Bind(size);
    Clear(cameras.front()->background);
    for (const Camera* camera : cameras) {
      const Viewport& view = camera->viewport;
      const glm::ivec2 corner = Pixels(Vec2(view.left, view.bottom) * Vec2(size));
      const glm::ivec2 extent = Pixels(Vec2(view.right, view.top) * Vec2(size)) - corner;
      glViewport(corner.x, corner.y, extent.x, extent.y);
      list.Reset(*camera);
      for (Renderer* renderer : Renderer::All()) {
        if (camera->Shows(renderer->node().Layer()) && !InPanel(renderer->node())) Gather(*renderer);
      }
      Paint();
    }
    calls += world.Show(Pixels(Screen::Size()), cameras.back()->lens_distortion, cameras.back()->colour_fringe);
  }

  void Gather(Renderer& renderer) {
    Guard([&] { renderer.Draw(list); });
  }

  void Paint() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!list.meshes.empty()) {
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      calls += meshes.Paint(list);
    }
    calls += quads.Paint(list);
    glDisable(GL_DEPTH_TEST);
    list.meshes.clear();
  }

  DrawList list;
  MeshPainter meshes;
  QuadPainter quads;
  WorldBuffer world;
  UiRenderer panels;
  int calls = 0;
};

Graphics::Graphics() : state_(std::make_unique<State>()) { current_ = state_.get(); }

Graphics::~Graphics() {
  current_ = nullptr;
  every_frame = false;
}

Graphics::State& Graphics::Current() { return Require(current_, "a window to draw in"); }

bool Graphics::Available() { return current_ != nullptr; }

void Graphics::DrawFrame() {
  State& state = Current();
  state.calls = 0;
  state.meshes.Sweep();
  glDisable(GL_SCISSOR_TEST);
  std::vector<Camera*> cameras = Camera::All();
  std::erase_if(cameras, [](const Camera* camera) { return camera->Shows(kUiLayer); });
  if (cameras.empty()) {
    glViewport(0, 0, Screen::Width(), Screen::Height());
    Clear(Camera::ForUi() ? Camera::ForUi()->background : Color{0, 0, 0});
  } else {
    state.DrawWorld(cameras);
  }
  const int panel_calls = state.panels.Draw(Screen::Width(), Screen::Height());
  state.calls += panel_calls;
}

Texture Graphics::Screenshot() {
  DrawFrame();
  Texture shot{Screen::Width(), Screen::Height(), {}};
  const ptrdiff_t row = ptrdiff_t{4} * shot.width;
  std::vector<uint8_t> bottom_first(row * shot.height);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_first.data());
  for (auto end = bottom_first.end(); end != bottom_first.begin(); end -= row) {
    shot.rgba.insert(shot.rgba.end(), end - row, end);
  }
  for (size_t alpha = 3; alpha < shot.rgba.size(); alpha += 4) shot.rgba[alpha] = 255;
  return shot;
}

void Graphics::Finish() {
  if (Available()) glFinish();
}

int Graphics::DrawCalls() { return Current().calls; }

void Graphics::DrawInPanel(std::span<Renderer* const> renderers, const Camera& camera) {
  State& state = Current();
  state.list.Reset(camera);
  for (Renderer* renderer : renderers) {
    if (renderer->Running()) state.Gather(*renderer);
  }
  state.Paint();
}

}  // namespace engine
