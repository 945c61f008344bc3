/*
 * Load gathers the app's identity from macros fixed at build time, and the signing and upload
 * settings from environment variables read at run time. A build definition wins over the fallbacks
 * here, and an unset variable gives an empty text.
 */
#include "platform/ProjectInformation.h"

#include <cstdlib>

// Build settings; CMake passes the version of the project and the build number.
#ifndef TARNWICK_COMPANY_NAME
#define TARNWICK_COMPANY_NAME "Velmora"
#endif
#ifndef TARNWICK_PRODUCT_NAME
#define TARNWICK_PRODUCT_NAME "Tarnwick"
#endif
#ifndef TARNWICK_APPLICATION_ID
#define TARNWICK_APPLICATION_ID "com.velmora.tarnwick"
#endif
#ifndef TARNWICK_BUNDLE_VERSION
#define TARNWICK_BUNDLE_VERSION "0.0.0"
#endif
#ifndef TARNWICK_BUNDLE_CODE
#define TARNWICK_BUNDLE_CODE 1
#endif

namespace {

std::string Setting(const char* name) {
  // getenv returns null for an unset name, and a std::string must not be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

AndroidProjectInfo AndroidFromSettings() {
  AndroidProjectInfo info;
  // One password serves both the keystore and its key alias.
  info.keystorePass = info.keyaliasPass = Setting("TARNWICK_KEYSTORE_PASSWORD");
  info.FTPHost = Setting("TARNWICK_FTP_HOST");
  info.FTPUserName = Setting("TARNWICK_FTP_USER");
  info.FTPPassword = Setting("TARNWICK_FTP_PASSWORD");
  return info;
}

iOSProjectInfo IosFromSettings() {
  iOSProjectInfo info;
  info.DevelopmentTeam = Setting("TARNWICK_IOS_TEAM");
  for (BuildConfig& config : info.BuildConfigs) {
    // Derived from the configuration's name: "Release" gives "Release.entitlements".
    config.EntitlementsFileName = config.Name + ".entitlements";
    config.ProvisioningProfileSpecifier = Setting("TARNWICK_IOS_PROFILE");
    config.CodeSignIdentity = Setting("TARNWICK_IOS_SIGN_IDENTITY");
  }
  return info;
}

}  // namespace

ProjectInformation ProjectInformation::Load() {
  ProjectInformation information;
  information.CompanyName = TARNWICK_COMPANY_NAME;
  information.ProductName = TARNWICK_PRODUCT_NAME;
  information.ApplicationIdentifier = TARNWICK_APPLICATION_ID;
  information.BundleVersion = TARNWICK_BUNDLE_VERSION;
  information.BundleCode = TARNWICK_BUNDLE_CODE;
  information.aos = AndroidFromSettings();
  information.ios = IosFromSettings();
  return information;
}
