/*
 * Draws whole UI scenes with SDL's software renderer and checks pixels of the result. The fixture
 * sets up a canvas with a plain background, a test adds its nodes, and one frame is stepped, saved
 * as PNG and read back, so layout, drawing and the screenshot file are all covered. Most probe
 * points are derived from the layout's own screen rectangles, because canvas units need not equal
 * pixels. The tests at the end do without a scene and drive the window and offscreen renderers
 * directly.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteBank.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Window.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "support/Harness.h"

namespace {

using namespace eng;

constexpr Color kBackground = Color::Rgb(0x204060);
constexpr Color kRed = Color::Rgb(0xe03030);

PixelBuffer LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return {};
  // This format means the bytes R, G, B, A in memory order on every platform, which the loop below
  // relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  PixelBuffer out(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are `pitch` bytes apart, which can be more than 4 * width when SDL pads them.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) out.Set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
  }
  SDL_FreeSurface(rgba);
  return out;
}

// The tolerance applies to each channel on the 0 to 255 scale. Alpha is not compared.
bool Near(Rgba p, Color c, int tolerance = 3) {
  Rgba q = PixelBuffer::ToRgba(c);
  return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}

::testing::AssertionResult PixelIs(const PixelBuffer& pixels, Vector2 at, Color expected, int tolerance = 3) {
  // Coordinates are cut, not rounded: 224.9 reads column 224.
  Rgba p = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
  if (Near(p, expected, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel at (" << at.x << ", " << at.y << ") is " << int(p.r) << "," << int(p.g)
                                       << "," << int(p.b);
}

// Pixels inside `rect` that differ from `colour`.
int PixelsUnlike(const PixelBuffer& pixels, const RectF& rect, Color colour) {
  // The columns and rows at the right and bottom edge are left out, so a 10 x 10 rectangle at
  // whole coordinates covers 100 pixels. The wider tolerance of 8 keeps slight shading from
  // counting as ink.
  int count = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.bottom()); ++y)
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.right()); ++x)
      count += !Near(pixels.At(x, y), colour, 8);
  return count;
}

// The window's default 450 x 800, drawn offscreen by SDL's software renderer.
class UiRenderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = new FontLibrary(); }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }

  void SetUp() override {
    // Must match the size of the offscreen renderer, or the rectangles taken from the layout would
    // not point at the pixels read back.
    Screen::SetSize(450, 800);
    renderer_ = SdlRenderer::Offscreen(450, 800);
    ASSERT_NE(renderer_, nullptr);
    text_ = std::make_unique<TextRenderer>(*renderer_, *fonts_);
    sprites_ = std::make_unique<SpriteBank>(*renderer_, text_.get());
    ui_ = std::make_unique<UiRenderer>(*renderer_, text_.get());
    GameObject* root = GameObject::CreateUI("Canvas");
    canvas_ = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    // An image on the root fills the canvas, so a spot that no node covers shows `kBackground` and
    // not the black that the frame is cleared to.
    Image* background = root->AddComponent<Image>();
    background->color = kBackground;
    dir_ = std::filesystem::temp_directory_path() / ("tarnwick_ui_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // Detached here, while the renderer and the text renderer that `ui_` was built on still exist;
    // the members are destroyed only after `TearDown`.
    ui_->Detach();
    std::filesystem::remove_all(dir_);
  }

  // Centred on the canvas at `position` (canvas units, y up).
  GameObject* Node(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->anchoredPosition = position;
    go->rectTransform()->sizeDelta = size;
    return go;
  }

  PixelBuffer RenderAndReadBack(const std::string& fileName) {
    // Attached again for each shot, as some tests change the scene and call this two or three
    // times. The black clear colour differs from `kBackground`, so a background that was not drawn
    // shows up.
    ui_->Attach(Color::black());
    // The frame has to run before saving, since it is what draws the scene into the renderer.
    harness_.StepFrames(1);
    std::filesystem::path file = dir_ / fileName;
    EXPECT_TRUE(Screenshot::Save(*renderer_, file.string()));
    // `TearDown` deletes `dir_`, so this is the way to look at the pictures afterwards. The
    // variable must name an existing folder, because `copy_file` creates none and throws on
    // failure.
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / fileName,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return LoadPng(file);
  }

  static FontLibrary* fonts_;
  test::Harness harness_;
  // Declared before the three objects built on it: members are destroyed in reverse order, so the
  // renderer goes after `ui_`, `sprites_` and `text_`.
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SpriteBank> sprites_;
  std::unique_ptr<UiRenderer> ui_;
  Canvas* canvas_ = nullptr;
  std::filesystem::path dir_;
};

FontLibrary* UiRenderTest::fonts_ = nullptr;

TEST_F(UiRenderTest, SceneWithImageKoreanTextAndButton) {
  Image* photo = Node("photo", canvas_->transform(), {0, 300}, {200, 200})->AddComponent<Image>();
  photo->SetSprite(sprites_->Get("white"));
  photo->color = kRed;

  GameObject* greeting = Node("greeting", canvas_->transform(), {0, 0}, {600, 120});
  Text* korean = greeting->AddComponent<Text>();
  korean->text = "안녕하세요";
  korean->fontSize = 64;
  korean->alignment = TextAnchor::MiddleCenter;

  GameObject* buttonObject = Node("button", canvas_->transform(), {0, -300}, {240, 88});
  Image* buttonImage = buttonObject->AddComponent<Image>();
  buttonImage->SetSprite(sprites_->Get("button"));
  buttonObject->AddComponent<Button>();
  Text* label = Node("label", buttonObject->transform(), {0, 0}, {240, 88})->AddComponent<Text>();
  label->text = "OK";
  label->fontSize = 40;
  label->alignment = TextAnchor::MiddleCenter;

  PixelBuffer shot = RenderAndReadBack("ui_scene.png");
  ASSERT_EQ(shot.width(), 450);
  ASSERT_EQ(shot.height(), 800);

  RectF photoRect = RectLayout::ScreenRect(*photo->transform());
  EXPECT_TRUE(PixelIs(shot, photoRect.center(), kRed));
  EXPECT_TRUE(PixelIs(shot, {5, 5}, kBackground));

  RectF textRect = RectLayout::ScreenRect(*greeting->transform());
  // Ink is bounded on both sides: too little means that no letters were drawn, while more than
  // half of the box would be a filled block and not text.
  int ink = PixelsUnlike(shot, textRect, kBackground);
  EXPECT_GT(ink, 500) << "the Korean text drew nothing";
  EXPECT_LT(ink, textRect.w * textRect.h / 2);

  RectF buttonRect = RectLayout::ScreenRect(*buttonObject->transform());
  // Read 40 pixels to the left of the centre, beside the label, so the probe meets the face of the
  // button and not a letter.
  Rgba centre = shot.At(static_cast<int>(buttonRect.center().x) - 40, static_cast<int>(buttonRect.center().y));
  EXPECT_GT(centre.b, centre.r + 60) << "the blue button sprite is missing";
  EXPECT_GT(PixelsUnlike(shot, RectLayout::ScreenRect(*label->transform()), Color::Rgb(0x3c94dc)), 100);
}

TEST_F(UiRenderTest, RadialFillShowsOnlyTheSweptPart) {
  Image* dial = Node("dial", canvas_->transform(), {0, 0}, {400, 400})->AddComponent<Image>();
  dial->color = kRed;
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillOrigin = Image::kRadialTop;
  // 0.375 of 360 degrees is 135.
  dial->SetFillAmount(0.375f);  // clockwise from twelve o'clock to the lower-right corner
  PixelBuffer shot = RenderAndReadBack("radial.png");
  // Node positions have y up but pixels have y down, so `c.y - 60` lies above the centre.
  Vector2 c = RectLayout::ScreenRect(*dial->transform()).center();
  EXPECT_TRUE(PixelIs(shot, {c.x + 60, c.y - 60}, kRed));          // upper right
  // Measured clockwise from twelve, this point is at about 110 degrees and so inside the 135
  // degree sweep; the next one is at about 160 and outside.
  EXPECT_TRUE(PixelIs(shot, {c.x + 110, c.y + 40}, kRed));         // right, above the diagonal
  EXPECT_TRUE(PixelIs(shot, {c.x + 40, c.y + 110}, kBackground));  // below it
  EXPECT_TRUE(PixelIs(shot, {c.x - 60, c.y - 60}, kBackground));   // upper left
  EXPECT_TRUE(PixelIs(shot, {c.x - 3, c.y - 100}, kBackground));   // just left of twelve
  EXPECT_TRUE(PixelIs(shot, {c.x + 3, c.y - 100}, kRed));          // just right of it

  // The same 135 degrees now run to the left of twelve, so the two upper points swap colours.
  dial->fillClockwise = false;
  shot = RenderAndReadBack("radial_ccw.png");
  EXPECT_TRUE(PixelIs(shot, {c.x - 60, c.y - 60}, kRed));
  EXPECT_TRUE(PixelIs(shot, {c.x + 60, c.y - 60}, kBackground));
}

TEST_F(UiRenderTest, HorizontalFillAndGroupAlpha) {
  GameObject* bar = Node("bar", canvas_->transform(), {0, 200}, {400, 60});
  Image* fill = bar->AddComponent<Image>();
  fill->color = kRed;
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.5f);

  GameObject* faded = Node("faded", canvas_->transform(), {0, -200}, {200, 200});
  // The alpha is set on the parent while the white image stays opaque, so a mixed colour proves
  // that the group reaches its children.
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* white = Node("white", faded->transform(), {0, 0}, {200, 200})->AddComponent<Image>();
  white->color = Color::white();

  PixelBuffer shot = RenderAndReadBack("fill_alpha.png");
  RectF barRect = RectLayout::ScreenRect(*bar->transform());
  // A quarter and three quarters of the width lie well clear of the fill's edge at one half.
  EXPECT_TRUE(PixelIs(shot, {barRect.x + barRect.w * 0.25f, barRect.center().y}, kRed));
  EXPECT_TRUE(PixelIs(shot, {barRect.x + barRect.w * 0.75f, barRect.center().y}, kBackground));
  // Half white over the background (32, 64, 96) gives about (143, 159, 175).
  EXPECT_TRUE(PixelIs(shot, RectLayout::ScreenRect(*white->transform()).center(),
                      Color::Lerp(kBackground, Color::white(), 0.5f), 4));
}

TEST_F(UiRenderTest, RotatedImagesTurnAboutTheirPivot) {
  GameObject* bar = Node("bar", canvas_->transform(), {0, 0}, {400, 40});
  bar->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));  // counter-clockwise, y up
  bar->AddComponent<Image>()->color = kRed;
  // The same bar with a sprite, so an image drawn from a texture is turned as well as a plain
  // coloured one.
  GameObject* sprite = Node("sprite", canvas_->transform(), {0, 300}, {400, 40});
  sprite->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  Image* image = sprite->AddComponent<Image>();
  image->SetSprite(sprites_->Get("white"));
  image->color = kRed;
  PixelBuffer shot = RenderAndReadBack("rotated.png");
  for (GameObject* go : {bar, sprite}) {
    Vector2 c = RectLayout::ScreenRect(*go->transform()).center();
    // Lying flat, the bar would reach only 20 units above its centre, so red at 100 pixels up and
    // background at 100 pixels to the side prove the turn.
    EXPECT_TRUE(PixelIs(shot, {c.x, c.y - 100}, kRed)) << go->name();  // now standing upright
    EXPECT_TRUE(PixelIs(shot, {c.x + 100, c.y}, kBackground)) << go->name();
  }
}

// A sprite image grown to tens of thousands of pixels (or to NaN) draws what shows, and no copy
// at that size is made.
TEST_F(UiRenderTest, ImagesOfAnySizeDrawWhatShows) {
  GameObject* wide = Node("wide", canvas_->transform(), {0, 0}, {64000, 40});
  Image* image = wide->AddComponent<Image>();
  image->SetSprite(sprites_->Get("white"));
  image->color = kRed;
  // No pixel of this image is checked; what counts is that a NaN width neither stops the frame nor
  // disturbs the wide image.
  GameObject* broken = Node("broken", canvas_->transform(), {0, 200}, {std::numeric_limits<float>::quiet_NaN(), 40});
  broken->AddComponent<Image>()->SetSprite(sprites_->Get("white"));
  PixelBuffer shot = RenderAndReadBack("huge.png");
  Vector2 c = RectLayout::ScreenRect(*wide->transform()).center();
  // The image is centred and reaches 32000 units to each side, so both edges of the screen must be
  // red although its ends are far outside.
  EXPECT_TRUE(PixelIs(shot, {5, c.y}, kRed));
  EXPECT_TRUE(PixelIs(shot, {445, c.y}, kRed));
  EXPECT_TRUE(PixelIs(shot, {c.x, c.y - 40}, kBackground));
}

TEST_F(UiRenderTest, MaskClipsChildrenToItsRectangle) {
  GameObject* view = Node("view", canvas_->transform(), {0, 0}, {200, 200});
  view->AddComponent<RectMask2D>();
  // The child reaches 100 units beyond the mask on each side, so the points 10 pixels outside
  // would be red without clipping.
  Image* big = Node("big", view->transform(), {0, 0}, {400, 400})->AddComponent<Image>();
  big->color = kRed;
  PixelBuffer shot = RenderAndReadBack("mask.png");
  RectF viewRect = RectLayout::ScreenRect(*view->transform());
  EXPECT_TRUE(PixelIs(shot, viewRect.center(), kRed));
  EXPECT_TRUE(PixelIs(shot, {viewRect.x - 10, viewRect.center().y}, kBackground));
  EXPECT_TRUE(PixelIs(shot, {viewRect.center().x, viewRect.bottom() + 10}, kBackground));
}

TEST_F(UiRenderTest, LaterCanvasesAndSiblingsDrawOnTop) {
  Image* under = Node("under", canvas_->transform(), {0, 0}, {200, 200})->AddComponent<Image>();
  under->color = kRed;
  GameObject* popupRoot = GameObject::CreateUI("Popup");
  popupRoot->AddComponent<Canvas>()->sortingOrder = 5;
  popupRoot->AddComponent<CanvasScaler>();
  Image* popup = Node("popup", popupRoot->transform(), {50, 0}, {200, 200})->AddComponent<Image>();
  popup->color = Color::white();
  canvas_->sortingOrder = 10;  // the first canvas now draws last, its background over the popup
  PixelBuffer shot = RenderAndReadBack("order.png");
  RectF r = RectLayout::ScreenRect(*under->transform());
  // The popup is shifted 50 units to the right, so a point just past the right edge of `under`
  // meets the popup alone, while one 20 pixels right of the centre lies in both.
  Vector2 overlap{r.center().x + 20, r.center().y}, popupOnly{r.right() + 10, r.center().y};
  EXPECT_TRUE(PixelIs(shot, popupOnly, kBackground));
  EXPECT_TRUE(PixelIs(shot, overlap, kRed));

  // Only the background image goes; `under` is still drawn after the popup and keeps the overlap
  // red.
  canvas_->gameObject()->GetComponent<Image>()->SetEnabled(false);
  shot = RenderAndReadBack("order2.png");
  EXPECT_TRUE(PixelIs(shot, popupOnly, Color::white()));
  EXPECT_TRUE(PixelIs(shot, overlap, kRed));

  // 0 is below the popup's 5, so the popup is now drawn last and covers the overlap.
  canvas_->sortingOrder = 0;
  shot = RenderAndReadBack("order3.png");
  EXPECT_TRUE(PixelIs(shot, overlap, Color::white()));
}

struct LanguageSample {
  const char* code;
  const char* text;
};

class LanguageText : public UiRenderTest, public testing::WithParamInterface<LanguageSample> {
 protected:
  void TearDown() override {
    // The font library is shared by the cases of the suite, so the language is set back before the
    // next one runs. Overriding `TearDown` replaces the base version, which therefore has to be
    // called here.
    fonts_->SetLanguage("ko");
    UiRenderTest::TearDown();
  }
};

// Every interface language, as a Text on the canvas, leaves ink on the screen.
TEST_P(LanguageText, DrawsInkOnTheScreen) {
  // Has to come before the frame is drawn, as it decides which CJK face the shared library offers.
  fonts_->SetLanguage(GetParam().code);
  GameObject* line = Node("line", canvas_->transform(), {0, 0}, {680, 120});
  Text* text = line->AddComponent<Text>();
  text->text = GetParam().text;
  text->fontSize = 48;
  text->alignment = TextAnchor::MiddleCenter;
  PixelBuffer shot = RenderAndReadBack(std::string("lang_") + GetParam().code + ".png");
  RectF rect = RectLayout::ScreenRect(*line->transform());
  int ink = PixelsUnlike(shot, rect, kBackground);
  EXPECT_GT(ink, 150) << GetParam().text;
  EXPECT_LT(ink, rect.w * rect.h / 2) << "boxes or a filled block, not letters";
}

INSTANTIATE_TEST_SUITE_P(Interface, LanguageText,
                         testing::Values(LanguageSample{"ko", "설정"}, LanguageSample{"en", "Settings"},
                                         LanguageSample{"zh-Hans", "设置"}, LanguageSample{"zh-Hant", "設定"},
                                         LanguageSample{"ja", "設定を開く"}, LanguageSample{"ru", "Настройки"},
                                         LanguageSample{"fr", "Paramètres"}, LanguageSample{"de", "Einstellungen"},
                                         LanguageSample{"es", "Configuración"}, LanguageSample{"pt", "Configurações"},
                                         LanguageSample{"it", "Impostazioni"}, LanguageSample{"tr", "Ayarlar"},
                                         LanguageSample{"hi", "सेटिंग्स"}, LanguageSample{"th", "การตั้งค่า"},
                                         LanguageSample{"id", "Pengaturan"}, LanguageSample{"vi", "Cài đặt"}),
                         [](const auto& info) {
                           std::string name = info.param.code;
                           // Test names may not contain hyphens, so `zh-Hans` becomes `zhHans`;
                           // the screenshot's file name keeps the hyphen.
                           std::erase(name, '-');
                           return name;
                         });

TEST(SdlRendererTest, WindowRendererWorksUnderTheDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // headless unless the caller chose a driver
  Log::ScopedCapture log;                 // the dummy driver has no accelerated renderer
  auto window = Window::Open({"Tarnwick", 450, 800, true, true});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->width(), 450);
  auto renderer = SdlRenderer::ForWindow(*window);
  ASSERT_NE(renderer, nullptr);
  renderer->BeginFrame(kBackground);
  renderer->FillRect({10, 10, 20, 20}, kRed);
  // Read before the frame ends, because SDL does not keep a window's back buffer valid once it has
  // been presented.
  PixelBuffer pixels = renderer->ReadPixels();
  renderer->EndFrame();
  ASSERT_EQ(pixels.width(), 450);
  EXPECT_TRUE(PixelIs(pixels, {15, 15}, kRed));
  EXPECT_TRUE(PixelIs(pixels, {100, 100}, kBackground));
}

TEST(SdlRendererTest, TexturesOutliveTheirRendererSafely) {
  auto renderer = SdlRenderer::Offscreen(64, 64);
  auto texture = renderer->CreateTexture(PixelBuffer(4, 4, {255, 0, 0, 255}));
  // The renderer goes first, against the usual order. SDL frees a renderer's textures along with
  // it, so the texture must find out that nothing is left to destroy.
  renderer.reset();
  texture.reset();  // must not touch the freed renderer
  SUCCEED();
}

TEST(SdlRendererTest, EmptyClipDrawsNothingAndClipLimitsDrawing) {
  auto renderer = SdlRenderer::Offscreen(64, 64);
  renderer->BeginFrame(Color::black());
  // If an empty clip were taken as no clip, the red fill would show at (50, 10), where black is
  // expected.
  renderer->SetClipRect(RectF{0, 0, 0, 0});
  renderer->FillRect({0, 0, 64, 64}, kRed);
  // Replaces the empty clip and is not intersected with it, or the left half would stay black.
  renderer->SetClipRect(RectF{0, 0, 32, 64});
  renderer->FillRect({0, 0, 64, 64}, Color::white());
  PixelBuffer pixels = renderer->ReadPixels();
  EXPECT_TRUE(PixelIs(pixels, {10, 10}, Color::white()));
  EXPECT_TRUE(PixelIs(pixels, {50, 10}, Color::black()));
  // Capturing starts only here, so the one error counted belongs to the refused save of an empty
  // buffer.
  Log::ScopedCapture log;
  EXPECT_FALSE(Screenshot::SavePixels(PixelBuffer(), "/tmp/never.png"));
  EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

}  // namespace
