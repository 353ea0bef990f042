/*
 * Each frame goes through two steps on one State: Build turns the cameras and renderers into draw
 * lists and a signature, and Submit sends those lists to GL. DrawFrame runs both every time, while
 * DrawChanges stops after Build if the signature equals that of the picture still on the screen.
 * The cameras paint into the world buffer, which is then shown on the screen, and the panels go
 * over it. The static functions reach the State through current_, so a Graphics must be alive
 * before a frame is drawn.
 */
#include "engine/render/graphics.h"

#include "engine/core/numbers.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_signature.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/world_buffer.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

// The walk starts at the node itself, so a renderer on another layer but below a UI node also
// counts as part of a panel, and Build keeps it out of the cameras' lists.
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

// A frame is first built, as lists of what each camera and panel shows, and then painted. The built frame's signature
// tells whether painting it would change what is on the screen.
struct Graphics::State {
  struct View {
    glm::ivec2 corner{0};
    glm::ivec2 extent{0};
    DrawList list;
  };

  void Build() {
    // Gathering moves no node, so the skinned parts that first draw now share their searches for their joints.
    const MeshRenderer::SharedJoints joints;
    signature.Clear();
    meshes.Sweep();
    std::vector<Camera*> cameras = Camera::All();
    std::erase_if(cameras, [](const Camera* camera) { return camera->Shows(kUiLayer); });
    // The lower limit of 1 keeps the buffer from having no pixels when the window has shrunk to 0
    // x 0. A screen of 800 x 600 at a scale of 0.5 gives 400 x 300.
    size = glm::max(Pixels(Screen::Size() * Screen::RenderScale()), 1);
    // Both sizes are signed because one does not settle the other: 800 at a scale of 0.5 and 400
    // at a scale of 1 both give 400.
    signature.Add(Screen::Size());
    signature.Add(size);
    views.resize(cameras.size());
    if (cameras.empty()) {
      background = Camera::ForUi() ? Camera::ForUi()->background : Color{0, 0, 0};
    } else {
      // The world buffer is cleared once and shown once for all the cameras, so the first camera
      // gives the background and the last one the lens effects.
      background = cameras.front()->background;
      lens_distortion = cameras.back()->lens_distortion;
      colour_fringe = cameras.back()->colour_fringe;
      signature.Add(lens_distortion);
      signature.Add(colour_fringe);
    }
    signature.Add(background);
    for (size_t i = 0; i < cameras.size(); ++i) {
      const Camera& camera = *cameras[i];
      View& view = views[i];
      const Viewport& shares = camera.viewport;
      view.corner = Pixels(Vec2(shares.left, shares.bottom) * Vec2(size));
      // Both edges are cut to whole pixels before they are subtracted, so views that share an edge
      // meet without a gap: halves of a width of 101 run from 0 to 50 and from 50 to 101.
      view.extent = Pixels(Vec2(shares.right, shares.top) * Vec2(size)) - view.corner;
      view.list.Reset(camera);
      for (Renderer* renderer : Renderer::All()) {
        if (camera.Shows(renderer->node().Layer()) && !InPanel(renderer->node())) Gather(*renderer, view.list);
      }
      signature.Add(view.corner);
      signature.Add(view.extent);
      signature.Add(view.list);
    }
    panels.Build(Screen::Width(), Screen::Height(), signature);
  }

  void Submit() {
    calls = 0;
    // The scissor test also limits glClear, so one left on would clear only part of the picture.
    glDisable(GL_SCISSOR_TEST);
    if (views.empty()) {
      glViewport(0, 0, Screen::Width(), Screen::Height());
      Clear(background);
    } else {
      world.Bind(size);
      Clear(background);
      for (View& view : views) {
        glViewport(view.corner.x, view.corner.y, view.extent.x, view.extent.y);
        Paint(view.list);
      }
      calls += world.Show(Pixels(Screen::Size()), lens_distortion, colour_fringe);
    }
    // The right side is evaluated first, so whatever PaintInPanel adds to calls in the meantime is
    // kept in the sum.
    calls += panels.Paint();
  }

  static void Gather(Renderer& renderer, DrawList& list) {
    Guard([&] { renderer.Draw(list); });
  }

  void Paint(DrawList& list) {
    // Colours arrive already multiplied by their alpha, as the mesh shader writes them, hence
    // GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!list.meshes.empty()) {
      glEnable(GL_DEPTH_TEST);
      // The mask must be on before the clear, since glClear leaves depth alone while it is off,
      // and a blended batch turns it off. Clearing for each list keeps one camera's meshes from
      // hiding the next one's.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      calls += meshes.Paint(list);
    }
    calls += quads.Paint(list);
    glDisable(GL_DEPTH_TEST);
  }

  MeshPainter meshes;
  QuadPainter quads;
  WorldBuffer world;
  UiRenderer panels;
  int calls = 0;

  // The frame being built.
  std::vector<View> views;
  glm::ivec2 size{1};
  Color background;
  float lens_distortion = 0;
  float colour_fringe = 0;
  FrameSignature signature;

  // Of the last frame that DrawChanges drew, if that is still on the screen.
  FrameSignature shown;
  bool showing = false;
  bool drew = false;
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
  // What is drawn now is not shown, and what is shown may no longer be in the buffer being drawn to.
  state.showing = false;
  state.Build();
  state.Submit();
}

void Graphics::DrawChanges() {
  State& state = Current();
  state.drew = false;
  state.Build();
  if (state.showing && state.signature == state.shown) return;
  // Cleared before painting, so that if Submit throws, the next DrawChanges does not take a
  // half-drawn frame for the one shown.
  state.showing = false;
  state.drew = true;
  state.Submit();
  // Swapped rather than moved, so that the next frame builds its signature in buffers that have room.
  std::swap(state.shown, state.signature);
  state.showing = true;
}

bool Graphics::Drew() { return Available() && Current().drew; }

void Graphics::Redraw() {
  if (Available()) Current().showing = false;
}

Texture Graphics::Screenshot() {
  DrawFrame();
  Texture shot{Screen::Width(), Screen::Height(), {}};
  const ptrdiff_t row = ptrdiff_t{4} * shot.width;
  std::vector<uint8_t> bottom_first(row * shot.height);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_first.data());
  // GL gives the bottom row first, so the rows are copied from the end: for a 2 x 2 picture, bytes
  // 8 to 15 and then 0 to 7.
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

// No layer is checked here, unlike in Build: the renderers are drawn as they were handed over,
// less those that are not running.
void Graphics::GatherInPanel(std::span<Renderer* const> renderers, const Camera& camera, DrawList& list) {
  list.Reset(camera);
  for (Renderer* renderer : renderers) {
    if (renderer->Running()) State::Gather(*renderer, list);
  }
}

void Graphics::PaintInPanel(DrawList& list) { Current().Paint(list); }

}  // namespace engine
