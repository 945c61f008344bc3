/*
 * Builds the more-games scene over a list loaded from a local web server and checks its layout,
 * its buttons and its drawn picture. The fixture does the whole preparation: it sets the hosts,
 * installs an offscreen renderer, runs one load to its end, builds the scene and finds the screen
 * object in it. The tests then read the buttons' positions, sprites and package ids, click them
 * and look at the opened links or the scene history. Only the drawing test attaches the UI
 * renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeTelephony.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/BF_SceneManager.h"
#include "platform/MoreButton.h"
#include "platform/MoreManager.h"
#include "platform/MoreScene.h"
#include "platform/UIMoregames.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";
constexpr int kWidth = 450, kHeight = 800;

// The more-games scene over a list loaded from the stand-in, drawn offscreen at the window's size.
class MoreScreenTest : public ::testing::Test {
 protected:
  MoreScreenTest() {
    eng::DataDirectory::Set(home.path());
    eng::Device::SetLinkOpener(links);
    eng::Device::SetTelephony(std::make_shared<eng::FakeTelephony>());
    EXPECT_TRUE(server.Start());
    MoreManager::contentServerHost = server.BaseUrl();
    MoreManager::storeWebHost = "https://store.example";
    MoreManager::developerId = "Velmora";
    BaseFrame::BF_App::isMoregame = true;
    // Empty builders under the real scene names, so that the start button can change scenes
    // without the game's own content being built.
    for (const char* scene : {"ZR_00_EntryPoint", "ZR_01_Title", "ZR_02_InGame"})
      eng::SceneManager::RegisterScene(scene, [] {});
    eng::Screen::SetSize(kWidth, kHeight);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(kWidth, kHeight));
    ui = std::make_unique<eng::UiRenderer>(eng::Graphics::renderer(), &eng::Graphics::text());
    // Announced before the load, so that the app is already marked as installed when the screen is
    // filled.
    more.NativeInstallPackage("com.velmora.qemb");
    // US leaves exactly 12 apps for the 12 buttons, so com.velmora.qemb is on one of them whatever
    // the order turns out to be.
    more.connect_cdn(QORV_OS::_aos, QORV_IMGTYPE::_png, QORV_SCREEN::_col, Define::ANROID_ID, "US", "", false);
    EXPECT_TRUE(h.StepUntilAnswered([&] { return !more.isLoading(); }));
    EXPECT_TRUE(more.m_bDownloadDone);
    // Built after the load has finished, because the buttons take their apps and images from the
    // finished list.
    MoreScene::Build();
    screen = eng::GameObject::FindFirst<UIMoregames>();
  }
  ~MoreScreenTest() override {
    // The UI renderer lets go before the engine and the graphics it draws with are shut down. The
    // manager's flags are static, so they are lowered here for the next test.
    ui->Detach();
    MoreManager::contentServerHost = TARNWICK_MORE_GAMES_HOST;
    MoreManager::storeWebHost = TARNWICK_STORE_WEB_HOST;
    MoreManager::developerId = TARNWICK_STORE_DEVELOPER_ID;
    MoreManager::_ingameMoreGame = MoreManager::_nogame = false;
    BaseFrame::BF_App::isMoregame = false;
    eng::Engine::Shutdown();
    eng::Graphics::Shutdown();
    eng::Device::Reset();
    eng::DataDirectory::Set({});
  }

  // Package ids in button order, so comparing two results also compares the order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (MoreButton* button : screen->_moreBtns) ids.push_back(button->packageInfo);
    return ids;
  }
  // Null when no button carries the id, which the caller has to check.
  MoreButton* ButtonOf(const std::string& id) const {
    for (MoreButton* button : screen->_moreBtns)
      if (button->packageInfo == id) return button;
    return nullptr;
  }
  // Attaches the UI renderer, draws one frame, saves it and decodes the saved file again. The
  // pixels the test sees have therefore been through the screenshot writer and the image decoder
  // as well as the renderer.
  eng::PixelBuffer Render(const std::string& name) {
    ui->Attach(eng::Color::black());
    h.StepFrames(1);
    const auto file = home.path() / name;
    EXPECT_TRUE(eng::Screenshot::Save(eng::Graphics::renderer(), file.string()));
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
      std::filesystem::copy_file(file, std::filesystem::path(keep) / name, std::filesystem::copy_options::overwrite_existing);
    // The file lies in the temporary folder and goes away with it, so unlike a kept copy it needs
    // no removal.
    auto bytes = std::vector<std::uint8_t>();
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return eng::ImageCodec::Decode(bytes);
  }

  test::TempDir home;
  test::Harness h;
  std::shared_ptr<eng::FakeLinkOpener> links = std::make_shared<eng::FakeLinkOpener>();
  StandInWebServer server{kContent};
  eng::Log::ScopedCapture log;
  MoreManager& more = MoreManager::Instance();
  UIMoregames* screen = nullptr;
  std::unique_ptr<eng::UiRenderer> ui;
};

TEST_F(MoreScreenTest, ShowsTwelveDifferentAppsInTheColumnLayout) {
  ASSERT_NE(screen, nullptr);
  const std::vector<std::string> shown = Shown();
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 12u);
  // Button 0 is the lowest left one; button 11 the top right, 3 per row over 4 rows.
  const eng::Vector2 first = screen->_moreBtns[0]->_imgShadow->gameObject()->rectTransform()->anchoredPosition;
  // In numbers: x is 450 * 0.172 = 77.4 and y is 800 * 0.164 + 450 * 0.07 = 162.7. The small shift
  // on y scales with the width, not the height.
  EXPECT_NEAR(first.x, kWidth * (0.047f + 0.125f), 0.01f);
  EXPECT_NEAR(first.y, kHeight * 0.164f + kWidth * 0.07f, 0.01f);
  const eng::Vector2 last = screen->_moreBtns[11]->_imgShadow->gameObject()->rectTransform()->anchoredPosition;
  // Two columns to the right at 0.328 of the width each, and three rows up at 0.179 of the height
  // each: x = 372.6, y = 592.3.
  EXPECT_NEAR(last.x, kWidth * (0.047f + 0.328f * 2 + 0.125f), 0.01f);
  EXPECT_NEAR(last.y, kHeight * (0.164f + 0.179f * 3) + kWidth * 0.07f, 0.01f);
  // The 720 x 1280 background at 450 x 800: everything drawn at 0.625 of its size, less half a unit.
  EXPECT_NEAR(screen->_moreBtns[0]->_imgShadow->gameObject()->rectTransform()->sizeDelta.x, 200 * 0.625f - 0.5f, 0.01f);
  // The localised title spans the width, an eighth of the height.
  EXPECT_TRUE(screen->_imgTitle->gameObject()->activeSelf());
  // 800 * 0.121875 gives a height of 97.5.
  EXPECT_EQ(screen->_imgTitle->gameObject()->rectTransform()->sizeDelta, (eng::Vector2{kWidth, kHeight * 0.121875f}));
}

TEST_F(MoreScreenTest, AnInstalledAppIsDimmedWithTheBadgeAndStillOpensItsPage) {
  MoreButton* installed = ButtonOf("com.velmora.qemb");
  ASSERT_NE(installed, nullptr);
  // Installed shows in three places at once: the faded icon, the badge and the other install
  // sprite. The loop below checks that no other button has any of them.
  EXPECT_NEAR(installed->_imgIcon->color.a, 0.41f, 1e-4f);
  EXPECT_TRUE(installed->_imgGotIt->gameObject()->activeSelf());
  EXPECT_EQ(installed->_imgInstall->sprite()->name(), "en/MoreGames/ad_install_1");
  for (MoreButton* other : screen->_moreBtns) {
    if (other == installed) continue;
    EXPECT_EQ(other->_imgIcon->color.a, 1.0f);
    EXPECT_FALSE(other->_imgGotIt->gameObject()->activeSelf());
    EXPECT_EQ(other->_imgInstall->sprite()->name(), "en/MoreGames/ad_install_0");
  }
  installed->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_EQ(links->opened, std::vector<std::string>{"market://details?id=com.velmora.qemb"});
}

TEST_F(MoreScreenTest, EveryAppButtonOpensItsOwnStorePage) {
  // Clicked in button order, so the link at place b must belong to button b in the loop below.
  for (MoreButton* button : screen->_moreBtns) button->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
  ASSERT_EQ(links->opened.size(), 12u);
  for (std::size_t b = 0; b < 12; ++b)
    EXPECT_EQ(links->opened[b], "market://details?id=" + screen->_moreBtns[b]->packageInfo);
}

TEST_F(MoreScreenTest, MoreOpensTheDeveloperPageAndStartGoesOn) {
  screen->_imgMore->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://store.example/store/apps/dev?id=Velmora"});
  auto& scenes = BaseFrame::BF_SceneManager::Instance();
  auto* start = screen->_imgStart->gameObject()->GetComponent<MoreButton>();
  // The same button goes to a different scene depending on the manager's flags: with neither
  // raised the title, with _ingameMoreGame the game, with _nogame the entry point. The last click
  // also lowers _nogame, so it counts for one click only.
  start->OnClick();
  EXPECT_EQ(scenes.SceneHistory().back(), BaseFrame::eGameScene::ZR_01_Title);
  MoreManager::_ingameMoreGame = true;
  start->OnClick();
  EXPECT_EQ(scenes.SceneHistory().back(), BaseFrame::eGameScene::ZR_02_InGame);
  MoreManager::_nogame = true;
  start->OnClick();
  EXPECT_EQ(scenes.SceneHistory().back(), BaseFrame::eGameScene::ZR_00_EntryPoint);
  EXPECT_FALSE(MoreManager::_nogame);
}

TEST_F(MoreScreenTest, EachOpeningShowsAnotherChoiceAndOrder) {
  const std::vector<std::string> first = Shown();
  // Switching the object off and on counts as a new opening and fills the buttons again. With 12
  // apps for 12 buttons only the order can differ here, and one of 12 factorial orders is unlikely
  // to repeat.
  screen->gameObject()->SetActive(false);
  screen->gameObject()->SetActive(true);
  EXPECT_NE(Shown(), first);
}

TEST_F(MoreScreenTest, DrawsTheDownloadedScreen) {
  const eng::PixelBuffer pixels = Render("more_games_screen.png");
  ASSERT_EQ(pixels.width(), kWidth);
  // Between the buttons the background's dark blue shows; a frame's centre shows an icon.
  const eng::Rgba between = pixels.At(kWidth / 2, kHeight - 5);
  EXPECT_LT(between.r, 60);
  EXPECT_GT(between.b, between.r);
  const eng::Vector2 first = screen->_moreBtns[0]->_imgShadow->gameObject()->rectTransform()->anchoredPosition;
  // Anchored positions count up from the bottom while pixel rows count down from the top, hence
  // the subtraction. For button 0 this reads the pixel at 47, 638, which lies 30 to the left of
  // the frame's centre line.
  const eng::Rgba icon = pixels.At(static_cast<int>(first.x) - 30, kHeight - static_cast<int>(first.y));
  EXPECT_GT(icon.r + icon.g + icon.b, 150);
}

}  // namespace
