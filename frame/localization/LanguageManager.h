#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteBank.h"
#include "engine/ui/UiEvent.h"
#include "frame/util/ComponentSingleton.h"
#include "frame/localization/Language.h"

namespace eng {
class IRenderer;
}

namespace BaseFrame {

// Sprites that differ by language, loaded from "Language/<folder>/<name>" with the English folder
// as fallback, and the consent texts, which follow the phone network's country instead of the
// game language. Raises changeEvent on the frame after the app's language changes.
class LanguageManager : public ComponentSingleton<LanguageManager> {
 public:
  // The sprite named by a type (GDPR_01 to Main_Release); none for Test and unknown values.
  std::shared_ptr<const eng::Sprite> getSprite(Language::Type type);
  // The named sprite in the game language's folder, else in "Language/en"; none when in neither.
  std::shared_ptr<const eng::Sprite> getSprite(const std::string& name);
  // The text of a consent type (GDPR_01 to GDPR_10); empty for the rest.
  std::string getDeviceCountryText(Language::Type type);
  // The term's text in the network country's column: es, pt, fr and ru have their own,
  // everyone else reads English. Empty when the term does not exist.
  std::string getDeviceCountryText(const std::string& term);
  // The named sprite in the network country's folder, else in "Language/en"; never cached.
  std::shared_ptr<const eng::Sprite> getDeviceCountrySprite(const std::string& name);

  // The sprite folder of a language number; English for any number without one.
  static std::string_view SpriteFolder(int language);
  // The term-table column of a network country code ("es" -> Spanish, others English).
  static int CountryColumn(std::string_view countryCode);

  eng::UiEvent<> changeEvent;
  int languageCode = 0;  // the app language last announced; the app's language at creation

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<const eng::Sprite> LoadCached(const std::string& path);
  std::shared_ptr<const eng::Sprite> Load(const std::string& path);
  eng::SpriteBank* Bank();
  static void LogLine(std::string_view colour, const std::string& message);

  std::map<std::string, std::shared_ptr<const eng::Sprite>> spriteList;  // by resource path
  std::unique_ptr<eng::SpriteBank> bank_;
  const eng::IRenderer* bankRenderer_ = nullptr;
};

}  // namespace BaseFrame
