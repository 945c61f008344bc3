/*
 * Renders sound recipes and checks the samples themselves by measuring peak, length, pitch and
 * roughness. One test goes through the sound bank and its default directory, and the others parse
 * a small JSON recipe with RecipeOf and hand it to Synthesizer::Render with a sample rate and a
 * seed. Pitch is judged by counting sign changes, so no reference recordings are needed. The tests
 * share no state beyond the constant list of names.
 */
#include "engine/audio/Synthesizer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/audio/SoundBank.h"

namespace {

using eng::PcmSound;
using eng::SynthRecipe;
using eng::Synthesizer;

// Counts sign changes between neighbouring samples in the range from (included) to to (excluded).
// Zero counts as positive, so a step from 0 to 5 adds nothing while -1 to 0 adds one. A range of
// fewer than two samples gives 0, and to must not exceed the number of samples.
int ZeroCrossings(const PcmSound& sound, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((sound.samples[i - 1] < 0) != (sound.samples[i] < 0)) ++crossings;
  }
  return crossings;
}

// A recipe that is refused is recorded as a failure with the parser's own message, and an empty
// recipe is returned so that the caller can go on. Text that is not JSON throws from
// nlohmann::json::parse before that point.
SynthRecipe RecipeOf(const char* text) {
  std::string error;
  auto recipe = SynthRecipe::Parse(nlohmann::json::parse(text), error);
  EXPECT_TRUE(recipe) << error;
  return recipe.value_or(SynthRecipe{});
}

// The names the game plays, in the order of its sound enumeration.
const char* const kGameSounds[] = {
    "BGM_Award", "BGM_Fighting", "BGM_Fighting_Boss", "BGM_Fishtank", "BGM_Multi_Failure", "BGM_Multi_Success",
    "FX_Enchant_01", "FX_Enchant_02", "FX_Fish_Struggle", "FX_Fish_Whale", "FX_Rod_Cut", "FX_Rod_Draw",
    "FX_Rod_Spool", "FX_Rod_Throw", "FX_Rod_Unwind", "FX_Sea_Ripple", "FX_SK_Point", "FX_SK_Push", "FX_UI_Button",
    "FX_UI_Coin", "FX_UI_Count", "FX_UI_Countdown", "FX_UI_Counthorn", "FX_UI_Event", "FX_UI_Feed",
    "FX_UI_Firework", "FX_UI_Landing", "FX_UI_Lvup", "FX_UI_Mark", "FX_UI_Pop", "FX_UI_Reel_On",
    "FX_UI_Tension_Up", "FX_UI_Touch", "FX_Water_Jump", "FX_Water_Plop", "FX_Water_Splash", "Voice_Cool",
    "Voice_Crazy", "Voice_Hook", "Voice_Perfect", "Voice_Strike_1", "Voice_Strike_2"};

TEST(SynthesizerTest, EveryGameSoundHasARecipeThatIsAudibleDistinctAndOfItsKindsLength) {
  eng::SoundBank bank(eng::SoundBank::DefaultDirectory());
  std::set<std::vector<std::int16_t>> seen;
  for (const std::string name : kGameSounds) {
    SCOPED_TRACE(name);
    // Asserted rather than expected, because the steps below need the recipe: the first missing
    // name ends the test.
    ASSERT_TRUE(bank.HasRecipe(name));
    PcmSound sound = bank.Synthesise(name, 44100);
    EXPECT_GT(sound.Peak(), 3000);
    double seconds = sound.DurationSeconds();
    if (name.starts_with("BGM_")) {
      EXPECT_GE(seconds, 2.0);
      EXPECT_LE(seconds, 8.0);
    } else if (name.starts_with("Voice_")) {
      EXPECT_GE(seconds, 0.2);
      EXPECT_LE(seconds, 1.0);
    } else {
      EXPECT_GE(seconds, 0.03);
      EXPECT_LE(seconds, 2.0);
    }
    // The set holds whole sample vectors, so insert reports false only when an earlier name
    // rendered to exactly the same samples.
    EXPECT_TRUE(seen.insert(sound.samples).second) << "sounds the same as another name";
  }
  // Each listed name was found above, so equal counts mean that the bank has no recipe left over
  // that the game does not play.
  EXPECT_EQ(bank.RecipeNames().size(), std::size(kGameSounds));
}

// A wave crosses zero twice per cycle, so 440 Hz over one second gives about 880 crossings. The
// margin of 6 leaves room for the first and last cycle and for where the samples fall.
TEST(SynthesizerTest, EachWaveformSoundsAtItsFrequency) {
  for (const char* wave : {"sine", "square", "triangle", "saw"}) {
    SCOPED_TRACE(wave);
    auto recipe = RecipeOf((std::string(R"({"parts": [{"wave": ")") + wave + R"(", "from": 440, "duration": 1}]})").c_str());
    PcmSound sound = Synthesizer::Render(recipe, 44100, 1);
    ASSERT_EQ(sound.FrameCount(), 44100u);
    EXPECT_NEAR(ZeroCrossings(sound, 0, sound.samples.size()), 880, 6);
  }
}

TEST(SynthesizerTest, GlidesRiseAndEnvelopesStartAndEndSilent) {
  auto recipe = RecipeOf(R"({"parts": [{"wave": "sine", "from": 200, "to": 800, "duration": 1,
                             "envelope": {"attack": 0.05, "release": 0.05}}]})");
  PcmSound sound = Synthesizer::Render(recipe, 44100, 1);
  std::size_t tenth = sound.samples.size() / 10;
  // If the glide is linear, the first tenth averages 230 Hz and the last 770 Hz, about 46
  // crossings against 154, a ratio of 3.3. A tone that stood still would give a ratio near 1.
  EXPECT_GT(ZeroCrossings(sound, 9 * tenth, 10 * tenth), 3 * ZeroCrossings(sound, 0, tenth));
  EXPECT_LT(std::abs(sound.samples.front()), 100);
  EXPECT_LT(std::abs(sound.samples.back()), 100);
}

TEST(SynthesizerTest, NoiseRepeatsForItsSeedAndTheLowpassTakesTheHissOut) {
  auto plain = RecipeOf(R"({"parts": [{"wave": "noise", "duration": 0.5}]})");
  auto filtered = RecipeOf(R"({"parts": [{"wave": "noise", "duration": 0.5, "filter": {"type": "lowpass", "from": 300}}]})");
  // The third argument is the seed: the same one must repeat the noise sample for sample, and
  // another one must change it.
  EXPECT_EQ(Synthesizer::Render(plain, 22050, 3).samples, Synthesizer::Render(plain, 22050, 3).samples);
  EXPECT_NE(Synthesizer::Render(plain, 22050, 3).samples, Synthesizer::Render(plain, 22050, 4).samples);
  auto roughness = [](const PcmSound& sound) {  // energy of the sample-to-sample change
    double sum = 0;
    for (std::size_t i = 1; i < sound.samples.size(); ++i) {
      // The difference of two 16-bit samples can reach 65535, whose square does not fit a 32-bit
      // int, so the squaring is done in double.
      double step = sound.samples[i] - sound.samples[i - 1];
      sum += step * step;
    }
    return sum;
  };
  // Both sounds have the same length and seed, so the sums can be compared directly. Hiss changes
  // strongly from one sample to the next, and that is what a 300 Hz lowpass must remove.
  EXPECT_LT(roughness(Synthesizer::Render(filtered, 22050, 3)), roughness(Synthesizer::Render(plain, 22050, 3)) / 20);
}

// Two equal parts in step add up to twice the level of one. Two at full scale would reach 65534,
// which wraps to -2 in 16 bits, so the mix has to be limited to 32767 before it is stored.
TEST(SynthesizerTest, LoudPartsClipInsteadOfWrappingAround) {
  auto recipe = RecipeOf(R"({"parts": [{"wave": "square", "from": 100, "duration": 0.1},
                                       {"wave": "square", "from": 100, "duration": 0.1}]})");
  PcmSound sound = Synthesizer::Render(recipe, 8000, 1);
  EXPECT_EQ(sound.Peak(), 32767);
  EXPECT_GT(sound.samples[sound.samples.size() / 4], 0);  // first half of a 100 Hz square stays positive
}

}  // namespace
