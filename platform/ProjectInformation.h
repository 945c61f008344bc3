#pragma once
#include <string>

// The app's identity and version, as the build sets them.
class ProjectInformation {
 public:
  static ProjectInformation Load();

  std::string CompanyName;
  std::string ProductName = "Empty ProductName";
  std::string ApplicationIdentifier;
  std::string BundleVersion = "0.0.0";  // dot-separated numbers
  int BundleCode = 1;                   // the build number

  std::string GetDisplayVersion() const { return "Ver " + BundleVersion; }
  std::string GetDisplayBuildVersion() const { return "Ver " + BundleVersion + "." + std::to_string(BundleCode); }
};
