// What an animator can play: clips, and the layers of states that choose among them (docs/content.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/animation_clip.h"

namespace engine {

struct AnimatorController {
  static constexpr std::string_view kKind = "animators";
  static Asset<AnimatorController> Decode(const AssetFile& file);
  static Asset<AnimatorController> FromJson(const Json& json);

  struct Condition {
    std::string parameter;
    char relation = '>';  // One of = ! < >.
    float value = 0;

    bool Holds(float actual) const;
  };
  struct State {
    std::string name;
    AnimationClip clip;
    std::vector<int> targets;  // One for each of the clip's tracks.
    bool automatic = false;    // Chosen when all its conditions hold; else only by Play.
    std::vector<Condition> conditions;
    bool finish = false;  // No later state of the list takes over before the clip's end.
    float speed = 1;
    std::string speed_parameter;
  };
  struct Layer {
    std::string name;
    float weight = 1;
    std::vector<State> states;
  };
  // A node that some track moves, and which of its properties are ever set.
  struct Target {
    std::string path;
    bool position = false, rotation = false, scale = false, alpha = false, active = false;
  };

  std::vector<Layer> layers;
  std::vector<Target> targets;
};

}  // namespace engine
