/*
 * Reads clips from JSON and blends their tracks into poses. FromJson treats each member that is
 * not a setting as a track, which ReadTrack splits into a target and a property. Apply then
 * samples one track at a time and mixes the result into a pose that the caller carries from track
 * to track, so later tracks work on what earlier ones left.
 */
#include "engine/scene/animation_clip.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fault.h"
#include "engine/core/json.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

// Keys hold x, y, z, w, but the quaternion's constructor takes w first.
Quat AsRotation(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

Property PropertyNamed(std::string_view name) {
  if (name == "move") return Property::kMove;
  if (name == "turn") return Property::kTurn;
  if (name == "scale") return Property::kGrow;
  if (name == "alpha") return Property::kAlpha;
  if (name == "active") return Property::kActive;
  Fail("\"{}\" is not move, turn, scale, alpha or active", name);
}

// A key is [time, value] or [time, x, y, z]. One number for a move is its height, and for a turn its pitch.
Vec4 KeyValue(const Json& key, Property property) {
  if (key.Size() == 4) return {key[1].Float(), key[2].Float(), key[3].Float(), 0};
  if (key.Size() != 2) Fail("a key is [time, value] or [time, x, y, z]");
  const float value = key[1].Float();
  if (property == Property::kMove) return {0, value, 0, 0};
  if (property == Property::kTurn) return {value, 0, 0, 0};
  return Vec4(value);
}

// The last dot parts target from property: "arm/hand.turn" turns "arm/hand", while a bare "alpha"
// has an empty target.
AnimationTrack ReadTrack(const std::string& name, const Json& keys, bool linear) {
  const size_t dot = name.rfind('.');
  AnimationTrack track;
  if (dot != std::string::npos) track.target = name.substr(0, dot);
  track.property = PropertyNamed(dot == std::string::npos ? name : name.substr(dot + 1));
  track.curve = linear ? AnimationTrack::Curve::kLinear : AnimationTrack::Curve::kSmooth;
  // Being active has no halfway, so this overrides "linear".
  if (track.property == Property::kActive) track.curve = AnimationTrack::Curve::kStep;
  for (const Json& key : keys.Items()) {
    track.times.push_back(key[0].Float());
    track.values.push_back(KeyValue(key, track.property));
  }
  // Equal times pass: two keys at one time make a jump.
  if (track.times.empty() || !std::ranges::is_sorted(track.times)) Fail("\"{}\" needs keys in the order of time", name);
  return track;
}

}  // namespace

// Applied to a point, this scales first, then rotates, then moves.
Mat4 NodePose::Matrix() const {
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

void AnimationTrack::Apply(float time, float weight, const NodePose& rest, NodePose& pose) const {
  const size_t after = std::ranges::upper_bound(times, time) - times.begin();
  const size_t from = after == 0 ? 0 : after - 1;
  const size_t to = std::min(after, times.size() - 1);
  // Where from and to differ, times[from] <= time < times[to], so the divisor is above 0 even with
  // equal times among the keys.
  float t = from == to || curve == Curve::kStep ? 0 : (time - times[from]) / (times[to] - times[from]);
  if (curve == Curve::kSmooth) t = t * t * (3 - 2 * t);
  const Vec3 value = Mix(values[from], values[to], t);

  switch (property) {
    case Property::kPosition:
      pose.position = Mix(pose.position, value, weight);
      break;
    case Property::kRotation:
      // Built from the whole keys, since value has lost the fourth component.
      pose.rotation = Mix(pose.rotation, Mix(AsRotation(values[from]), AsRotation(values[to]), t), weight);
      break;
    case Property::kScale:
      pose.scale = Mix(pose.scale, value, weight);
      break;
    case Property::kMove:
      pose.position = Mix(pose.position, rest.position + value, weight);
      break;
    case Property::kTurn:
      pose.rotation = Mix(pose.rotation, rest.rotation * FromEuler(value), weight);
      break;
    case Property::kGrow:
      pose.scale = Mix(pose.scale, rest.scale * value, weight);
      break;
    case Property::kAlpha:
      pose.alpha = Mix(pose.alpha, value.x, weight);
      break;
    case Property::kActive:
      // The weight plays no part here: the last track applied decides.
      pose.active = value.x != 0;
      break;
  }
}

AnimationClip AnimationClip::FromJson(std::string name, const Json& json) {
  AnimationClip clip;
  clip.name = std::move(name);
  // Read ahead of the loop, because every track needs it wherever it stands among the members.
  const bool linear = json.Has("linear") && json["linear"].Bool();
  for (const auto& [member, value] : json.Members()) {
    if (member == "loop") {
      clip.loop = value.Bool();
    } else if (member == "length") {
      // The length only grows. A written length of 1 with a last key at 1.5 gives 1.5, so no key
      // or event is cut off.
      clip.length = std::max(clip.length, value.Float());
    } else if (member == "events") {
      for (const Json& event : value.Items()) {
        clip.events.push_back({event[0].Float(), event[1].String()});
        clip.length = std::max(clip.length, clip.events.back().time);
      }
    } else if (member != "linear") {
      clip.tracks.push_back(ReadTrack(member, value, linear));
      clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
  }
  return clip;
}

}  // namespace engine
