#pragma once
#include <memory>

#include "data/bundle/DeviceGroupBundle.h"
#include "data/bundle/PlayerBundleV1.h"
#include "frame/sound/Vibrator.h"

// The settings screen's view of the bundle's device group; it persists nothing itself.
class DeviceViewModel {
 public:
  // Keeps the bundle alive while the model holds its group.
  explicit DeviceViewModel(const std::shared_ptr<PlayerBundleV1>& bundle)
      : _deviceGroup(bundle, &bundle->DeviceGroup) {}

  bool IsEnableVibrator() const { return _deviceGroup->isVibrator; }
  // Also switches the vibration service.
  void IsEnableVibrator(bool value) {
    _deviceGroup->isVibrator = value;
    BaseFrame::Vibrator::IsActive(value);
  }
  ::LengthUnit LengthUnit() const { return _deviceGroup->lengthUnit; }
  void LengthUnit(::LengthUnit unit) { _deviceGroup->lengthUnit = unit; }
  ::WeightUnit WeightUnit() const { return _deviceGroup->weightUnit; }
  void WeightUnit(::WeightUnit unit) { _deviceGroup->weightUnit = unit; }

 private:
  std::shared_ptr<DeviceGroupBundle> _deviceGroup;
};
