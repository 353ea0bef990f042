/*
 * Queues scene changes and carries them out in Update, so that the tree is not replaced in the
 * middle of the call that asks for it. The file is read when the request is made; a failed read
 * leaves a null scene, which still goes through the queue and resolves to false.
 */
#include "engine/scene/scenes.h"

#include "engine/core/clock.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

struct Request {
  Asset<Scene> scene;
  int64_t due_frame;
  Pending<bool> result;
};

std::vector<Request> requests;
std::string current_name;
double loaded_at = 0;

}  // namespace

Asset<Scene> Scene::Decode(const AssetFile& file) {
  return std::make_shared<Scene>(Json::Parse(file.bytes).Set("name", file.key));
}

void Scenes::Load(std::string_view name) { Activate(Prepare(name)); }

Asset<Scene> Scenes::Prepare(std::string_view name) {
  Asset<Scene> scene;
  Guard([&] { scene = Assets::Require<Scene>(name); });
  return scene;
}

void Scenes::Activate(Asset<Scene> scene) { requests.push_back({std::move(scene), Clock::FrameNumber() + 1, {}}); }

Pending<bool> Scenes::LoadWithProgress(std::string_view name) {
  // Two frames, so that a loading screen is drawn before the scene's start-up holds the frame.
  requests.push_back({Prepare(name), Clock::FrameNumber() + 2, {}});
  requests.back().result.SetProgress(0.5f);
  return requests.back().result;
}

const std::string& Scenes::CurrentName() { return current_name; }

double Scenes::SinceLoaded() { return Clock::PreciseNow() - loaded_at; }

Node* Scenes::FindNode(std::string_view name) {
  for (Node* node : Stage::Root().Tree()) {
    if (node->ActiveInScene() && node->Name() == name) return node;
  }
  return nullptr;
}

void Scenes::Update() {
  // Only the front is looked at, which keeps the order of the requests: in frame 10, a Load made
  // after a LoadWithProgress waits with it until frame 12.
  while (!requests.empty() && requests.front().due_frame <= Clock::FrameNumber()) {
    // Copied and removed first, because callbacks run by the replacement may add requests and move
    // the vector's contents.
    const Request request = requests.front();
    requests.erase(requests.begin());
    if (request.scene) {
      // Set before the replacement, so that callbacks of the new components already see the new
      // name and time.
      current_name = request.scene->Root().Name();
      loaded_at = Clock::PreciseNow();
      Stage::Replace(request.scene->Root());
    }
    request.result.Resolve(request.scene != nullptr);
  }
}

void Scenes::Reset() {
  requests.clear();
  current_name.clear();
  loaded_at = 0;
}

}  // namespace engine
