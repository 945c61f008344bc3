/*
 * Pins down what runs when within a frame: hooks of objects made at different moments, routines
 * and delayed calls falling due, destruction and the clock. The tests step a harness and compare
 * log lines of the form frame:name.hook, where frame 0 means before the first step. Updates come
 * before due routines, routines before delayed calls, and destruction after LateUpdate.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Waits.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using test::EventLog;
using test::Recorder;

// Runs an action from one of its hooks, once.
class Spawner : public Recorder {
 public:
  enum class When { Awake, Update, Routine };
  Spawner(EventLog& log, When when, std::function<void()> action)
      : Recorder(log, "spawner"), when_(when), action_(std::move(action)) {}
  // The three overrides below do not call the Recorder versions, so these hooks of the spawner
  // leave no lines in its log.
  void Awake() override {
    if (when_ == When::Awake) action_();
  }
  void Start() override {
    if (when_ == When::Routine) StartRoutine(Run());
  }
  void Update() override {
    if (when_ == When::Update && !done_) {
      // Without the flag the updates of frames 2 and 3 would create further objects named "made"
      // and mix their lines into the log.
      done_ = true;
      action_();
    }
  }

 private:
  eng::Routine Run() {
    // Start launches the routine in frame 1 and it stops here, so the action runs when frame 2
    // resumes it.
    co_await eng::NextFrame{};
    action_();
  }
  When when_;
  std::function<void()> action_;
  bool done_ = false;
};

struct CreationCase {
  const char* name;
  Spawner::When when;
  std::vector<std::string> expected;  // hooks of the created object over the first frames
};

class CreationOrderTest : public ::testing::TestWithParam<CreationCase> {};

TEST_P(CreationOrderTest, CreatedObjectRunsHooksInTheExpectedFrames) {
  EventLog spawnerLog, log;  // outlive the harness, which destroys the objects
  test::Harness h;
  auto* host = eng::GameObject::Create("host");
  // For the Awake case the action already runs inside this AddComponent call, before any frame.
  // The captured log is used by reference and must still exist when the action and the new
  // object's hooks run.
  host->AddComponent<Spawner>(spawnerLog, GetParam().when, [&] {
    eng::GameObject::Create("made")->AddComponent<Recorder>(log, "made");
  });
  h.StepFrames(3);
  // Cut to the expected length, because later frames keep adding lines. The min keeps the range
  // inside a log that is too short, which then fails the comparison.
  std::vector<std::string> firstFrames(log.lines.begin(),
                                       log.lines.begin() + static_cast<long>(std::min(log.lines.size(), GetParam().expected.size())));
  EXPECT_EQ(firstFrames, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CreationOrderTest,
    ::testing::Values(
        // Made before the first frame: wakes at once, starts and updates in frame 1.
        CreationCase{"InAwake", Spawner::When::Awake,
                     {"0:made.Awake", "0:made.OnEnable", "1:made.Start", "1:made.Update", "1:made.LateUpdate",
                      "2:made.Update"}},
        // Made during Update of frame 1: starts in frame 1 after the routines, updates from frame 2.
        CreationCase{"InUpdate", Spawner::When::Update,
                     {"1:made.Awake", "1:made.OnEnable", "1:made.Start", "1:made.LateUpdate", "2:made.Update"}},
        // Made by a routine resumed in frame 2: starts in frame 2.
        CreationCase{"InRoutine", Spawner::When::Routine,
                     {"2:made.Awake", "2:made.OnEnable", "2:made.Start", "2:made.LateUpdate", "3:made.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes the frame number before and after a wait of zero seconds, to show whether such a wait
// still gives up the rest of the frame.
class ZeroWait : public eng::Behaviour {
 public:
  explicit ZeroWait(std::vector<int>& frames) : frames_(frames) {}
  void Start() override { StartRoutine(Run()); }
  eng::Routine Run() {
    frames_.push_back(eng::Time::frameCount());
    co_await eng::WaitForSeconds(0);
    frames_.push_back(eng::Time::frameCount());
  }
  std::vector<int>& frames_;
};

TEST(FrameOrder, ZeroSecondWaitStartedInStartResumesNextFrame) {
  std::vector<int> frames;
  test::Harness h;
  eng::GameObject::Create("a")->AddComponent<ZeroWait>(frames);
  h.StepFrames(3);
  // The routine body runs up to its first wait inside Start, which gives 1; the zero wait then
  // resumes in frame 2, not later in frame 1.
  EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

// Arms a routine and a delayed call with the same 0.5 s wait, so both fall due in one frame and
// their order shows.
class Named : public eng::Behaviour {
 public:
  Named(std::vector<std::string>& out, std::string n) : out_(out), n_(std::move(n)) {}
  void Start() override {
    StartRoutine(Run());
    Invoke([this] { out_.push_back(n_ + ".invoke"); }, 0.5f);
  }
  void Update() override { out_.push_back(n_ + ".update"); }
  eng::Routine Run() {
    co_await eng::WaitForSeconds(0.5f);
    out_.push_back(n_ + ".routine");
  }
  std::vector<std::string>& out_;
  std::string n_;
};

TEST(FrameOrder, ThingsDueInOneFrameRunInCreationOrder) {
  std::vector<std::string> out;
  // Steps of 0.25 s are exact in binary floating point, so adding them up to the due time brings
  // no rounding doubt.
  test::Harness h(0.25f);
  eng::GameObject::Create("a")->AddComponent<Named>(out, "a");
  eng::GameObject::Create("b")->AddComponent<Named>(out, "b");
  h.StepFrames(3);
  // Frame 3 (t = 0.75) is the first past the 0.5 s due time.
  std::vector<std::string> last(out.end() - 6, out.end());
  // Work is grouped by kind first and by creation order within a kind, so "a" does not finish its
  // routine and delayed call before "b" updates.
  EXPECT_EQ(last, (std::vector<std::string>{"a.update", "b.update", "a.routine", "b.routine", "a.invoke", "b.invoke"}));
}

TEST(FrameOrder, DestroyTakesEffectAtEndOfFrame) {
  EventLog log;
  test::Harness h;
  // Static because a local struct cannot use the automatic variables of the function around it.
  static bool aliveAfterDestroyCall = false;
  struct SelfDestroyer : Recorder {
    using Recorder::Recorder;
    void Update() override {
      Recorder::Update();
      eng::Ref<eng::GameObject> self = gameObject();
      eng::Destroy(gameObject());
      aliveAfterDestroyCall = static_cast<bool>(self);  // still usable until the frame ends
    }
  };
  auto* go = eng::GameObject::Create("doomed");
  go->AddComponent<SelfDestroyer>(log, "d");
  eng::Ref<eng::GameObject> ref = go;
  h.StepFrames(1);
  EXPECT_TRUE(aliveAfterDestroyCall);
  EXPECT_FALSE(ref);
  // Although Destroy was called in Update, LateUpdate still runs. OnDisable and OnDestroy follow
  // in the same frame, 1.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:d.Awake", "0:d.OnEnable", "1:d.Start", "1:d.Update",
                                                 "1:d.LateUpdate", "1:d.OnDisable", "1:d.OnDestroy"}));
}

TEST(FrameOrder, DelayedDestroyWaitsForScaledTime) {
  test::Harness h(0.1f);
  auto* go = eng::GameObject::Create("later");
  eng::Ref<eng::GameObject> ref = go;
  // Three steps of 0.1 reach 0.3, short of 0.35; the fourth reaches 0.4 and the object goes.
  eng::Destroy(go, 0.35f);
  h.StepFrames(3);
  EXPECT_TRUE(ref);
  h.StepFrames(1);
  EXPECT_FALSE(ref);
}

TEST(FrameOrder, DeltaIsCappedAndScaled) {
  test::Harness h;
  eng::Time::SetTimeScale(0.5f);
  // Steps the engine directly to feed in one long frame: 2 s is cut to 1/3 s, and the time scale
  // of 0.5 then makes it 1/6 s.
  eng::Engine::Get().Step(2.0f);
  EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 1.0f / 6.0f);
  EXPECT_EQ(eng::Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(eng::Time::unscaledTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(eng::Time::realtimeSinceStartup(), 2.0f);  // the real clock is not capped
}

}  // namespace
