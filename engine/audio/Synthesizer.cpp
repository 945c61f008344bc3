/*
 * Renders a recipe to mono 16-bit samples by adding every part into one float buffer, then
 * applying the recipe's volume and clipping the sum. Within a part, each frame goes from noise or
 * oscillator through the optional filter and is then scaled by volume and envelope. Phase, noise
 * generator and filter state belong to one AddPart call, so parts do not disturb each other.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace eng {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Level of an ADSR envelope at `t` seconds into a part of `length` seconds. Stages that do not fit
// the part are scaled down together so that short parts still rise and fall without clicks.
double EnvelopeLevel(const SynthRecipe::Envelope& envelope, double t, double length) {
  double attack = envelope.attack, decay = envelope.decay, release = envelope.release;
  double stages = attack + decay + release;
  if (stages > length && stages > 0) {
    // Attack 0.1, decay 0.1 and release 0.2 in a part of 0.2 s are halved to 0.05, 0.05 and 0.1.
    double scale = length / stages;
    attack *= scale, decay *= scale, release *= scale;
  }
  double releaseStart = length - release;
  double level;
  // A stage of zero length never has its branch taken, so neither division below can be by zero.
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1 - (1 - envelope.sustain) * (t - attack) / decay;
  } else {
    level = envelope.sustain;
  }
  // Multiplies the current level, so the release starts without a jump: from sustain 0.6, halfway
  // through gives 0.3.
  if (t >= releaseStart && release > 0) level *= std::max(0.0, (length - t) / release);
  return level;
}

double Oscillator(SynthRecipe::Wave wave, double phase) {  // phase in 0..1
  switch (wave) {
    case SynthRecipe::Wave::Sine: return std::sin(kTwoPi * phase);
    case SynthRecipe::Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case SynthRecipe::Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case SynthRecipe::Wave::Saw: return 2 * phase - 1;
    case SynthRecipe::Wave::Noise: break;
  }
  return 0;
}

// Exponential glide: pitch and cut-off sweeps sound even across octaves.
double Glide(double from, double to, double progress) { return from * std::pow(to / from, progress); }

// Topology-preserving state-variable filter: stable for every cut-off below the Nyquist rate.
class StateVariableFilter {
public:
  double Process(double input, double cutoffHz, double q, int sampleRate, SynthRecipe::Filter::Kind kind) {
    // The cap keeps the tangent finite, as it grows without bound towards half the sample rate.
    double g = std::tan(std::numbers::pi * std::min(cutoffHz, 0.45 * sampleRate) / sampleRate);
    double k = 1 / q;
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = input - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both states carry over to the next sample and may change only after v1 and v2 were computed
    // from the old ones.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    // The band-pass output peaks at q, so multiplying by k = 1 / q brings the centre back to unit
    // gain.
    return kind == SynthRecipe::Filter::Kind::Lowpass ? v2 : k * v1;
  }

private:
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace

PcmSound Synthesizer::Render(const SynthRecipe& recipe, int sampleRate, std::uint32_t noiseSeed) {
  PcmSound sound;
  sound.sampleRate = sampleRate;
  sound.channels = 1;
  if (sampleRate <= 0) return sound;
  // Rounded up just as SoundBank::SynthesisedSeconds does; the two must agree, or the reported
  // length would differ from the rendered one.
  std::vector<float> mix(std::size_t(std::ceil(recipe.LengthSeconds() * sampleRate)), 0.0f);
  for (std::size_t i = 0; i < recipe.parts.size(); ++i) {
    // Each part gets its own seed, otherwise two noise parts would add up as one identical signal.
    AddPart(recipe.parts[i], sampleRate, noiseSeed + std::uint32_t(i), mix);
  }
  sound.samples.reserve(mix.size());
  for (float value : mix) {
    // Volume comes before clipping, so parts summing to 1.6 at volume 0.5 give 0.8 and are not
    // cut.
    double clipped = std::clamp(double(value) * recipe.volume, -1.0, 1.0);
    sound.samples.push_back(std::int16_t(std::lround(clipped * 32767)));
  }
  return sound;
}

void Synthesizer::AddPart(const SynthRecipe::Part& part, int sampleRate, std::uint32_t noiseSeed,
                          std::vector<float>& mix) {
  auto first = std::size_t(double(part.startSeconds) * sampleRate);
  auto count = std::size_t(double(part.durationSeconds) * sampleRate);
  std::mt19937 noise(noiseSeed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  StateVariableFilter filter;
  double nyquistGuard = 0.45 * sampleRate;
  double phase = 0;
  // The second condition drops frames past the buffer when a fixed length is shorter than the
  // part.
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    double t = double(i) / sampleRate;
    // Dividing by count - 1 makes the last frame land on the glide's target; a single frame would
    // divide by zero.
    double progress = count > 1 ? double(i) / double(count - 1) : 0;
    double value;
    if (part.wave == SynthRecipe::Wave::Noise) {
      value = white(noise);
    } else {
      value = Oscillator(part.wave, phase);
      // Adding up the phase keeps the wave continuous while the pitch moves. A glide from 100 to
      // 400 Hz passes 200 Hz halfway, not 250.
      phase += std::min(Glide(part.fromHz, part.toHz, progress), nyquistGuard) / sampleRate;
      // Keeps the phase within the single cycle that Oscillator expects.
      phase -= std::floor(phase);
    }
    if (part.filter) {
      const SynthRecipe::Filter& f = *part.filter;
      value = filter.Process(value, Glide(f.fromHz, f.toHz, progress), f.q, sampleRate, f.kind);
    }
    mix[first + i] += float(value * part.volume * EnvelopeLevel(part.envelope, t, part.durationSeconds));
  }
}

}  // namespace eng
