#include "frame/localization/LanguageManager.h"

#include <array>

#include "data/define/eLanguage.h"
#include "engine/render/Graphics.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "frame/app/BF_App.h"
#include "frame/localization/LocalizationPackage.h"
#include "platform/DeviceLocale.h"

namespace BaseFrame {
namespace {

constexpr std::string_view kFallbackFolder = "Language/en";
// Descriptions of the drawn language sprites; image files sit beside it in their folders.
constexpr std::string_view kDescriptionFile = "Language/sprites";

// Folder of each eLanguage value from Korean (0) to Vietnamese (15).
constexpr std::array<std::string_view, 16> kSpriteFolders = {
    "Language/kr", "Language/en", "Language/zh_cn", "Language/zh_tw", "Language/jp", "Language/ru",
    "Language/fr", "Language/de", "Language/es",    "Language/pt",    "Language/it", "Language/tr",
    "Language/hi", "Language/th", "Language/in",    "Language/vi"};

constexpr std::array<std::string_view, 17> kLanguageNames = {
    "None",    "Korean",  "English", "Chinese_Simplified", "Chinese_Traditional", "Japanese",
    "Russian", "French",  "German",  "Spanish",            "Portuguese",          "Italian",
    "Turkish", "Hindi",   "Thai",    "Indonesian",         "Vietnamese"};

constexpr int kEnglishColumn = static_cast<int>(eLanguage::English);

std::string_view LanguageName(int language) {
  return language >= -1 && language < 16 ? kLanguageNames[static_cast<std::size_t>(language + 1)] : "MAX";
}

// Every named type but Test: the consent terms are asked for as sprite names too.
bool IsSpriteType(Language::Type type) {
  return type >= Language::Type::GDPR_01 && type <= Language::Type::Main_Release;
}

bool IsConsentType(Language::Type type) {
  return type >= Language::Type::GDPR_01 && type <= Language::Type::GDPR_10;
}

std::string Path(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

}  // namespace

std::string_view LanguageManager::SpriteFolder(int language) {
  if (language < 0 || language >= static_cast<int>(kSpriteFolders.size())) return kFallbackFolder;
  return kSpriteFolders[static_cast<std::size_t>(language)];
}

int LanguageManager::CountryColumn(std::string_view countryCode) {
  if (countryCode == "es") return static_cast<int>(eLanguage::Spanish);
  if (countryCode == "pt") return static_cast<int>(eLanguage::Portuguese);
  if (countryCode == "fr") return static_cast<int>(eLanguage::French);
  if (countryCode == "ru") return static_cast<int>(eLanguage::Russian);
  return kEnglishColumn;
}

void LanguageManager::Awake() {
  ComponentSingleton<LanguageManager>::Awake();
  if (!IsRegisteredInstance()) return;
  // Starts from the language now in use, not from Korean: a Korean choice made before the first
  // frame would otherwise never be announced to images made while no language was chosen.
  languageCode = BF_App::Instance().language;
  // Asks the network country once, early, as the consent labels will.
  getDeviceCountryText(std::string(Language::Test));
}

void LanguageManager::Update() {
  const int appLanguage = BF_App::Instance().language;
  if (languageCode == appLanguage) return;
  changeEvent.Invoke();
  languageCode = appLanguage;
  LogLine("green", std::string(LanguageName(appLanguage)));
}

std::shared_ptr<const eng::Sprite> LanguageManager::getSprite(Language::Type type) {
  if (!IsSpriteType(type)) {
    LogLine("red", "not connected with a key.");
    return nullptr;
  }
  return getSprite(std::string(Language::NameOf(type)));
}

std::shared_ptr<const eng::Sprite> LanguageManager::getSprite(const std::string& name) {
  eng::Log::Info(eng::LogCategory::Contents, "key : " + name);
  if (auto sprite = LoadCached(Path(SpriteFolder(BF_App::Instance().language), name))) return sprite;
  if (auto sprite = LoadCached(Path(kFallbackFolder, name))) return sprite;
  LogLine("red", Path(kFallbackFolder, name));
  return nullptr;
}

std::string LanguageManager::getDeviceCountryText(Language::Type type) {
  if (!IsConsentType(type)) return {};
  return getDeviceCountryText(std::string(Language::NameOf(type)));
}

std::string LanguageManager::getDeviceCountryText(const std::string& term) {
  eng::TermLookup& package = LocalizationPackage::Get();
  if (!package.Find(term)) {
    package.GetText(term);  // logs the missing term once
    return {};
  }
  const int column = CountryColumn(::DeviceLocale::GetCountry());
  const std::optional<std::string> text = package.GetText(term, column);
  return text ? LocalizationPackage::WithLineBreaks(*text) : std::string();
}

std::shared_ptr<const eng::Sprite> LanguageManager::getDeviceCountrySprite(const std::string& name) {
  const std::string country = ::DeviceLocale::GetCountry();
  if (auto sprite = Load(Path("Language/" + country, name))) return sprite;
  return Load(Path(kFallbackFolder, name));
}

std::shared_ptr<const eng::Sprite> LanguageManager::LoadCached(const std::string& path) {
  Bank();  // a new renderer empties the cache first
  if (const auto cached = spriteList.find(path); cached != spriteList.end()) return cached->second;
  std::shared_ptr<const eng::Sprite> sprite = Load(path);
  if (sprite) spriteList.emplace(path, sprite);
  return sprite;
}

std::shared_ptr<const eng::Sprite> LanguageManager::Load(const std::string& path) {
  eng::SpriteBank* bank = Bank();
  // The bank's folder is the "Language" resource folder, so its names drop that first segment.
  const std::string name = path.substr(path.find('/') + 1);
  if (!bank || !bank->Has(name)) return nullptr;
  LogLine("yellow", path);
  return bank->Get(name);
}

eng::SpriteBank* LanguageManager::Bank() {
  eng::IRenderer& renderer = eng::Graphics::renderer();
  if (bankRenderer_ == &renderer) return bank_.get();
  // Sprites made for another renderer cannot be drawn by this one.
  spriteList.clear();
  bank_.reset();
  bankRenderer_ = &renderer;
  if (!eng::Resources::Exists(kDescriptionFile)) {
    eng::Log::Warning(eng::LogCategory::Contents, "No language sprites: " + std::string(kDescriptionFile) + " is missing");
    return nullptr;
  }
  if (const std::optional<std::filesystem::path> file = eng::Resources::Resolve(kDescriptionFile))
    bank_ = std::make_unique<eng::SpriteBank>(renderer, &eng::Graphics::text(), file->parent_path());
  return bank_.get();
}

void LanguageManager::LogLine(std::string_view colour, const std::string& message) {
  const std::string line = "<color=" + std::string(colour) + ">[Language Manager]:" + message + "</color>";
  if (colour == "red")
    eng::Log::Warning(eng::LogCategory::Contents, line);
  else
    eng::Log::Info(eng::LogCategory::Contents, line);
}

}  // namespace BaseFrame
