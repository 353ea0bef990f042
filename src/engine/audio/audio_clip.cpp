/*
 * Decodes a sound held in memory with libsndfile and copies it as 16-bit samples into an OpenAL
 * buffer. With the device closed, decoding stops after the length and buffer_ stays 0, even if a
 * device is opened later, so the device has to be open before clips are loaded.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

// A header may claim any length; nothing longer than this is a game's sound.
constexpr sf_count_t kMostFrames = sf_count_t{48000} * 60 * 30;

// Lets libsndfile read bytes in memory.
struct MemoryFile {
  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

  static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
  static sf_count_t Tell(void* file) { return Of(file).position; }
  // Keeps the position between 0 and the length, which Read relies on. In 100 bytes, a seek of 50
  // from position 90 is cut to 10 and ends at 100.
  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
    return Of(file).position = origin + std::clamp(offset, -origin, Length(file) - origin);
  }
  static sf_count_t Read(void* to, sf_count_t wanted, void* file) {
    // At the end of the bytes the count is 0, which libsndfile takes as the end of the file.
    const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Length(file) - Tell(file));
    std::memcpy(to, Of(file).bytes.data() + Tell(file), count);
    Of(file).position += count;
    return count;
  }

  std::string_view bytes;
  sf_count_t position = 0;
};

}  // namespace

Asset<AudioClip> AudioClip::Decode(const AssetFile& file) { return std::make_shared<AudioClip>(file); }

AudioClip::AudioClip(const AssetFile& file) : name_(file.key) {
  MemoryFile memory{file.bytes};
  // The null stands in the place of the write callback, which a sound opened for reading does not
  // need.
  SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&io, SFM_READ, &info, &memory), &sf_close);
  if (!sound) Fail("not a sound: {}", sf_strerror(nullptr));
  if (info.channels > 2) Fail("a sound has one or two channels, not {}", info.channels);
  // Checked before the samples are allocated. The longest stereo sound takes 86,400,000 * 2 * 2 =
  // 345,600,000 bytes, which still fits the ALsizei below.
  if (info.frames <= 0 || info.frames > kMostFrames) Fail("the sound is empty or too long");
  seconds_ = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
  if (!AudioDevice::IsOpen()) return;

  // Without this, the samples of a floating-point file would all round to silence.
  if ((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT)
    sf_command(sound.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  std::vector<short> samples(info.frames * info.channels);
  // A file cut short gives fewer frames than its header claims; the buffer shrinks to those read,
  // while seconds_ keeps the header's figure.
  samples.resize(sf_readf_short(sound.get(), samples.data(), info.frames) * info.channels);
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(short)), info.samplerate);
}

AudioClip::~AudioClip() {
  if (buffer_ != 0 && AudioDevice::IsOpen()) alDeleteBuffers(1, &buffer_);
}

}  // namespace engine
