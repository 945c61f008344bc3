#pragma once
#include <string>

// One iOS build configuration; its entitlements, profile and signing identity are settings.
struct BuildConfig {
  std::string Name;
  std::string EntitlementsFileName;
  std::string ProvisioningProfileSpecifier;
  std::string CodeSignIdentity;
};
