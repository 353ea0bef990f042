// What an animator can play: clips, and the layers of states that choose among them (docs/content.md).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/animation_clip.h"

namespace engine {

struct ModelData;

struct AnimatorController {
  static constexpr std::string_view kKind = "animators";
  static Asset<AnimatorController> Decode(const AssetFile& file);
  // Counts into the innermost `Budget` open on this thread, or into one of its own.
  static Asset<AnimatorController> FromJson(const Json& json);

  // What the states of the controllers read while it is open hold in all, as one controller's may. A template's
  // animators write controllers of their own, and share the one that the template's reading opens; a controller file
  // has one of its own.
  class Budget {
   public:
    Budget();
    ~Budget();
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    size_t keys = 0;
    size_t tracks = 0;  // Of the states' clips, kept or not.
    size_t events = 0;
    size_t name_bytes = 0;  // Of their clips, of the parts that their tracks move and of their clips' events.

    // What the controllers find in a model: where its parts lie for the layers' masks, and its clips by name.
    struct Model;
    // Works that out once for each model while the outermost budget is open, and holds the model till then. A
    // controller keeps none of its model, so the many animators of a template that write controllers on one model, or
    // play controller files on it, would each read it anew and go through all its parts and clips.
    const Model& Read(const Asset<ModelData>& model);

   private:
    Budget* outer_;
    std::map<const ModelData*, std::unique_ptr<const Model>> models_;
  };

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
