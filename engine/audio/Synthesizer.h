#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/PcmSound.h"
#include "engine/audio/SynthRecipe.h"

namespace eng {

// Renders a recipe to mono 16-bit PCM. The same recipe, rate and seed always give the same samples.
class Synthesizer {
public:
  static PcmSound Render(const SynthRecipe& recipe, int sampleRate, std::uint32_t noiseSeed);

private:
  static void AddPart(const SynthRecipe::Part& part, int sampleRate, std::uint32_t noiseSeed, std::vector<float>& mix);
};

}  // namespace eng
