/*
 * Checks the mixer's sums, limits and voices sample by sample.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tandrel {
namespace {

using testing::ElementsAre;

std::vector<std::int16_t> Next(Mixer& mixer, std::size_t count) {
  // Filled with 99 first, so a sample that the mixer leaves unwritten shows up.
  std::vector<std::int16_t> output(count, 99);
  mixer.Fill(output);
  return output;
}

TEST(Mixer, OverlappingClipsAddUpWithoutWrappingRoundAndEndInSilence) {
  const AudioClip clip{{1, 30'000, 30'000, -30'000, -30'000}};
  Mixer mixer;
  mixer.Play(clip);
  EXPECT_THAT(Next(mixer, 1), ElementsAre(1));
  mixer.Play(clip);
  // The second clip runs one sample behind: 30,000 + 1, then 60,000 cut to 32,767, then -30,000 +
  // 30,000.
  EXPECT_THAT(Next(mixer, 6), ElementsAre(30'001, 32'767, 0, -32'768, -30'000, 0));
}

TEST(Mixer, AClipIsLeftOutOnlyWhileEveryVoiceIsBusy) {
  const AudioClip clip{{1}};
  Mixer mixer;
  for (int round = 0; round < 2; ++round) {
    // Plays one clip too many, which is left out. The second round shows that finished clips free
    // their voices.
    for (std::size_t i = 0; i <= Mixer::kMaxVoices; ++i) mixer.Play(clip);
    EXPECT_THAT(Next(mixer, 2), ElementsAre(Mixer::kMaxVoices, 0));
  }
}

}  // namespace
}  // namespace tandrel
