#include <gtest/gtest.h>

#include "platform/GDPRManager.h"

namespace {

TEST(GDPRManager, ListedCountriesAreTheThirtyOneUpperCaseCodes) {
  for (const char* listed : {"GR", "DE", "GB", "IS", "NO", "LI", "HU"}) EXPECT_TRUE(GDPRManager::LocalCheckEU(listed)) << listed;
  for (const char* other : {"CH", "US", "KR", "de", "", "MAX", "DE "}) EXPECT_FALSE(GDPRManager::LocalCheckEU(other)) << other;
}

}  // namespace
