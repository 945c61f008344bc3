#pragma once

namespace eng {

// Progress of a background job the frame loop drives (scene loads and unloads).
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false, a scene load stops at 0.9 and does not activate.
  bool allowSceneActivation = true;

  void SetProgress(float p) { progress_ = p; }
  void Complete() {
    progress_ = 1.0f;
    done_ = true;
  }

 private:
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace eng
