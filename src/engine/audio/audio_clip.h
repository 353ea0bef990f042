// A mono or stereo sound, from a WAV or Ogg file.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"

namespace engine {

class AudioClip {
 public:
  static constexpr std::string_view kKind = "sounds";
  static Asset<AudioClip> Decode(const AssetFile& file);

  // With no sound device, only the length is read.
  explicit AudioClip(const AssetFile& file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float Seconds() const { return seconds_; }

 private:
  friend class AudioSource;

  std::string name_;
  float seconds_ = 0;
  unsigned buffer_ = 0;  // The device's copy of the samples, or 0.
};

}  // namespace engine
