#pragma once

namespace eng {

// Steps frames with a fixed delta as fast as the CPU allows (tests, scripted runs), or paced to
// the wall clock when the run talks to other processes that live in real time.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(float fixedDelta = 1.0f / 60.0f) : delta_(fixedDelta) {}
  // Runs `frames` frames, or until quit is requested; returns the frames run.
  int Run(int frames);
  // The same, each frame starting no earlier than one delta after the one before.
  int RunInRealTime(int frames);

 private:
  float delta_;
};

}  // namespace eng
