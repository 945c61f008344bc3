/*
 * Exercises the object tree and what hangs on it: transforms and parenting, component lookup,
 * active flags, destruction, creation from templates, input and application events. The tests
 * build a small tree in a harness and read its state back; those about hooks compare a Recorder's
 * log. Such logs are declared before the harness, so they are still there when its teardown runs
 * the last hooks. Frames are stepped only where an effect waits for one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using eng::GameObject;
using eng::Vector3;

// Compares with a tolerance, since rotations and normalizing leave small rounding residues.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, SetParentKeepsWorldPositionOrLocalPosition) {
  test::Harness h;
  auto* parent = GameObject::Create("p");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, 90));
  parent->transform()->SetLocalScale({2, 2, 2});

  auto* stays = GameObject::Create("stays");
  stays->transform()->SetLocalPosition({1, 2, 3});
  // Keeping the world position means new local values: undoing the offset gives (-9, 2, 3),
  // undoing the 90 degree turn (2, 9, 3), and halving for the scale (1, 4.5, 1.5). The local scale
  // has to become 0.5 for the world scale to stay 1.
  stays->transform()->SetParent(parent->transform(), true);
  ExpectNear(stays->transform()->position(), {1, 2, 3});
  ExpectNear(stays->transform()->lossyScale(), {1, 1, 1});

  auto* local = GameObject::Create("local");
  local->transform()->SetLocalPosition({1, 0, 0});
  // Here the local numbers stay and take on a new meaning: (1, 0, 0) is doubled to (2, 0, 0),
  // turned to (0, 2, 0) and moved by the parent to (10, 2, 0).
  local->transform()->SetParent(parent->transform(), false);
  ExpectNear(local->transform()->localPosition(), {1, 0, 0});
  ExpectNear(local->transform()->position(), {10, 2, 0});  // rotated 90 degrees and scaled by 2
}

TEST(Transform, ChildrenOrderSiblingIndexAndPathFind) {
  test::Harness h;
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root->transform());
  auto* b = GameObject::Create("b", root->transform());
  auto* deep = GameObject::Create("deep", a->transform());
  a->SetActive(false);
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
  // Moves b in front of a, so the children go from a, b to b, a.
  b->transform()->SetSiblingIndex(0);
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  // The path starts below the transform that is asked, so root's own name is not part of it.
  EXPECT_EQ(root->transform()->Find("a/deep"), deep->transform());  // inactive ones too
  EXPECT_EQ(root->transform()->Find("a/none"), nullptr);
  root->transform()->SetParent(deep->transform());  // would make a cycle: refused
  EXPECT_EQ(root->transform()->parent(), nullptr);
}

// A plain interface with no tie to the component base. Finding it through GetComponent shows that
// lookup goes by what the object really is, not just by engine types.
struct IFace {
  virtual ~IFace() = default;
  virtual int Value() const = 0;
};
struct Impl : eng::Behaviour, IFace {
  int Value() const override { return 7; }
};

TEST(GameObject, ComponentLookupsByTypeInterfaceAndHierarchy) {
  test::Harness h;
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", root->transform());
  auto* hidden = GameObject::Create("hidden", root->transform());
  child->AddComponent<Impl>();
  hidden->AddComponent<Impl>();
  hidden->SetActive(false);

  EXPECT_EQ(child->GetComponent<IFace>()->Value(), 7);
  EXPECT_EQ(root->GetComponent<Impl>(), nullptr);
  // Components on inactive objects are left out unless the argument is true, which is what
  // separates 1 from 2 here.
  EXPECT_EQ(root->GetComponentsInChildren<Impl>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Impl>(true).size(), 2u);
  // The search upward begins with the object itself, so the child's own transform is found before
  // root's.
  EXPECT_EQ(child->GetComponentInParent<eng::Transform>(), child->transform());
}

TEST(GameObject, FindSeesOnlyActiveObjects) {
  test::Harness h;
  auto* root = GameObject::Create("Canvas");
  auto* page = GameObject::Create("Page", root->transform());
  page->AddComponent<Impl>();
  // A bare name matches at any depth, here a child of Canvas; a name with slashes is a path from a
  // root object.
  EXPECT_EQ(GameObject::Find("Page"), page);
  EXPECT_EQ(GameObject::Find("Canvas/Page"), page);
  EXPECT_NE(GameObject::FindFirst<Impl>(), nullptr);
  page->SetActive(false);
  EXPECT_EQ(GameObject::Find("Page"), nullptr);
  EXPECT_EQ(GameObject::FindFirst<Impl>(), nullptr);
}

TEST(GameObject, ActivationCallsEnableAndDisableDownTheTree) {
  test::EventLog log;
  test::Harness h;
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", root->transform());
  child->AddComponent<test::Recorder>(log, "c");
  // Drops the Awake and OnEnable lines from AddComponent, so that the comparison below holds just
  // the switches.
  log.Clear();
  root->SetActive(false);
  // Switching off the root changes the child's effective activity but not its own flag, which is
  // why the child comes back on with the root.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  root->SetActive(true);
  // Disabling the component alone also calls OnDisable, which is the third line expected below.
  child->GetComponent<test::Recorder>()->SetEnabled(false);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:c.OnDisable", "0:c.OnEnable", "0:c.OnDisable"}));
}

// The activity of every object is kept, not worked out from its parents; each way the parents'
// activity changes must reach the whole subtree and stop at a child that is off on its own.
TEST(GameObject, ActiveInHierarchyFollowsReparentingAndParentsFlags) {
  test::EventLog log;
  test::Harness h;
  auto* shelf = GameObject::Create("shelf");
  shelf->SetActive(false);
  auto* box = GameObject::Create("box");
  auto* item = GameObject::Create("item", box->transform());
  auto* off = GameObject::Create("off", box->transform());
  auto* offChild = GameObject::Create("offChild", off->transform());
  off->SetActive(false);
  item->AddComponent<test::Recorder>(log, "item");
  log.Clear();
  // The order in the expected lists is box, item, off, offChild.
  auto activity = [&] {
    return std::vector<bool>{box->activeInHierarchy(), item->activeInHierarchy(), off->activeInHierarchy(),
                             offChild->activeInHierarchy()};
  };

  box->transform()->SetParent(shelf->transform());  // under an inactive parent
  EXPECT_EQ(activity(), (std::vector<bool>{false, false, false, false}));
  // The new object's own flag is on, so it needs no call of its own to become active once the
  // shelf does.
  auto* made = GameObject::Create("made", item->transform());  // made inside an inactive tree
  EXPECT_FALSE(made->activeInHierarchy());

  shelf->SetActive(true);
  EXPECT_EQ(activity(), (std::vector<bool>{true, true, false, false}));  // "off" keeps its own flag
  EXPECT_TRUE(made->activeInHierarchy());

  // The shelf is switched off again first, so that leaving it is the one thing that can turn the
  // box back on.
  shelf->SetActive(false);
  box->transform()->SetParent(nullptr);  // out from under the inactive parent, to the roots
  EXPECT_EQ(activity(), (std::vector<bool>{true, true, false, false}));
  // Brings offChild along, since its own flag was never cleared; just its parent held it back.
  off->SetActive(true);
  EXPECT_EQ(activity(), (std::vector<bool>{true, true, true, true}));
  offChild->transform()->SetParent(shelf->transform());
  EXPECT_FALSE(offChild->activeInHierarchy());
  // One line for each real change of the item: moved under the shelf, shelf on, shelf off, moved
  // to the roots. Switching "off" or moving offChild must not reach it.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:item.OnDisable", "0:item.OnEnable", "0:item.OnDisable",
                                                 "0:item.OnEnable"}));
}

TEST(GameObject, ComponentOnInactiveObjectStartsOnceActivated) {
  test::EventLog log;
  test::Harness h;
  auto* go = GameObject::Create("later");
  go->SetActive(false);
  go->AddComponent<test::Recorder>(log, "r");
  h.StepFrames(2);
  // Awake runs on adding even while the object is inactive, but two frames pass without OnEnable,
  // Start or Update.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:r.Awake"}));
  go->SetActive(true);
  h.StepFrames(1);
  // SetActive calls OnEnable at once, between frames, so the line carries the number of the last
  // finished frame, 2. Start waits for the next frame, 3.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:r.Awake", "2:r.OnEnable", "3:r.Start", "3:r.Update",
                                                 "3:r.LateUpdate"}));
}

TEST(GameObject, DestroyImmediateAndComponentDestroy) {
  test::EventLog log;
  test::Harness h;
  auto* go = GameObject::Create("x");
  auto* child = GameObject::Create("y", go->transform());
  eng::Ref<GameObject> childRef = child;
  auto* r = go->AddComponent<test::Recorder>(log, "r");
  eng::Ref<test::Recorder> rRef = r;
  // Destroying a component takes effect at the end of the frame and leaves its object in place, so
  // the Ref still holds until the step below.
  eng::Destroy(r);
  EXPECT_TRUE(rRef);
  h.StepFrames(1);
  EXPECT_FALSE(rRef);
  EXPECT_EQ(go->GetComponent<test::Recorder>(), nullptr);
  // Acts at once and takes the child with it; no frame is stepped before the check.
  eng::DestroyImmediate(go);
  EXPECT_FALSE(childRef);
  eng::Destroy(nullptr);  // harmless
}

TEST(GameObject, DestroyInOnDestroyTakesEffectInTheSameFlush) {
  test::Harness h;
  struct Chain : eng::Behaviour {
    eng::Ref<GameObject> next;
    // Runs while the destroy queue is being worked through and adds to it. The single step in this
    // test must also handle the added entry, so the flush cannot stop at the entries it began
    // with.
    void OnDestroy() override { eng::Destroy(next.get()); }
  };
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  a->AddComponent<Chain>()->next = b;
  eng::Ref<GameObject> bRef = b;
  eng::Destroy(a);
  h.StepFrames(1);
  EXPECT_FALSE(bRef);
}

TEST(Templates, InstantiateBuildsUnderTheParentAndRefusesUnknownNames) {
  test::Harness h;
  // The builder is handed the parent and must itself create the object under it.
  eng::Templates::Register("Thing", [](eng::Transform* parent) { return GameObject::Create("Thing", parent); });
  auto* parent = GameObject::Create("parent");
  auto* made = eng::Instantiate("Thing", parent->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), parent->transform());
  EXPECT_EQ(eng::Instantiate("Nothing"), nullptr);
  // Empties the registry so that the name does not carry over into tests that run later in the
  // process.
  eng::Templates::Clear();
}

TEST(Input, PointerEdgesAndBackKey) {
  test::Harness h;
  auto& e = eng::Engine::Get();
  // Pushed events wait in a queue and show in the input state after the next step.
  e.PushEvent(eng::PlatformEvent::Pointer(eng::PlatformEvent::Type::PointerDown, {10, 20}));
  e.PushEvent(eng::PlatformEvent::KeyEvent(eng::PlatformEvent::Type::KeyDown, eng::Key::Escape));
  h.StepFrames(1);
  EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(eng::Input::GetMouseButton(0));
  EXPECT_TRUE(eng::Input::GetKeyDown(eng::Key::Escape));
  e.PushEvent(eng::PlatformEvent::Pointer(eng::PlatformEvent::Type::PointerMove, {30, 20}));
  e.PushEvent(eng::PlatformEvent::KeyEvent(eng::PlatformEvent::Type::KeyUp, eng::Key::Escape));
  h.StepFrames(1);
  // Down and up edges last for one frame, while the held state goes on until the release:
  // GetMouseButton turns false just with the PointerUp below.
  EXPECT_FALSE(eng::Input::GetMouseButtonDown(0));
  // The delta is the movement since the previous frame: x went from 10 to 30, y stayed at 20.
  EXPECT_EQ(eng::Input::pointerDelta(), eng::Vector2(20, 0));
  EXPECT_TRUE(eng::Input::GetKeyUp(eng::Key::Escape));
  EXPECT_FALSE(eng::Input::GetKey(eng::Key::Escape));
  e.PushEvent(eng::PlatformEvent::Pointer(eng::PlatformEvent::Type::PointerUp, {30, 20}));
  h.StepFrames(1);
  EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(eng::Input::GetMouseButton(0));
}

TEST(Application, PauseResumeAndQuitReachBehaviours) {
  test::EventLog log;
  test::Harness h;
  GameObject::Create("r")->AddComponent<test::Recorder>(log, "r");
  h.StepFrames(1);
  log.Clear();
  auto& e = eng::Engine::Get();
  e.PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Pause));
  e.PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Pause));  // only the first counts
  h.StepFrames(1);
  EXPECT_TRUE(e.isPaused());
  // Both events are applied within the next step, so the resume must still reach the behaviour
  // although a quit follows it.
  e.PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Resume));
  e.PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Quit));
  h.StepFrames(1);
  EXPECT_TRUE(e.quitRequested());
  // Events apply before the frame's clock moves on, so they carry the previous frame's number.
  EXPECT_EQ(log.lines.front(), "1:r.Pause");
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "1:r.Pause"), 1);
  // The number 2 shows that the frame count went on during the paused frame.
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "2:r.Resume"), log.lines.end());
}

}  // namespace

namespace {

TEST(Transform, LookAtTurnsForwardTowardTheTarget) {
  test::Harness h;
  auto* go = eng::GameObject::Create("eye");
  go->transform()->SetPosition({1, 2, 3});
  // The targets cover straight ahead, which needs no turn, a quarter turn to the side, a slanted
  // direction and straight behind. The loop does not reset the rotation, so the result must not
  // depend on where the object looked before.
  for (eng::Vector3 target : {eng::Vector3{1, 2, 10}, eng::Vector3{5, 2, 3}, eng::Vector3{-4, 7, 0}, eng::Vector3{1, 2, -9}}) {
    go->transform()->LookAt(target);
    // LookAt takes a point, not a direction, so the eye's position is subtracted: (5, 2, 3) gives
    // (4, 0, 0) and then (1, 0, 0).
    ExpectNear(go->transform()->forward(), (target - eng::Vector3{1, 2, 3}).normalized());
  }
}

}  // namespace
