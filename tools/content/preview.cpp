/*
 * Runs node trees in an offscreen engine and joins screenshots of them into one sheet.
 * WritePreview opens the package, finds the subjects, makes one window and gives each subject to a
 * Sitting of its own. An object without a set span is run twice, first to measure its bounds over
 * all the times and then to shoot, so that its pictures share one scale. A subject that faults is
 * logged and adds no pictures, while the others still reach the sheet.
 */
#include "content/preview.h"

#include "content/model_builder.h"
#include "content/preview_subject.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/platform/engine.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/model_data.h"
#include "engine/render/renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using Kind = PreviewSubject::Kind;

// The simulation moves in fixed steps, so a picture is taken at the first step that reaches its
// time, not at the exact time.
constexpr float kStep = 1.0f / 60;
constexpr int kObjectSize = 300;
constexpr int kWidestSheet = 2200;
const Vec3 kBattleCameraOffset{0, 20, -17};

// Squares of one unit, to judge sizes by.
constexpr std::string_view kFloor = R"({"shapes": [
  "flat 200 at 0 -0.02 0 #4b5062",
  "flat 0.03 1 80 at -39.5 -0.01 0 repeat 80 1 0 0 #3f4354",
  "flat 80 1 0.03 at 0 -0.01 -39.5 repeat 80 0 0 1 #3f4354"]})";

constexpr std::string_view kStudio = R"({"children": [
  {"position": [0, 500, 0], "Camera": {"orthographic": true, "layers": [5], "background": "#39404e"}},
  {"name": "set", "children": [
    {"name": "floor", "MeshRenderer": "preview_floor"},
    {"name": "eye", "Camera": {"far": 1000}},
    {"Rect": "fill", "Canvas": {"width": 300}, "children": [
      {"name": "label", "Rect": "t 0 -14 296 24", "Text": {"size": 16, "min_size": 8}}]}]}]})";

// Takes the pictures of one subject.
class Sitting {
 public:
  Sitting(const PreviewSubject& subject, const PreviewOptions& options)
      : subject_(subject), options_(options), template_(subject.tree) {}

  std::vector<Texture> Shoot() {
    if (subject_.kind == Kind::kObject && options_.span == 0) Run([this](float /*time*/) { Measure(); });
    std::vector<Texture> pictures;
    Run([&](float time) {
      Aim(time);
      // Aim has moved the camera since the last step, so a step of no time draws the new view
      // before the screenshot is taken.
      Engine::Step(0);
      pictures.push_back(Graphics::Screenshot());
    });
    return pictures;
  }

 private:
  // Spawns a fresh studio and subject, so that measuring and shooting both start from time zero.
  // `now` runs on from one time to the next and never goes back, so the times must ascend.
  void Run(const std::function<void(float)>& at_each_time) {
    studio_ = Template(Json::Parse(kStudio)).Spawn();
    // Scenes and panels are shown without the floor, the eye and the label.
    studio_->Child("set").SetActive(subject_.kind == Kind::kObject);
    node_ = template_.Spawn();
    if (subject_.kind == Kind::kObject) node_->Turn(kAxisY * options_.yaw);
    Start();
    float now = 0;
    for (const float time : options_.times) {
      for (; now < time; now += kStep) {
        // `speed` is in units a second along the node's own forward: 3 moves it 0.05 a step.
        if (options_.speed != 0) node_->SetPosition(node_->Position() + node_->Forward() * options_.speed * kStep);
        Engine::Step(kStep);
      }
      at_each_time(time);
    }
    // Both trees go before the next run spawns its own, so that no picture holds two subjects.
    node_->DestroyNow();
    studio_->DestroyNow();
    Stage::RunDestruction();
  }

  void Start() {
    for (ParticleSystem* particles : node_->FindAllBelow<ParticleSystem>()) particles->Restart();
    for (Animator* animator : node_->FindAllBelow<Animator>()) {
      // A tree may hold several animators; those without a state of this name are left as they
      // are.
      if (animator->HasState(options_.clip)) animator->Play(options_.clip);
    }
  }

  // Widens the bounds, which travel with the node, by all that it draws now.
  void Measure() {
    constexpr float kFarAway = 500;
    Camera& eye = studio_->Child("set/eye").Get<Camera>();
    // Without perspective, sizes do not depend on depth, and the eye needs a direction but no
    // position. The shooting run spawns its own studio, so these settings do not reach it.
    eye.orthographic = true;
    eye.half_height = kFarAway;
    eye.node().SetEuler(kAxisX * options_.pitch);
    DrawList list;
    list.Reset(eye);
    for (Renderer* renderer : node_->FindAllBelow<Renderer>()) {
      if (renderer->Running()) renderer->Draw(list);
    }
    const auto take = [&](const Vec3& point) {
      // Taken from the node's position, so that a subject moved by `speed` does not stretch its
      // bounds by the way it went.
      const Vec3 offset = point - node_->Position();
      const Vec2 seen(Dot(offset, list.right()), Dot(offset, list.up()));
      low_ = glm::min(low_, seen);
      high_ = glm::max(high_, seen);
    };
    for (const Quad& quad : list.quads) std::ranges::for_each(quad.corners, take);
    for (const MeshDraw& draw : list.meshes) {
      for (const Mesh::Vertex& vertex : draw.mesh->vertices) take(draw.world * Vec4(vertex.position, 1));
    }
  }

  void Aim(float time) {
    if (subject_.kind == Kind::kScene) AimAtScene();
    if (subject_.kind != Kind::kObject) return;
    // The larger side and 30% of margin: bounds of 2 by 3 give a span of 3.9. With a set span
    // nothing was measured, so the bounds keep their first values and the picture centres on the
    // node's position.
    const float span = options_.span > 0 ? options_.span : 1.3f * std::max(high_.x - low_.x, high_.y - low_.y);
    Node& eye = studio_->Child("set/eye");
    eye.SetEuler(kAxisX * options_.pitch);
    const Vec2 middle = (low_ + high_) / 2.0f;
    // The eye must be turned before this, since its right and up carry the middle of the bounds
    // back into the world.
    Frame(eye, node_->Position() + eye.Right() * middle.x + eye.Up() * middle.y, span);
    studio_->FindInTree("label")->Get<Text>().SetText(fmt::format("{}  {}s", subject_.key, time));
  }

  void AimAtScene() {
    Node* eye = node_->FindInTree("PlayerCamera");
    // A scene without this node keeps whatever view it has.
    if (!eye) return;
    const Node* start = node_->FindInTree("PlayerPos");
    Vec3 target = start && options_.span == 0 ? start->Position() : Vec3(0);
    // `at` needs two numbers, x and z; the height is 0.
    if (!options_.at.empty()) target = {options_.at.at(0), 0, options_.at.at(1)};
    eye->SetPosition(target + kBattleCameraOffset);
    // Without a span the camera keeps the scene's own rotation and lens, and just its position
    // changes.
    if (options_.span == 0) return;
    eye->SetEuler(kAxisX * options_.pitch);
    Frame(*eye, target, options_.span);
  }

  // So that `span` units fill the picture's height, seen from at least as far as in a battle.
  static void Frame(Node& eye, const Vec3& target, float span) {
    // The offset is about 26.2 long, so a span of 10 is seen from there and a span of 40 from 80,
    // with a field of view of about 28 degrees. The eye must already have its rotation, because it
    // is moved back along its forward.
    const float distance = std::max(Length(kBattleCameraOffset), 2 * span);
    eye.SetPosition(target - eye.Forward() * distance);
    auto& camera = eye.Get<Camera>();
    camera.field_of_view = 2 * std::atan(span / 2 / distance) * kRadToDeg;
    camera.near = distance / 4;
    camera.far = distance * 4;
  }

  const PreviewSubject& subject_;
  const PreviewOptions& options_;
  Template template_;
  Ref<Node> studio_;
  Ref<Node> node_;
  // Not zero, so that a subject that draws nothing still gives a span above zero.
  Vec2 low_{-0.1f};
  Vec2 high_{0.1f};
};

// `group` is the number of pictures of one subject, and columns are a multiple of it, so that a
// row does not split a subject. Pictures 300 wide in groups of 3 give 2200 / 300 = 7, then 7 / 3 =
// 2 groups, so 6 columns. One group always stays whole, even if wider than kWidestSheet. There
// must be at least one picture, and all must be of the first one's size.
Texture JoinPictures(const std::vector<Texture>& pictures, int group) {
  const int width = pictures.front().width;
  const int height = pictures.front().height;
  const int columns = std::min(std::max(kWidestSheet / width / group, 1) * group, Count(pictures));
  Texture sheet{columns * width, (Count(pictures) + columns - 1) / columns * height, {}};
  sheet.rgba.resize(size_t{4} * sheet.width * sheet.height);
  for (int i = 0; i < Count(pictures); ++i) {
    for (int y = 0; y < height; ++y) {
      // Counted in pixels, of 4 bytes each. With 6 columns of 300 by 300, picture 7 starts at 300
      // * 1800 + 300 = 540300.
      const ptrdiff_t place = ptrdiff_t{i / columns * height + y} * sheet.width + ptrdiff_t{i % columns} * width;
      std::copy_n(pictures[i].rgba.begin() + ptrdiff_t{4} * y * width, 4 * width, sheet.rgba.begin() + 4 * place);
    }
  }
  return sheet;
}

// Objects and scenes with a span get a square, the rest the screen's proportions. `size` replaces
// the width, and the height follows from it.
Window::Options WindowFor(Kind kind, const PreviewOptions& options) {
  const bool overview = kind == Kind::kScene && options.span > 0;
  const int usual = kind == Kind::kObject ? kObjectSize : overview ? Screen::kDefaultHeight : Screen::kDefaultWidth;
  const int width = options.size > 0 ? options.size : usual;
  const int height = kind == Kind::kObject || overview ? width : width * Screen::kDefaultHeight / Screen::kDefaultWidth;
  return {.width = width, .height = height, .offscreen = true};
}

}  // namespace

void WritePreview(const Path& package, const PreviewOptions& options) {
  const Engine engine;
  AssetStore::Open(package);
  // The studio's floor names this model, so it must be provided before the first Sitting spawns a
  // studio.
  Assets::Provide(ModelData::kKind, {"preview_floor", "preview_floor.glb", BuildModel(Json::Parse(kFloor))});
  const std::vector<PreviewSubject> subjects = FindSubjects(options);
  // The first subject's kind sets the size for all of them, which lets JoinPictures rely on equal
  // pictures.
  const Window window(WindowFor(subjects.front().kind, options));
  std::vector<Texture> pictures;
  for (const PreviewSubject& subject : subjects) {
    try {
      std::ranges::move(Sitting(subject, options).Shoot(), std::back_inserter(pictures));
    } catch (const Fault& fault) {
      Log::Error("{}: {}", subject.key, fault.what());
    }
  }
  if (!pictures.empty()) JoinPictures(pictures, Count(options.times)).SavePng(options.out);
}

}  // namespace content
