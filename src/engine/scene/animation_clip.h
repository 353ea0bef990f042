// Keyframes for named nodes, read from a model or written in JSON (docs/content.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Json;

// What a clip can change about a node.
struct NodePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  float alpha = 1;
  bool active = true;

  Mat4 Matrix() const;
};

struct AnimationTrack {
  // The first three replace the pose's value; the next three work on top of the node's rest pose.
  enum class Property { kPosition, kRotation, kScale, kMove, kTurn, kGrow, kAlpha, kActive };
  enum class Curve { kLinear, kSmooth, kStep };

  std::string target;  // A descendant's name or path; empty is the animated node itself.
  Property property = Property::kPosition;
  Curve curve = Curve::kLinear;
  std::vector<float> times;  // Ascending, at least one.
  std::vector<Vec4> values;

  // Blends this track's value at `time` into `pose`.
  void Apply(float time, float weight, const NodePose& rest, NodePose& pose) const;
};

struct AnimationClip {
  struct Event {
    float time = 0;
    std::string operation;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<Event> events;

  // Throws on a track that makes no sense.
  static AnimationClip FromJson(std::string name, const Json& json);
};

}  // namespace engine
