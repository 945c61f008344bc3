/*
 * Resolves a sound name to a file on disk or to samples rendered from a recipe. The constructor
 * parses the recipes once into a map that later calls only read, while FindFile lists the folder
 * anew on each call, so a sound file added later is found but a recipe edit is not. Synthesise and
 * SynthesisedSeconds choose between recipe and beep in the same way and share one set of reported
 * names.
 */
#include "engine/audio/SoundBank.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/audio/Synthesizer.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

std::string Lower(std::string text) {
  // The cast matters because tolower is undefined for negative values, which a plain char above
  // 127 can be.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Stable across runs and builds, unlike std::hash, so each name's noise is always the same.
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

SoundBank::SoundBank(std::filesystem::path directory) : directory_(std::move(directory)) { LoadRecipes(); }

std::filesystem::path SoundBank::DefaultDirectory() { return std::filesystem::path(TARNWICK_RESOURCE_DIR) / "Sounds"; }

bool SoundBank::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (unsigned char c : name) {
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  }
  return true;
}

std::optional<std::filesystem::path> SoundBank::FindFile(const std::string& name) const {
  if (!IsValidName(name)) return std::nullopt;
  // With the error code, a folder that cannot be opened gives nullopt instead of an exception.
  std::error_code code;
  std::filesystem::directory_iterator entries(directory_, code);
  if (code) return std::nullopt;
  std::optional<std::filesystem::path> ogg;
  std::string wanted = Lower(name);
  for (const auto& entry : entries) {
    const auto& path = entry.path();
    if (Lower(path.stem().string()) != wanted || !entry.is_regular_file(code)) continue;
    std::string extension = Lower(path.extension().string());
    if (extension == ".wav") return path;
    // Only remembered, because directory order is unspecified and a .wav may still follow.
    if (extension == ".ogg") ogg = path;
  }
  return ogg;
}

std::vector<std::string> SoundBank::RecipeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : recipes_) names.push_back(name);
  return names;
}

PcmSound SoundBank::Synthesise(const std::string& name, int sampleRate) {
  if (auto it = recipes_.find(name); it != recipes_.end()) return Synthesizer::Render(it->second, sampleRate, Fnv1a(name));
  ReportBeep(name);
  return Synthesizer::Render(SynthRecipe::DefaultBeep(), sampleRate, Fnv1a(name));
}

void SoundBank::ReportBeep(const std::string& name) {
  // insert reports true only for a name not yet in the set, so repeated plays do not flood the
  // log.
  if (beepLogged_.insert(name).second) {
    Log::Info(LogCategory::System, "Sound '" + name + "' has no file and no recipe in " + (directory_ / "synth.json").string() +
                    ": playing the default beep");
  }
}

double SoundBank::SynthesisedSeconds(const std::string& name, int sampleRate) {
  const SynthRecipe* recipe = FindRecipe(name);
  if (!recipe) ReportBeep(name);
  const float seconds = recipe ? recipe->LengthSeconds() : SynthRecipe::DefaultBeep().LengthSeconds();
  // A quarter second at 22050 Hz is 5512.5 frames, which become 5513, or about 0.25002 s.
  return double(std::ceil(seconds * sampleRate)) / sampleRate;  // whole frames, as rendering makes
}

void SoundBank::LoadRecipes() {
  auto file = directory_ / "synth.json";
  std::ifstream in(file);
  if (!in) {
    Log::Info(LogCategory::System, "No sound recipes: cannot open " + file.string());
    return;
  }
  // With exceptions switched off, bad syntax yields a discarded value, which the next check
  // catches.
  auto document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    Log::Info(LogCategory::System, "No sound recipes: " + file.string() + " is not a JSON object");
    return;
  }
  for (const auto& [name, description] : document.items()) {
    std::string error;
    if (auto recipe = SynthRecipe::Parse(description, error)) {
      recipes_.emplace(name, std::move(*recipe));
    } else {
      // A refused recipe is skipped on its own and the others still load.
      Log::Info(LogCategory::System, "Sound recipe '" + name + "' in " + file.string() + " refused: " + error);
    }
  }
}

}  // namespace eng
