#pragma once
#include <string>

#include "platform/AndroidProjectInfo.h"
#include "platform/iOSProjectInfo.h"

// The app's identity and version, as the build sets them.
class ProjectInformation {
 public:
  static ProjectInformation Load();

  std::string CompanyName;
  std::string ProductName = "Empty ProductName";
  std::string ApplicationIdentifier;
  std::string BundleVersion = "0.0.0";  // dot-separated numbers
  int BundleCode = 1;                   // the build number
  AndroidProjectInfo aos;               // for the build pipelines only
  iOSProjectInfo ios;

  std::string GetDisplayVersion() const { return "Ver " + BundleVersion; }
  std::string GetDisplayBuildVersion() const { return "Ver " + BundleVersion + "." + std::to_string(BundleCode); }
};
