/*
 * Checks how the game picks its language from the device, and which parts of the interface use
 * that choice. BF_App::SetLanguage() takes a stored language if there is one and otherwise decides
 * from the device language and the SIM country, so the fakes must be filled in before it is
 * called. The result is an index into Define::aLanguage that drives text lookups and language
 * images. Consent labels stay outside this path and read the country of the phone network instead.
 */
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/localization/DeviceLocale.h"
#include "frame/localization/LanguageImage.h"
#include "frame/localization/LanguageText.h"
#include "engine/services/Log.h"
#include "platform/DeviceLocale.h"

namespace {

using namespace BaseFrame;

// A device as input and, from language on, what the player should get: the index into
// Define::aLanguage, one sample text and the name of the sprite the image ends up with.
struct ChoiceCase {
  const char* name;
  const char* deviceLanguage;
  const char* simCountry;
  int language;
  const char* popup9;
  const char* spriteFrom;
};

class LanguageChoiceEndToEnd : public LanguageFixture, public ::testing::WithParamInterface<ChoiceCase> {};

// The first start: device language and SIM country choose the language, which is stored,
// applied to the lookups and announced to the language images on the next frame.
TEST_P(LanguageChoiceEndToEnd, DeviceToStoreToLookupsToSprites) {
  const ChoiceCase& c = GetParam();
  info->language = c.deviceLanguage;
  locale->simCountry = c.simCountry;
  eng::GameObject* icon = eng::GameObject::CreateUI("Icon");
  eng::Image* image = icon->AddComponent<eng::Image>();
  // The component is added before the language is chosen, so the right sprite at the end must have
  // come through the change announcement.
  icon->AddComponent<LanguageImage>(Language::Type::Main_Bonus_Package);

  BF_Localization::Instance().Init();
  BF_App::Instance().SetLanguage();
  harness.StepFrames(1);

  // Read back from the store, not from the running app, since the next start depends on the stored
  // value.
  EXPECT_EQ(BF_App::LoadLanguage(), c.language);
  EXPECT_EQ(BF_Localization::Instance().GetCurrentLanguage(), Define::aLanguage[static_cast<std::size_t>(c.language)]);
  EXPECT_EQ(BF_Localization::Instance().GetTextPopup("Popup_9"), c.popup9);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), c.spriteFrom);
}

// For the Indian case the device says en but the SIM says in, so index 12 and Hindi text win.
// Swedish is not in the list and ends at index 1, English. Only Korean gets a kr sprite in these
// cases; the other languages use the en one.
INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageChoiceEndToEnd,
    ::testing::Values(
        ChoiceCase{"KoreanInKorea", "ko", "kr", 0, "네트워크 연결을 확인해 주세요.", "kr/zr_start_pack_img01_icon"},
        // The Indonesian SIM outweighs the Korean device; there is no Indonesian sprite.
        ChoiceCase{"KoreanWithIndonesianSim", "ko", "id", 14, "Periksa koneksi jaringanmu.",
                   "en/zr_start_pack_img01_icon"},
        ChoiceCase{"EnglishInIndia", "en", "in", 12, "कृपया अपना नेटवर्क कनेक्शन जाँचें।", "en/zr_start_pack_img01_icon"},
        ChoiceCase{"GermanInGermany", "de", "de", 7, "Bitte prüfe deine Netzwerkverbindung.",
                   "en/zr_start_pack_img01_icon"},
        ChoiceCase{"UnlistedLanguage", "sv", "se", 1, "Please check your network connection.",
                   "en/zr_start_pack_img01_icon"}),
    [](const auto& info) { return std::string(info.param.name); });

// On a first start this same device would give index 14, as the Indonesian SIM case above shows.
// The stored 9 must win over both the device language and the SIM.
TEST_F(LanguageFixture, StoredLanguageIsKeptWhateverTheDevice) {
  BF_App::SaveLanguage(9);
  info->language = "ko";
  locale->simCountry = "id";
  BF_App::Instance().SetLanguage();
  EXPECT_EQ(BF_App::Instance().language, 9);
  EXPECT_EQ(BF_Localization::Instance().GetTextCommon("Common_Title_Shop_M"), "Loja");
}

// Consent labels follow the phone network, not the chosen language.
TEST_F(LanguageFixture, ConsentLabelsIgnoreTheGameLanguage) {
  // Device and SIM agree on Spanish and only the network differs, so a label in Spanish would
  // reveal that it had followed the game language. The network country jp gives the English label.
  info->language = "es";
  locale->simCountry = "es";
  telephony->networkCountry = "jp";
  BF_App::Instance().SetLanguage();
  eng::GameObject* title = eng::GameObject::CreateUI("Title");
  eng::Text* label = title->AddComponent<eng::Text>();
  title->AddComponent<LanguageText>(Language::Type::GDPR_01);
  EXPECT_EQ(BF_Localization::Instance().GetCurrentLanguage(), "Spanish");
  EXPECT_EQ(label->text, "Privacy Policy");
}

// The leading colons pick the global DeviceLocale; the one in BaseFrame answers with the SIM
// country instead. The SIM is set to kr so that mixing the two up would show.
TEST_F(LanguageFixture, ThePlatformDeviceLocaleAnswersTheNetworkCountryAndLogsIt) {
  locale->simCountry = "kr";
  // An empty network country is passed on as empty and is not replaced by the SIM's.
  for (const char* network : {"es", ""}) {
    SCOPED_TRACE(network);
    telephony->networkCountry = network;
    eng::Log::ScopedCapture log;
    EXPECT_EQ(::DeviceLocale::GetCountry(), network);
    EXPECT_TRUE(log.Contains(eng::Log::Level::Info, {std::string("Country Code : ") + network}));
  }
}

// The SIM country comes first even when the deep lookup is asked for. Only with an empty SIM does
// GetCountryCode(true) turn to the device and give US, while GetCountry() stays empty.
TEST_F(LanguageFixture, DeviceLocaleAnswersTheSimCountryAndDeepAsksTheDevice) {
  locale->simCountry = "kr";
  locale->deviceCountry = "US";
  EXPECT_EQ(BaseFrame::DeviceLocale::GetCountry(), "kr");
  EXPECT_EQ(BaseFrame::DeviceLocale::GetCountryCode(true), "kr");
  locale->simCountry = "";
  EXPECT_EQ(BaseFrame::DeviceLocale::GetCountry(), "");
  EXPECT_EQ(BaseFrame::DeviceLocale::GetCountryCode(true), "US");
}

}  // namespace
