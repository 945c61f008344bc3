// The shop's screens drawn as the game draws a frame, in a short, a long and a CJK language: every
// button of the screen in front lies on the screen and apart from the others. With
// TARNWICK_KEEP_SCREENSHOTS set to a folder, each screen is also written there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"
#include "frame/localization/BF_Localization.h"

namespace {

struct OffscreenGraphics {
  OffscreenGraphics() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  }
  ~OffscreenGraphics() { eng::Graphics::Shutdown(); }
};

struct ScreenCase {
  const char* language;
  const char* code;
};

// The graphics come first: the game builds its screens for them.
class ShopScreensTest : public ::testing::TestWithParam<ScreenCase>, protected OffscreenGraphics, protected test::ShopGame {
 protected:

  void Shoot(const std::string& screen) {
    eng::IRenderer& renderer = eng::Graphics::renderer();
    renderer.BeginFrame(eng::Color::black());
    eng::DrawListSubmitter(renderer, eng::Graphics::sprites()).Submit(eng::WorldRenderer().Build());
    eng::UiRenderer(renderer, &eng::Graphics::text()).Draw();
    renderer.EndFrame();
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
      const std::string name = std::string("shop_") + screen + "_" + GetParam().code + ".png";
      eng::Screenshot::SavePixels(renderer.ReadPixels(), (std::filesystem::path(keep) / name).string());
    }
  }

  // The buttons of the shop that a finger can reach now.
  std::vector<eng::Button*> LiveButtons(eng::Transform* root) {
    std::vector<eng::Button*> live;
    std::function<void(eng::Transform*)> walk = [&](eng::Transform* t) {
      if (!t->gameObject()->activeSelf()) return;
      if (auto* button = t->gameObject()->GetComponent<eng::Button>()) live.push_back(button);
      for (eng::Transform* child : t->children()) walk(child);
    };
    walk(root);
    return live;
  }

  // The part of a button a scroll view's viewport lets through; empty when scrolled out of it.
  static eng::RectF Visible(eng::Button& button) {
    eng::RectF r = eng::RectLayout::ScreenRect(*button.transform());
    for (eng::Transform* t = button.transform()->parent(); t; t = t->parent()) {
      if (!t->gameObject()->GetComponent<eng::RectMask2D>()) continue;
      const eng::RectF m = eng::RectLayout::ScreenRect(*t);
      const float left = std::max(r.x, m.x), top = std::max(r.y, m.y);
      const float right = std::min(r.right(), m.right()), bottom = std::min(r.bottom(), m.bottom());
      r = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    return r;
  }

  void ExpectButtonsOnScreenAndApart(const std::string& screen, eng::Transform* root) {
    std::vector<eng::Button*> buttons;
    for (eng::Button* button : LiveButtons(root)) {
      if (!Visible(*button).empty()) buttons.push_back(button);
    }
    ASSERT_FALSE(buttons.empty()) << screen;
    std::vector<eng::RectF> rects;
    for (eng::Button* button : buttons) {
      const eng::RectF r = Visible(*button);
      EXPECT_GE(r.x, 0) << screen << " " << button->gameObject()->name();
      EXPECT_LE(r.x + r.w, eng::Screen::width() + 0.5f) << screen << " " << button->gameObject()->name();
      EXPECT_LE(r.y + r.h, eng::Screen::height() + 0.5f) << screen << " " << button->gameObject()->name();
      for (std::size_t i = 0; i < rects.size(); ++i) {
        const eng::RectF& o = rects[i];
        const bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
        // A button drawn inside another (a price on its row) is part of it.
        const bool nested = buttons[i]->transform()->IsChildOf(button->transform()) ||
                            button->transform()->IsChildOf(buttons[i]->transform());
        EXPECT_FALSE(overlap && !nested) << screen << ": " << button->gameObject()->name() << " over "
                                         << buttons[i]->gameObject()->name();
      }
      rects.push_back(r);
    }
  }

  // `layer`: the full-screen layer in front, whose buttons alone a finger reaches.
  void Check(const std::string& screen, eng::GameObject* layer = nullptr) {
    game.harness.StepSeconds(0.5f);
    Shoot(screen);
    ExpectButtonsOnScreenAndApart(screen, layer ? layer->transform() : Shop()->transform());
  }
};

TEST_P(ShopScreensTest, TheTabsAndPanelsFitTheScreen) {
  ASSERT_TRUE(game.ready);
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage(GetParam().language);
  OpenFromLobby();
  ShopViewController& page = *Shop();
  Check("coin_tab");
  Press(page.m_pMCoinTabBtn);
  Check("mcoin_tab");
  Press(page.m_pCoinTabBtn);
  const char* panels[] = {"rod", "reel", "lure", "line", "needles", "coin_packs", "feed", "ad_rewards"};
  for (std::size_t i = 0; i < page.m_pCoinListBtns.size(); ++i) {
    Press(page.m_pCoinListBtns[i]);
    Check(panels[i]);
    page.ADShopBack();  // straight back to the coin list, no interstitial
  }
}

TEST_P(ShopScreensTest, ThePremiumOfferAndARewardedVideoDrawOverTheShop) {
  ASSERT_TRUE(game.ready);
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage(GetParam().language);
  StartAds();
  game.Player().SetLevel(5);
  OpenFromLobby();
  ShopViewController& page = *Shop();
  ASSERT_TRUE(page.m_pPremiumPopup->activeSelf());
  Check("premium_offer", page.m_pPremiumPopup.get());
  page.ItemPack_Buy(page.m_pPremiumPopup, "pack_30000", false);
  Press(page.m_pCoinListBtns[7]);
  Press(page.m_adOffers[static_cast<std::size_t>(eAdCoolDown::Coin)].button);
  ASSERT_NE(ShowingVideo(), nullptr);
  game.harness.StepSeconds(ads->options().rewardedSeconds / 2);
  Shoot("ad_video");
  game.harness.StepSeconds(ads->options().rewardedSeconds);
  CloseVideo();
  Back();  // the reward's notice
  Check("ad_rewards_resting");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreensTest,
                         ::testing::Values(ScreenCase{"English", "en"}, ScreenCase{"German", "de"},
                                           ScreenCase{"Korean", "ko"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
