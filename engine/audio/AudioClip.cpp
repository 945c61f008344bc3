/*
 * Turns a resource path into a clip that carries only a name and a length. The length comes from
 * the sound's file if there is one, otherwise from its recipe, and is remembered by name for later
 * loads.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// The rate a recipe is measured at, the device's usual one: its length is a whole number of frames.
constexpr int kLengthSampleRate = 44100;

std::optional<double> LengthOf(SoundBank& bank, const std::string& name) {
  // A file takes precedence over a recipe even when unreadable: the result is then empty and the
  // recipe is not tried.
  if (auto file = bank.FindFile(name)) {
    std::string error;
    auto seconds = SoundFileInfo::DurationSeconds(*file, error);
    if (!seconds) Log::Warning(LogCategory::System, "Sound file " + file->string() + " is unreadable: " + error);
    return seconds;
  }
  if (bank.HasRecipe(name)) return bank.SynthesisedSeconds(name, kLengthSampleRate);
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  const std::size_t slash = resourcePath.find_last_of('/');
  // "Sound/SFX/FX_UI_Pop" gives "FX_UI_Pop"; a path without a slash is the name itself.
  const std::string name(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
  if (!SoundBank::IsValidName(name)) {
    Log::Warning(LogCategory::System, "Sound path '" + std::string(resourcePath) + "' names no sound");
    return nullptr;
  }
  // Each name is measured once per run.
  static SoundBank bank(SoundBank::DefaultDirectory());
  // An empty value records a failed lookup, so a sound added later in the run is not noticed.
  static std::map<std::string, std::optional<double>> lengths;
  auto known = lengths.find(name);
  if (known == lengths.end()) known = lengths.emplace(name, LengthOf(bank, name)).first;
  const std::optional<double>& length = known->second;
  if (!length) {
    Log::Warning(LogCategory::System, "No sound at '" + std::string(resourcePath) + "'");
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, *length);
}

}  // namespace eng
