/*
 * Fetches a promotion banner from a local web server, opens the popup on a canvas and checks its
 * pixels and its two buttons. The popup depends on static state in ZRCrossPromotion: FetchBanner
 * has to fill the texture before Open returns anything but null. Fakes stand for the device
 * services, so a store link ends up in a list instead of a browser. Closing is checked after one
 * more frame step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeTelephony.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "platform/CrossPromotion_Ui.h"
#include "platform/ZRCrossPromotion.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";
// Screen and offscreen renderer share this size, so screenshot pixels and screen positions
// coincide.
constexpr int kWidth = 450, kHeight = 800;

// The promotion popup over a plain canvas, with the banner fetched from the stand-in.
class CrossPromotionPopupTest : public ::testing::Test {
 protected:
  CrossPromotionPopupTest() {
    eng::DataDirectory::Set(home.path());
    eng::Device::SetReachability(std::make_shared<eng::FakeReachability>());
    eng::Device::SetTelephony(std::make_shared<eng::FakeTelephony>());
    eng::Device::SetLinkOpener(links);
    EXPECT_TRUE(server.Start());
    // The server's address is read after Start. Both hosts are static fields, so the destructor
    // has to put the configured values back.
    ZRCrossPromotion::noticeServerHost = server.BaseUrl();
    ZRCrossPromotion::storeWebHost = "https://store.example";
    eng::Screen::SetSize(kWidth, kHeight);
    // The renderer has to be installed before the UiRenderer below takes it, together with the
    // text service, from Graphics.
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(kWidth, kHeight));
    ui = std::make_unique<eng::UiRenderer>(eng::Graphics::renderer(), &eng::Graphics::text());
    eng::GameObject* root = eng::GameObject::CreateUI("Canvas");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasScaler>();
    // A known background of red 58, green 123 and blue 213, against which the pixel checks can
    // tell banner and dimming apart.
    root->AddComponent<eng::Image>()->color = eng::Color::Rgb(0x3a7bd5);
    canvas = root->transform();
  }
  ~CrossPromotionPopupTest() override {
    // Detached while the renderer it was built on still exists; Graphics is shut down further
    // below.
    ui->Detach();
    ZRCrossPromotion::noticeServerHost = TARNWICK_CROSS_PROMOTION_HOST;
    ZRCrossPromotion::storeWebHost = TARNWICK_STORE_WEB_HOST;
    // Texture and id list are static and would carry over into the next test. The test that
    // expects no popup needs the texture to be gone.
    ZRCrossPromotion::TextureReset();
    ZRCrossPromotion::UrlId.clear();
    eng::Engine::Shutdown();
    eng::Graphics::Shutdown();
    eng::Device::Reset();
    eng::DataDirectory::Set({});
  }

  // A failed ASSERT leaves only this helper, and the calling test then goes on.
  void FetchBanner() {
    ZRCrossPromotion& promotion = ZRCrossPromotion::Instance();
    promotion.Init();
    // The end of fetching says nothing about success, so the texture is checked separately.
    ASSERT_TRUE(h.StepUntilAnswered([&] { return !promotion.isFetching(); }));
    ASSERT_NE(ZRCrossPromotion::Get_Texture(), nullptr);
  }
  // The popup must already be open, since the object found by name is used directly.
  eng::Button* ButtonNamed(const char* name) { return eng::GameObject::Find(name)->GetComponent<eng::Button>(); }

  test::TempDir home;
  test::Harness h;
  // Shared with Device, so the test can read which links were opened.
  std::shared_ptr<eng::FakeLinkOpener> links = std::make_shared<eng::FakeLinkOpener>();
  StandInWebServer server{kContent};
  eng::Log::ScopedCapture log;
  std::unique_ptr<eng::UiRenderer> ui;
  eng::Transform* canvas = nullptr;
};

TEST_F(CrossPromotionPopupTest, ShowsTheFetchedBanner) {
  FetchBanner();
  ASSERT_NE(CrossPromotion_Ui::Open(*canvas), nullptr);
  ui->Attach(eng::Color::black());
  h.StepFrames(1);
  const auto file = home.path() / "cross_promotion_popup.png";
  ASSERT_TRUE(eng::Screenshot::Save(eng::Graphics::renderer(), file.string()));
  // The temporary folder goes away with the test. Setting this variable to an existing folder
  // keeps a copy, replacing one from an earlier run.
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const eng::PixelBuffer pixels = eng::ImageCodec::Decode(bytes);
  // The banner's orange top sits above the centre, over the dimmed canvas.
  const eng::Rgba banner = pixels.At(kWidth / 2, kHeight / 2 - 100);
  // Sampled at (225, 300). Orange has strong red and weak blue, while the bare canvas with red 58
  // and blue 213 would fail both checks.
  EXPECT_GT(banner.r, 180);
  EXPECT_LT(banner.b, 120);
  // A corner pixel, away from the banner. Its blue falls from 213 to below 123 only if something
  // dark lies over the canvas.
  const eng::Rgba dimmed = pixels.At(5, 5);
  EXPECT_LT(dimmed.b, 0x7b);
}

TEST_F(CrossPromotionPopupTest, TheStoreButtonOpensThePromotedAppAndCloses) {
  FetchBanner();
  CrossPromotion_Ui::Open(*canvas);
  ButtonNamed("Btn_FreeDownLoad")->onClick.Invoke();
  h.StepFrames(1);
  // The host is the storeWebHost set in the constructor, and the id is that of the app whose
  // banner was fetched.
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://store.example/store/apps/details?id=com.velmora.qemb"});
  EXPECT_EQ(eng::GameObject::Find("CrossPromotion_Ui"), nullptr);
}

TEST_F(CrossPromotionPopupTest, TheCloseButtonOnlyCloses) {
  FetchBanner();
  CrossPromotion_Ui::Open(*canvas);
  ButtonNamed("Btn_Close")->onClick.Invoke();
  h.StepFrames(1);
  EXPECT_TRUE(links->opened.empty());
  EXPECT_EQ(eng::GameObject::Find("CrossPromotion_Ui"), nullptr);
}

// FetchBanner is left out on purpose, so there is no texture to show.
TEST_F(CrossPromotionPopupTest, NothingOpensWithoutABanner) { EXPECT_EQ(CrossPromotion_Ui::Open(*canvas), nullptr); }

}  // namespace
