#include "engine/scene/animator_controller.h"

#include <gmock/gmock.h>

#include "engine/core/cipher.h"
#include "engine/core/strings.h"
#include "engine/platform/engine.h"
#include "engine/render/model_data.h"
#include "support/errors.h"

namespace engine {
namespace {

// The keys that a controller's states may hold in all, and the most that two states on one clip may each hold.
constexpr size_t kKeys = 1'048'576;
constexpr int kHalf = 524'288;
// Three tracks of this many keys, and one more key, are as many as the states may hold.
constexpr int kThird = 349'525;
// As many states on a clip of as many tracks go through as many tracks as the states may.
constexpr int kStates = 1024;

// The parts "body", with "arm" below it, and "leg". Each clip moves the parts that it names, each track by one sampler
// of `keys` keys, read from a buffer of zeros.
std::string RigGltf(int keys, const std::vector<std::pair<std::string, std::vector<int>>>& clips) {
  std::vector<std::string> animations;
  for (const auto& [name, parts] : clips) {
    std::vector<std::string> channels;
    for (const int part : parts)
      channels.push_back(fmt::format(R"({{"sampler": 0, "target": {{"node": {}, "path": "translation"}}}})", part));
    animations.push_back(fmt::format(R"({{"name": "{}", "samplers": [{{"input": 0, "output": 0}}], "channels": [{}]}})",
                                     name, fmt::join(channels, ", ")));
  }
  return FillPlaces(
      R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "body", "children": [1]}, {"name": "arm"}, {"name": "leg"}], "animations": [{0}],
    "accessors": [{"bufferView": 0, "componentType": 5121, "count": {1}, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": {1}}],
    "buffers": [{"byteLength": {1}, "uri": "data:application/octet-stream;base64,{2}"}]})",
      {fmt::format("{}", fmt::join(animations, ", ")), std::to_string(keys), EncodeBase64(std::string(keys, '\0'))});
}

// `count` states, each of which plays `clip`.
std::string States(int count, std::string_view clip) {
  std::vector<std::string> states;
  for (int i = 0; i < count; ++i) states.push_back(fmt::format(R"({{"name": "s{}", "clip": "{}"}})", i, clip));
  return fmt::format("{}", fmt::join(states, ", "));
}

// The tracks that a controller's states hold.
size_t TracksOf(const AnimatorController& controller) {
  size_t tracks = 0;
  for (const AnimatorController::Layer& layer : controller.layers) {
    for (const AnimatorController::State& state : layer.states) tracks += state.clip.tracks.size();
  }
  return tracks;
}

// Each state holds its own copy of what its clip's tracks that its layer's mask keeps hold, and one of a clip that the
// controller writes counts as one of the model's.
TEST(ControllerFiles, StatesHoldAsManyKeysInAllAsOneModelMay) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"half", "half.gltf", RigGltf(kHalf, {{"swing", {1}}})});
  Assets::Provide(ModelData::kKind, {"past_half", "past_half.gltf", RigGltf(kHalf + 1, {{"swing", {1}}})});
  Assets::Provide(ModelData::kKind, {"thirds", "thirds.gltf", RigGltf(kThird, {{"walk", {1, 2}}})});
  const std::string two_swings = R"({"model": "MODEL", "layers": [{"states": [
    {"name": "swing"}, {"name": "again", "clip": "swing"}]}]})";
  // The body's mask keeps the arm below it, but not the leg.
  const std::string masked_walk = R"({"model": "thirds", "clips": {"nod": {"arm.move": KEYS}},
    "layers": [{"states": [{"name": "walk"}]}, {"mask": ["body"], "states": [{"name": "walk"}, {"name": "nod"}]}]})";
  const struct {
    std::string text;
    size_t keys;  // That the states hold; none when they are too many.
  } cases[] = {
      {ReplaceAll(two_swings, "MODEL", "half"), kKeys},
      {ReplaceAll(two_swings, "MODEL", "past_half"), 0},
      {ReplaceAll(masked_walk, "KEYS", "[[0, 0]]"), kKeys},
      {ReplaceAll(masked_walk, "KEYS", "[[0, 0], [1, 0]]"), 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = fmt::format("controller{}", i);
    if (cases[i].keys == 0) ExpectError(key + ".json: its states hold more than 1048576 keys in all");
    Assets::Provide(AnimatorController::kKind, {key, key + ".json", cases[i].text});
    const auto controller = Assets::Load<AnimatorController>(key);
    ASSERT_EQ(controller != nullptr, cases[i].keys > 0) << i;
    if (!controller) continue;
    size_t keys = 0;
    for (const AnimatorController::Layer& layer : controller->layers) {
      for (const AnimatorController::State& state : layer.states) {
        for (const AnimationTrack& track : state.clip.tracks) keys += track.times.size();
      }
    }
    EXPECT_EQ(keys, cases[i].keys) << i;
  }
}

// Each state holds its own copy of its clip's events and of the names of the parts that its tracks move.
TEST(ControllerFiles, StatesHoldAsManyEventsAndNamesInAllAsTheyMay) {
  const Engine engine;
  const auto events = [](int count) {
    std::vector<std::string> events(count, R"([0, "e"])");
    return fmt::format("{}", fmt::join(events, ", "));
  };
  const std::string long_name(1'048'576, 'n');
  const struct {
    std::string clip;
    int states;
    const char* error;  // Or none, when the controller is read.
  } cases[] = {
      {"\"events\": [" + events(kHalf) + "]", 2, nullptr},
      {"\"events\": [" + events(kHalf + 1) + "]", 2, "its states hold more than 1048576 events in all"},
      {"\"" + long_name + ".move\": [[0, 0]]", 4, nullptr},
      {"\"" + long_name + ".move\": [[0, 0]]", 5, "its states hold more than 4194304 bytes of names in all"},
      {"\"events\": [[0, \"" + long_name + "\"]]", 5, "its states hold more than 4194304 bytes of names in all"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = fmt::format("controller{}", i);
    if (cases[i].error) ExpectError(fmt::format("{}.json: {}", key, cases[i].error));
    Assets::Provide(AnimatorController::kKind,
                    {key, key + ".json",
                     fmt::format(R"({{"clips": {{"c": {{{}}}}}, "layers": [{{"states": [{}]}}]}})", cases[i].clip,
                                 States(cases[i].states, "c"))});
    EXPECT_EQ(Assets::Load<AnimatorController>(key) == nullptr, cases[i].error != nullptr) << i;
  }
}

// Each state goes through all its clip's tracks, those that its mask leaves out too: 1,024 states on a clip of 1,024
// tracks are as many as they may go through.
TEST(ControllerFiles, StatesGoThroughAsManyTracksInAllAsTheyMay) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"legs", "legs.gltf", RigGltf(1, {{"walk", std::vector(kStates, 2)}})});
  const std::string walks = R"({"model": "legs", "clips": {"step": {"leg.move": [[0, 0]]}},
    "layers": [{"mask": ["arm"], "states": [STATES]}]})";
  const struct {
    std::string states;
    const char* error;  // Or none, when the controller is read.
  } cases[] = {
      {States(kStates, "walk"), nullptr},
      {States(kStates, "walk") + R"(, {"name": "step"})", "its states' clips hold more than 1048576 tracks in all"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = fmt::format("controller{}", i);
    if (cases[i].error) ExpectError(fmt::format("{}.json: {}", key, cases[i].error));
    Assets::Provide(AnimatorController::kKind, {key, key + ".json", ReplaceAll(walks, "STATES", cases[i].states)});
    const auto controller = Assets::Load<AnimatorController>(key);
    ASSERT_EQ(controller == nullptr, cases[i].error != nullptr) << i;
    if (controller) {
      EXPECT_EQ(TracksOf(*controller), 0) << i;
    }
  }
}

}  // namespace
}  // namespace engine
