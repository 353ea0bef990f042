/*
 * Plays generated square waves through AudioSource, first with no device and then with one.
 * Without a device the frame clock decides when a sound ends, so Engine::Step drives those tests.
 * With one, OpenAL Soft writes what it plays to a file, whose samples are then counted.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/platform/engine.h"
#include "engine/scene/node.h"
#include "support/errors.h"

namespace engine {
namespace {

// Lowest byte first, as WAV wants: 8000 in four bytes is 40 1F 00 00 in hex.
void AppendNumber(std::string& bytes, int number, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(number >> (8 * i));
}

// A loud square wave, in 16-bit mono.
std::string Wav(int frames) {
  constexpr int kRate = 8000;
  std::string bytes = "RIFF";
  AppendNumber(bytes, 36 + 2 * frames, 4);
  bytes += "WAVEfmt ";
  // The format block: its size, PCM, one channel, the rate, bytes a second, bytes a frame and bits
  // a sample.
  for (const auto& [number, width] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}}) {
    AppendNumber(bytes, number, width);
  }
  bytes += "data";
  AppendNumber(bytes, 2 * frames, 4);
  for (int i = 0; i < frames; ++i) AppendNumber(bytes, i % 20 < 10 ? 20000 : -20000, 2);
  return bytes;
}

class AudioTest : public testing::Test {
 protected:
  static AudioSource& SourceOf(int frames) {
    auto& source = Node::Create("speaker").Add<AudioSource>();
    source.SetClip(AudioClip::Decode({"beep", "beep.wav", Wav(frames)}));
    return source;
  }

  Engine engine_;
};

// 8000 frames last one second, or half of one at pitch 2. The sound has played 0.4 s at the pause,
// the 5 s paused do not count, and it ends between 0.49 and 0.51 s.
TEST_F(AudioTest, WithNoDeviceASoundEndsByTheClockAndItsPitch) {
  AudioSource& source = SourceOf(8000);
  source.SetPitch(2);
  source.Play();
  Engine::Step(0.4f);
  source.Pause();
  Engine::Step(5);
  EXPECT_FALSE(source.Playing());
  source.Play();
  Engine::Step(0.09f);
  EXPECT_TRUE(source.Playing());
  Engine::Step(0.02f);
  EXPECT_FALSE(source.Playing());

  source.SetLoop(true);
  source.Play();
  Engine::Step(100);
  EXPECT_TRUE(source.Playing());
  source.SetEnabled(false);
  EXPECT_FALSE(source.Playing());
}

TEST_F(AudioTest, ABrokenFileIsAnErrorThatNamesIt) {
  ExpectError("cut.wav");
  // Thirty bytes end inside the format block, before any samples.
  Assets::Provide(AudioClip::kKind, {"cut", "cut.wav", Wav(100).substr(0, 30)});
  EXPECT_EQ(Assets::Load<AudioClip>("cut"), nullptr);
}

TEST_F(AudioTest, ADeviceReceivesTheSamplesAndSaysWhenTheyEnd) {
  // The library can write what it would play to a file.
  const TemporaryFolder folder;
  const Path played = folder.path() / "played.wav";
  const Path config = folder.path() / "alsoft.conf";
  WriteFileSafely(config, "[general]\nsample-type=int16\n[wave]\nfile=" + played.string() + "\n");
  // Both variables must be set before the device opens, since the library reads its configuration
  // then.
  setenv("ALSOFT_CONF", config.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  ASSERT_TRUE(AudioDevice::Open());

  AudioSource& source = SourceOf(1600);
  source.Play();
  // No frame is stepped here, so the end must come from the device. The wait gives up after some
  // 20 seconds.
  for (int waited = 0; source.Playing() && waited < 2000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(source.Playing());
  AudioDevice::Close();

  const std::string bytes = ReadFile(played);
  int loud_samples = 0;
  // An odd offset is the high byte of a 16-bit sample. For 20000 that is 78 and for -20000 it is
  // -79, both well past 16, while silence gives 0.
  for (size_t high_byte = 101; high_byte < bytes.size(); high_byte += 2) {
    loud_samples += std::abs(static_cast<signed char>(bytes[high_byte])) > 16;
  }
  EXPECT_GT(loud_samples, 5000);
}

}  // namespace
}  // namespace engine
