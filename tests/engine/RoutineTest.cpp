/*
 * Pins down when routines run and what ends them. StartRoutine runs a routine up to its first wait
 * and returns a handle, and the harness's frame steps resume it once that wait is over. A routine
 * ends by itself, by handle, by name, with all others of its carrier, or when the carrier is
 * deactivated or destroyed. The test behaviours keep counters and logs as members, which the tests
 * read between steps. Timed Invoke calls and the Generator are covered as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/routine/Generator.h"
#include "engine/routine/Waits.h"
#include "support/Harness.h"

namespace {

// Counts how often its routine got past each wait.
class Ticker : public eng::Behaviour {
 public:
  int steps = 0;
  // Never returns by itself, so a handle that no longer runs can only mean that something stopped
  // it.
  eng::Routine EveryFrame() {
    for (;;) {
      co_await eng::NextFrame{};
      ++steps;
    }
  }
  eng::Routine Scaled(float s) {
    co_await eng::WaitForSeconds(s);
    ++steps;
  }
  eng::Routine Unscaled(float s) {
    co_await eng::WaitForSecondsRealtime(s);
    ++steps;
  }
};

TEST(Routine, StartsSynchronouslyUpToItsFirstWait) {
  struct Sync : eng::Behaviour {
    int before = 0, after = 0;
    eng::Routine Run() {
      ++before;
      co_await eng::NextFrame{};
      ++after;
    }
  };
  test::Harness h;
  auto* s = eng::GameObject::Create("s")->AddComponent<Sync>();
  s->StartRoutine(s->Run());
  EXPECT_EQ(s->before, 1);
  EXPECT_EQ(s->after, 0);
  h.StepFrames(1);
  EXPECT_EQ(s->after, 1);
}

TEST(Routine, DeactivatingTheCarrierStopsItButDisablingDoesNot) {
  test::Harness h;
  auto* go = eng::GameObject::Create("t");
  auto* t = go->AddComponent<Ticker>();
  auto routine = t->StartRoutine(t->EveryFrame());
  h.StepFrames(2);
  EXPECT_EQ(t->steps, 2);

  // Disabling the behaviour leaves the routine going: two more frames take steps from 2 to 4.
  t->SetEnabled(false);
  h.StepFrames(2);
  EXPECT_EQ(t->steps, 4);
  EXPECT_TRUE(routine.IsRunning());

  // The stop happens within the call, with no frame step needed. Activating the object again does
  // not bring the routine back, so steps stays at 4.
  go->SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  go->SetActive(true);
  h.StepFrames(2);
  EXPECT_EQ(t->steps, 4);
}

TEST(Routine, DeactivatingAParentStopsTheChildsRoutines) {
  test::Harness h;
  auto* parent = eng::GameObject::Create("p");
  auto* t = eng::GameObject::Create("c", parent->transform())->AddComponent<Ticker>();
  auto routine = t->StartRoutine(t->EveryFrame());
  // The child itself is not switched off. Being inactive through its parent is enough.
  parent->SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, DestroyingTheCarrierStopsIt) {
  test::Harness h;
  auto* go = eng::GameObject::Create("t");
  auto* t = go->AddComponent<Ticker>();
  auto routine = t->StartRoutine(t->EveryFrame());
  eng::Destroy(go);
  h.StepFrames(1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, ScaledWaitsStandStillAtTimeScaleZeroAndUnscaledOnesDoNot) {
  // Each frame lasts 0.1 s, so a wait of 0.3 s is due after about three frames. The steps of five
  // and four frames below leave room for rounding.
  test::Harness h(0.1f);
  auto* t1 = eng::GameObject::Create("a")->AddComponent<Ticker>();
  auto* t2 = eng::GameObject::Create("b")->AddComponent<Ticker>();
  eng::Time::SetTimeScale(0);
  t1->StartRoutine(t1->Scaled(0.3f));
  t2->StartRoutine(t2->Unscaled(0.3f));
  h.StepFrames(5);
  // The scaled wait has gained nothing in five frames and still needs its full 0.3 s once the
  // scale is back at 1.
  EXPECT_EQ(t1->steps, 0);
  EXPECT_EQ(t2->steps, 1);
  eng::Time::SetTimeScale(1);
  h.StepFrames(4);
  EXPECT_EQ(t1->steps, 1);
}

class Nest : public eng::Behaviour {
 public:
  std::vector<std::string> log;
  // The two waits put the end exactly two frames after the start.
  eng::Routine Child() {
    log.push_back("child " + std::to_string(eng::Time::frameCount()));
    co_await eng::NextFrame{};
    co_await eng::NextFrame{};
    log.push_back("child ends " + std::to_string(eng::Time::frameCount()));
  }
  // Waits on the handle of a child that was started as a routine of its own.
  eng::Routine ParentStarted() {
    co_await StartRoutine(Child());
    log.push_back("parent " + std::to_string(eng::Time::frameCount()));
  }
  // Runs the child inline as part of this routine, so the child has no handle of its own.
  eng::Routine ParentNested() {
    co_await Child();
    log.push_back("parent " + std::to_string(eng::Time::frameCount()));
  }
};

TEST(Routine, AwaitedRoutineResumesItsParentInTheFrameItEnds) {
  test::Harness h;
  for (bool nested : {false, true}) {
    auto* n = eng::GameObject::Create("n")->AddComponent<Nest>();
    int start = eng::Time::frameCount();
    n->StartRoutine(nested ? n->ParentNested() : n->ParentStarted());
    h.StepFrames(3);
    // Gives the number of the frame d steps after the start as text. With a start in frame 10 the
    // log must read "child 10", "child ends 12", "parent 12": the parent loses no frame after the
    // child ends.
    auto f = [&](int d) { return std::to_string(start + d); };
    EXPECT_EQ(n->log, (std::vector<std::string>{"child " + f(0), "child ends " + f(2), "parent " + f(2)}))
        << (nested ? "nested" : "started");
  }
}

TEST(Routine, StopByHandleByNameAndAll) {
  test::Harness h;
  auto* t = eng::GameObject::Create("t")->AddComponent<Ticker>();
  // The name stands for a function that makes the routine, because each start needs a new one.
  t->RegisterRoutine("Tick", [t] { return t->EveryFrame(); });
  auto a = t->StartRoutine(t->EveryFrame());
  auto b = t->StartRoutine("Tick");
  auto c = t->StartRoutine(t->EveryFrame());
  t->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  // Routine c runs the same code but was not started by name, so this leaves it alone.
  t->StopRoutine("Tick");
  EXPECT_FALSE(b.IsRunning());
  EXPECT_TRUE(c.IsRunning());
  t->StopAllRoutines();
  EXPECT_FALSE(c.IsRunning());
  EXPECT_FALSE(t->StartRoutine("Missing"));
}

TEST(Routine, EachCarrierStopsOnlyItsOwnRoutines) {
  test::Harness h;
  std::vector<Ticker*> t;
  std::vector<eng::Coroutine> plain, named;
  for (const char* name : {"a", "b", "c"}) {
    t.push_back(eng::GameObject::Create(name)->AddComponent<Ticker>());
    // The pointer is copied into the lambda now. Reading t.back() when the lambda runs would give
    // whichever carrier was added last.
    t.back()->RegisterRoutine("Tick", [self = t.back()] { return self->EveryFrame(); });
    plain.push_back(t.back()->StartRoutine(t.back()->EveryFrame()));
    named.push_back(t.back()->StartRoutine("Tick"));
  }
  // Three ways to stop, one for each carrier: a loses one routine by handle, b loses both with its
  // object, and c loses one by name. That leaves named[0] and plain[2] running.
  t[0]->StopRoutine(plain[0]);
  eng::Destroy(t[1]->gameObject());
  t[2]->StopRoutine("Tick");
  h.StepFrames(1);
  EXPECT_EQ((std::vector<bool>{plain[0].IsRunning(), named[0].IsRunning(), plain[1].IsRunning(),
                               named[1].IsRunning(), plain[2].IsRunning(), named[2].IsRunning()}),
            (std::vector<bool>{false, true, false, false, true, false}));

  t[0]->gameObject()->SetActive(false);
  EXPECT_FALSE(named[0].IsRunning());
  EXPECT_TRUE(plain[2].IsRunning());
  t[0]->gameObject()->SetActive(true);
  auto again = t[0]->StartRoutine(t[0]->EveryFrame());  // a carrier whose routines all ended starts anew
  h.StepFrames(1);
  EXPECT_TRUE(again.IsRunning());
  t[0]->StopAllRoutines();
  EXPECT_FALSE(again.IsRunning());
  EXPECT_TRUE(plain[2].IsRunning());
}

TEST(Routine, ARoutineThatDestroysItsOwnCarrierEndsWithItsSiblingsAndSparesOthers) {
  struct Self : Ticker {
    eng::Routine DestroyCarrier() {
      // This wait puts the destruction inside a frame step, while the engine is resuming routines.
      // Without it the carrier would be gone before the test could start the next sibling on it.
      co_await eng::NextFrame{};
      eng::DestroyImmediate(gameObject());  // the carrier is gone from here on: no member is touched
      co_await eng::NextFrame{};
    }
  };
  test::Harness h;
  auto* doomed = eng::GameObject::Create("doomed")->AddComponent<Self>();
  auto* other = eng::GameObject::Create("other")->AddComponent<Ticker>();
  // Siblings are started both before and after the destroyer, so the stop has to reach routines on
  // either side of the one that is running.
  auto before = doomed->StartRoutine(doomed->EveryFrame());
  auto destroyer = doomed->StartRoutine(doomed->DestroyCarrier());
  auto after = doomed->StartRoutine(doomed->EveryFrame());
  auto spared = other->StartRoutine(other->EveryFrame());
  h.StepFrames(2);
  EXPECT_FALSE(before.IsRunning());
  EXPECT_FALSE(destroyer.IsRunning());
  EXPECT_FALSE(after.IsRunning());
  EXPECT_TRUE(spared.IsRunning());

  auto* next = eng::GameObject::Create("next")->AddComponent<Ticker>();  // may take the freed memory
  auto fresh = next->StartRoutine(next->EveryFrame());
  h.StepFrames(1);
  next->StopAllRoutines();
  EXPECT_FALSE(fresh.IsRunning());
  EXPECT_TRUE(spared.IsRunning());
  // The count spans all carriers. Only the spared routine may be left in it.
  EXPECT_EQ(eng::Engine::Get().routines().RunningCount(), 1u);
}

class Chain : public eng::Behaviour {
 public:
  int innerSteps = 0;
  eng::Coroutine outer;
  bool stopOuterFromInner = false;
  eng::Routine Inner() {
    for (;;) {
      co_await eng::NextFrame{};
      ++innerSteps;
      // The handle is set by then: the test stores it when StartRoutine returns, and this line is
      // first reached a frame later.
      if (stopOuterFromInner) StopRoutine(outer);
    }
  }
  // Inner has no handle here, so it can be stopped only through the outer routine.
  eng::Routine Outer() { co_await Inner(); }
};

TEST(Routine, StoppingARoutineByHandleAlsoStopsTheRoutineItRunsInline) {
  test::Harness h;
  for (bool fromInside : {false, true}) {
    auto* c = eng::GameObject::Create("c")->AddComponent<Chain>();
    c->stopOuterFromInner = fromInside;
    c->outer = c->StartRoutine(c->Outer());
    h.StepFrames(1);
    if (!fromInside) c->StopRoutine(c->outer);
    h.StepFrames(3);
    EXPECT_FALSE(c->outer.IsRunning());
    // Both cases stop after one step. From outside, the stop comes after the first frame. From
    // inside, it comes right after the first increment, and the loop must not be resumed from its
    // next wait.
    EXPECT_EQ(c->innerSteps, 1) << (fromInside ? "stopped by the inner routine" : "stopped from outside");
    EXPECT_EQ(eng::Engine::Get().routines().RunningCount(), 0u);
  }
}

class OtherWaiter : public eng::Behaviour {
 public:
  int resumedInFrame = -1;
  eng::Routine AwaitOther(eng::Coroutine other) {
    co_await other;
    resumedInFrame = eng::Time::frameCount();
  }
};

TEST(Routine, WaitOnARoutineOfADestroyedCarrierEndsInTheNextFrame) {
  test::Harness h;
  auto* other = eng::GameObject::Create("other")->AddComponent<Ticker>();
  auto* waiter = eng::GameObject::Create("waiter")->AddComponent<OtherWaiter>();
  auto forever = other->StartRoutine(other->EveryFrame());
  auto waiting = waiter->StartRoutine(waiter->AwaitOther(forever));
  h.StepFrames(2);
  eng::Destroy(other->gameObject());
  // Destroy is carried out in the frame stepped next. Called in frame 12, the object goes in frame
  // 13 and the waiting routine resumes in frame 14.
  int destroyedIn = eng::Time::frameCount() + 1;
  h.StepFrames(1);
  EXPECT_FALSE(forever.IsRunning());
  EXPECT_EQ(waiter->resumedInFrame, -1);
  h.StepFrames(1);
  EXPECT_EQ(waiter->resumedInFrame, destroyedIn + 1);
  EXPECT_FALSE(waiting.IsRunning());
}

TEST(Routine, RoutineThatStopsItselfEndsCleanly) {
  struct Quitter : eng::Behaviour {
    bool after = false;
    eng::Routine Run() {
      // This runs inside StartRoutine, before the caller has a handle. The body still goes on to
      // its wait but is never resumed from there, so the handle comes back already ended.
      StopAllRoutines();
      co_await eng::NextFrame{};
      after = true;
    }
  };
  test::Harness h;
  auto* q = eng::GameObject::Create("q")->AddComponent<Quitter>();
  auto r = q->StartRoutine(q->Run());
  EXPECT_FALSE(r.IsRunning());
  h.StepFrames(2);
  EXPECT_FALSE(q->after);
}

// Waits for as long as the bool it points to is false. It does not own the bool, which must
// outlive the wait; here it is a member of the waiting behaviour.
struct Flag : eng::CustomYieldInstruction {
  bool* open;
  explicit Flag(bool* o) : open(o) {}
  bool keepWaiting() override { return !*open; }
};

class Waiter : public eng::Behaviour {
 public:
  std::vector<std::string> log;
  bool open = false;
  std::shared_ptr<eng::AsyncOperation> op = std::make_shared<eng::AsyncOperation>();
  eng::Routine Custom() {
    co_await Flag(&open);
    log.push_back("custom");
  }
  eng::Routine Predicate() {
    co_await eng::WaitUntil([this] { return open; });
    log.push_back("until");
  }
  eng::Routine Async() {
    co_await op;
    log.push_back("async");
  }
  eng::Routine EndOfFrame() {
    co_await eng::WaitForEndOfFrame{};
    log.push_back("end");
  }
  // Marks the late update in the log, so a test can tell which waits end before it and which
  // after.
  void LateUpdate() override { log.push_back("late"); }
};

TEST(Routine, CustomPredicateAsyncAndEndOfFrameWaits) {
  test::Harness h;
  auto* w = eng::GameObject::Create("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Custom());
  w->StartRoutine(w->Predicate());
  w->StartRoutine(w->Async());
  h.StepFrames(2);
  // LateUpdate has already logged in these two frames, so the check looks for the entry rather
  // than for an empty log.
  EXPECT_TRUE(std::find(w->log.begin(), w->log.end(), "custom") == w->log.end());
  w->log.clear();
  w->open = true;
  // All three conditions are met between two frames, so one step releases them together, in the
  // order in which their routines were started.
  w->op->Complete();
  w->StartRoutine(w->EndOfFrame());
  h.StepFrames(1);
  EXPECT_EQ(w->log, (std::vector<std::string>{"custom", "until", "async", "late", "end"}));
}

TEST(Routine, ExceptionInARoutineIsContained) {
  struct Thrower : eng::Behaviour {
    eng::Routine Run() {
      // The wait makes the exception rise inside a frame step. Escaping from there, it would fail
      // the test in StepFrames.
      co_await eng::NextFrame{};
      throw std::runtime_error("boom");
    }
  };
  test::Harness h;
  auto* t = eng::GameObject::Create("t")->AddComponent<Thrower>();
  auto r = t->StartRoutine(t->Run());
  h.StepFrames(2);
  EXPECT_FALSE(r.IsRunning());
}

TEST(Routine, CannotStartOnAnInactiveObject) {
  test::Harness h;
  auto* go = eng::GameObject::Create("off");
  auto* t = go->AddComponent<Ticker>();
  go->SetActive(false);
  EXPECT_FALSE(t->StartRoutine(t->EveryFrame()));
}

TEST(Routine, InvokeRunsOnScaledTimeAndDiesWithItsBehaviour) {
  test::Harness h(0.1f);
  auto* go = eng::GameObject::Create("i");
  auto* t = go->AddComponent<Ticker>();
  int calls = 0;
  // At 0.1 s a frame this is due in the third scaled frame, at 0.3 s. The five frames at scale
  // zero add nothing.
  t->Invoke([&] { ++calls; }, 0.25f);
  eng::Time::SetTimeScale(0);
  h.StepFrames(5);
  EXPECT_EQ(calls, 0);
  eng::Time::SetTimeScale(1);
  h.StepFrames(3);
  EXPECT_EQ(calls, 1);

  t->Invoke([&] { ++calls; }, 0.2f);
  eng::Destroy(go);  // gone at the end of this frame, before the call is due
  h.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

// Yields 1 to n, and nothing at all when n is zero or less.
eng::Generator<int> Count(int n) {
  for (int i = 1; i <= n; ++i) co_yield i;
}

TEST(Generator, StepsManuallyAndRefusesReset) {
  auto g = Count(3);
  std::vector<int> seen;
  while (g.MoveNext()) seen.push_back(g.Current());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  // Asking again after the end keeps giving false.
  EXPECT_FALSE(g.MoveNext());
  EXPECT_THROW(g.Reset(), eng::NotSupportedError);
}

}  // namespace
