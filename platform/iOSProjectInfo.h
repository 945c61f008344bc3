#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/BuildConfig.h"

// What the iOS build pipeline needs; the game never reads it. The signing team and identities are
// settings of the deployment (TARNWICK_IOS_TEAM, TARNWICK_IOS_PROFILE, TARNWICK_IOS_SIGN_IDENTITY).
struct iOSProjectInfo {
  std::string ScriptingDefineSymbols = "NO_GPGS";
  std::string ScriptingDefineSymbolsDev = "NO_GPGS;BF_LOG;BB_DEBUG;";
  std::string AppIconSetPath = "Builder/iOS Components/AppIcon.appiconset";
  std::string LaunchImagePath = "Builder/iOS Components/LaunchImage.launchimage";
  std::string EntitlementsPath = "Builder/iOS Components/Entitlements";
  std::string AppControllerPath = "Builder/iOS Components/AppController";
  std::string DevelopmentTeam;
  std::string TargetOSVersionString = "7.0";
  std::vector<std::string> RequiredFrameworkList{"StoreKit.framework", "CloudKit.framework"};
  std::array<BuildConfig, 4> BuildConfigs{Named("Release"), Named("ReleaseForProfiling"), Named("ReleaseForRunning"),
                                          Named("Debug")};

 private:
  static BuildConfig Named(const char* name) {
    BuildConfig config;
    config.Name = name;
    return config;
  }
};
