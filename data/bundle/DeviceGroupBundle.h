#pragma once

#include "data/bundle/LengthUnit.h"
#include "data/bundle/WeightUnit.h"

// Device settings read and written by DeviceViewModel.
struct DeviceGroupBundle {
  static constexpr const char* TypeName = "DeviceGroupBundle";

  bool isVibrator = false;
  WeightUnit weightUnit = WeightUnit::kg;
  LengthUnit lengthUnit = LengthUnit::m;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("isVibrator", self.isVibrator);
    visit("weightUnit", self.weightUnit);
    visit("lengthUnit", self.lengthUnit);
  }
};
