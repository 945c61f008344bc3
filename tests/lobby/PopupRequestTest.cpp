/*
 * Tests the review request dialog on a hand-built object tree, without the navigator or the pool.
 * The fixture wires the root, both buttons and the close callback while the dialog is inactive and
 * then shows it; the tests step time, invoke the buttons and look at the link opener, the callback
 * count and whether the object still exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeLinkOpener.h"
#include "lobby/PopupRequest.h"
#include "support/Harness.h"

namespace {

// The dialog as a template carries it: a root that grows, the two buttons.
class PopupRequestTest : public ::testing::Test {
 protected:
  PopupRequestTest() {
    eng::Device::SetLinkOpener(links);
    dialog = eng::GameObject::CreateUI("Popup_Request");
    // Kept inactive until its fields are set, so the component has its root, buttons and callback
    // by the time it is first shown.
    dialog->SetActive(false);
    request = dialog->AddComponent<PopupRequest>();
    eng::GameObject* root = eng::GameObject::CreateUI("Root", dialog->transform());
    request->uiRoot = root;
    request->m_lateBtn = eng::GameObject::CreateUI("Later", root->transform())->AddComponent<eng::Button>();
    request->m_reviewBtn = eng::GameObject::CreateUI("Review", root->transform())->AddComponent<eng::Button>();
    request->onClose = [this] { ++closed; };
    dialog->SetActive(true);
  }
  ~PopupRequestTest() override { eng::Device::Reset(); }

  // Steps a frame before looking, so that a removal which takes effect at the end of the frame
  // counts as done.
  bool DialogGone() {
    h.StepFrames(1);
    return eng::GameObject::Find("Popup_Request") == nullptr;
  }

  // Declared first, so among these members it is built first and destroyed last.
  test::Harness h;
  std::shared_ptr<eng::FakeLinkOpener> links = std::make_shared<eng::FakeLinkOpener>();
  eng::GameObject* dialog = nullptr;
  PopupRequest* request = nullptr;
  int closed = 0;
};

TEST_F(PopupRequestTest, ItGrowsIntoPlaceWhenShown) {
  eng::Transform* root = request->uiRoot->transform();
  EXPECT_FLOAT_EQ(root->localScale().x, PopupRequest::kOpenScale);
  // The extra 0.05 seconds carries the clock past the end of the animation, so the exact final
  // scale can be compared.
  h.StepSeconds(PopupRequest::kOpenSeconds + 0.05f);
  EXPECT_FLOAT_EQ(root->localScale().x, 1);
  // Shown again mid-opening, it opens from its own scale.
  dialog->SetActive(false);
  dialog->SetActive(true);
  // Two frames leave the opening part-way. Hiding and showing the dialog at that point must still
  // end at scale 1, not at a size caught in the middle.
  h.StepFrames(2);
  dialog->SetActive(false);
  dialog->SetActive(true);
  h.StepSeconds(PopupRequest::kOpenSeconds + 0.05f);
  EXPECT_FLOAT_EQ(root->localScale().x, 1);
}

TEST_F(PopupRequestTest, ReviewOpensTheStorePageThenCloses) {
  request->m_reviewBtn->onClick.Invoke();
  EXPECT_EQ(links->opened, std::vector<std::string>{"market://details?id=com.velmora.tarnwick"});
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(DialogGone());
}

// Closing must not depend on the link: the callback runs and the dialog goes while the opener
// stays untouched.
TEST_F(PopupRequestTest, LaterOnlyCloses) {
  request->m_lateBtn->onClick.Invoke();
  EXPECT_TRUE(links->opened.empty());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(DialogGone());
}

// If showing added the button listeners again without removing the old ones, one press would open
// the store twice and report two closes.
TEST_F(PopupRequestTest, ShownTwiceEachButtonStillAnswersOnce) {
  dialog->SetActive(false);
  dialog->SetActive(true);
  request->m_reviewBtn->onClick.Invoke();
  EXPECT_EQ(links->opened.size(), 1u);
  EXPECT_EQ(closed, 1);
}

}  // namespace
