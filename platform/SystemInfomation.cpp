#include "platform/SystemInfomation.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/device/Device.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

SystemLanguage Chinese(const std::string& country) {
  const std::string c = Lower(country);
  if (c == "tw" || c == "hk" || c == "mo") return SystemLanguage::ChineseTraditional;
  if (c == "cn" || c == "sg") return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemInfomation::LanguageOf(const std::string& languageCode, const std::string& country) {
  static const std::map<std::string, SystemLanguage> byCode = {
      {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"hi", SystemLanguage::Hindi},      {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
      {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese}};
  const std::string code = Lower(languageCode);
  if (code == "zh") return Chinese(country);
  auto found = byCode.find(code);
  return found == byCode.end() ? SystemLanguage::Unknown : found->second;
}

SystemLanguage SystemInfomation::Language() {
  const eng::IDeviceInfo& info = eng::Device::Info();
  return LanguageOf(info.Language(), info.Country());
}
