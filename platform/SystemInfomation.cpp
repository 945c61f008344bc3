/*
 * Answers questions about the machine from uname, sysconf, the DMI product name and the engine's
 * device info. Nothing read is cached here, so each call asks its source again. Sources that give
 * no answer lead to a plain value such as 0, "PC" or Unknown instead of an error.
 */
#include "platform/SystemInfomation.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/device/Device.h"
#include "platform/ProjectInformation.h"

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The country picks the script: TW, HK and MO give Traditional, CN and SG Simplified, and another
// or empty country plain Chinese.
SystemLanguage Chinese(const std::string& country) {
  const std::string c = Lower(country);
  if (c == "tw" || c == "hk" || c == "mo") return SystemLanguage::ChineseTraditional;
  if (c == "cn" || c == "sg") return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

utsname Uname() {
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

std::string SystemInfomation::UserIdOf(const std::string& deviceIdentifier) {
  const std::string upper = Upper(deviceIdentifier);
  // Keeps the end of the identifier: were kUserIdLength 4, "ab12cd" would give "12CD", and "ab"
  // would stay whole as "AB".
  return upper.size() <= kUserIdLength ? upper : upper.substr(upper.size() - kUserIdLength);
}

std::string SystemInfomation::USER_ID() { return UserIdOf(UDID()); }

std::string SystemInfomation::UDID() { return eng::Device::Info().UniqueId(); }

std::string SystemInfomation::OSName() {
  const utsname name = Uname();
  return std::string(name.sysname) + " " + name.release;
}

std::string SystemInfomation::ProcessorType() { return Uname().machine; }

int SystemInfomation::SystemMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // Pages are divided by pages per MiB, which avoids a large product: with 4096-byte pages,
  // 2097152 / 256 gives 8192. A failed sysconf returns -1 and leads to 0.
  return pages > 0 && pageSize > 0 ? static_cast<int>(pages / (1024 * 1024 / pageSize)) : 0;
}

int SystemInfomation::GraphicsMemorySize() { return 0; }

int SystemInfomation::ShaderLevel() { return 0; }

std::string SystemInfomation::EngineVersion() { return "Tarnwick engine " + ProjectInformation::Load().BundleVersion; }

std::string SystemInfomation::DeviceModel() {
  std::string model;
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
  // An unreadable file leaves the text empty.
  if (model.empty()) model = "PC";
  std::replace(model.begin(), model.end(), ' ', '_');
  return model;
}

SystemLanguage SystemInfomation::LanguageOf(const std::string& languageCode, const std::string& country) {
  static const std::map<std::string, SystemLanguage> byCode = {
      {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"hi", SystemLanguage::Hindi},      {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
      {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese}};
  // Codes must come bare: "EN" matches after lowering, while "en-us" gives Unknown.
  const std::string code = Lower(languageCode);
  if (code == "zh") return Chinese(country);
  auto found = byCode.find(code);
  return found == byCode.end() ? SystemLanguage::Unknown : found->second;
}

SystemLanguage SystemInfomation::Language() {
  const eng::IDeviceInfo& info = eng::Device::Info();
  return LanguageOf(info.Language(), info.Country());
}
