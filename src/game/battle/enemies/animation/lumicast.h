// Bakes a model's clips into textures of vertex positions: a column for each vertex, a row for each moment.
#pragma once

#include <map>
#include <span>

#include "game/common.h"

namespace engine {
struct AnimationClip;
struct ModelData;
}  // namespace engine

namespace game {

struct BakedData {
  std::string name;
  float animLen = 0;       // In rows.
  float defaultSpeed = 1;  // In rows a second.
  int vexelWidth = 0;
  int vexelHeight = 0;
  // Three bytes a pixel, the first moment first: each position as a share of the box below, which holds the origin.
  std::vector<uint8_t> rawVexel;
  Vec3 minPos{0};
  Vec3 maxPos{0};
};

class Lumicast {
 public:
  static constexpr std::string_view kCombinedName = "AllAni.vexel";

  void SetAnimData(Asset<ModelData> model);
  // One texture for each clip, and last the one that holds them all, one after another.
  std::vector<BakedData> Bake() const;

  // Factors on the clips' playing rates, by name. A clip without one gets the default.
  std::map<std::string, float, std::less<>> animationInfos;
  float defaultAniSpeed = 0.3f;
  int sampleRatio = 2;  // Samples for each frame of a clip.

 private:
  int FrameCount(const AnimationClip& clip) const;
  float GetAnimDefaultSpeed(std::string_view aniName) const;
  BakedData BakeClips(std::string name, std::span<const AnimationClip> clips) const;

  Asset<ModelData> animData;
};

}  // namespace game
