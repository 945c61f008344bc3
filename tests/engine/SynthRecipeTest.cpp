/*
 * Checks that SynthRecipe turns a JSON description into a list of parts, or refuses it with an
 * error that says what is wrong. The first test feeds it descriptions with one fault each, the
 * second follows a short melody through to times and frequencies.
 */
#include "engine/audio/SynthRecipe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using eng::SynthRecipe;

TEST(SynthRecipeTest, RefusesBadDescriptionsNamingTheField) {
  struct Case {
    const char* json;
    const char* expectedInError;
  };
  // The second value must appear in the error, so that whoever wrote the recipe can find the
  // mistake. In the last case each number is fine alone, but 19.95 + 0.1 = 20.05 s runs past the
  // limit of 20 s.
  const Case cases[] = {
      {R"([])", "object"},
      {R"({"parts": []})", "parts"},
      {R"({"parts": [{"wave": "sinus", "duration": 1}]})", "sinus"},
      {R"({"parts": [{"wave": "sine", "duration": 1, "colour": 3}]})", "colour"},
      {R"({"parts": [{"wave": "sine", "duration": 0}]})", "duration"},
      {R"({"parts": [{"wave": "sine", "duration": 30}]})", "duration"},
      {R"({"parts": [{"wave": "sine", "duration": "long"}]})", "duration"},
      {R"({"volume": 1.5, "parts": [{"wave": "sine"}]})", "volume"},
      {R"({"parts": [{"wave": "sine", "from": 5}]})", "from"},
      {R"({"parts": [{"wave": "sine", "notes": "C4 H4"}]})", "H4"},
      {R"({"parts": [{"wave": "sine", "notes": "C44"}]})", "C44"},
      {R"({"parts": [{"wave": "sine", "notes": "   "}]})", "notes"},
      {R"({"parts": [{"wave": "noise", "notes": "C4"}]})", "noise"},
      {R"({"parts": [{"wave": "sine", "filter": {"type": "notch"}}]})", "notch"},
      {R"({"envelope": {"sustain": 2}, "parts": [{"wave": "sine"}]})", "sustain"},
      {R"({"parts": [{"wave": "sine", "at": 19.95, "duration": 0.1}]})", "20 s"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SynthRecipe::Parse(nlohmann::json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.expectedInError), std::string::npos) << c.json << " gave: " << error;
  }
}

TEST(SynthRecipeTest, MelodiesBecomeOneToneANoteWithRestsKeepingTime) {
  std::string error;
  // Each entry takes one step of 0.5 s from 0.1 s on: A4 at 0.1, the rest at 0.6, C#5 at 1.1 and
  // Bb3 at 1.6. The rest makes no part, hence three parts from four entries.
  auto recipe = SynthRecipe::Parse(nlohmann::json::parse(R"({"length": 2,
      "envelope": {"attack": 0.02},
      "parts": [{"wave": "triangle", "notes": "A4 - C#5 Bb3", "step": 0.5, "gate": 0.5, "at": 0.1}]})"),
                                   error);
  ASSERT_TRUE(recipe) << error;
  ASSERT_EQ(recipe->parts.size(), 3u);
  EXPECT_FLOAT_EQ(recipe->parts[0].fromHz, 440.0f);
  // Counted in semitones from A4 at 440 Hz: C#5 is 4 above, 440 * 2^(4/12) = 554.37, and Bb3 is 11
  // below, 233.08.
  EXPECT_NEAR(recipe->parts[1].fromHz, 554.37f, 0.01f);
  EXPECT_NEAR(recipe->parts[2].fromHz, 233.08f, 0.01f);
  EXPECT_FLOAT_EQ(recipe->parts[1].startSeconds, 1.1f);
  // The gate is the share of a step that sounds: 0.5 * 0.5 s = 0.25 s. The last note thus ends at
  // 1.85 s, before the stated length of 2 s.
  EXPECT_FLOAT_EQ(recipe->parts[2].durationSeconds, 0.25f);
  EXPECT_FLOAT_EQ(recipe->parts[2].envelope.attack, 0.02f);  // the recipe's envelope is the default
  EXPECT_FLOAT_EQ(recipe->LengthSeconds(), 2.0f);           // trailing rests of a loop are kept
}

}  // namespace
