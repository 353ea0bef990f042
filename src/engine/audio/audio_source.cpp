/*
 * Plays a clip through one OpenAL voice, made at the first start that finds a device and then
 * reused. Start works out ends_at_ in either case, but Playing goes by it only when the source is
 * not audible.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.05f;

}  // namespace

AudioSource::~AudioSource() {
  if (voice_ != 0 && AudioDevice::IsOpen()) alDeleteSources(1, &voice_);
}

void AudioSource::Describe(Fields& fields) {
  fields.Custom("clip", clip_, [](const Json& key, Asset<AudioClip>& clip, const FieldContext& /*context*/) {
    if (Assets::Exists(AudioClip::kKind, key.String())) clip = Assets::Require<AudioClip>(key.String());
  });
  fields("volume", volume_);
  fields("loop", loop_);
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
  // Has to come before the change: Stop detaches the buffer only while clip_ is still the old
  // clip, which the assignment may free.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (Audible()) alSourcef(voice_, AL_GAIN, volume_);
}

// The floor keeps Start from dividing by zero; at 0.05, a clip of 2 seconds lasts 40.
void AudioSource::SetPitch(float pitch) { pitch_ = std::max(kLowestPitch, pitch); }

void AudioSource::Play() {
  if (!clip_ || !Running()) return;
  if (state_ == State::kPaused) {
    // Moves the end by the length of the pause: due at 12, paused at 10 and resumed at 15, it ends
    // at 17.
    ends_at_ += Clock::RealNow() - paused_at_;
  } else {
    Start();
  }
  state_ = State::kPlaying;
  if (Audible()) alSourcePlay(voice_);
}

void AudioSource::Start() {
  Stop();
  ends_at_ = loop_ ? std::numeric_limits<double>::infinity() : Clock::RealNow() + clip_->Seconds() / pitch_;
  if (voice_ == 0 && AudioDevice::IsOpen()) alGenSources(1, &voice_);
  if (!Audible()) return;
  alSourcei(voice_, AL_BUFFER, static_cast<ALint>(clip_->buffer_));
  alSourcei(voice_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  alSourcef(voice_, AL_PITCH, pitch_);
  alSourcef(voice_, AL_GAIN, volume_);
}

void AudioSource::Pause() {
  if (!Playing()) return;
  state_ = State::kPaused;
  paused_at_ = Clock::RealNow();
  if (Audible()) alSourcePause(voice_);
}

void AudioSource::Stop() {
  state_ = State::kStopped;
  if (!Audible()) return;
  alSourceStop(voice_);
  // The device cannot free a clip that a voice still holds.
  alSourcei(voice_, AL_BUFFER, 0);
}

bool AudioSource::Playing() const {
  if (state_ != State::kPlaying) return false;
  // state_ stays kPlaying after a clip runs out, so the clock or the device has to settle whether
  // it still plays.
  if (!Audible()) return Clock::RealNow() < ends_at_;
  ALint state = AL_STOPPED;
  alGetSourcei(voice_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// A clip decoded without a device has no buffer, so it is timed by the clock even if one has been
// opened since.
bool AudioSource::Audible() const { return voice_ != 0 && clip_ && clip_->buffer_ != 0 && AudioDevice::IsOpen(); }

}  // namespace engine
