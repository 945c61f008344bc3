/*
 * Checks that the order of siblings, their indices and lookups by name agree after objects are
 * destroyed, moved to another parent or added. Two tests work on the children of one parent, the
 * third on the roots of the active scene. Destroy takes effect when the harness steps a frame,
 * while DestroyImmediate and SetParent show at once, so where StepFrames stands decides what a
 * test sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/Harness.h"

namespace {

using eng::GameObject;

// Goes through childCount and GetChild by index, so a hole left in the list would show up as a
// wrong name or a null child.
std::vector<std::string> NamesOf(const eng::Transform& parent) {
  std::vector<std::string> names;
  for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i)->gameObject()->name());
  return names;
}

std::vector<std::string> RootNames() {
  std::vector<std::string> names;
  for (auto* go : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) names.push_back(go->name());
  return names;
}

// Five children a..e under one parent; the removals below leave holes in the middle and at the ends.
struct SiblingsFixture {
  // Plain pointers: the fixture creates these objects but does not delete them.
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> kids;
  SiblingsFixture() {
    for (const char* name : {"a", "b", "c", "d", "e"}) kids.push_back(GameObject::Create(name, parent->transform()));
  }
  eng::Transform& p() const { return *parent->transform(); }
};

TEST(SiblingList, OrderAndIndicesStayRightAfterRemovalsOfEveryKind) {
  test::Harness h;
  SiblingsFixture f;
  eng::DestroyImmediate(f.kids[1]);                         // b: destroyed now
  eng::Destroy(f.kids[4]);                                  // e: destroyed at the end of the frame
  f.kids[0]->transform()->SetParent(nullptr);               // a: moved out to the roots
  EXPECT_EQ(f.p().childCount(), 3);                         // e is still there until the flush
  EXPECT_EQ(NamesOf(f.p()), (std::vector<std::string>{"c", "d", "e"}));
  h.StepFrames(1);
  EXPECT_EQ(NamesOf(f.p()), (std::vector<std::string>{"c", "d"}));
  // Indices close up over the gaps: c was third and is now 0, d was fourth and is now 1.
  EXPECT_EQ(f.kids[2]->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(f.kids[3]->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(f.p().Find("d"), f.kids[3]->transform());
  EXPECT_EQ(f.p().Find("b"), nullptr);
  // An index just past the end gives null rather than a stale child.
  EXPECT_EQ(f.p().GetChild(2), nullptr);
}

TEST(SiblingList, MovesAndAppendsAfterRemovalsKeepTheOrderAsked) {
  test::Harness h;
  SiblingsFixture f;
  // Removing a and c leaves b, d, e.
  eng::DestroyImmediate(f.kids[0]);
  eng::DestroyImmediate(f.kids[2]);
  f.kids[4]->transform()->SetAsFirstSibling();  // e before b, d
  auto* late = GameObject::Create("f", f.parent->transform());
  // The order is e, b, d, f before this call, and moving b to the end gives e, d, f, b.
  f.kids[1]->transform()->SetAsLastSibling();
  EXPECT_EQ(NamesOf(f.p()), (std::vector<std::string>{"e", "d", "f", "b"}));
  late->transform()->SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(NamesOf(f.p()), (std::vector<std::string>{"e", "d", "b", "f"}));
  EXPECT_EQ(late->transform()->GetSiblingIndex(), 3);
  // Reparenting d closes its gap here, and it is then found by the path through its new parent.
  f.kids[3]->transform()->SetParent(late->transform());
  EXPECT_EQ(NamesOf(f.p()), (std::vector<std::string>{"e", "b", "f"}));
  EXPECT_EQ(f.p().Find("f/d"), f.kids[3]->transform());
}

TEST(SiblingList, SceneRootsKeepTheirOrderWhenRootsGoOrBecomeChildren) {
  test::Harness h;
  std::vector<GameObject*> roots;
  for (const char* name : {"r0", "r1", "r2", "r3"}) roots.push_back(GameObject::Create(name));
  // The scene may hold other roots already, so counts are compared with this one and only the last
  // names are checked.
  const auto before = RootNames().size();
  eng::Destroy(roots[1]);
  roots[2]->transform()->SetParent(roots[3]->transform());
  h.StepFrames(1);
  auto names = RootNames();
  // Two roots fewer: r1 is destroyed and r2 has become a child of r3.
  ASSERT_EQ(names.size(), before - 2);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"r0", "r3"}));
  roots[2]->transform()->SetParent(nullptr);  // back among the roots, last
  EXPECT_EQ(RootNames().back(), "r2");
  // The order is now r0, r3, r2, so r2 sits two places after r0.
  EXPECT_EQ(roots[0]->transform()->GetSiblingIndex() + 2, roots[2]->transform()->GetSiblingIndex());
}

}  // namespace
