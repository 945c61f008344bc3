#pragma once
#include <gtest/gtest.h>

#include "frame/localization/LocalizationPackage.h"
#include "support/Harness.h"

// A fresh engine and a freshly loaded shipped term table for each test.
class LocalizationFixture : public ::testing::Test {
 protected:
  LocalizationFixture() { BaseFrame::LocalizationPackage::Reset(); }
  ~LocalizationFixture() override { BaseFrame::LocalizationPackage::Reset(); }

  test::Harness harness;
};
