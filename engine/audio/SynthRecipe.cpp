/*
 * Turns a JSON description into a range-checked SynthRecipe. The helpers report a bad field by
 * throwing through Refuse, and Parse catches the exception and turns it into the error text, so a
 * recipe is accepted whole or not at all. Parse reads the shared envelope first and then hands
 * each part to AppendPart, which adds one part or, for a melody, one tone per sounding note. The
 * `where` text passed down says which part a message is about.
 */
#include "engine/audio/SynthRecipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace eng {

namespace {

using nlohmann::json;

constexpr float kMaxSeconds = 20;
// Must stay above zero, because the renderer's glide divides by the starting frequency.
constexpr float kMinHz = 20;
constexpr float kMaxHz = 20000;

// The noreturn mark is what lets ParseWave end without a return value.
[[noreturn]] void Refuse(const std::string& where, const std::string& what) {
  throw std::runtime_error(where.empty() ? what : where + ": " + what);
}

void RequireObject(const json& value, const std::string& where) {
  if (!value.is_object()) Refuse(where, "must be an object");
}

// Number quietly uses its fallback for an absent key, so without this check a misspelt optional
// field would go unnoticed.
void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& where) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Refuse(where, "unknown field '" + key + "'");
  }
}

float Number(const json& object, const char* key, float fallback, float min, float max, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) Refuse(where, std::string("'") + key + "' must be a number");
  auto value = it->get<double>();
  // Written as a negated test so that NaN, which fails both comparisons, is refused too.
  if (!(value >= min && value <= max)) {
    Refuse(where, std::string("'") + key + "' is " + it->dump() + ", outside " + json(min).dump() + ".." +
                      json(max).dump());
  }
  return float(value);
}

std::string Text(const json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) Refuse(where, std::string("'") + key + "' must be a text");
  return it->get<std::string>();
}

SynthRecipe::Wave ParseWave(const std::string& name, const std::string& where) {
  if (name == "sine") return SynthRecipe::Wave::Sine;
  if (name == "square") return SynthRecipe::Wave::Square;
  if (name == "triangle") return SynthRecipe::Wave::Triangle;
  if (name == "saw") return SynthRecipe::Wave::Saw;
  if (name == "noise") return SynthRecipe::Wave::Noise;
  Refuse(where, "unknown wave '" + name + "' (sine, square, triangle, saw or noise)");
}

SynthRecipe::Envelope ParseEnvelope(const json& value, const SynthRecipe::Envelope& fallback,
                                    const std::string& where) {
  RequireObject(value, where);
  CheckKeys(value, {"attack", "decay", "sustain", "release"}, where);
  // Fields left out come from the fallback: if the recipe's release is 0.2 and a part gives only
  // an attack of 0.05, the part keeps the 0.2.
  return {Number(value, "attack", fallback.attack, 0, kMaxSeconds, where),
          Number(value, "decay", fallback.decay, 0, kMaxSeconds, where),
          Number(value, "sustain", fallback.sustain, 0, 1, where),
          Number(value, "release", fallback.release, 0, kMaxSeconds, where)};
}

SynthRecipe::Filter ParseFilter(const json& value, const std::string& where) {
  RequireObject(value, where);
  CheckKeys(value, {"type", "from", "to", "q"}, where);
  SynthRecipe::Filter filter;
  std::string type = Text(value, "type", where);
  if (type == "lowpass") {
    filter.kind = SynthRecipe::Filter::Kind::Lowpass;
  } else if (type == "bandpass") {
    filter.kind = SynthRecipe::Filter::Kind::Bandpass;
  } else {
    Refuse(where, "unknown filter type '" + type + "' (lowpass or bandpass)");
  }
  filter.fromHz = Number(value, "from", filter.fromHz, kMinHz, kMaxHz, where);
  // The default is the 'from' just read, so these two lines must keep their order. A filter with
  // only 'from' 800 stays at 800 Hz.
  filter.toHz = Number(value, "to", filter.fromHz, kMinHz, kMaxHz, where);
  // The lower limit keeps q away from zero, as the filter computes 1 / q.
  filter.q = Number(value, "q", filter.q, 0.1f, 30, where);
  return filter;
}

// "C4", "F#5", "Bb3" -> Hz (A4 = 440); nullopt for a rest "-".
std::optional<float> NoteFrequency(const std::string& note, const std::string& where) {
  if (note == "-") return std::nullopt;
  // Counted from C, because octave numbers change at C and not at A.
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::size_t at = 0;
  char letter = note.empty() ? '?' : note[at++];
  if (letter < 'A' || letter > 'G') Refuse(where, "bad note '" + note + "'");
  int semitone = kSemitoneOfLetter[letter - 'A'];
  // Only a lower-case 'b' is a flat, so "Bb3" is 11 - 1 = 10. The result may leave 0..11: "Cb4"
  // gives -1, which is the pitch of B3.
  if (at < note.size() && (note[at] == '#' || note[at] == 'b')) semitone += note[at++] == '#' ? 1 : -1;
  // Exactly one character, the octave digit, must be left, so "C", "C10" and "C9" are all refused.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') Refuse(where, "bad note '" + note + "'");
  int octave = note[at] - '0';
  // The 9 is A's own place in the octave. C4 gives 0 + 0 - 9 = -9, which is about 261.6 Hz.
  int fromA4 = (octave - 4) * 12 + semitone - 9;
  return float(440.0 * std::pow(2.0, fromA4 / 12.0));
}

// A "notes" part is a melody: one tone per note, each `step` seconds apart and `gate` of a step long.
void AppendMelody(const json& value, const SynthRecipe::Part& shape, std::vector<SynthRecipe::Part>& parts,
                  const std::string& where) {
  float step = Number(value, "step", 0.25f, 0.01f, 5, where);
  float gate = Number(value, "gate", 0.9f, 0.05f, 1, where);
  std::string notes = Text(value, "notes", where);
  std::size_t index = 0;
  for (std::size_t at = 0; at < notes.size();) {
    std::size_t end = notes.find(' ', at);
    if (end == std::string::npos) end = notes.size();
    std::string note = notes.substr(at, end - at);
    at = end + 1;
    // Doubled spaces produce empty pieces, which take up no step.
    if (note.empty()) continue;
    if (auto hz = NoteFrequency(note, where)) {
      // Each tone copies the wave, volume, envelope and filter, so the envelope and any filter
      // glide start afresh on every note.
      SynthRecipe::Part tone = shape;
      tone.fromHz = tone.toHz = *hz;
      // Multiplied from the index rather than summed up, so rounding errors do not build up over a
      // long melody.
      tone.startSeconds = shape.startSeconds + float(index) * step;
      tone.durationSeconds = step * gate;
      if (tone.startSeconds + tone.durationSeconds > kMaxSeconds) Refuse(where, "melody longer than 20 s");
      parts.push_back(tone);
    }
    // A rest adds no part but still uses its step: in "C4 - E4" with a step of 0.25, E4 starts 0.5
    // s after the melody's start.
    ++index;
  }
  if (index == 0) Refuse(where, "'notes' holds no note");
}

void AppendPart(const json& value, const SynthRecipe::Envelope& recipeEnvelope, std::vector<SynthRecipe::Part>& parts,
                const std::string& where) {
  RequireObject(value, where);
  CheckKeys(value, {"wave", "from", "to", "at", "duration", "volume", "envelope", "filter", "notes", "step", "gate"},
            where);
  SynthRecipe::Part part;
  part.wave = ParseWave(Text(value, "wave", where), where);
  part.startSeconds = Number(value, "at", 0, 0, kMaxSeconds, where);
  part.volume = Number(value, "volume", 1, 0, 1, where);
  // The contains test has to come first, because operator[] on a const json needs the key to
  // exist.
  part.envelope = value.contains("envelope") ? ParseEnvelope(value["envelope"], recipeEnvelope, where + " envelope")
                                             : recipeEnvelope;
  if (value.contains("filter")) part.filter = ParseFilter(value["filter"], where + " filter");
  // The envelope and filter must be filled in by now, since the part serves as the pattern for
  // every tone. Pitch and length come from the notes, so 'from', 'to' and 'duration' are not read
  // here.
  if (value.contains("notes")) {
    if (part.wave == SynthRecipe::Wave::Noise) Refuse(where, "noise cannot play notes");
    AppendMelody(value, part, parts, where);
    return;
  }
  part.fromHz = Number(value, "from", part.fromHz, kMinHz, kMaxHz, where);
  part.toHz = Number(value, "to", part.fromHz, kMinHz, kMaxHz, where);
  part.durationSeconds = Number(value, "duration", part.durationSeconds, 0.001f, kMaxSeconds, where);
  // Start and duration may each be up to 20 s, so their sum needs its own check.
  if (part.startSeconds + part.durationSeconds > kMaxSeconds) Refuse(where, "ends after 20 s");
  parts.push_back(part);
}

}  // namespace

// Parts may overlap, so the latest end counts, not the sum: parts at 0..0.5 and 0.25..1 last 1 s.
// A fixed length overrides this both ways, cutting parts that run past it or adding silence after
// them.
float SynthRecipe::LengthSeconds() const {
  if (fixedLengthSeconds > 0) return fixedLengthSeconds;
  float length = 0;
  for (const Part& part : parts) length = std::max(length, part.startSeconds + part.durationSeconds);
  return length;
}

std::optional<SynthRecipe> SynthRecipe::Parse(const json& description, std::string& error) {
  try {
    RequireObject(description, "");
    CheckKeys(description, {"volume", "length", "envelope", "parts"}, "");
    SynthRecipe recipe;
    recipe.volume = Number(description, "volume", 1, 0, 1, "");
    recipe.fixedLengthSeconds = Number(description, "length", 0, 0, kMaxSeconds, "");
    Envelope envelope;
    if (description.contains("envelope")) envelope = ParseEnvelope(description["envelope"], envelope, "envelope");
    auto parts = description.find("parts");
    if (parts == description.end() || !parts->is_array() || parts->empty()) Refuse("", "'parts' must be a non-empty list");
    for (std::size_t i = 0; i < parts->size(); ++i) {
      AppendPart((*parts)[i], envelope, recipe.parts, "part " + std::to_string(i + 1));
    }
    return recipe;
  } catch (const std::exception& refused) {
    error = refused.what();
    return std::nullopt;
  }
}

SynthRecipe SynthRecipe::DefaultBeep() {
  SynthRecipe beep;
  beep.volume = 0.5f;
  Part tone;
  tone.wave = Wave::Square;
  tone.fromHz = tone.toHz = 1000;
  tone.durationSeconds = 0.12f;
  // The stages take 0.055 s of the 0.12 s, so none is scaled down and the tone holds level 0.6 for
  // about 0.065 s.
  tone.envelope = {0.005f, 0.02f, 0.6f, 0.03f};
  beep.parts.push_back(tone);
  return beep;
}

}  // namespace eng
