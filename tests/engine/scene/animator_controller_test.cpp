#include "engine/scene/animator_controller.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/cipher.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/platform/engine.h"
#include "engine/render/model_data.h"
#include "engine/scene/template.h"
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
// The deepest that a part may lie in a model; tracks that move the deepest part, and states that play them.
constexpr int kDeepest = 1024;
constexpr int kChannels = 64;
constexpr int kDeepStates = 256;
// Clips of as many parts each, 131,072 parts in all.
constexpr int kClips = 2048;
constexpr int kClipParts = 64;
// Far longer than a controller of these takes to read, and far shorter than walking from each track to the top of the
// model, or through all the parts found so far, would take.
constexpr auto kMoment = std::chrono::seconds(4);
// Animators in one template, each of which would read a model anew, or go through its parts or its clips, in some 20
// ms.
constexpr int kAnimators = 500;
// Parts, and clips, that a model may hold for each animator to go through.
constexpr int kMany = 100'000;

// The parts "body", with "arm" below it, and "leg": a model's scenes and nodes.
constexpr std::string_view kRig =
    R"("scenes": [{"nodes": [0, 2]}], "nodes": [{"name": "body", "children": [1]}, {"name": "arm"}, {"name": "leg"}])";

// The parts "p0", "p1" and so on to `count` parts, each at the top.
std::string Flat(int count) {
  std::vector<std::string> nodes;
  std::vector<int> tops;
  for (int part = 0; part < count; ++part) {
    nodes.push_back(fmt::format(R"({{"name": "p{}"}})", part));
    tops.push_back(part);
  }
  return fmt::format(R"("scenes": [{{"nodes": [{}]}}], "nodes": [{}])", fmt::join(tops, ", "), fmt::join(nodes, ", "));
}

// The parts "p0", "p1" below it, and so on to `depth` parts.
std::string Chain(int depth) {
  std::vector<std::string> nodes;
  for (int part = 0; part + 1 < depth; ++part)
    nodes.push_back(fmt::format(R"({{"name": "p{}", "children": [{}]}})", part, part + 1));
  nodes.push_back(fmt::format(R"({{"name": "p{}"}})", depth - 1));
  return fmt::format(R"("scenes": [{{"nodes": [0]}}], "nodes": [{}])", fmt::join(nodes, ", "));
}

// A model of the parts of `rig`. Each clip moves the parts that it names, each track by one sampler of `keys` keys,
// read from a buffer of zeros.
std::string RigGltf(int keys, const std::vector<std::pair<std::string, std::vector<int>>>& clips,
                    std::string_view rig = kRig) {
  std::vector<std::string> animations;
  for (const auto& [name, parts] : clips) {
    std::vector<std::string> channels;
    for (const int part : parts)
      channels.push_back(fmt::format(R"({{"sampler": 0, "target": {{"node": {}, "path": "translation"}}}})", part));
    animations.push_back(fmt::format(R"({{"name": "{}", "samplers": [{{"input": 0, "output": 0}}], "channels": [{}]}})",
                                     name, fmt::join(channels, ", ")));
  }
  return FillPlaces(
      R"({"asset": {"version": "2.0"}, {3}, "animations": [{0}],
    "accessors": [{"bufferView": 0, "componentType": 5121, "count": {1}, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": {1}}],
    "buffers": [{"byteLength": {1}, "uri": "data:application/octet-stream;base64,{2}"}]})",
      {fmt::format("{}", fmt::join(animations, ", ")), std::to_string(keys), EncodeBase64(std::string(keys, '\0')),
       std::string(rig)});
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

// Each state holds its own copy of its clip's name and events and of the names of the parts that its tracks move.
TEST(ControllerFiles, StatesHoldAsManyEventsAndNamesInAllAsTheyMay) {
  const Engine engine;
  const auto events = [](int count) {
    std::vector<std::string> events(count, R"([0, "e"])");
    return fmt::format("{}", fmt::join(events, ", "));
  };
  // With the clip's name, "c", a state that moves a part of this name, or adds an event of it, holds a quarter of the
  // names that the states may.
  const std::string long_name(1'048'575, 'n');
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

// Each state goes through all its clip's tracks, those that its mask leaves out too, and one at least: 1,024 states on
// a clip of 1,024 tracks are as many as they may go through, and one more on a clip of none is past them.
TEST(ControllerFiles, StatesGoThroughAsManyTracksInAllAsTheyMay) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"legs", "legs.gltf", RigGltf(1, {{"walk", std::vector(kStates, 2)}})});
  const std::string walks = R"({"model": "legs", "clips": {"step": {"leg.move": [[0, 0]]}, "still": {}},
    "layers": [{"mask": ["arm"], "states": [STATES]}]})";
  const struct {
    std::string states;
    const char* error;  // Or none, when the controller is read.
  } cases[] = {
      {States(kStates, "walk"), nullptr},
      {States(kStates, "walk") + R"(, {"name": "step"})", "its states' clips hold more than 1048576 tracks in all"},
      {States(kStates, "walk") + R"(, {"name": "still"})", "its states' clips hold more than 1048576 tracks in all"},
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

// A mask keeps the bones that it names and the parts below them, a part lying below the first part of its parent's
// name, and the controllers read under one budget find each its own model's parts.
TEST(ControllerFiles, AMaskKeepsThePartsBelowItsBones) {
  const Engine engine;
  const struct {
    std::string_view rig;
    std::vector<int> moved;  // The parts that the clip's tracks move, in order.
    std::string_view mask;
    std::vector<std::string> kept;
  } cases[] = {
      // A bone within another keeps no less than the outer one.
      {R"("scenes": [{"nodes": [0, 3]}], "nodes": [{"name": "chest", "children": [1, 2]}, {"name": "arm"},
         {"name": "hand"}, {"name": "leg"}])",
       {0, 1, 2, 3},
       R"(["chest", "arm"])",
       {"chest", "arm", "hand"}},
      // Both parts of the name are the bone, and a part below either lies below the first.
      {R"("scenes": [{"nodes": [0, 1, 3]}], "nodes": [{"name": "body"}, {"name": "body", "children": [2]},
         {"name": "x"}, {"name": "leg"}])",
       {0, 1, 2, 3},
       R"(["body"])",
       {"body", "body", "x"}},
  };
  // As the animators of one template do, each on a model of its own.
  const AnimatorController::Budget budget;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = fmt::format("rig{}", i);
    Assets::Provide(ModelData::kKind, {key, key + ".gltf", RigGltf(1, {{"walk", cases[i].moved}}, cases[i].rig)});
    const auto controller = AnimatorController::FromJson(Json::Parse(fmt::format(
        R"({{"model": "{}", "layers": [{{"mask": {}, "states": [{{"name": "walk"}}]}}]}})", key, cases[i].mask)));
    std::vector<std::string> kept;
    for (const AnimationTrack& track : controller->layers.at(0).states.at(0).clip.tracks) kept.push_back(track.target);
    EXPECT_EQ(kept, cases[i].kept) << i;
  }
}

// A state plays the clip of its name that the controller writes, or else the model's last of that name, and a
// controller without layers has a state for each name in order, its default last.
TEST(ControllerFiles, AStateFindsItsClipByName) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"named", "named.gltf", RigGltf(1, {{"walk", {0}}, {"walk", {1}}, {"run", {2}}})});
  const struct {
    std::string_view text;
    std::string states;  // Each state's name and the parts that it moves.
  } cases[] = {
      {R"("layers": [{"states": [{"name": "walk"}]}])", "walk:arm"},
      {R"("clips": {"walk": {"leg.move": [[0, 0]]}}, "layers": [{"states": [{"name": "walk"}]}])", "walk:leg"},
      {R"("clips": {"jump": {"body.move": [[0, 0]]}}, "default": "walk")", "jump:body run:leg walk:arm"},
      {R"("clips": {"walk": {"leg.move": [[0, 0]]}})", "run:leg walk:leg"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto controller =
        AnimatorController::FromJson(Json::Parse(fmt::format(R"({{"model": "named", {}}})", cases[i].text)));
    std::vector<std::string> states;
    for (const AnimatorController::State& state : controller->layers.at(0).states) {
      std::vector<std::string> parts;
      for (const AnimationTrack& track : state.clip.tracks) parts.push_back(track.target);
      states.push_back(fmt::format("{}:{}", state.name, fmt::join(parts, ",")));
    }
    EXPECT_EQ(fmt::format("{}", fmt::join(states, " ")), cases[i].states) << i;
  }
}

// A mask keeps the parts below a bone however deep they lie, and a state's tracks find their parts among many, each in
// a moment: a few hundred states on the deepest part of a model, or states on clips of 131,072 parts, read at once.
TEST(ControllerFiles, StatesOnADeepPartOrOnManyPartsReadAtOnce) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"chain", "chain.gltf",
                                     RigGltf(1, {{"walk", std::vector(kChannels, kDeepest - 1)}}, Chain(kDeepest))});
  const std::string deep = ReplaceAll(R"({"model": "chain", "layers": [{"mask": ["BONE"], "states": [STATES]}]})",
                                      "STATES", States(kDeepStates, "walk"));
  // Clips of parts all different, each a state.
  std::vector<std::string> clips;
  std::vector<std::string> states;
  for (int clip = 0; clip < kClips; ++clip) {
    std::vector<std::string> tracks;
    for (int part = 0; part < kClipParts; ++part)
      tracks.push_back(fmt::format(R"("t{}.move": [[0, 0]])", clip * kClipParts + part));
    clips.push_back(fmt::format(R"("c{}": {{{}}})", clip, fmt::join(tracks, ", ")));
    states.push_back(fmt::format(R"({{"name": "c{}"}})", clip));
  }
  const std::string many = fmt::format(R"({{"clips": {{{}}}, "layers": [{{"states": [{}]}}]}})", fmt::join(clips, ", "),
                                       fmt::join(states, ", "));
  const struct {
    std::string text;
    size_t tracks;  // That the states hold.
  } cases[] = {
      {ReplaceAll(deep, "BONE", "p0"), size_t{kDeepStates} * kChannels},
      {ReplaceAll(deep, "BONE", "elsewhere"), 0},
      {many, size_t{kClips} * kClipParts},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Json text = Json::Parse(cases[i].text);
    const auto start = std::chrono::steady_clock::now();
    const auto controller = AnimatorController::FromJson(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment) << i;
    EXPECT_EQ(TracksOf(*controller), cases[i].tracks) << i;
  }
}

// The animators of one template each hold a controller of their own, which count together as one controller's states
// do. A controller file that one of them plays counts alone.
TEST(ControllerFiles, TheAnimatorsOfATemplateHoldAsManyKeysInAllAsOneControllerMay) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"half", "half.gltf", RigGltf(kHalf, {{"swing", {1}}})});
  const std::string swings = R"({"model": "half", "layers": [{"states": [
    {"name": "swing"}, {"name": "again", "clip": "swing"}]}]})";
  // A template that plays a controller file already in memory reads none; one that plays the second reads it, with a
  // budget of its own.
  Assets::Provide(AnimatorController::kKind, {"swings", "swings.json", swings});
  Assets::Provide(AnimatorController::kKind, {"unread", "unread.json", swings});
  const std::string own = R"({"name": "own", "Animator": {"model": "half"}})";
  const std::string played = R"({"name": "played", "Animator": {"controller": "swings"}})";
  const std::string unread = R"({"name": "played", "Animator": {"controller": "unread"}})";
  const struct {
    std::vector<std::string> children;
    bool read;
  } cases[] = {
      {{own, own}, true},
      {{own, own, own}, false},
      {{own, played, own}, true},
      // Once the controller file is read, the animators after it count into the template's budget again.
      {{own, unread, own, own}, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = fmt::format("template{}", i);
    if (!cases[i].read)
      ExpectError(key + ".json: /own: Animator: model: its states hold more than 1048576 keys in all");
    Assets::Provide(Template::kKind,
                    {key, key + ".json", fmt::format(R"({{"children": [{}]}})", fmt::join(cases[i].children, ", "))});
    EXPECT_EQ(Assets::Load<Template>(key) != nullptr, cases[i].read) << i;
  }
}

// A controller without layers has a state of each of its model's clips, and each state holds its own copy of its clip's
// name: the animators of a template that write such controllers on a model of a long clip name hold as many bytes of
// names in all as one controller's states may.
TEST(ControllerFiles, TheAnimatorsOfATemplateHoldAsManyBytesOfNamesInAllAsOneControllerMay) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"named", "named.gltf", RigGltf(1, {{std::string(1'048'576, 'n'), {}}})});
  const std::string own = R"({"name": "own", "Animator": {"model": "named"}})";
  for (const size_t animators : {4, 5}) {
    const std::string key = fmt::format("template{}", animators);
    const bool read = animators == 4;
    if (!read)
      ExpectError(key + ".json: /own: Animator: model: its states hold more than 4194304 bytes of names in all");
    Assets::Provide(
        Template::kKind,
        {key, key + ".json", fmt::format(R"({{"children": [{}]}})", fmt::join(std::vector(animators, own), ", "))});
    EXPECT_EQ(Assets::Load<Template>(key) != nullptr, read) << animators;
  }
}

// The controllers that the animators of a template write, or the controller files that they play, read their model,
// and work out where its parts lie and which clip each name finds, once for the template: a template of a few tens of
// KB, whose animators each write one, with a mask or without, or play one of their own, on a model at the key budget,
// or of many parts or many clips, and play nothing, reads at once.
TEST(ControllerFiles, ManyAnimatorsThatWriteControllersOnOneModelReadAtOnce) {
  const Engine engine;
  Assets::Provide(ModelData::kKind,
                  {"keyed", "keyed.gltf", RigGltf(kKeys / kStates, {{"walk", std::vector(kStates, 0)}})});
  Assets::Provide(ModelData::kKind, {"parts", "parts.gltf", RigGltf(1, {}, Flat(kMany))});
  // Clips that move nothing, since a track more for each would hold more values than a model's text may.
  std::vector<std::pair<std::string, std::vector<int>>> clips;
  for (int clip = 0; clip < kMany; ++clip) clips.emplace_back(fmt::format("c{}", clip), std::vector<int>{});
  Assets::Provide(ModelData::kKind, {"clips", "clips.gltf", RigGltf(1, clips)});
  const struct {
    const char* model;
    bool ahead;  // Whether the model is read before the template, which would otherwise take its reading's time.
  } models[] = {{"keyed", false}, {"parts", true}, {"clips", true}};
  for (const auto& [model, ahead] : models) {
    const auto held = ahead ? Assets::Load<ModelData>(model) : nullptr;
    const std::string own = fmt::format(R"({{"model": "{}", "layers": [{{"states": []}}]}})", model);
    const std::string masked = ReplaceAll(own, R"("states")", R"("mask": ["p0"], "states")");
    std::vector<std::string> children[3];
    for (int i = 0; i < kAnimators; ++i) {
      const std::string file = fmt::format("{}{}", model, i);
      Assets::Provide(AnimatorController::kKind, {file, file + ".json", own});
      children[0].push_back(fmt::format(R"({{"name": "a", "Animator": {}}})", own));
      children[1].push_back(fmt::format(R"({{"name": "a", "Animator": {}}})", masked));
      children[2].push_back(fmt::format(R"({{"name": "a", "Animator": {{"controller": "{}"}}}})", file));
    }
    for (size_t i = 0; i < std::size(children); ++i) {
      const std::string key = fmt::format("{}{}", model, i);
      Assets::Provide(Template::kKind,
                      {key, key + ".json", fmt::format(R"({{"children": [{}]}})", fmt::join(children[i], ", "))});
      const auto start = std::chrono::steady_clock::now();
      EXPECT_NE(Assets::Load<Template>(key), nullptr) << key;
      EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment) << key;
    }
  }
}

}  // namespace
}  // namespace engine
