/*
 * Samples a model's clips at even steps and packs the vertex positions into bytes, one row for
 * each pose. SetAnimData must have accepted a model before Bake gives anything. BakeClips gathers
 * all poses first, because the box they are encoded against is known only after the last one.
 */
#include "game/battle/enemies/animation/lumicast.h"

#include <bit>

#include "engine/render/model_data.h"

namespace game {
namespace {

constexpr float kClipFrameRate = 30;
constexpr int kChannels = 3;

// A tie goes up: 90 gives 64, but 96, midway between 64 and 128, gives 128. Zero and less give 1,
// so even a clip of no length gets a row.
int NearestPowerOfTwo(int value) {
  const auto wanted = static_cast<unsigned>(std::max(value, 1));
  const unsigned below = std::bit_floor(wanted);
  return static_cast<int>(wanted - below < 2 * below - wanted ? below : 2 * below);
}

// An axis without extent gives 0, which avoids a division by zero.
uint8_t Encode(float value, float low, float high) {
  return high > low ? static_cast<uint8_t>(RoundToInt((value - low) / (high - low) * 255)) : 0;
}

}  // namespace

// A model that is refused leaves the earlier one in place.
void Lumicast::SetAnimData(Asset<ModelData> model) {
  if (!model) {
    Log::Error("go is null!!");
  } else if (model->clips.empty() || !model->merged || model->merged->vertices.empty()) {
    Log::Error("anim or smr is null!!");
  } else {
    animData = std::move(model);
  }
}

std::vector<BakedData> Lumicast::Bake() const {
  std::vector<BakedData> results;
  if (!animData) {
    Log::Error("bake data is null!!");
    return results;
  }
  for (const AnimationClip& clip : animData->clips) {
    BakedData& baked = results.emplace_back(BakeClips(clip.name + ".vexel", {&clip, 1}));
    // Rows over seconds is the clip's natural rate, then scaled by its factor. One second at two
    // samples a frame wants 60 rows and gets 64, so the default factor 0.3 gives 19.2 rows a
    // second.
    if (clip.length > 0) baked.defaultSpeed = baked.animLen / clip.length * GetAnimDefaultSpeed(clip.name);
  }
  results.push_back(BakeClips(std::string(kCombinedName), animData->clips));
  return results;
}

int Lumicast::FrameCount(const AnimationClip& clip) const {
  return NearestPowerOfTwo(sampleRatio * Trunc(kClipFrameRate * clip.length));
}

float Lumicast::GetAnimDefaultSpeed(std::string_view aniName) const {
  const auto found = animationInfos.find(aniName);
  return found == animationInfos.end() ? defaultAniSpeed : found->second;
}

BakedData Lumicast::BakeClips(std::string name, std::span<const AnimationClip> clips) const {
  BakedData baked;
  baked.name = std::move(name);

  std::vector<std::vector<Vec3>> poses;
  for (const AnimationClip& clip : clips) {
    const int frames = FrameCount(clip);
    for (int frame = 0; frame < frames; ++frame) {
      // Dividing by the count puts the last sample one step before the clip's end, so a loop
      // doesn't show its end and its start in a row.
      poses.push_back(animData->Pose(clip, static_cast<float>(frame) * clip.length / static_cast<float>(frames)));
      for (const Vec3& vertex : poses.back()) {
        baked.minPos = glm::min(baked.minPos, vertex);
        baked.maxPos = glm::max(baked.maxPos, vertex);
      }
    }
  }

  // With 300 vertices a row is 512 pixels wide, and the 212 left over stay zero.
  const size_t width = std::bit_ceil(animData->merged->vertices.size());
  baked.vexelWidth = static_cast<int>(width);
  baked.vexelHeight = Count(poses);
  baked.animLen = static_cast<float>(poses.size());
  baked.rawVexel.resize(poses.size() * width * kChannels);
  for (size_t row = 0; row < poses.size(); ++row) {
    size_t byte = row * width * kChannels;
    for (const Vec3& vertex : poses[row]) {
      for (int axis = 0; axis < kChannels; ++axis) {
        baked.rawVexel[byte++] = Encode(vertex[axis], baked.minPos[axis], baked.maxPos[axis]);
      }
    }
  }
  return baked;
}

}  // namespace game
