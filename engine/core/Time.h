#pragma once

namespace eng {

// Frame time as the game reads it. The frame loop writes it; only timeScale is the game's to set.
class Time {
 public:
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float deltaTime() { return deltaTime_; }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // Real seconds run, uncapped: a long hitch counts in full here, unlike in unscaledTime.
  static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static int frameCount() { return frameCount_; }

  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
  static int targetFrameRate;

 private:
  friend class Engine;
  static void BeginFrame(float realDelta);
  static void Reset();

  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double realtime_ = 0;
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline float timeScale_ = 1;
  static inline int frameCount_ = 0;
};

}  // namespace eng
