// Cost of drawing: a first draw of a long Korean paragraph, a full-screen interface frame in the
// software renderer and the first window frame with no sound card, each beside its floor (the bare
// text render, the bare blits, a frame with no sound).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/FontFile.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteBank.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kImages = 50;
constexpr int kTexts = 20;

// 200 characters of Korean prose, few words repeated, as a quest or help text would read.
std::string KoreanParagraph() {
  return "오늘은 바람이 잔잔하고 물결이 고요해서 낚시하기에 좋은 날입니다. 항구에서 작은 배를 빌려 섬 근처로 나가 "
         "보세요. 깊은 곳에는 드물게 황금빛 물고기가 산다는 소문이 있습니다. 미끼를 바꾸면 다른 종류의 물고기가 "
         "모여들고, 잡은 물고기는 수족관에 넣어 친구들에게 자랑할 수 있어요. 해가 지기 전에 항구로 돌아오는 것을 "
         "잊지 마세요. 행운을 빌어요!";
}

eng::TextStyle ParagraphStyle() {
  eng::TextStyle style;
  style.pixelSize = 28;
  style.wrapWidth = 600;
  return style;
}

eng::FontLibrary& Fonts() {
  static eng::FontLibrary fonts;
  return fonts;
}

void BM_KoreanParagraphFirstDraw(benchmark::State& state) {
  auto renderer = eng::SdlRenderer::Offscreen(kScreenWidth, kScreenHeight);
  const std::string text = KoreanParagraph();
  eng::TextRenderer(*renderer, Fonts()).Render(text, ParagraphStyle());  // fonts opened once, outside the timing
  for (auto _ : state) {
    eng::TextRenderer fresh(*renderer, Fonts());  // an empty cache: every draw is a first draw
    benchmark::DoNotOptimize(fresh.Render(text, ParagraphStyle()));
  }
}
BENCHMARK(BM_KoreanParagraphFirstDraw)->Unit(benchmark::kMillisecond);

// The same with fonts just opened: no glyph of the paragraph made yet by anyone.
void BM_KoreanParagraphFirstDrawColdGlyphs(benchmark::State& state) {
  auto renderer = eng::SdlRenderer::Offscreen(kScreenWidth, kScreenHeight);
  const std::string text = KoreanParagraph();
  for (auto _ : state) {
    state.PauseTiming();
    auto fonts = std::make_unique<eng::FontLibrary>();
    for (std::size_t i = 0; i < fonts->faces().size(); ++i) fonts->FontAt(i, ParagraphStyle().pixelSize);
    eng::TextRenderer fresh(*renderer, *fonts);
    state.ResumeTiming();
    benchmark::DoNotOptimize(fresh.Render(text, ParagraphStyle()));
    state.PauseTiming();
    fonts.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_KoreanParagraphFirstDrawColdGlyphs)->Unit(benchmark::kMillisecond)->Iterations(50);

// Floor: the same characters shaped and rendered by SDL_ttf in one call on one line, with no
// layout and no copy, from the same mapped font file.
void BM_KoreanParagraphBareRender(benchmark::State& state) {
  const std::string text = KoreanParagraph();
  const eng::FontFace* face = nullptr;
  for (std::size_t i = 0; i < Fonts().faces().size() && !face; ++i) {
    eng::Font* candidate = Fonts().FontAt(i, 28);
    if (candidate && candidate->Provides(U'바')) face = &Fonts().faces()[i];
  }
  auto file = face ? eng::FontFile::Map(face->path) : nullptr;
  TTF_Font* font = file ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, 28,
                                              face->index)
                        : nullptr;
  if (!font) {
    state.SkipWithError("no Korean font");
    return;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontScriptName(font, "Hang");
  for (auto _ : state) SDL_FreeSurface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  TTF_CloseFont(font);
}
BENCHMARK(BM_KoreanParagraphBareRender)->Unit(benchmark::kMillisecond);

constexpr const char* kImageSprites[] = {"button", "coin", "fish", "star", "bubble", "toggle_on", "knob", "arrow_up"};

std::string LabelText(int i) { return "Label " + std::to_string(i) + " 낚시"; }

eng::TextStyle LabelStyle() {
  eng::TextStyle style;
  style.pixelSize = 30;
  return style;
}

// The interface of a busy screen: a full-screen background, 50 sprites drawn at sizes other than
// their own, 20 labels.
class InterfaceScreen {
 public:
  InterfaceScreen()
      : renderer_(eng::SdlRenderer::Offscreen(kScreenWidth, kScreenHeight)),
        text_(*renderer_, Fonts()),
        sprites_(*renderer_, &text_),
        ui_(*renderer_, &text_) {
    eng::Engine::Shutdown();
    eng::Screen::SetSize(kScreenWidth, kScreenHeight);
    eng::GameObject* root = eng::GameObject::CreateUI("Canvas");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::Image>()->SetSprite(sprites_.Get("panel"));
    for (int i = 0; i < kImages; ++i) {
      eng::GameObject* go = eng::GameObject::CreateUI("image", root->transform());
      go->rectTransform()->anchoredPosition = {static_cast<float>((i % 5) * 130 - 260), static_cast<float>((i / 5) * 120 - 540)};
      go->rectTransform()->sizeDelta = {110.0f + static_cast<float>(i % 3) * 7, 90.0f + static_cast<float>(i % 4) * 5};
      go->AddComponent<eng::Image>()->SetSprite(sprites_.Get(kImageSprites[i % 8]));
    }
    for (int i = 0; i < kTexts; ++i) {
      eng::GameObject* go = eng::GameObject::CreateUI("label", root->transform());
      go->rectTransform()->anchoredPosition = {static_cast<float>((i % 2) * 340 - 170), static_cast<float>((i / 2) * 120 - 560)};
      go->rectTransform()->sizeDelta = {320, 60};
      auto* label = go->AddComponent<eng::Text>();
      label->text = LabelText(i);
      label->fontSize = LabelStyle().pixelSize;
    }
    eng::Engine::Get().Step(1.0f / 60.0f);
    ui_.RenderFrame(eng::Color::black());  // first frame: sprites and texts made
  }
  ~InterfaceScreen() { eng::Engine::Shutdown(); }

  void RenderFrame() { ui_.RenderFrame(eng::Color::black()); }
  eng::SdlRenderer& renderer() { return *renderer_; }
  eng::SpriteBank& sprites() { return sprites_; }
  eng::TextRenderer& text() { return text_; }

 private:
  std::unique_ptr<eng::SdlRenderer> renderer_;
  eng::TextRenderer text_;
  eng::SpriteBank sprites_;
  eng::UiRenderer ui_;
};

// Times each run of `frame` and reports the mean as a share of one 60 Hz frame.
template <typename Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
  using Clock = std::chrono::steady_clock;
  Clock::duration total{};
  for (auto _ : state) {
    auto start = Clock::now();
    frame();
    total += Clock::now() - start;
  }
  double meanMs = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  state.counters["frame_pct"] = 100.0 * meanMs / kFrameBudgetMs;
}

void BM_InterfaceFrame(benchmark::State& state) {
  InterfaceScreen screen;
  TimeFrames(state, [&] { screen.RenderFrame(); });
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor: the same pictures as textures already at their on-screen size, blitted one after the
// other with no canvas walk and no layout.
void BM_InterfaceFrameBareBlits(benchmark::State& state) {
  InterfaceScreen screen;
  eng::SdlRenderer& renderer = screen.renderer();
  struct Blit {
    std::shared_ptr<eng::Texture> texture;
    eng::RectF dest;
  };
  std::vector<Blit> blits;
  auto add = [&](const char* sprite, const eng::RectF& dest) {
    const eng::Texture& source = *screen.sprites().Get(sprite)->texture();
    blits.push_back({renderer.CreateScaledTexture(source, static_cast<int>(dest.w), static_cast<int>(dest.h)), dest});
  };
  add("panel", {0, 0, kScreenWidth, kScreenHeight});
  for (int i = 0; i < kImages; ++i) {
    add(kImageSprites[i % 8], {static_cast<float>((i % 5) * 130 + 45), static_cast<float>((i / 5) * 120 + 95),
                               110.0f + static_cast<float>(i % 3) * 7, 90.0f + static_cast<float>(i % 4) * 5});
  }
  for (int i = 0; i < kTexts; ++i) {
    auto label = screen.text().Render(LabelText(i), LabelStyle());
    blits.push_back({label->texture, {static_cast<float>((i % 2) * 340 + 30), static_cast<float>((i / 2) * 120 + 60),
                                      static_cast<float>(label->width), static_cast<float>(label->height)}});
  }
  TimeFrames(state, [&] {
    renderer.BeginFrame(eng::Color::black());
    for (const Blit& blit : blits) renderer.DrawTexture(*blit.texture, std::nullopt, blit.dest, {});
    renderer.EndFrame();
  });
}
BENCHMARK(BM_InterfaceFrameBareBlits)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first frame of a window on a machine with no sound card. Run without SDL_AUDIODRIVER so SDL
// tries the real drivers (ALSA, PulseAudio, PipeWire) and waits for each to refuse.
class FirstFrame {
 public:
  FirstFrame() : renderer_(eng::SdlRenderer::Offscreen(kScreenWidth, kScreenHeight)) {}
  void Draw() {
    renderer_->BeginFrame(eng::Color::black());
    renderer_->EndFrame();
  }

 private:
  std::unique_ptr<eng::SdlRenderer> renderer_;
};

eng::AudioMixer SilentMixer() { return {std::make_unique<eng::NullAudioBackend>(), eng::SoundBank(eng::SoundBank::DefaultDirectory())}; }

// The first frame after `open` (a way of opening the device, or none); the device is closed
// outside the timing.
template <typename Open>
void TimeFirstFrame(benchmark::State& state, Open open) {
  FirstFrame frame;
  for (auto _ : state) {
    auto mixer = SilentMixer();
    open(mixer);
    mixer.Update(0);
    frame.Draw();
    state.PauseTiming();
    mixer.Close();
    state.ResumeTiming();
  }
}

// Before: the device opened on the main path, ahead of the first frame.
void BM_FirstFrameOpeningAudioFirst(benchmark::State& state) {
  TimeFirstFrame(state, [](eng::AudioMixer& mixer) { mixer.OpenDevice(); });
}
BENCHMARK(BM_FirstFrameOpeningAudioFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_FirstFrameOpeningAudioAside(benchmark::State& state) {
  TimeFirstFrame(state, [](eng::AudioMixer& mixer) { mixer.OpenDeviceAsync(); });
}
BENCHMARK(BM_FirstFrameOpeningAudioAside)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Floor: the first frame with no sound at all.
void BM_FirstFrameWithoutAudio(benchmark::State& state) {
  TimeFirstFrame(state, [](eng::AudioMixer&) {});
}
BENCHMARK(BM_FirstFrameWithoutAudio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
