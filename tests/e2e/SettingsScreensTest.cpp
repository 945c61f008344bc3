// The settings and my-info popups as the player sees them over the fishing page, drawn by the
// software renderer at the window's size in a short and a long language.
// TARNWICK_KEEP_SCREENSHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/CastFixture.h"
#include "e2e/RoadFixture.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/MyInfoPopupViewController.h"
#include "lobby/PauseViewController.h"
#include "lobby/SettingPopupLayout.h"
#include "lobby/SettingPopupViewController.h"
#include "lobby/SettingScreenLayout.h"
#include "lobby/SettingViewController.h"
#include "support/UiPoolRow.h"
#include "frame/navigation/UiLayer.h"
#include "frame/pool/BF_PoolManager.h"

namespace {

// Sets the screen size before installing a renderer of the same 450 by 800, so layout and picture
// agree. The destructor takes the renderer down again, which keeps it from reaching tests that run
// without one.
struct OffscreenGraphics {
  OffscreenGraphics() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  }
  ~OffscreenGraphics() { eng::Graphics::Shutdown(); }
};

// Draws one frame by hand: the world first, then the interface over it, as the later drawing
// covers the earlier. The pixels are read once the frame has ended.
eng::PixelBuffer DrawFrame() {
  eng::IRenderer& renderer = eng::Graphics::renderer();
  renderer.BeginFrame(eng::Color::black());
  eng::DrawListSubmitter(renderer, eng::Graphics::sprites()).Submit(eng::WorldRenderer().Build());
  eng::UiRenderer(renderer, &eng::Graphics::text()).Draw();
  renderer.EndFrame();
  return renderer.ReadPixels();
}

// The picture goes to the temporary folder first, so saving is tested even when nobody asked to
// keep it. With the variable set it is copied, replacing a picture of the same name from an
// earlier run; the folder must exist, as the copy throws otherwise. The temporary file is removed
// either way.
void Keep(const eng::PixelBuffer& shot, const std::string& name) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  ASSERT_TRUE(eng::Screenshot::SavePixels(shot, file.string()));
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(file);
}

// Every label of the screen keeps its text inside its own box.
void ExpectTextsFit(eng::GameObject& screen) {
  for (eng::Text* label : screen.GetComponentsInChildren<eng::Text>()) {
    // Hidden labels and empty ones are passed over, so a list has to be open before its texts are
    // measured.
    if (label->text.empty() || !label->gameObject()->activeInHierarchy()) continue;
    const eng::RectF box = eng::RectLayout::ScreenRect(*label->transform());
    eng::TextStyle style;
    // Font sizes are meant for a screen 1280 high and are scaled to the real one: a size of 32 at
    // a height of 800 becomes 32 x 800 / 1280 = 20 pixels.
    style.pixelSize = static_cast<int>(std::lround(label->fontSize * eng::Screen::height() / 1280.0f));
    // A wrapping label is laid out within its box, so a text too long for it shows up as too much
    // height. With 0 the line is left unbroken and shows up as too much width.
    style.wrapWidth = label->wrap ? static_cast<int>(std::floor(box.w)) : 0;
    const eng::TextLayout needed = eng::Graphics::text().Layout(label->text, style);
    // One pixel is allowed for the rounding of the font size and the box.
    EXPECT_LE(needed.width(), box.w + 1) << label->gameObject()->name() << ": '" << label->text << "'";
    EXPECT_LE(needed.height(), box.h + 1) << label->gameObject()->name() << ": '" << label->text << "'";
  }
}

// The parameter pairs the language number that gets stored with the short name used in picture
// files and test names.
class SettingsScreensTest : public ::testing::TestWithParam<std::pair<int, const char*>> {
 protected:
  // Must stay declared before the game: members are built in order and destroyed in reverse, so
  // the renderer is there when the game starts and outlives it.
  OffscreenGraphics graphics;
  test::CastFixture game{7, [] { BaseFrame::BF_App::SaveLanguage(GetParam().first); }};
};

TEST_P(SettingsScreensTest, SettingsAndMyInfoReadInEveryLanguage) {
  ASSERT_TRUE(game.ready);
  BaseFrame::BF_PopupManager::OpenSetting();
  game.harness.StepFrames(30);
  auto* settings = BaseFrame::FlowNavigationHelper::GetPopupViewController<SettingPopupViewController>(
      BaseFrame::ePopupUi::Setting_Popup);
  ASSERT_NE(settings, nullptr);
  ExpectTextsFit(*settings->gameObject());
  Keep(DrawFrame(), std::string("tarnwick_settings_") + GetParam().second + ".png");
  // Closes the first popup and gives it time to go, so that it is not in the picture of the next
  // one.
  settings->OnBackKey();
  game.harness.StepFrames(30);

  BaseFrame::BF_PopupManager::OpenMyInfo();
  game.harness.StepFrames(30);
  auto* myInfo =
      BaseFrame::FlowNavigationHelper::GetPopupViewController<MyInfoPopupViewController>(BaseFrame::ePopupUi::MyInfo_Popup);
  ASSERT_NE(myInfo, nullptr);
  ExpectTextsFit(*myInfo->gameObject());
  Keep(DrawFrame(), std::string("tarnwick_myinfo_") + GetParam().second + ".png");
}

// The older settings screen, taken from the screen pool as a template carrying it would be, with its
// language list closed and open.
TEST_P(SettingsScreensTest, TheOlderSettingsScreenReadsInEveryLanguage) {
  ASSERT_TRUE(game.ready);
  // The order matters: the template is registered, then a pool row naming it is loaded, and only
  // then can the pool spawn a screen of that name.
  SettingScreenLayout::Register();
  tbl_pool row = test::UiPoolRow(1000, SettingViewController::kTemplateName);
  row.parentName = "PoolManager_Ui";
  BaseFrame::BF_PoolManager::Instance().LoadPool(row);
  eng::Transform* made = BaseFrame::BF_PoolManager::Instance().SpawnUi(
      SettingViewController::kTemplateName,
      BaseFrame::FlowNavigationHelper::Navigator().GetLayerGroup(BaseFrame::UiLayer::Custom));
  ASSERT_NE(made, nullptr);
  game.harness.StepFrames(30);
  auto* screen = made->gameObject()->GetComponent<SettingViewController>();
  ExpectTextsFit(*screen->gameObject());
  Keep(DrawFrame(), std::string("tarnwick_settings_screen_") + GetParam().second + ".png");
  // The button's handler is called directly, without a tap. Half a second passes before measuring,
  // so that the list is open and its labels are no longer skipped as hidden.
  screen->_languageButton->onClick.Invoke();
  game.harness.StepSeconds(0.5f);
  ExpectTextsFit(*screen->gameObject());
  Keep(DrawFrame(), std::string("tarnwick_settings_languages_") + GetParam().second + ".png");
  // The test took the screen from the pool itself, so it also hands it back.
  BaseFrame::BF_PoolManager::Instance().DespawnUi(made);
}

// The last argument turns each pair into a test name ending, such as "ko". GoogleTest wants these
// unique and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsScreensTest,
                         ::testing::Values(std::pair{0, "ko"}, std::pair{1, "en"}, std::pair{5, "ru"},
                                           std::pair{7, "de"}),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace

namespace {

TEST(SettingsInTheGame, FeetShowTheLongestCastInYardsAtOnce) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  BaseFrame::BF_PopupManager::OpenSetting();
  game.harness.StepFrames(30);
  auto* settings = BaseFrame::FlowNavigationHelper::GetPopupViewController<SettingPopupViewController>(
      BaseFrame::ePopupUi::Setting_Popup);
  ASSERT_NE(settings, nullptr);
  const eng::Ref<eng::Text>& label = game.Page()->_fightingVc->m_pUILabelMaxDistance;
  ASSERT_TRUE(label);
  eng::Transform* popup = settings->gameObject()->transform();
  game.TapObject(popup->Find("Panel/UnitRow/UnitFtBtn")->gameObject());
  // A reference, not a copy, so it follows the label when the unit changes.
  const std::string& text = label->text;
  // Guards the index arithmetic below, as the size is unsigned and would wrap round on a shorter
  // text.
  ASSERT_GE(text.size(), 5u);
  EXPECT_EQ(text.substr(text.size() - 2), "yd");
  // For a text like "12.34yd" the size is 7 and index 7 - 5 = 2 is the point, with two digits and
  // the unit behind it.
  EXPECT_EQ(text[text.size() - 5], '.');  // two decimals
  game.TapObject(popup->Find("Panel/UnitRow/UnitCmBtn")->gameObject());
  // Only the last letter is checked, so both "m" and "cm" would do.
  EXPECT_EQ(label->text.back(), 'm');
}

TEST(SettingsInTheGame, GivingUpFromThePauseRestoresTimeAndReturnsToReady) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(game.StartFight());
  eng::Transform* layer = BaseFrame::FlowNavigationHelper::Navigator().GetLayerGroup(BaseFrame::UiLayer::Popup);
  auto* pause = eng::Templates::Instantiate(PauseViewController::kTemplateName, layer)->GetComponent<PauseViewController>();
  ASSERT_NE(pause, nullptr);
  // The test hands the pause no page: it has to find the running one by itself, and giving up
  // depends on it.
  EXPECT_EQ(pause->_mainVc.get(), game.Page());
  pause->Show();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  pause->OnClickGiveUp();
  // Checked with no frame stepped in between, so giving up must restore the time scale within the
  // call. The way back to Ready may take some frames.
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_TRUE(game.harness.StepUntil([&] { return game.InState(InGameState::Ready); }, 120));
}

// Walks the whole way a player takes: agree on the first start, play, open the settings, withdraw,
// confirm the quit and start again. Every step is a press on the drawn button, so a covered or
// misplaced one fails the test as well.
TEST(SettingsInTheGame, AConsentWithdrawnFromTheSettingsHoldsAtTheNextStart) {
  test::RoadFixture road("de");
  road.Start();
  road.harness.StepFrames(5);
  ASSERT_TRUE(road.Press("_PrivacyPolicy", "Panel/Agree"));
  ASSERT_TRUE(road.ReachesScene("ZR_02_InGame", 900));
  road.harness.StepFrames(60);  // a new player's first guide has stopped game time meanwhile
  BaseFrame::BF_PopupManager::OpenSetting();
  road.harness.StepFrames(30);
  ASSERT_TRUE(test::RoadFixture::Shown("Gdpr"));
  ASSERT_TRUE(road.Press(SettingPopupLayout::kTemplateName, "Panel/Gdpr/GdprBtn"));
  ASSERT_TRUE(road.ReachesScene(GDPRManager::kSceneName, 30));
  road.harness.StepFrames(5);
  // Opened from the running game, the consent scene shows its settings page and not the first-run
  // one.
  ASSERT_TRUE(test::RoadFixture::Shown("_PreferencesPrivacyPolicy"));
  ASSERT_TRUE(road.Press("_PreferencesPrivacyPolicy", "Panel/DisAgree"));
  ASSERT_TRUE(road.Press("_AppQuitNotice", "Panel/Yes"));
  EXPECT_TRUE(eng::Engine::Get().quitRequested());

  // The restart keeps the store, so the refusal has to come from there. The first-run page then
  // asks again.
  road.Restart();
  road.harness.StepFrames(5);
  EXPECT_EQ(road.ActiveScene(), GDPRManager::kSceneName);
  EXPECT_TRUE(test::RoadFixture::Shown("_PrivacyPolicy"));
  EXPECT_FALSE(GDPRManager::LoadAgree());
}

}  // namespace
