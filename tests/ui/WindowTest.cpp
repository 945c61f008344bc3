#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "support/Harness.h"

namespace {

using namespace eng;

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // headless unless the caller chose a driver
    window_ = Window::Open({"Tarnwick", 450, 800, true, true});
    ASSERT_NE(window_, nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { Screen::SetSize(450, 800); }

  std::vector<PlatformEvent> Poll() {
    std::vector<PlatformEvent> events;
    window_->PollEvents([&](const PlatformEvent& e) { events.push_back(e); });
    return events;
  }
  void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, OpensPortraitAndSetsTheScreenSize) {
  EXPECT_EQ(window_->width(), 450);
  EXPECT_EQ(window_->height(), 800);
  EXPECT_EQ(Screen::width(), 450);
  EXPECT_EQ(Screen::height(), 800);
}

TEST_F(WindowTest, MouseBecomesTheTouchWithYUp) {
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  PushMouse(SDL_MOUSEMOTION, 15, 30);
  PushMouse(SDL_MOUSEBUTTONUP, 15, 30);
  PushMouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);  // not a touch
  auto events = Poll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, PlatformEvent::Type::PointerDown);
  EXPECT_EQ(events[0].position, (Vector2{10, 780}));
  EXPECT_EQ(events[1].type, PlatformEvent::Type::PointerMove);
  EXPECT_EQ(events[2].type, PlatformEvent::Type::PointerUp);
  EXPECT_EQ(events[2].position, (Vector2{15, 770}));
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndRepeatsAreDropped) {
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  PushKey(SDL_KEYDOWN, SDLK_F7);  // not a game key
  auto events = Poll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, PlatformEvent::Type::KeyDown);
  EXPECT_EQ(events[0].key, Key::Escape);
  EXPECT_EQ(events[1].type, PlatformEvent::Type::KeyUp);
}

TEST_F(WindowTest, ResizeMinimiseAndQuit) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 720;
  e.window.data2 = 1280;
  SDL_PushEvent(&e);
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  auto events = Poll();
  std::vector<PlatformEvent::Type> types;
  for (const auto& event : events) types.push_back(event.type);
  using T = PlatformEvent::Type;
  EXPECT_EQ(types, (std::vector<T>{T::Resize, T::Pause, T::Resume, T::Quit}));
  EXPECT_EQ(events[0].width, 720);
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
}

// What a game object hears of the loop, and whether it was updated while paused.
class LoopWitness : public Behaviour {
 public:
  std::vector<std::string>* heard = nullptr;
  void Update() override { heard->push_back(Engine::Get().isPaused() ? "update while paused" : "update"); }
  void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard->push_back("quit"); }
};

void PushWindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  SDL_PushEvent(&e);
}

class WindowLoopTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    GameObject::Create("witness")->AddComponent<LoopWitness>()->heard = &heard_;
  }
  // SDL's queue takes events from any thread: this is the user, some time later.
  void Later(std::function<void()> act) {
    user_ = std::thread([act] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      act();
    });
  }
  void TearDown() override {
    if (user_.joinable()) user_.join();
    WindowTest::TearDown();
  }

  std::vector<std::string> heard_;
  test::Harness harness_;
  std::thread user_;
};

TEST_F(WindowLoopTest, MinimisedWindowRunsNoFramesUntilRestored) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Later([] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); });
  double before = Time::unscaledTimeAsDouble();
  std::vector<bool> suspensions;
  EXPECT_EQ(WindowLoop(*window_, [&](bool s) { suspensions.push_back(s); }).Run(3), 3);
  EXPECT_EQ(suspensions, (std::vector<bool>{true, false}));
  // The frame that saw the minimise runs; then nothing until the window is back.
  EXPECT_EQ(heard_, (std::vector<std::string>{"pause", "update while paused", "resume", "update", "update"}));
  EXPECT_LT(Time::unscaledTimeAsDouble() - before, 0.25);  // the time away is no frame's delta
}

// A full-screen ad pauses the app over a window still in front: the ad goes on drawing.
TEST_F(WindowLoopTest, APauseFromInsideTheGameKeepsTheFramesRunning) {
  Engine::Get().PushEvent(PlatformEvent::Of(PlatformEvent::Type::Pause));
  EXPECT_EQ(WindowLoop(*window_).Run(3), 3);
  EXPECT_EQ(heard_, (std::vector<std::string>{"pause", "update while paused", "update while paused",
                                              "update while paused"}));
}

TEST_F(WindowLoopTest, ClosingTheWindowQuitsEvenWhileMinimised) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Later([] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(WindowLoop(*window_).Run(-1), 2);
  EXPECT_EQ(heard_, (std::vector<std::string>{"pause", "update while paused", "quit", "update while paused"}));
  EXPECT_TRUE(Engine::Get().quitRequested());
}

}  // namespace
