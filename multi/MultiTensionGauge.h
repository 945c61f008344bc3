#pragma once
#include "fishing/TensionFrame.h"

// The match's tension gauge: the fish pulls it down while the player lets go and the reel pushes
// it up, with its own pull factor, level ratio and strike and tension-stop rules. Per 1/60 s
// rates, scaled by the frame time, so it holds at any frame rate.
class MultiTensionGauge {
 public:
  static constexpr float kBandLow = 0.2f;
  static constexpr float kBandHigh = 0.8f;
  static constexpr float kChangePeriod = 4;  // s between draws of the pull factor
  static constexpr float kBoostLength = 1;   // s of the boost after a tension stop

  // What the gauge reads each frame beyond the frame's inputs.
  struct Fight {
    bool striking = false;
    int strikingCount = 0;
    float shakeDistance = 0;
  };

  // One frame; returns the fish's crazy value for its attack interval (1, or 0.3 in a crazy strike).
  float Step(const TensionFrame& frame, const Fight& fight, float dt);
  // The fish's pull per 1/60 s before the reel rules.
  float Pull(const TensionFrame& frame, float shakeDistance) const;
  static bool InBand(float gauge) { return gauge >= kBandLow && gauge <= kBandHigh; }

  float m_fTensionGauge = 0.5f;
  float m_fTensionGaugeChangeTime = 0;
  float m_fTensionGaugeChangeValue = 1;
  float m_fTensionGaugeShakeTime = 0;
  bool m_flagTensionGaugePlusShake = false;
  float m_fTensionAfterStopTime = 0;
  bool m_flagBuffTensionStopEnd = false;
  bool m_flagTensionStopEnd = false;

 private:
  void Jitter(float dt);
  float StrikeStep(const TensionFrame& frame, const Fight& fight, float& crazy) const;
  float StopStep(const TensionFrame& frame) const;
};
