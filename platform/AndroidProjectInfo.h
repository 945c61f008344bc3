#pragma once
#include <string>

// What the Android build pipeline needs; the game never reads it. The key-store and upload
// passwords and the upload address are settings of the deployment, taken from the environment
// (TARNWICK_KEYSTORE_PASSWORD, TARNWICK_FTP_HOST, TARNWICK_FTP_USER, TARNWICK_FTP_PASSWORD) and
// never shown or logged.
struct AndroidProjectInfo {
  std::string androidBuildSystem = "Gradle";
  std::string ScriptingDefineSymbols;
  std::string ScriptingDefineSymbolsDev = "BF_LOG;BB_DEBUG;";
  std::string keystoreName = "Builder/Android Components/Keystore/user.keystore";
  std::string keystorePass;
  std::string keyaliasName = "tarnwick";
  std::string keyaliasPass;  // the same text as keystorePass
  int TargetSdkVersion = 25;
  std::string FTPHost;
  std::string FTPUserName;
  std::string FTPPassword;
};
