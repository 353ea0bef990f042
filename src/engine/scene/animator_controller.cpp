#include "engine/scene/animator_controller.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/model_budget.h"
#include "engine/render/model_data.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using Controller = AnimatorController;

// Besides its keys, each state holds its own copy of its clip's name and events and of the names of the parts that its
// tracks move, so that a clip of many events or long names on many states would hold them many times, and a controller
// without layers has a state of each of its model's clips, named as the clip is. As many events as keys, and names
// enough for a track of each of a whole rig's joints, at 256 bytes a name: some 20,000 times those that the states of
// the shipped controllers hold.
constexpr size_t kEvents = ModelBudget::kKeys;
constexpr size_t kNameBytes = ModelBudget::kJoints * 256;
// Each state goes through all its clip's tracks to see which its layer's mask keeps, so that many states on a clip of
// many tracks that the mask leaves out would cost time that no key count shows. A track holds a key at least: as many
// tracks as keys, which only states whose masks leave tracks out can reach. A state counts as one track at least, for
// a state of a clip of none costs time and memory too, and a controller without layers has one of each of its
// model's clips: the animators of a template would each make as many as the model holds.
constexpr size_t kTracks = ModelBudget::kKeys;

struct StateText {
  std::string name;
  std::string clip;
  std::optional<std::string> when;
  std::optional<bool> loop;
  bool finish = false;
  Json speed = 1;
  std::vector<Json> events;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("when", when);
    fields("loop", loop);
    fields("finish", finish);
    fields("speed", speed);
    fields("events", events);
  }
};

struct LayerText {
  std::string name;
  float weight = 1;
  std::vector<std::string> mask;
  std::vector<StateText> states;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("weight", weight);
    fields("mask", mask);
    fields("states", states);
  }
};

struct ControllerText {
  std::string name;
  Asset<ModelData> model;
  Json clips = Json::Object();
  std::string idle;
  std::vector<LayerText> layers;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("model", model);
    fields("clips", clips);
    fields("default", idle);
    fields("layers", layers);
  }
};

// "Die", "!Die", "Atk=2", "Atk!=2", "Atk>0" or "Atk<20".
Controller::Condition ParseCondition(std::string_view text) {
  if (text.starts_with('!')) return {std::string(text.substr(1)), '=', 0};
  const size_t at = text.find_first_of("=!<>");
  if (at == std::string_view::npos) return {std::string(text), '!', 0};
  return {std::string(Trim(text.substr(0, at))), text[at], ParseFloat(text.substr(text.find_last_of("=!<>") + 1))};
}

// Where the parts of a model lie for a layer's mask, which keeps the bones that it names and the parts below them. A
// part lies below the first part that bears its parent's name. Walked from the top, the parts below each one take the
// places just after it, so that a part lies below a bone when its place falls within the bone's span. A walk up from
// each track would cost a step for each part above it, and parts followed by name may lie as deep as a model has parts.
class PartSpans {
 public:
  struct Span {
    size_t from = 0;
    size_t to = 0;  // Past the last place below.
  };

  explicit PartSpans(const ModelData* model) {
    if (!model) return;
    const std::vector<ModelData::Part>& parts = model->parts;
    std::map<std::string_view, size_t> first;
    for (size_t part = 0; part < parts.size(); ++part) first.try_emplace(parts[part].name, part);
    // A part's parent comes before it, and so does the first part of the parent's name.
    std::vector<int> above(parts.size(), -1);
    for (size_t part = 0; part < parts.size(); ++part) {
      if (parts[part].parent >= 0) above[part] = static_cast<int>(first.at(parts[parts[part].parent].name));
    }
    std::vector<size_t> held(parts.size(), 1);  // How many parts lie at or below each.
    for (size_t part = parts.size(); part-- > 0;) {
      if (above[part] >= 0) held[above[part]] += held[part];
    }
    std::vector<size_t> place(parts.size());
    std::vector<size_t> next(parts.size());  // The first free place below each part.
    size_t top = 0;
    for (size_t part = 0; part < parts.size(); ++part) {
      size_t& free = above[part] < 0 ? top : next[above[part]];
      place[part] = std::exchange(free, free + held[part]);
      next[part] = place[part] + 1;
    }
    for (const auto& [name, part] : first) spans_.emplace(name, Span{place[part], place[part] + held[part]});
  }

  // Of the first part of that name, if any has it.
  const Span* Find(std::string_view name) const {
    const auto found = spans_.find(name);
    return found == spans_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string_view, Span, std::less<>> spans_;  // Names as the model holds them.
};

}  // namespace

struct Controller::Budget::Model {
  explicit Model(Asset<ModelData> read) : data(std::move(read)), parts(data.get()) {
    // Of two clips of one name, a state plays the last.
    for (const AnimationClip& clip : data->clips) clips[clip.name] = &clip;
  }

  const Asset<ModelData> data;
  const PartSpans parts;
  std::map<std::string_view, const AnimationClip*, std::less<>> clips;  // Names as the model holds them.
};

namespace {

// What the mask of one layer keeps. With none, every track.
class Mask {
 public:
  Mask(const std::vector<std::string>& bones, const PartSpans& parts)
      : parts_(parts), all_(bones.empty()), bones_(bones.begin(), bones.end()) {
    std::vector<PartSpans::Span> spans;
    for (const std::string& bone : bones) {
      if (const PartSpans::Span* span = parts.Find(bone)) spans.push_back(*span);
    }
    std::ranges::sort(spans, {}, &PartSpans::Span::from);
    // Two spans lie apart or one within the other: only the outer ones count.
    for (const PartSpans::Span& span : spans) {
      if (spans_.empty() || span.from >= spans_.back().to) spans_.push_back(span);
    }
  }

  bool Keeps(const std::string& target) const {
    if (all_ || bones_.contains(target)) return true;
    const PartSpans::Span* part = parts_.Find(target);
    if (!part) return false;
    const auto after = std::ranges::upper_bound(spans_, part->from, {}, &PartSpans::Span::from);
    return after != spans_.begin() && part->from < std::prev(after)->to;
  }

 private:
  const PartSpans& parts_;
  bool all_;
  std::set<std::string_view, std::less<>> bones_;
  std::vector<PartSpans::Span> spans_;  // Of the bones, in order, none within another.
};

class ControllerReader {
 public:
  ControllerReader(const Json& json, Controller::Budget& budget)
      : text_(ReadDocument<ControllerText>(json)),
        model_(text_.model ? &budget.Read(text_.model) : nullptr),
        budget_(budget) {
    for (const auto& [name, clip] : text_.clips.Members()) written_clips_[name] = AnimationClip::FromJson(name, clip);
    if (text_.layers.empty()) text_.layers.push_back(LayerOfAllClips());
  }

  Controller Read() {
    for (const LayerText& layer : text_.layers) {
      controller_.layers.push_back({layer.name, layer.weight, {}});
      const Mask mask(layer.mask, model_ ? model_->parts : kNoParts);
      for (const StateText& state : layer.states) controller_.layers.back().states.push_back(ReadState(state, mask));
    }
    return std::move(controller_);
  }

 private:
  // A clip that the controller writes takes the place of the model's of that name.
  const AnimationClip* FindClip(std::string_view name) const {
    if (const auto written = written_clips_.find(name); written != written_clips_.end()) return &written->second;
    if (!model_) return nullptr;
    const auto found = model_->clips.find(name);
    return found == model_->clips.end() ? nullptr : found->second;
  }

  LayerText LayerOfAllClips() const {
    std::set<std::string_view> names;
    if (model_) {
      for (const auto& [name, clip] : model_->clips) names.insert(name);
    }
    for (const auto& [name, clip] : written_clips_) names.insert(name);
    LayerText layer;
    for (const std::string_view name : names) {
      if (name != text_.idle) layer.states.push_back({.name = std::string(name)});
    }
    if (!text_.idle.empty()) layer.states.push_back({.name = text_.idle, .when = ""});
    return layer;
  }

  Controller::State ReadState(const StateText& text, const Mask& mask) {
    const std::string& clip_name = text.clip.empty() ? text.name : text.clip;
    const AnimationClip* const found = FindClip(clip_name);
    if (!found) Fail("there is no clip \"{}\"", clip_name);
    const AnimationClip& clip = *found;
    // Each state holds its own copy of the tracks that it plays, so a clip on many states counts once for each.
    std::vector<const AnimationTrack*> kept;
    for (const AnimationTrack& track : clip.tracks) {
      if (!mask.Keeps(track.target)) continue;
      kept.push_back(&track);
      budget_.keys += track.times.size();
      budget_.name_bytes += track.target.size();
    }
    if (budget_.keys > ModelBudget::kKeys) Fail("its states hold more than {} keys in all", ModelBudget::kKeys);
    budget_.tracks += std::max<size_t>(clip.tracks.size(), 1);
    if (budget_.tracks > kTracks) Fail("its states' clips hold more than {} tracks in all", kTracks);
    budget_.events += clip.events.size() + text.events.size();
    budget_.name_bytes += clip.name.size();
    for (const AnimationClip::Event& event : clip.events) budget_.name_bytes += event.operation.size();
    if (budget_.events > kEvents) Fail("its states hold more than {} events in all", kEvents);
    if (budget_.name_bytes > kNameBytes) Fail("its states hold more than {} bytes of names in all", kNameBytes);

    Controller::State state{.name = text.name,
                            .clip = {.name = clip.name,
                                     .length = clip.length,
                                     .loop = text.loop.value_or(clip.loop),
                                     .events = clip.events},
                            .finish = text.finish};
    for (const Json& event : text.events) state.clip.events.push_back({event[0].Float(), event[1].String()});
    for (const AnimationTrack* track : kept) {
      state.clip.tracks.push_back(*track);
      state.targets.push_back(AddTarget(*track));
    }

    state.automatic = text.when.has_value();
    for (const std::string& condition : Split(text.when.value_or(""), "&")) {
      if (!Trim(condition).empty()) state.conditions.push_back(ParseCondition(Trim(condition)));
    }
    if (text.speed.IsString()) {
      state.speed_parameter = text.speed.String();
    } else {
      state.speed = text.speed.Float();
    }
    return state;
  }

  int AddTarget(const AnimationTrack& track) {
    using enum AnimationTrack::Property;
    const auto [index, added] = target_index_.try_emplace(track.target, static_cast<int>(controller_.targets.size()));
    if (added) controller_.targets.push_back({track.target});
    Controller::Target& target = controller_.targets[index->second];
    target.position |= track.property == kPosition || track.property == kMove;
    target.rotation |= track.property == kRotation || track.property == kTurn;
    target.scale |= track.property == kScale || track.property == kGrow;
    target.alpha |= track.property == kAlpha;
    target.active |= track.property == kActive;
    return index->second;
  }

  static inline const PartSpans kNoParts{nullptr};

  ControllerText text_;
  const Controller::Budget::Model* model_;  // Or none.
  std::map<std::string, AnimationClip, std::less<>> written_clips_;
  Controller controller_;
  std::map<std::string, int, std::less<>> target_index_;  // Of each of the controller's targets, by its path.
  Controller::Budget& budget_;
};

thread_local Controller::Budget* open_budget = nullptr;

}  // namespace

bool Controller::Condition::Holds(float actual) const {
  if (relation == '<') return actual < value;
  if (relation == '>') return actual > value;
  return (actual == value) == (relation == '=');
}

Controller::Budget::Budget() : outer_(std::exchange(open_budget, this)) {}

Controller::Budget::~Budget() { open_budget = outer_; }

const Controller::Budget::Model& Controller::Budget::Read(const Asset<ModelData>& model) {
  Budget* outermost = this;
  while (outermost->outer_) outermost = outermost->outer_;
  std::unique_ptr<const Model>& read = outermost->models_[model.get()];
  if (!read) read = std::make_unique<const Model>(model);
  return *read;
}

Asset<AnimatorController> AnimatorController::Decode(const AssetFile& file) {
  const Json json = Json::Parse(file.bytes);
  const Budget own;
  return FromJson(json);
}

Asset<AnimatorController> AnimatorController::FromJson(const Json& json) {
  std::optional<Budget> own;
  Budget& budget = open_budget ? *open_budget : own.emplace();
  return std::make_shared<AnimatorController>(ControllerReader(json, budget).Read());
}

}  // namespace engine
