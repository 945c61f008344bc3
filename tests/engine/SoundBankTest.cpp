/*
 * Checks how a SoundBank maps names to sound files and to recipes in synth.json, and what it does
 * when either is bad. Each test writes files into a temporary folder first and then builds a bank
 * on it. Captured log lines tell a quiet success from a reported problem.
 */
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/Log.h"
#include "support/TempDir.h"

namespace {

// The bank's folder is a subfolder of the temporary one, which leaves room for files just outside
// it.
class SoundBankTest : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = temp_.path();
    directory_ = root_ / "Sounds";
    std::filesystem::create_directory(directory_);
  }
  void Write(const std::filesystem::path& file, const std::string& content) { std::ofstream(file) << content; }

  test::TempDir temp_{"sound-bank"};
  std::filesystem::path root_, directory_;
  std::vector<std::string> Logs() const {
    std::vector<std::string> texts;
    for (const auto& line : capture_.Lines()) texts.push_back(line.text);
    return texts;
  }
  eng::Log::ScopedCapture capture_;
};

TEST_F(SoundBankTest, FindsFilesCaseInsensitivelyPreferringWav) {
  Write(directory_ / "FX_UI_Pop.ogg", "x");
  // Both name and extension differ in case from the request, and the WAV must still win over the
  // exactly spelled ogg. The path returned keeps the spelling on disk.
  Write(directory_ / "fx_ui_pop.WAV", "x");
  Write(directory_ / "BGM_Fishtank.ogg", "x");
  eng::SoundBank bank(directory_);
  EXPECT_EQ(bank.FindFile("FX_UI_Pop"), directory_ / "fx_ui_pop.WAV");
  EXPECT_EQ(bank.FindFile("bgm_fishtank"), directory_ / "BGM_Fishtank.ogg");
  EXPECT_EQ(bank.FindFile("FX_UI_Coin"), std::nullopt);
}

TEST_F(SoundBankTest, NamesThatCouldLeaveTheFolderNeverFindAFile) {
  // The files outside and in the subfolder really exist, so finding nothing comes from the name
  // being refused and not from a missing file.
  Write(root_ / "outside.wav", "x");
  std::filesystem::create_directory(directory_ / "sub");
  Write(directory_ / "sub" / "inner.wav", "x");
  eng::SoundBank bank(directory_);
  for (const char* name : {"../outside", "sub/inner", "/tmp/x", "", "a b", "sub\\inner"}) {
    EXPECT_FALSE(eng::SoundBank::IsValidName(name)) << name;
    EXPECT_EQ(bank.FindFile(name), std::nullopt) << name;
  }
}

TEST_F(SoundBankTest, NameWithoutRecipeBeepsAndIsLoggedOnce) {
  Write(directory_ / "synth.json", R"({"FX_A": {"parts": [{"wave": "sine", "duration": 0.2}]}})");
  eng::SoundBank bank(directory_);
  // At 8000 Hz, 0.2 s is 1600 samples, and the tolerance of 1 ms is 8 of them.
  EXPECT_NEAR(bank.Synthesise("FX_A", 8000).DurationSeconds(), 0.2, 1e-3);
  EXPECT_TRUE(Logs().empty());
  auto beep = bank.Synthesise("FX_B", 8000);
  // Asked for a second time only to show that the missing recipe is not logged again.
  bank.Synthesise("FX_B", 8000);
  EXPECT_GT(beep.Peak(), 1000);
  EXPECT_NEAR(beep.DurationSeconds(), 0.12, 1e-3);
  EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(SoundBankTest, BrokenRecipesAreRefusedOneByOneAndBrokenFilesAsAWhole) {
  Write(directory_ / "synth.json", R"({"FX_Good": {"parts": [{"wave": "saw", "duration": 0.1}]},
                                       "FX_Bad": {"parts": [{"wave": "kazoo", "duration": 0.1}]}})");
  eng::SoundBank bank(directory_);
  EXPECT_TRUE(bank.HasRecipe("FX_Good"));
  EXPECT_FALSE(bank.HasRecipe("FX_Bad"));
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_NE(Logs()[0].find("kazoo"), std::string::npos);

  Write(directory_ / "synth.json", R"({"FX_Good": {"parts": [)");
  eng::SoundBank broken(directory_);
  EXPECT_TRUE(broken.RecipeNames().empty());
  // One line from the first bank and one from this one. Counted before Synthesise, whose fallback
  // beep may log a line of its own.
  EXPECT_EQ(Logs().size(), 2u);
  EXPECT_GT(broken.Synthesise("FX_Good", 8000).Peak(), 1000);  // still audible: the beep
}

}  // namespace
