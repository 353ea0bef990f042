// Plays clips on a node and the nodes below it: a character's bones as well as a panel's widgets.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimatorController;

// It starts each layer afresh whenever it is enabled, unless Play has just chosen a state. Disabled, it leaves the
// nodes as they are. Animation events call the operation of their name on a component of the same node.
class Animator : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetController(Asset<AnimatorController> controller);

  // Plays a state from its start. An unknown state or layer is a fault.
  void Play(std::string_view state, int layer = 0);
  bool HasState(std::string_view state, int layer = 0) const;

  // Parameters choose states and speeds. One that was never set is 0.
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  float Parameter(std::string_view name) const;

  // A layer that the controller lacks is ignored, and has no weight.
  void SetLayerWeight(std::string_view layer, float weight);
  float LayerWeight(std::string_view layer) const;

  float speed = 1;

 private:
  struct Playback {
    int state = -1;
    float time = 0;
  };
  struct Layer {
    float weight = 1;
    Playback current;
    Playback previous;  // Fades out as `blend` goes to 1.
    float blend = 1;
    bool forced = false;  // By Play, which outranks the conditions until the clip ends.
  };
  struct Target {
    Ref<Node> node;
    NodePose rest;
    NodePose pose;
  };

  void OnDisable() override;
  void OnAnimate() override;

  void Prepare();
  void Bind();
  void Choose(int index);
  void Advance(int index, float seconds, std::vector<std::string>& events);
  void Blend(int layer, const Playback& playback, float weight);
  void Pose();

  Asset<AnimatorController> controller_;
  std::vector<Layer> layers_;
  std::vector<Target> targets_;
  std::map<std::string, float, std::less<>> parameters_;
  bool stale_ = true;
};

}  // namespace engine
