/*
 * Turns text recipes into 16-bit samples and judges the result by numbers. Shipped recipes go
 * through SamplesOf, and Peak or PitchOf then reduces the samples to a loudness or a frequency.
 * Broken recipes are written inline and go to both Synthesise, which throws, and MakeSound, which
 * returns the failure in its error field with an empty clip.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SynthesiserTest = EngineTest;

// Samples are widened to int before abs, so -32768 gives 32768 without overflow. An empty span
// gives 0.
int Peak(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// From the rising zero crossings of the second tenth of a second, when the overtones have faded.
std::vector<std::int16_t> SamplesOf(const std::string& sound) {
  return MakeSound(Resources::LoadText("Sounds/" + sound)).clip.samples;
}

// Counting over a tenth of a second gives steps of 10 Hz: 44 crossings mean 440, and a 392 Hz note
// reads as 390 or 400. A clip shorter than two tenths makes at() throw.
int PitchOf(const std::vector<std::int16_t>& samples) {
  constexpr int kTenth = AudioClip::kSampleRate / 10;
  int crossings = 0;
  for (int i = kTenth; i < 2 * kTenth; ++i) crossings += samples.at(i - 1) < 0 && samples.at(i) >= 0;
  return crossings * 10;
}

TEST_F(SynthesiserTest, EveryShippedSoundIsShortSoftAndFreeOfClicks) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(ShippedResourceFolder() + "/Sounds")) {
    SCOPED_TRACE(file.path());
    const auto samples = SamplesOf(file.path().stem());
    // Fatal on failure, because the spans of 4 and 40 samples taken below need a clip at least
    // that long.
    ASSERT_GT(samples.size(), AudioClip::kSampleRate / 20);
    EXPECT_LT(samples.size(), AudioClip::kSampleRate * 2);

    // Audible, with room for another sound on top.
    const int peak = Peak(samples);
    EXPECT_GT(peak, 3000);
    // Two sounds that each peak below 16000 add up to less than 32000, which still fits the 16-bit
    // limit of 32767.
    EXPECT_LT(peak, 16000);

    // A clip that starts or stops away from silence is heard as a click. With a peak of 10000, the
    // start must stay below 100 and the end below 20.
    EXPECT_LT(Peak(std::span(samples).first(4)), peak / 100);
    EXPECT_LT(Peak(std::span(samples).last(40)), peak / 500);
    int sharpestKink = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
      // The second difference is zero on a straight line and large at a corner: 0, 0, h gives h,
      // and a lone spike 0, h, 0 gives 2h.
      sharpestKink = std::max(sharpestKink, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    EXPECT_LT(sharpestKink, peak / 4);
    ++count;
  }
  // Without a minimum, a folder with no files in it would pass the loop unchecked.
  EXPECT_GE(count, 25);
}

TEST_F(SynthesiserTest, TheLinkNotesClimbAPentatonicScale) {
  int link = 0;
  for (const int pitch : {392, 440, 523, 587, 659, 784, 880, 1047, 1175}) {
    // The tolerance of 10 matches the step of PitchOf, so a correct note passes whichever way its
    // crossings fall.
    EXPECT_NEAR(PitchOf(SamplesOf("link_" + std::to_string(++link))), pitch, 10);
  }
}

TEST_F(SynthesiserTest, ABadRecipeIsRefusedAndAMissingOneMakesNoSound) {
  // Each voice has one flaw: an unknown timbre, an unknown note name, an enormous length, or no
  // notes.
  for (const char* voice :
       {R"({"timbre": "kazoo", "notes": ["C5"]})", R"({"timbre": "bell", "notes": ["H5"]})",
        R"({"timbre": "bell", "notes": ["C5"], "length": 1e9})", R"({"timbre": "bell", "notes": []})"}) {
    const std::string recipe = fmt::format(R"({{"voices": [{}]}})", voice);
    EXPECT_ANY_THROW(Synthesise(recipe)) << voice;
    EXPECT_THAT(MakeSound(recipe).clip.samples, IsEmpty());
    EXPECT_THAT(MakeSound(recipe).error, Not(IsEmpty()));
  }
  const MadeSound missing = MakeSound(Resources::LoadText("Sounds/kazoo"));
  EXPECT_THAT(missing.clip.samples, IsEmpty());
  EXPECT_THAT(missing.error, HasSubstr("no recipe"));
}

}  // namespace
}  // namespace tandrel
