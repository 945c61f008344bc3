#pragma once

namespace BaseFrame {

// Watches the navigator's scene loads (a loading screen, say).
class ILoadingStepper {
 public:
  virtual ~ILoadingStepper() = default;
  virtual void StartLoading() = 0;
  virtual void SetLoadingStep(float progress) = 0;  // 0 to 1
  virtual void FinishLoading() = 0;
};

}  // namespace BaseFrame
