/*
 * Turns the visible canvases into an ordered list of steps and replays that list with GL. Build
 * walks each canvas's nodes, gathering widget triangles in the painter and model renderers in a
 * queue. Work on one kind first flushes the other into a step, so the two never wait together and
 * the steps keep the order of the tree. What goes into the steps also goes into the frame
 * signature. Paint reads only what the last Build left behind, so Build has to come first.
 */
#include "engine/ui/ui_renderer.h"

#include <cstddef>
#include <deque>

#include "engine/core/numbers.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_signature.h"
#include "engine/render/gl_objects.h"
#include "engine/render/gl_program.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Vertices and batches go whole into the frame signature, where padding bytes with chance values
// could make equal frames differ.
static_assert(sizeof(Painter::Vertex) == 2 * sizeof(Vec2) + 4, "a vertex has no padding");
static_assert(sizeof(Painter::Batch) == sizeof(Box) + 3 * sizeof(int), "a batch has no padding");

// Positions arrive in target pixels from the bottom left and leave in clip space: on a target 800
// wide, x = 600 becomes 600 / 800 * 2 - 1 = 0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_size;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_size * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D u_page;
in vec2 v_uv;
in vec4 v_color;
out vec4 color;
void main() { color = texture(u_page, v_uv) * v_color; })";

// The size is taken between the rounded edges, not rounded by itself, so clips that share an edge
// meet without gap or overlap. From 10.4 to 20.6 gives left 10 and width 11.
void Scissor(const Box& clip) {
  const int left = RoundToInt(clip.min.x);
  const int bottom = RoundToInt(clip.min.y);
  glScissor(left, bottom, RoundToInt(clip.max.x) - left, RoundToInt(clip.max.y) - bottom);
}

// Boxes that share only an edge count as touching, so a rectangle of no size inside the clip still
// passes.
bool Touching(const Box& a, const Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

class UiRenderer::Pass {
 public:
  Pass() {
    using Vertex = Painter::Vertex;
    glBindVertexArray(vertex_array_);
    // An attribute pointer takes the buffer that is bound when it is set, so this comes before the
    // attributes.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    FeedAttribute<Vertex>(0, 2, GL_FLOAT, offsetof(Vertex, position));
    FeedAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    FeedAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBindVertexArray(0);
  }

  void Build(int width, int height, FrameSignature& signature) {
    size_ = Vec2(width, height);
    signature_ = &signature;
    steps_used_ = 0;
    atlas_.Trim();
    // Canvas poses are in screen pixels, while the target may be larger or smaller: 960 pixels for
    // a screen of 1920 give 0.5.
    const Vec2 ratio = size_ / Screen::Size();
    const Affine to_target{{ratio.x, 0}, {0, ratio.y}, Vec2(0)};
    for (const Canvas* canvas : Canvas::AllVisible()) {
      canvas_ = canvas;
      canvas_scale_ = canvas->PixelsPerUnit() * ratio.x;
      Visit(canvas->node(), {to_target * ScreenPose(canvas->node()), {Vec2(0), size_}, Color()});
      // The queued renderers need this canvas's camera, so they can't wait until canvas_ changes.
      // Widgets may wait, and so share a step with those of the next canvas.
      FlushRenderers();
    }
    FlushWidgets();
    // Steps left over from a busier frame would keep their meshes alive.
    steps_.resize(steps_used_);
    signature.Add(size_);
    // The pages' pixels are not in the signature, so any change to them is counted.
    signature.Add(uploads_);
    // The signature is borrowed for this call only.
    signature_ = nullptr;
  }

  int Paint() {
    draw_calls_ = 0;
    glViewport(0, 0, Trunc(size_.x), Trunc(size_.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < steps_used_; ++i) {
      Step& step = steps_[i];
      if (step.camera) {
        Scissor(step.clip);
        Graphics::PaintInPanel(step.list);
      } else {
        PaintWidgets(step);
      }
    }
    glDisable(GL_SCISSOR_TEST);
    return draw_calls_;
  }

 private:
  // What the panels show, in the order it is painted: widgets' triangles, or models and particles that a camera
  // draws within a clip.
  struct Step {
    std::vector<Painter::Vertex> vertices;
    std::vector<Painter::Batch> batches;
    const Camera* camera = nullptr;
    Box clip;
    DrawList list;
  };

  // The state is a copy, so what Prepare changes in it reaches this node and its children but not
  // its siblings.
  void Visit(const Node& node, PaintState state) {
    const std::vector<Widget*> widgets = RunningWidgets(node);
    state.tint.a *= node.Opacity();
    // This comes before the test for visibility, so widgets on a fully transparent node are
    // prepared too, and may themselves change the clip or tint that is tested.
    for (const Widget* widget : widgets) Guard([&] { widget->Prepare(state); });
    if (state.tint.a <= 0 || state.clip.Empty()) return;

    if (!widgets.empty()) Guard([&] { Paint(widgets, state); });
    if (auto* renderer = node.Find<Renderer>(); renderer && renderer->Running()) Queue(*renderer, state.clip);
    for (int i = 0; i < node.ChildCount(); ++i) {
      const Node& child = node.Child(i);
      // A child with a canvas of its own is left to the loop in Build, or it would be drawn twice.
      if (!child.Active() || child.Find<Canvas>()) continue;
      const Affine to_screen = state.to_screen * FlatPose(child);
      // A branch that is scaled to nothing shows nothing, but a model may well be turned edge on.
      if (child.LocalScale() != Vec3(0)) Visit(child, {to_screen, state.clip, state.tint});
    }
  }

  void Paint(const std::vector<Widget*>& widgets, const PaintState& state) {
    // Widgets of one node share its rectangle, so testing the first is enough. Leaving before the
    // flush keeps an unseen widget from splitting a run of renderers. The children are still
    // visited, as they may reach outside their parent.
    if (!Touching(state.to_screen.Bounds(widgets.front()->rect().LocalBox()), state.clip)) return;
    FlushRenderers();
    painter_.SetState(state, canvas_scale_);
    for (const Widget* widget : widgets) widget->Paint(painter_);
  }

  void Queue(Renderer& renderer, const Box& clip) {
    FlushWidgets();
    // A step has a single clip, so renderers under another clip need a step of their own.
    if (clip != renderers_clip_) FlushRenderers();
    renderers_clip_ = clip;
    renderers_.push_back(&renderer);
  }

  // On a canvas without a camera the queued renderers are dropped undrawn.
  void FlushRenderers() {
    if (renderers_.empty()) return;
    if (const Camera* camera = canvas_->FindCamera()) {
      Step& step = NextStep();
      step.camera = camera;
      step.clip = renderers_clip_;
      Graphics::GatherInPanel(renderers_, *camera, step.list);
      signature_->Add(step.clip);
      signature_->Add(step.list);
    }
    renderers_.clear();
  }

  void FlushWidgets() {
    if (painter_.batches().empty()) return;
    Step& step = NextStep();
    // The step may have held models in an earlier frame, and Paint tells the kinds apart by the
    // camera alone.
    step.camera = nullptr;
    step.vertices = painter_.vertices();
    step.batches = painter_.batches();
    signature_->AddAll(std::span<const Painter::Vertex>(step.vertices));
    signature_->AddAll(std::span<const Painter::Batch>(step.batches));
    painter_.Clear();
  }

  // Hands out a step with its old contents, so the caller must set whatever Paint will read. The
  // reference holds only until the next call, which may move the steps as the vector grows.
  Step& NextStep() {
    if (steps_used_ == steps_.size()) steps_.emplace_back();
    return steps_[steps_used_++];
  }

  // Program, blending and buffers are set for each step, because a step of models may have come in
  // between. A batch's first vertex counts from the start of this step's vertices.
  void PaintWidgets(const Step& step) {
    program_.Use();
    glUniform2f(program_.Uniform("u_size"), size_.x, size_.y);
    glEnable(GL_BLEND);
    // The source is added at full strength, so colors must come already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertex_array_);
    FillBuffer(GL_ARRAY_BUFFER, buffer_, step.vertices, GL_STREAM_DRAW);
    for (const Painter::Batch& batch : step.batches) {
      Scissor(batch.clip);
      glBindTexture(GL_TEXTURE_2D, At(pages_, batch.page));
      glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
      ++draw_calls_;
    }
    glBindVertexArray(0);
  }

  void Upload(int page, int x, int y, const Texture& pixels) {
    ++uploads_;
    glActiveTexture(GL_TEXTURE0);
    // A new page must be numbered one past the last; with two pages, number 2 creates the third.
    if (page == Count(pages_)) {
      FillTexture(pages_.emplace_back(), Atlas::kPageSide, Atlas::kPageSide, nullptr, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, At(pages_, page));
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  }

  GlProgram program_{kVertexShader, kFragmentShader};
  GlVertexArray vertex_array_;
  GlBuffer buffer_;
  std::deque<GlTexture> pages_;
  // Declared after the pages it fills and before the painter that refers to it, since members are
  // destroyed in reverse order.
  Atlas atlas_{[this](int page, int x, int y, const Texture& pixels) { Upload(page, x, y, pixels); }};
  Painter painter_{atlas_};

  std::vector<Step> steps_;
  size_t steps_used_ = 0;
  FrameSignature* signature_ = nullptr;
  int64_t uploads_ = 0;

  Vec2 size_{0};
  int draw_calls_ = 0;
  const Canvas* canvas_ = nullptr;
  float canvas_scale_ = 1;
  // Models and particles that follow each other in the tree, waiting to be drawn together.
  std::vector<Renderer*> renderers_;
  Box renderers_clip_;
};

UiRenderer::UiRenderer() : pass_(std::make_unique<Pass>()) {}

// Deleting the pass needs its full definition, which only this file has.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Build(int width, int height, FrameSignature& signature) { pass_->Build(width, height, signature); }

int UiRenderer::Paint() { return pass_->Paint(); }

}  // namespace engine
