#pragma once
#include <vector>

namespace eng {

class IVibrator {
public:
  virtual ~IVibrator() = default;

  virtual void Vibrate(long milliseconds) = 0;
  // Pattern in milliseconds, alternating pause and vibration, starting with a pause. A repeat index
  // of -1 plays it once; 0 or more repeats from that entry until Cancel.
  virtual void Vibrate(const std::vector<long>& pattern, int repeatIndex) = 0;
  virtual void Cancel() = 0;
  virtual bool HasVibrator() const = 0;
};

}  // namespace eng
