// Plays one clip at a time, the same in both ears. With no sound device it keeps time by the clock.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// It never starts by itself, and stops when it is disabled.
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  // An authored clip that does not exist is silence.
  void Describe(Fields& fields) override;

  const Asset<AudioClip>& Clip() const { return clip_; }
  // Stops what was playing.
  void SetClip(Asset<AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // These two count from the next start.
  void SetLoop(bool loop) { loop_ = loop; }
  void SetPitch(float pitch);

  // Goes on after Pause; otherwise starts from the beginning.
  void Play();
  void Pause();
  void Stop();
  bool Playing() const;

 private:
  enum class State { kStopped, kPlaying, kPaused };

  void OnDisable() override { Stop(); }
  bool Audible() const;
  void Start();

  Asset<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  State state_ = State::kStopped;
  double ends_at_ = 0;
  double paused_at_ = 0;
  unsigned voice_ = 0;  // The device's source, or 0.
};

}  // namespace engine
