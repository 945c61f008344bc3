/*
 * Checks the two components that keep an image or a label in step with the language. Each needs
 * its graphic on the same object first, applies itself as soon as it is added and then listens for
 * LanguageManager's change event, which arrives on the frame after BF_App's language changes.
 * Images pick a sprite by the chosen language. Consent labels use the event only as a signal to
 * read the network country again.
 */
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/app/BF_App.h"
#include "frame/localization/LanguageImage.h"
#include "frame/localization/LanguageManager.h"
#include "frame/localization/LanguageText.h"

namespace {

using BaseFrame::BF_App;
using BaseFrame::Language;
using BaseFrame::LanguageImage;
using BaseFrame::LanguageManager;
using BaseFrame::LanguageText;

// The helpers build an object with only its graphic, so each test decides when the language
// component is added and what state the graphic is in by then.
class LanguageComponentsTest : public LanguageFixture {
 protected:
  eng::GameObject* ImageObject() {
    eng::GameObject* object = eng::GameObject::CreateUI("Icon");
    // The member always points at the newest image, so a test that needs two has to save the first
    // pointer.
    image = object->AddComponent<eng::Image>();
    return object;
  }
  eng::GameObject* LabelObject(const std::string& text) {
    eng::GameObject* object = eng::GameObject::CreateUI("Label");
    label = object->AddComponent<eng::Text>();
    label->text = text;
    return object;
  }

  eng::Image* image = nullptr;
  eng::Text* label = nullptr;
};

// English is in place before the component is added, so its sprite is there without any frame. The
// later switch needs a frame, because the change is not announced at the moment of assignment.
TEST_F(LanguageComponentsTest, ImageFollowsTheLanguageOnTheNextFrame) {
  BF_App::Instance().language = 1;  // English
  ImageObject()->AddComponent<LanguageImage>(Language::Type::Main_Bonus_Package);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), "en/zr_start_pack_img01_icon");
  harness.StepFrames(1);
  BF_App::Instance().language = 0;  // Korean
  harness.StepFrames(1);
  EXPECT_EQ(image->sprite()->name(), "kr/zr_start_pack_img01_icon");
}

// A missing sprite must not blank the image: what the object was given before stays, and it stays
// visible.
TEST_F(LanguageComponentsTest, ImageWithoutSpriteKeepsItsOwnAndItsEnabledState) {
  ImageObject();
  const auto own = eng::Graphics::GetSprite("white");
  image->SetSprite(own);
  image->gameObject()->AddComponent<LanguageImage>(Language::Type::Main_Shop);  // no IC_shop in the fixture
  EXPECT_EQ(image->sprite(), own);
  EXPECT_TRUE(image->enabled());
}

// With false as the second argument, visibility follows the sprite: no sprite hides the image, a
// found one shows it.
TEST_F(LanguageComponentsTest, ImageShownOnlyWithASpriteWhenImageEnabledIsOff) {
  eng::GameObject* missing = ImageObject();
  eng::Image* missingImage = image;
  missing->AddComponent<LanguageImage>(Language::Type::Main_Shop, false);
  EXPECT_FALSE(missingImage->enabled());

  eng::GameObject* found = ImageObject();
  // Switched off beforehand, so finding it enabled afterwards proves that the component turned it
  // on.
  image->SetEnabled(false);
  found->AddComponent<LanguageImage>(Language::Type::Main_Bonus_Package, false);
  EXPECT_TRUE(image->enabled());
}

// The listener count must return to one after re-enabling. A component that stayed registered
// while disabled would be called for nothing, and one that registered twice would show a count of
// two.
TEST_F(LanguageComponentsTest, DisabledComponentStopsListening) {
  auto* component = ImageObject()->AddComponent<LanguageImage>(Language::Type::Main_Bonus_Package);
  EXPECT_EQ(LanguageManager::Instance().changeEvent.listenerCount(), 1u);
  component->SetEnabled(false);
  EXPECT_EQ(LanguageManager::Instance().changeEvent.listenerCount(), 0u);
  component->SetEnabled(true);
  EXPECT_EQ(LanguageManager::Instance().changeEvent.listenerCount(), 1u);
}

TEST_F(LanguageComponentsTest, ConsentLabelReadsTheNetworkCountryColumn) {
  telephony->networkCountry = "pt";
  LabelObject("placeholder")->AddComponent<LanguageText>(Language::Type::GDPR_09);
  EXPECT_EQ(label->text, "Sim");
  // The next change notification reads the network again.
  telephony->networkCountry = "ru";
  // The value 5 serves only to cause a change notification. The label's new text comes from the
  // network country ru, not from this language.
  BF_App::Instance().language = 5;
  harness.StepFrames(1);
  EXPECT_EQ(label->text, "Да");
}

// Only consent types have texts here, so a label given another type must keep what its template
// says and not be emptied.
TEST_F(LanguageComponentsTest, LabelOfANonConsentTypeKeepsItsText) {
  LabelObject("as in the template")->AddComponent<LanguageText>(Language::Type::Main_Shop);
  EXPECT_EQ(label->text, "as in the template");
}

// Adding a component to an object without its Image or Text throws at once, so the mistake appears
// where the object is built and not at the next language change.
TEST_F(LanguageComponentsTest, ComponentWithoutItsGraphicIsAProgrammingError) {
  EXPECT_THROW(eng::GameObject::CreateUI("Bare")->AddComponent<LanguageImage>(), std::logic_error);
  EXPECT_THROW(eng::GameObject::CreateUI("Bare")->AddComponent<LanguageText>(), std::logic_error);
}

}  // namespace
