// The windowed game as a player starts it: with no display it says so and stops; in a real X server
// (Xvfb, when installed) it opens, draws, takes its screenshot and closes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

struct GameRun {
  int exitCode = -1;  // -1: killed by a signal
  std::string output;
};

// Runs the game with `environment` (a prefix for env(1)) and its arguments, output captured.
GameRun RunGame(const std::string& environment, const std::string& args, const test::TempDir& dir) {
  auto log = dir / "output.txt";
  std::string cmd = "env " + environment + " " + std::string(TARNWICK_BINARY_DIR) + "/tarnwick " + args +
                    " --data-dir " + dir.path().string() + " >" + log.string() + " 2>&1";
  int status = std::system(cmd.c_str());
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

// For runs that open a window: the graphics drivers SDL loads for it (Mesa, D-Bus) keep a few
// allocations past exit and are unloaded before a sanitizer build's leak check could even name them.
// The game's own teardown is leak-checked by every headless run.
const std::string kWindowEnvironment = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";

constexpr const char* kNoDisplayLine = "No display: run with --headless, or set DISPLAY";

struct NoDisplayCase {
  const char* name;
  const char* videoDrivers;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.videoDrivers; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

// Without a display SDL either fails outright or falls back to a driver that draws nowhere; either
// way the player gets one line and exit 1, not an invisible window or a crash on the way out.
TEST_P(NoDisplay, SaysSoInOneLineAndExitsWithOne) {
  test::TempDir dir("tarnwick-e2e-nodisplay");
  GameRun run = RunGame(std::string("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=") + GetParam().videoDrivers,
                    "--frames 3", dir);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find(kNoDisplayLine), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoDisplay,
                         ::testing::Values(NoDisplayCase{"X11Only", "x11"},
                                           NoDisplayCase{"FallsBackToOffscreen", "x11,offscreen"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Asked for by name, the offscreen driver runs the window path; it must close without a crash
// (the renderer used to outlive its window).
TEST(WindowRun, ClosesInOrderAfterItsFrames) {
  test::TempDir dir("tarnwick-e2e-offscreen");
  GameRun run = RunGame(kWindowEnvironment + "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "--frames 3", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

Picture LoadRgba(const std::filesystem::path& png) {
  Picture loaded(IMG_Load(png.string().c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

bool EveryPixelOpaque(SDL_Surface* picture) {
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
    for (int x = 0; x < picture->w; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

// The window's renderer and the offscreen one round blends and sub-pixel edges their own way: the
// pictures are the same when all but a thin trace of edge pixels match within a few levels.
bool SamePicture(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  constexpr int kLevels = 4;
  long apart = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(rowA[x + c] - rowB[x + c]) > kLevels) {
          ++apart;
          break;
        }
      }
    }
  }
  return apart * 100 < static_cast<long>(a->w) * a->h;  // under 1 %
}

// An Xvfb server on a display number it picks itself (-displayfd), so servers started side by side
// never race for one; it tells its number once it accepts clients, does not reset when a client
// leaves, and stops with this object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    pipe_ = popen("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 600x900x24 2>/dev/null & echo $!", "r");
    if (!pipe_ || std::fscanf(pipe_, "%d", &pid_) != 1 || std::fscanf(pipe_, "%d", &number_) != 1) number_ = -1;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) kill(pid_, SIGTERM);
    if (pipe_) pclose(pipe_);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // -1 when the server did not start.
  int number() const { return number_; }

 private:
  FILE* pipe_ = nullptr;
  int pid_ = -1;
  int number_ = -1;
};

// The real window path in a real X server: the frame read back from the window is a whole opaque
// picture, the same one the offscreen renderer draws for the same frames.
TEST(WindowRun, OpensDrawsAndClosesUnderXvfb) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay display;
  ASSERT_GE(display.number(), 0) << "Xvfb did not start";
  // Each run is a first start; the consent page waits for the player, so both show the same still frame.
  test::TempDir dir("tarnwick-e2e-xvfb");
  test::TempDir offscreenDir("tarnwick-e2e-xvfb-offscreen");
  auto windowShot = dir / "window.png";
  auto offscreenShot = offscreenDir / "offscreen.png";
  GameRun run = RunGame(kWindowEnvironment + "DISPLAY=:" + std::to_string(display.number()) +
                            " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
                        "--frames 10 --country DE --screenshot " + windowShot.string(), dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(RunGame("", "--headless --frames 10 --country DE --screenshot " + offscreenShot.string(), offscreenDir).exitCode,
            0);

  Picture window = LoadRgba(windowShot);
  Picture offscreen = LoadRgba(offscreenShot);
  ASSERT_TRUE(window) << IMG_GetError();
  ASSERT_TRUE(offscreen) << IMG_GetError();
  EXPECT_EQ(window->w, 450);
  EXPECT_EQ(window->h, 800);
  EXPECT_TRUE(EveryPixelOpaque(window.get()));
  EXPECT_TRUE(SamePicture(window.get(), offscreen.get()));
}

// The game scene in the real window: the fishing spot comes up and the game closes cleanly. The
// window's frames follow the real clock, so its picture is compared where nothing moves: the sky
// and the open water, against the headless game's.
TEST(WindowRun, DrawsTheFishingSpotUnderXvfb) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay display;
  ASSERT_GE(display.number(), 0) << "Xvfb did not start";
  test::TempDir dir("tarnwick-e2e-xvfb-scene");
  test::TempDir headlessDir("tarnwick-e2e-xvfb-scene-headless");  // a new player too
  auto windowShot = dir / "window.png";
  auto offscreenShot = headlessDir / "offscreen.png";
  const std::string scene = "--scene ZR_02_InGame --seed 3 --frames 90 --screenshot ";
  GameRun run = RunGame(kWindowEnvironment + "DISPLAY=:" + std::to_string(display.number()) +
                            " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
                        scene + windowShot.string(), dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(RunGame("", "--headless " + scene + offscreenShot.string(), headlessDir).exitCode, 0);

  Picture window = LoadRgba(windowShot);
  Picture offscreen = LoadRgba(offscreenShot);
  ASSERT_TRUE(window) << IMG_GetError();
  ASSERT_TRUE(offscreen) << IMG_GetError();
  EXPECT_EQ(window->w, 450);
  EXPECT_EQ(window->h, 800);
  EXPECT_TRUE(EveryPixelOpaque(window.get()));
  auto pixel = [](SDL_Surface* picture, int x, int y) {
    const auto* at = static_cast<const Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch + x * 4;
    return std::array<Uint8, 3>{at[0], at[1], at[2]};
  };
  // The water's shimmer runs on the clock too: a few steps of a channel apart.
  auto close = [](std::array<Uint8, 3> a, std::array<Uint8, 3> b) {
    for (int i = 0; i < 3; ++i) {
      if (std::abs(a[i] - b[i]) > 6) return false;
    }
    return true;
  };
  const int sky[] = {225, 60};
  const int water[] = {40, 660};
  EXPECT_TRUE(close(pixel(window.get(), sky[0], sky[1]), pixel(offscreen.get(), sky[0], sky[1])));
  EXPECT_TRUE(close(pixel(window.get(), water[0], water[1]), pixel(offscreen.get(), water[0], water[1])));
  EXPECT_FALSE(close(pixel(window.get(), sky[0], sky[1]), pixel(window.get(), water[0], water[1])));
}

}  // namespace
