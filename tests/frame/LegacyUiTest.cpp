// The older hit-tested interface objects and their registry.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "frame/views/legacy/KQUIMgr.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

// A two-unit square button at (x, y, z), drawn as a sized sprite.
eng::GameObject* Button(const char* name, eng::Vector3 at) {
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform()->SetPosition(at);
  auto* sprite = object->AddComponent<eng::SpriteRenderer>();
  sprite->sprite = "button";
  // A size of 2 puts the edges one unit from the centre: a button at x = 0 is hit at 0.9 and
  // missed at 1.1.
  sprite->size = eng::Vector2{2, 2};
  return object;
}

class LegacyUiTest : public ::testing::Test {
 protected:
  test::Harness harness;
  eng::Log::ScopedCapture capture;
  KQUIMgr mgr;
};

TEST_F(LegacyUiTest, AUiIsTouchedInsideItsRenderersBoundsOnlyWhileActive) {
  auto ui = mgr.OnAddUI(1, 1, Button("Play", {0, 0, 5}));
  EXPECT_TRUE(ui->IsTouched(0.9f, -0.9f));
  EXPECT_FALSE(ui->IsTouched(1.1f, 0));
  ui->SetStatus(eUIStatus::UnActive);
  EXPECT_FALSE(ui->IsTouched(0, 0));
  auto bare = KQUI(2, 1, eng::GameObject::Create("NoRenderer"));
  // Without a renderer there are no bounds to test, so the object cannot be touched.
  EXPECT_FALSE(bare.IsTouched(0, 0));
  eng::GameObject* meshed = eng::GameObject::Create("Meshed");
  meshed->AddComponent<eng::MeshRenderer>()->mesh = eng::Mesh::Quad(4, 1);
  // A 4 by 1 quad reaches 2 units sideways and 0.5 up, so (1.9, 0.4) lies just inside.
  EXPECT_TRUE(KQUI(3, 1, meshed).IsTouched(1.9f, 0.4f));
}

TEST_F(LegacyUiTest, ThePickTakesTheNearestAndAtEqualDepthTheSmallerId) {
  struct Case {
    float zOfSeven, zOfThree;
    int expected;
  };
  // Each row gives the depths of ids 7 and 3 and the id that should win; the smaller z is nearer.
  // Id 7 is added first, so the tie in the first row cannot be won by insertion order.
  const Case cases[] = {{5, 5, 3}, {4, 5, 7}, {5, 4, 3}};
  for (const Case& c : cases) {
    KQUIMgr local;
    local.OnAddUI(7, 1, Button("Seven", {0, 0, c.zOfSeven}));
    local.OnAddUI(3, 1, Button("Three", {0.5f, 0, c.zOfThree}));
    // At x = 0.2 both buttons are hit, Seven spanning -1 to 1 and Three -0.5 to 1.5, which leaves
    // the choice to depth and id.
    EXPECT_EQ(local.IsTouched(0.2f, 0, 0), c.expected) << c.zOfSeven << " " << c.zOfThree;
  }
}

TEST_F(LegacyUiTest, TheTypeTheActiveObjectAndTheManagersStatusNarrowThePick) {
  mgr.OnAddUI(1, 1, Button("Near", {0, 0, 1}));
  eng::GameObject* far = Button("Far", {0, 0, 9});
  mgr.OnAddUI(2, 2, far);
  EXPECT_EQ(mgr.IsTouched(0, 0, 2), 2);
  // Zero is the answer for no hit, so it cannot serve as the id of a UI. As the type argument,
  // zero accepts any type.
  EXPECT_EQ(mgr.IsTouched(0, 0, 3), 0);
  mgr.GetUI(1)->GetSceneObject()->SetActive(false);
  EXPECT_EQ(mgr.IsTouched(0, 0, 0, 0), 2);  // an inactive object is passed over here
  EXPECT_EQ(mgr.IsTouched(0, 0, 0), 1);     // but not here
  mgr.UnActivate();
  EXPECT_EQ(mgr.IsTouched(0, 0, 0), 0);
  // Deactivating the manager passes the status on to its registered UIs, so one queried directly
  // refuses touches too.
  EXPECT_EQ(mgr.GetUI(2)->GetStatus(), eUIStatus::UnActive);
  mgr.Activate();
  // Activate restores the status but not the scene object switched off earlier, so this overload
  // still passes over the nearer UI and finds the second.
  EXPECT_EQ(mgr.GetTouchedUI(0, 0, 0, 0), mgr.GetUI(2));
}

TEST_F(LegacyUiTest, ATakenIdKeepsItsUiAndTheNewcomerIsLogged) {
  auto first = mgr.OnAddUI(4, 1, Button("First", {0, 0, 0}));
  mgr.OnAddUI(4, 1, Button("Second", {0, 0, 0}));
  // The clash does not throw, so a caller that adds a taken id learns of it only through the log
  // and goes on working with the first UI.
  EXPECT_EQ(mgr.GetUI(4), first);
  ASSERT_FALSE(capture.Lines().empty());
  EXPECT_EQ(capture.Lines().back().text, "exit UI:4");
}

TEST_F(LegacyUiTest, TextGoesToTheObjectsTextColouredOrToTheLogWithoutAnObject) {
  eng::GameObject* label = Button("Label", {0, 0, 0});
  auto* text = label->AddComponent<eng::Text>();
  KQUI(1, 1, label).SetString("Hello", "#ff0000");
  // A colour wraps the string in a rich-text tag, while an empty colour passes it through
  // unchanged.
  EXPECT_EQ(text->text, "<color=#ff0000>Hello</color>");
  KQUI(2, 1, label).SetString("Plain", "");
  EXPECT_EQ(text->text, "Plain");
  // With no object to write to, the string itself becomes the log line, so a null object is
  // accepted here.
  KQUI(3, 1, nullptr).SetString("Nowhere", "");
  ASSERT_FALSE(capture.Lines().empty());
  EXPECT_EQ(capture.Lines().back().text, "Nowhere");
  KQUI(4, 1, label).OnChangeTexture("pressed");
  // The new texture goes to the material of the object's renderer, so that is where it has to be
  // read back.
  EXPECT_EQ(label->GetComponent<eng::SpriteRenderer>()->material()->mainTexture(), "pressed");
}

}  // namespace
