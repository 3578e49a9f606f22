/*
 * Makes a sound from a JSON recipe. `ReadNotes` turns the voices into notes with pitches in hertz
 * and times in samples, `AddNote` renders each as a sum of partials or as filtered noise and adds
 * it to a shared mix, and `Synthesise` scales the mix to the wanted peak. Bad recipes throw on the
 * way, and `MakeSound` turns that into an error text. Rendering works in floats, so loud mixes are
 * not clipped before the scaling.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace tandrel {
namespace {

using nlohmann::json;

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kLongestTime = 5;
// A note's fundamental falls by a factor of e to this power over its length; the release does the rest.
constexpr double kDecay = 4.5;
// In seconds. It is also the least length of a note, so the release always fits.
constexpr double kRelease = 0.02;
// Partials above it would sound shrill, or alias.
constexpr double kHighestPitch = 9000;
// How narrowly "air" keeps to its pitch.
constexpr double kAirSharpness = 2.5;

struct Partial {
  double ratio = 1;
  double gain = 0;
  // How many times faster than the fundamental it dies away.
  double damping = 1;
};

struct Timbre {
  std::string_view name;
  // None for noise.
  std::array<Partial, 3> partials;

  // A timbre without partials has the default gain of 0 in the first, so a pitched timbre must
  // give its first partial a gain.
  bool IsNoise() const { return partials[0].gain == 0; }
};

constexpr Timbre kTimbres[] = {
    {"sine", {{{1, 1, 1}}}},
    {"marimba", {{{1, 1, 1}, {2, 0.12, 2}, {4, 0.16, 5}}}},
    {"bell", {{{1, 1, 1}, {2, 0.3, 1.6}, {3, 0.1, 2.6}}}},
    {"chime", {{{1, 1, 1}, {2.76, 0.14, 3}, {5.4, 0.04, 6}}}},
    {"mellow", {{{1, 1, 1}, {2, 0.4, 1.3}, {3, 0.22, 1.6}}}},
    {"air", {}},
};

struct Note {
  // Refers into `kTimbres`, which lasts as long as the program.
  const Timbre& timbre;
  double startPitch;
  double endPitch;
  double gain;
  // This and the two below are counts of samples, whereas the recipe gives seconds.
  std::size_t start;
  std::size_t attack;
  std::size_t length;
};

std::size_t Samples(double seconds) {
  // Rounds down: 0.5 seconds are 22050 samples.
  return static_cast<std::size_t>(seconds * kRate);
}

double RadiansPerSample(double pitch) {
  return 2 * std::numbers::pi * pitch / kRate;
}

// "A4" is 440 Hz.
double PitchOf(std::string_view note) {
  // A letter's position is its number of semitones above C, the blanks standing for the sharps: C
  // is 0, E is 4, F is 5, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  // A blank must be refused by hand, since it would be found in the scale.
  const std::size_t letter = note.empty() || note[0] == ' ' ? kScale.npos : kScale.find(note[0]);
  const bool isSharp = note.size() == 3 && note[1] == '#';
  // Only a letter and a digit, or a letter, "#" and a digit, give an octave; any other length is
  // no note.
  const auto octave = note.size() == 2 || isSharp ? ParseNumber(note.substr(note.size() - 1)) : std::nullopt;
  if (letter == kScale.npos || !octave) throw std::runtime_error(fmt::format("\"{}\" is not a note", note));
  // Counts in octaves from A4. For "C5" that is 5 - 4 + (0 - 9) / 12 = 0.25, so 440 * 2^0.25,
  // about 523 Hz.
  return 440 * std::exp2(*octave - 4 + (static_cast<double>(letter) + isSharp - 9) / 12);
}

const Timbre& TimbreNamed(std::string_view name) {
  const auto* timbre = std::ranges::find(kTimbres, name, &Timbre::name);
  if (timbre == std::end(kTimbres)) throw std::runtime_error(fmt::format("\"{}\" is not a timbre", name));
  return *timbre;
}

double ReadNumber(const json& object, const char* key, double fallback, double min, double max) {
  // The fallback covers only an absent key; a value that is not a number makes the library throw.
  const double number = object.value(key, fallback);
  if (number < min || number > max)
    throw std::runtime_error(fmt::format("{} must be {} to {}", key, min, max));
  return number;
}

std::vector<Note> ReadNotes(const json& voices) {
  std::vector<Note> notes;
  for (const json& voice : voices) {
    const Timbre& timbre = TimbreNamed(voice.at("timbre").get<std::string>());
    const double step = ReadNumber(voice, "step", 0, 0, kLongestTime);
    const double length = ReadNumber(voice, "length", 0.3, kRelease, kLongestTime);
    // At most half the length, so the attack is over by the middle. Even the shortest note, of
    // 0.02 seconds, allows 0.01, which leaves room for the default.
    const double attack = ReadNumber(voice, "attack", 0.004, 0.001, length / 2);
    // Given in semitones: 12 ends the note an octave higher, at twice the pitch, and -12 at half
    // of it.
    const double glide = std::exp2(ReadNumber(voice, "glide", 0, -48, 48) / 12);
    const double gain = ReadNumber(voice, "gain", 1, 0, 100);
    double start = ReadNumber(voice, "start", 0, 0, kLongestTime);
    for (const json& name : voice.at("notes")) {
      const double pitch = PitchOf(name.get<std::string>());
      notes.push_back({timbre, pitch, pitch * glide, gain, Samples(start), Samples(attack), Samples(length)});
      // A step of 0 starts all the notes of the voice together, as a chord.
      start += step;
    }
  }
  return notes;
}

// A turning phasor costs a few multiplications a sample, where sines and exponentials would stall a frame.
void AddPartial(const Note& note, const Partial& partial, std::span<float> wave) {
  // Judged by the higher end of a glide. For a chime at A6, 1760 Hz, the partial at 5.4 would be
  // at 9504 Hz and is left out, while the one at 2.76 stays. The empty partials of noise also end
  // here.
  if (partial.gain == 0 || std::max(note.startPitch, note.endPitch) * partial.ratio > kHighestPitch) return;
  const auto length = static_cast<double>(wave.size());
  const double slide = RadiansPerSample((note.endPitch - note.startPitch) * partial.ratio) / length;
  const std::complex<double> bend = std::polar(1.0, slide);
  // The length of `turn` is the decay for one sample and its angle is the pitch. Over the whole
  // note the fundamental falls to exp(-4.5), about 0.011.
  std::complex<double> turn = std::polar(std::exp(-kDecay * partial.damping / length),
                                         RadiansPerSample(note.startPitch * partial.ratio));
  // Starts on the real axis, so the imaginary part that is heard starts at 0, like a sine.
  std::complex<double> phasor = partial.gain;
  for (float& sample : wave) {
    sample += static_cast<float>(phasor.imag());
    phasor *= turn;
    // `bend` has length 1, so it changes the angle evenly, and with it the pitch, but leaves the
    // decay alone.
    turn *= bend;
  }
}

// White noise through a state-variable filter, whose low-pass output has a hump at the pitch and no hiss.
void AddAir(const Note& note, Random& random, std::span<float> wave) {
  const auto length = static_cast<double>(wave.size());
  // Capped because this kind of filter can become unstable when tuned too high. The cap is reached
  // at about 7019 Hz, and higher pitches sound as that one.
  const auto tuningFor = [](double pitch) { return std::min(RadiansPerSample(pitch), 1.0); };
  const double slide = (tuningFor(note.endPitch) - tuningFor(note.startPitch)) / length;
  const double decay = std::exp(-kDecay / length);
  double tuning = tuningFor(note.startPitch);
  double level = 1;
  double low = 0;
  double band = 0;
  for (float& sample : wave) {
    low += tuning * band;
    // Uses the `low` of this very step, so the order of these lines matters. The last term damps
    // the resonance.
    band += tuning * (random.Range(-1, 1) - low - band / kAirSharpness);
    sample += static_cast<float>(low * level);
    tuning += slide;
    level *= decay;
  }
}

// Rises smoothly from 0 at an end of a note to 1 at `length` samples from it, so that the end does not click.
double Ramp(std::size_t distance, std::size_t length) {
  if (distance >= length) return 1;
  const double x = static_cast<double>(distance) / static_cast<double>(length);
  // Flat at both ends; halfway it gives 0.25 * 2 = 0.5.
  return x * x * (3 - 2 * x);
}

void AddNote(const Note& note, Random& random, std::vector<float>& mix) {
  std::vector<float> wave(note.length);
  if (note.timbre.IsNoise()) AddAir(note, random, wave);
  for (const Partial& partial : note.timbre.partials) AddPartial(note, partial, wave);

  // Only ever grows, with zeros, so notes can overlap and come in any order of start.
  mix.resize(std::max(mix.size(), note.start + note.length));
  for (std::size_t i = 0; i < note.length; ++i) {
    // The second ramp counts from the last sample, so both the first and the last sample of the
    // note are 0.
    const double envelope = Ramp(i, note.attack) * Ramp(note.length - 1 - i, Samples(kRelease));
    mix[note.start + i] += static_cast<float>(wave[i] * note.gain * envelope);
  }
}

}  // namespace

std::vector<std::int16_t> Synthesise(std::string_view recipe) {
  const json root = json::parse(recipe);
  // The fixed seed makes a recipe give the same sound each time. All notes draw from the one
  // generator, so two "air" notes do not repeat the same noise.
  Random random(1);
  std::vector<float> mix;
  for (const Note& note : ReadNotes(root.at("voices"))) AddNote(note, random, mix);

  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Also catches a recipe without notes, and keeps the division below from dividing by 0.
  if (loudest == 0) throw std::runtime_error("it is silent");
  const double scale =
      ReadNumber(root, "peak", 0.3, 0, 1) * std::numeric_limits<std::int16_t>::max() / loudest;
  std::vector<std::int16_t> samples(mix.size());
  std::ranges::transform(mix, samples.begin(),
                         [&](float sample) { return static_cast<std::int16_t>(sample * scale); });
  return samples;
}

MadeSound MakeSound(const std::optional<std::string>& recipe) {
  if (!recipe) return {.clip = {}, .error = "it has no recipe"};
  try {
    return {.clip = {Synthesise(*recipe)}, .error = {}};
  } catch (const std::exception& error) {
    // Errors of the JSON library derive from `std::exception` too, so malformed recipes also end
    // as text.
    return {.clip = {}, .error = error.what()};
  }
}

}  // namespace tandrel
