#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/PcmSound.h"
#include "engine/audio/SynthRecipe.h"

namespace eng {

// Where a sound name's samples come from: resources/Sounds/<name>.wav or .ogg when the file exists,
// otherwise the name's recipe in resources/Sounds/synth.json, otherwise a default beep.
class SoundBank {
public:
  // Reads the recipes once; a missing or broken synth.json is logged and leaves only the beep.
  explicit SoundBank(std::filesystem::path directory);
  static std::filesystem::path DefaultDirectory();

  // Letters, digits, '_' and '-' only, so a name can never reach outside the sound folder.
  static bool IsValidName(std::string_view name);

  // Matched case-insensitively; a .wav wins over an .ogg of the same name.
  std::optional<std::filesystem::path> FindFile(const std::string& name) const;
  bool HasRecipe(const std::string& name) const { return recipes_.contains(name); }
  // The recipe of a name, or none; its length is known without rendering it.
  const SynthRecipe* FindRecipe(const std::string& name) const {
    auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> RecipeNames() const;
  // The recipe's sound, or the default beep with one log line per name.
  PcmSound Synthesise(const std::string& name, int sampleRate);
  // How long Synthesise's sound is at that rate, without rendering it (the beep is reported as there).
  double SynthesisedSeconds(const std::string& name, int sampleRate);

private:
  void LoadRecipes();
  // One log line per name that has to make do with the beep.
  void ReportBeep(const std::string& name);

  std::filesystem::path directory_;
  std::map<std::string, SynthRecipe> recipes_;
  std::set<std::string> beepLogged_;
};

}  // namespace eng
