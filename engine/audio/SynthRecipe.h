#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace eng {

// A sound described as timed parts (tones and noise bursts), each shaped by an ADSR envelope and
// optionally a filter. Read from resources/Sounds/synth.json; see engine/audio/README.md for the format.
struct SynthRecipe {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };

  struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0;        // seconds from full to sustain level
    float sustain = 1;      // level 0..1 held until the release
    float release = 0.01f;  // seconds to silence at the part's end
  };

  struct Filter {
    enum class Kind { Lowpass, Bandpass };
    Kind kind = Kind::Lowpass;
    float fromHz = 1000;  // cut-off (or centre) at the part's start, gliding to toHz at its end
    float toHz = 1000;
    float q = 0.707f;
  };

  struct Part {
    Wave wave = Wave::Sine;
    float fromHz = 440;  // tone frequency at the start, gliding to toHz; unused by noise
    float toHz = 440;
    float startSeconds = 0;
    float durationSeconds = 0.1f;
    float volume = 1;
    Envelope envelope;
    std::optional<Filter> filter;
  };

  float volume = 1;
  float fixedLengthSeconds = 0;  // when set, the exact length (a music loop keeps its trailing rests)
  std::vector<Part> parts;

  float LengthSeconds() const;

  // nullopt with a sentence naming the bad field in `error`.
  static std::optional<SynthRecipe> Parse(const nlohmann::json& description, std::string& error);
  // What a name without a file or recipe sounds like: short, plain, clearly a placeholder.
  static SynthRecipe DefaultBeep();
};

}  // namespace eng
