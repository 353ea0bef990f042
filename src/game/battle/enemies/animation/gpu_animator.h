// Plays a baked model: it only tells the shader which rows of the animation texture to loop over, and how fast.
#pragma once

#include "game/common.h"

namespace game {

struct GpuAnimation {
  std::string Name;
  float DefaultSpeed = 0;  // Rows a second.
  float StartFrame = 0;
  float EndFrame = 0;

  void Describe(Fields& fields);
};

// The animations of one model: a JSON object with a member for each.
struct GpuAnimationTable {
  static constexpr std::string_view kKind = TextAsset::kKind;
  static Asset<GpuAnimationTable> Decode(const AssetFile& file);

  std::vector<std::pair<std::string, GpuAnimation>> animations;
};

class GpuAnimator : public Component {
 public:
  static constexpr std::string_view kWait = "Wait";
  static constexpr std::string_view kRun = "Run";
  static constexpr std::string_view kAtk = "Atk";

  void Describe(Fields& fields) override;

  // An unknown name is ignored, and so is the animation that is playing, even at another speed.
  void PlayAni(std::string_view name, float speed);
  bool HasAni(std::string_view name) const { return Find(name) != nullptr; }
  // Makes the next request start afresh, whichever it is.
  void Forget() { curAnimation = nullptr; }

 private:
  void OnCreate() override { PlayAni(kRun, 1); }
  void SetCurAni(const GpuAnimation& animation, float speed);
  const GpuAnimation* Find(std::string_view name) const;

  Asset<GpuAnimationTable> jsonAsset;
  const GpuAnimation* curAnimation = nullptr;
};

}  // namespace game
