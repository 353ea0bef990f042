/*
 * Builds the game's sounds, from recipes or from ready recordings that pass through as they are.
 * Synthesise reads a recipe and has a Mixer play each voice, which renders notes sample by sample
 * and adds them to one buffer. Finish must come after the last voice, since it echoes and scales
 * the whole mix. BuildSounds then encodes the result as WAV by way of a scratch file.
 */
#include "content/sound_builder.h"

#include <sndfile.h>

#include <span>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"

namespace content {
namespace {

using Samples = std::vector<float>;

constexpr float kSampleSeconds = 1.0f / kSampleRate;
// Every note fades out over this long, so that none ends in a click.
constexpr float kReleaseSeconds = 0.012f;

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

// Pairs are the values at a note's start and end; in between they glide by equal ratios.
struct Voice {
  void Describe(Fields& fields) {
    fields.Choice("wave", wave, {"sine", "triangle", "square", "saw", "noise"});
    fields("pitch", pitch);
    fields("notes", notes);
    fields("at", at);
    fields("length", length);
    fields("attack", attack);
    fields("decay", decay);
    fields("gain", gain);
    fields("cutoff", cutoff);
    fields("thin", thin);
    fields("vibrato", vibrato);
  }

  Wave wave = Wave::kSine;
  // One number fills both ends, so the pitch then stays level.
  Vec2 pitch{440};
  std::string notes;
  float at = 0;
  float length = 0;
  float attack = 0.003f;
  // The exponent reached at the note's end: 4 leaves about 2% of the level, whatever the note's
  // length.
  float decay = 4;
  float gain = 1;
  Vec2 cutoff{9000};
  // Hertz below which the sound is thinned out.
  float thin = 20;
  // The rate in hertz, then the depth as a share of the pitch: 5 and 0.02 sway it by 2% five times
  // a second.
  Vec2 vibrato{0};
};

struct Recipe {
  void Describe(Fields& fields) {
    fields("name", name);
    fields("peak", peak);
    fields("step", step);
    fields("loop", loop);
    fields("echo", echo);
    fields("voices", voices);
  }

  std::string name;
  float peak = 0.3f;
  float step = 0.1f;
  // Length in steps, or 0 for a sound that plays once and is as long as its notes: 16 steps of 0.1
  // last 1.6 seconds.
  int loop = 0;
  // The delay in seconds, then the gain of the first repeat.
  Vec2 echo{0};
  std::vector<Voice> voices;
};

size_t SampleCount(float seconds) { return static_cast<size_t>(std::max(RoundToInt(seconds * kSampleRate), 0)); }

// `phase` must be from 0 to below 1; noise ignores it.
float Oscillate(Wave wave, float phase, RandomSource& noise) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(2 * kPi * phase);
    case Wave::kTriangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::kSquare:
      return phase < 0.5f ? 1 : -1;
    case Wave::kSaw:
      return 2 * phase - 1;
    case Wave::kNoise:
      break;
  }
  return noise.Float(-1, 1);
}

// How far a one-pole filter of that frequency follows its input in one sample.
float Follow(float hertz) { return 1 - std::exp(-2 * kPi * hertz * kSampleSeconds); }

Samples RenderNote(const Voice& voice, Vec2 pitch, float seconds) {
  Samples note(SampleCount(seconds));
  // Seeded by the note's length, not by a clock, so that building a recipe again does not depend
  // on when it is done.
  RandomSource noise(note.size());
  const float rumble_follow = Follow(voice.thin);
  float phase = 0;
  float first_pole = 0;
  float second_pole = 0;
  float rumble = 0;
  for (size_t i = 0; i < note.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    // Halfway from 880 to 220 this gives 440. The start is a divisor, so pitch and cutoff must be
    // above zero.
    const auto glide = [&](Vec2 ends) { return ends.x * std::pow(ends.y / ends.x, time / seconds); };
    // The phase is summed up sample by sample, so a changing pitch bends the wave without a jump.
    phase += glide(pitch) * (1 + voice.vibrato.y * std::sin(2 * kPi * voice.vibrato.x * time)) * kSampleSeconds;
    phase -= std::floor(phase);
    const float follow = Follow(glide(voice.cutoff));
    // Two filters in a row cut what lies above the cutoff more steeply than one. `rumble` then
    // follows the slow part that is left, and taking it away removes the lows.
    first_pole += (Oscillate(voice.wave, phase, noise) - first_pole) * follow;
    second_pole += (first_pole - second_pole) * follow;
    rumble += (second_pole - rumble) * rumble_follow;
    // Rises over the attack, falls away from there, and fades out at the end. `attack` and
    // `seconds` are divisors and must be above zero.
    const float envelope = Clamp01(time / voice.attack) * Clamp01((seconds - time) / kReleaseSeconds) *
                           std::exp(-voice.decay * std::max(time - voice.attack, 0.0f) / seconds);
    note[i] = (second_pole - rumble) * envelope * voice.gain;
  }
  return note;
}

// "A4" is 440 Hz; "F#2" and "Bb3" are notes too.
float Hertz(std::string_view note) {
  // A letter's place in the string is its semitone above C: E is 4, F is 5, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t letter = note.size() < 2 ? std::string_view::npos : kScale.find(note.front());
  if (letter == std::string_view::npos) Fail("\"{}\" is not a note", note);
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  // "A4" is 4 * 12 + 9 = 57, the reference below. "F#2" is 24 + 5 + 1 = 30, or 27 semitones lower,
  // about 92.5 Hz.
  const int semitones = ParseInt(note.substr(accidental == 0 ? 1 : 2)) * 12 + static_cast<int>(letter) + accidental;
  return 440 * std::exp2(static_cast<float>(semitones - 57) / 12);
}

class Mixer {
 public:
  explicit Mixer(const Recipe& recipe)
      : recipe_(recipe), mix_(SampleCount(static_cast<float>(recipe.loop) * recipe.step)) {}

  void Play(const Voice& voice) {
    if (voice.notes.empty()) return Add(RenderNote(voice, voice.pitch, voice.length), SampleCount(voice.at), 1);

    std::vector<std::string> steps = Split(voice.notes, " ");
    // Bars and doubled spaces take no time, so they go before the steps are counted.
    std::erase_if(steps, [](const std::string& step) { return step.empty() || step == "|"; });
    std::map<std::pair<std::string, int>, Samples> rendered;
    // A short pattern repeats to fill the loop: 4 steps play four times in a loop of 16. Without a
    // loop it plays once.
    for (int step = 0; step < std::max(recipe_.loop, Count(steps)); ++step) {
      const int position = step % Count(steps);
      // "." is a rest; "-" prolongs the note before it and was counted there.
      if (steps[position] == "." || steps[position] == "-") continue;
      // "C4 - - ." holds for 3 steps, or 0.3 seconds at a step of 0.1. A hold stops at the
      // pattern's end, and a set `length` takes its place.
      int held = 1;
      while (position + held < Count(steps) && steps[position + held] == "-") ++held;
      const float seconds = voice.length > 0 ? voice.length : static_cast<float>(held) * recipe_.step;
      for (const std::string& name : Split(steps[position], "+")) {
        // Within a voice the name and the hold settle the whole sound, so a repeated note is
        // rendered once.
        Samples& note = rendered[{name, held}];
        if (note.empty()) note = RenderNote(voice, name == "x" ? voice.pitch : Vec2(Hertz(name)), seconds);
        Add(note, SampleCount(voice.at + static_cast<float>(step) * recipe_.step), 1);
      }
    }
  }

  Samples Finish() {
    if (recipe_.echo.y > 0) {
      // A copy, because Add changes the mix and the second repeat must not echo the first. A delay
      // of 0.2 and a gain of 0.5 give a half at 0.2 seconds and a quarter at 0.4.
      const Samples dry = mix_;
      Add(dry, SampleCount(recipe_.echo.x), recipe_.echo.y);
      Add(dry, SampleCount(2 * recipe_.echo.x), recipe_.echo.y * recipe_.echo.y);
    }
    float loudest = 0;
    for (const float sample : mix_) loudest = std::max(loudest, std::abs(sample));
    if (!(loudest > 0)) Fail("{} is silent", recipe_.name);
    // Brings the loudest sample to `peak`, so the gains of voices count just against each other. A
    // silent mix has failed above, before it could divide by zero.
    for (float& sample : mix_) sample *= recipe_.peak / loudest;
    return mix_;
  }

 private:
  // What rings past the end of a loop comes round to its start, which is why loops have no seam.
  void Add(const Samples& note, size_t start, float gain) {
    // A sound that plays once grows to fit the note, so the wrap below does not touch it. In a
    // loop of 1000 samples, a note of 300 from 900 puts its last 200 at the start.
    if (recipe_.loop == 0) mix_.resize(std::max(mix_.size(), start + note.size()));
    const size_t size = mix_.size();
    float* mix = mix_.data();
    for (const float sample : std::span(note)) mix[start++ % size] += sample * gain;
  }

  // Held by reference, so the recipe must outlive the mixer, as `read` does in Synthesise.
  const Recipe& recipe_;
  Samples mix_;
};

std::string EncodeWav(const Samples& samples, const Path& scratch) {
  SF_INFO format{.samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  SNDFILE* file = sf_open(scratch.c_str(), SFM_WRITE, &format);
  const bool written = file && sf_write_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
  // A file that did not open is not closed, but one whose writing failed is. Closing must come
  // before the read below, as it completes the file.
  if (!file || sf_close(file) != 0 || !written) Fail("cannot write {}", scratch.string());
  return ReadFile(scratch);
}

}  // namespace

std::vector<float> Synthesise(const Json& recipe) {
  const auto read = ReadDocument<Recipe>(recipe);
  Mixer mixer(read);
  for (const Voice& voice : read.voices) mixer.Play(voice);
  return mixer.Finish();
}

void BuildSounds(Build& build) {
  constexpr std::string_view kKind = "sounds";
  const TemporaryFolder scratch;
  build.ForEachDocument("sounds", [&](const std::string& key, const Json& recipe) {
    build.Emit(kKind, key, ".wav", EncodeWav(Synthesise(recipe), scratch.path() / "clip.wav"));
  });
  build.ForEach("sounds", [&](const Source& source) {
    // Recipes were built above, so just the recordings are left.
    if (source.extension != ".json") build.Emit(kKind, source.key, source.extension, source.text);
  });
}

}  // namespace content
