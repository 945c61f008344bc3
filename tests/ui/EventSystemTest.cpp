/*
 * Plays pointer gestures on small interfaces built in code and checks who gets the hit, the click,
 * the hover and the drag. The fixture helpers queue platform events and step a frame, because the
 * interface reacts to an event only when the engine steps; the tests then read the click log, the
 * button states or the tints. Positions are given with y up, while RaycastTop takes screen points
 * with y down, hence the InputToScreen calls. The scroll view tests build on the same fixture and
 * add a list of ten rows. Screen size outlives a single test, so SetUp and TearDown both set it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/Harness.h"

namespace {

using namespace eng;

// A button with a look of its own, as the game's multi-image buttons have.
class LookRecorder : public Button {
 public:
  // Transitions in the order they came, each with whether it was to be shown at once.
  std::vector<std::pair<State, bool>> shown;

 protected:
  // Does not call the base version, so the tint that Button would put on its target graphic is
  // never applied.
  void DoStateTransition(State state, bool instant) override { shown.emplace_back(state, instant); }
};

// A 720 x 1280 screen at the reference resolution: canvas units are pixels.
class EventSystemTest : public testing::Test {
 protected:
  // The harness is a member, so it has already started a fresh engine by the time this runs, and
  // the objects made here belong to that engine.
  void SetUp() override {
    Screen::SetSize(720, 1280);
    canvas_ = MakeCanvas("Canvas", 0);
    events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  void TearDown() override { Screen::SetSize(450, 800); }

  // Gives the canvas a scaler, so its units follow the screen size: at 720 x 1280 one unit is one
  // pixel, at 360 x 640 it is half a pixel.
  Canvas* MakeCanvas(const std::string& name, int order) {
    GameObject* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    canvas->sortingOrder = order;
    return canvas;
  }

  // A rectangle centred at (x, y) in input coordinates (y up), with an image to hit.
  GameObject* Panel(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    // With both anchors on the parent's lower left corner, the position counts from that corner.
    // Under a canvas or a full-screen parent it therefore equals the input position; under a
    // smaller parent it is relative to that parent.
    GameObject* go = GameObject::CreateUI(name, parent);
    RectTransform* rt = go->rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    go->AddComponent<Image>();
    return go;
  }

  // A button of 200 x 100 that adds its name to the log on each click. The listener keeps a
  // reference to the log, so the log has to outlive every click; the name is copied.
  Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre, std::vector<std::string>& clicks) {
    GameObject* go = Panel(name, parent, centre, {200, 100});
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
    return button;
  }

  // Only queues the event. Nothing reacts until the next frame, which lets a test put several
  // events into one frame or change the scene between an event and its handling.
  void Send(PlatformEvent::Type type, Vector2 at) { Engine::Get().PushEvent(PlatformEvent{type, at}); }
  void Down(Vector2 at) {
    Send(PlatformEvent::Type::PointerDown, at);
    harness_.StepFrames(1);
  }
  void MoveTo(Vector2 at) {
    Send(PlatformEvent::Type::PointerMove, at);
    harness_.StepFrames(1);
  }
  void Up(Vector2 at) {
    Send(PlatformEvent::Type::PointerUp, at);
    harness_.StepFrames(1);
  }
  // Takes two frames, one for the press and one for the release, and leaves the pointer resting at
  // the spot. Later checks for a highlighted button depend on that.
  void Tap(Vector2 at) {
    Down(at);
    Up(at);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  test::Harness harness_;
  Canvas* canvas_ = nullptr;
  EventSystem* events_ = nullptr;
  std::vector<std::string> clicks_;
};

TEST_F(EventSystemTest, TapClicksTheButtonUnderThePointerOnly) {
  MakeButton("a", canvas_->transform(), {200, 200}, clicks_);
  MakeButton("b", canvas_->transform(), {500, 200}, clicks_);
  // Inside b, which covers x 400..600 and y 150..250, and well clear of a, which ends at x 300.
  Tap({500, 210});
  Tap({360, 900});  // empty space
  EXPECT_EQ(clicks_, std::vector<std::string>{"b"});
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameIsStillAClick) {
  MakeButton("a", canvas_->transform(), {200, 200}, clicks_);
  // Both events wait in the queue for the same step, so the press must be handled in full before
  // the release is looked at.
  Send(PlatformEvent::Type::PointerDown, {200, 200});
  Send(PlatformEvent::Type::PointerUp, {200, 200});
  harness_.StepFrames(1);
  EXPECT_EQ(clicks_, std::vector<std::string>{"a"});
}

TEST_F(EventSystemTest, TopmostGraphicWins) {
  MakeButton("under", canvas_->transform(), {300, 300}, clicks_);
  MakeButton("over", canvas_->transform(), {320, 300}, clicks_);  // later sibling draws on top
  // x 310 lies in both buttons: the first covers 200..400, the second 220..420.
  Tap({310, 300});
  EXPECT_EQ(clicks_, std::vector<std::string>{"over"});

  // A canvas with a higher sorting order is on top even when made earlier... and made later.
  Canvas* popup = MakeCanvas("Popup", 10);
  MakeButton("popup", popup->transform(), {310, 300}, clicks_);
  // Made last but sorted lowest, so this shows that the sorting order counts before the order of
  // creation.
  Canvas* low = MakeCanvas("Low", -5);
  MakeButton("low", low->transform(), {310, 300}, clicks_);
  Tap({310, 300});
  EXPECT_EQ(clicks_.back(), "popup");

  // Reordering siblings changes who is on top.
  GameObject::Find("under")->transform()->SetAsLastSibling();
  // The popup canvas would still cover the spot, so it has to go before the order of the siblings
  // can show.
  popup->gameObject()->SetActive(false);
  Tap({310, 300});
  EXPECT_EQ(clicks_.back(), "under");
}

TEST_F(EventSystemTest, ImageThatIsNoRaycastTargetLetsThePointerThrough) {
  MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  GameObject* cover = Panel("cover", canvas_->transform(), {360, 640}, {720, 1280});
  cover->GetComponent<Image>()->raycastTarget = false;
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
  // The count stays at 1 because the cover, a later sibling over the whole screen, now takes the
  // tap. It has no click handler, and the tap does not fall through to the button behind it.
  cover->GetComponent<Image>()->raycastTarget = true;
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockRaycastsLetsThePointerPass) {
  MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  GameObject* fade = Panel("fade", canvas_->transform(), {360, 640}, {720, 1280});
  // The child has an image of its own, so this also checks that the group's setting reaches the
  // graphics below it and not just the one on its own object.
  Panel("fade_child", fade->transform(), {300, 300}, {100, 100});
  auto* group = fade->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Tap({300, 300});
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
  group->blocksRaycasts = true;
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
  // The child is hit rather than its parent, since children draw over the object that holds them.
  EXPECT_EQ(events_->RaycastTop(RectLayout::InputToScreen({300, 300})), GameObject::Find("fade_child"));
}

TEST_F(EventSystemTest, GroupThatIsNotInteractableDisablesItsButtons) {
  GameObject* page = GameObject::CreateUI("page", canvas_->transform());
  page->rectTransform()->Stretch();
  auto* group = page->AddComponent<CanvasGroup>();
  Button* button = MakeButton("button", page->transform(), {300, 300}, clicks_);
  // Only the group changes here. The button's own flag stays on, yet IsInteractable must take the
  // groups above it into account.
  group->interactable = false;
  // Gives the button a frame to notice the change in the group and take on its disabled look.
  harness_.StepFrames(1);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.disabledColor);
  Tap({300, 300});
  EXPECT_TRUE(clicks_.empty());
  group->interactable = true;
  harness_.StepFrames(1);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.highlightedColor);  // the pointer still rests on it
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
  // The other way round: the group allows input and the button's own flag refuses it.
  button->SetInteractable(false);
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(EventSystemTest, ButtonLooksPressedWhileHeld) {
  Button* button = MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  Down({300, 300});
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.pressedColor);
  // Sliding off a held button ends its pressed look, although the button is still down and the
  // press still belongs to it.
  MoveTo({600, 900});
  EXPECT_NE(button->currentState(), Selectable::State::Pressed);
  Up({600, 900});
  EXPECT_TRUE(clicks_.empty());  // released elsewhere: no click
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

TEST_F(EventSystemTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  Button* a = MakeButton("a", canvas_->transform(), {200, 200}, clicks_);
  Button* b = MakeButton("b", canvas_->transform(), {500, 200}, clicks_);
  Down({200, 200});
  // The press stays with a while the hover moves on to b. A click needs the press and the release
  // on the same button, so neither gets one.
  MoveTo({500, 200});
  EXPECT_EQ(b->currentState(), Selectable::State::Highlighted);  // hovered, never pressed
  Up({500, 200});
  EXPECT_TRUE(clicks_.empty());
  EXPECT_NE(a->currentState(), Selectable::State::Pressed);

  // Leaving the button and coming back before letting go is still its click.
  Down({200, 200});
  // Two moves in separate frames, so the button really sees the pointer leave before it returns.
  // The 5 px between press and release does not spoil the click.
  MoveTo({500, 200});
  MoveTo({205, 200});
  EXPECT_EQ(a->currentState(), Selectable::State::Pressed);
  Up({205, 200});
  EXPECT_EQ(clicks_, std::vector<std::string>{"a"});
}

TEST_F(EventSystemTest, ButtonDisabledWhilePressedDoesNotClick) {
  Button* button = MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  Down({300, 300});
  // The press has been taken by now; the click is decided at the release, which must look at the
  // flag again.
  button->SetInteractable(false);
  harness_.StepFrames(1);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.disabledColor);
  Up({300, 300});
  EXPECT_TRUE(clicks_.empty());
  button->SetInteractable(true);
  // The pointer never moved, so the button goes straight to the hover look once it is enabled.
  harness_.StepFrames(1);
  EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);  // not left looking pressed
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);

  // The same when a group above turns it off mid-press.
  auto* group = canvas_->gameObject()->AddComponent<CanvasGroup>();
  Down({300, 300});
  // No frame is stepped on its own between this and the release, so the click has to check the
  // group itself and cannot count on the disabled look having been applied.
  group->interactable = false;
  Up({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(EventSystemTest, InvisibleGroupThatBlocksRaycastsStillCatchesThePointer) {
  MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  GameObject* veil = Panel("veil", canvas_->transform(), {360, 640}, {720, 1280});
  auto* group = veil->AddComponent<CanvasGroup>();
  // Alpha changes only what is drawn. Whether the group catches the pointer is up to
  // blocksRaycasts alone, as the second half shows.
  group->alpha = 0;
  Tap({300, 300});
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(events_->RaycastTop(RectLayout::InputToScreen({300, 300})), veil);
  group->blocksRaycasts = false;
  Tap({300, 300});
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
}

TEST_F(EventSystemTest, EveryHandlerOnThePressedObjectHearsThePress) {
  Button* button = MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  // Sits on the same object as the button, so both components must get each event; neither may use
  // it up for the other.
  auto* trigger = button->gameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> heard;
  trigger->AddListener(EventTriggerType::PointerDown, [&](const PointerEventData&) { heard.push_back("down"); });
  trigger->AddListener(EventTriggerType::PointerUp, [&](const PointerEventData&) { heard.push_back("up"); });
  trigger->AddListener(EventTriggerType::PointerClick, [&](const PointerEventData&) { heard.push_back("click"); });
  Down({300, 300});
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  Up({300, 300});
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
  // The release is told before the click that follows from it.
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));

  // A handler that turns its neighbour off mid-press: the neighbour hears no more of it.
  trigger->AddListener(EventTriggerType::PointerDown, [&](const PointerEventData&) { button->SetEnabled(false); });
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(EventSystemTest, StateTransitionsAreToldOnceEachAndTheMultiplierTints) {
  GameObject* go = Panel("fancy", canvas_->transform(), {300, 300}, {200, 100});
  auto* look = go->AddComponent<LookRecorder>();
  // More than one frame on purpose, here and while held: a state that does not change must not be
  // reported again.
  harness_.StepFrames(2);
  Down({300, 300});
  harness_.StepFrames(2);
  Up({300, 300});
  MoveTo({600, 900});
  using S = Selectable::State;
  // The first entry is the starting look, applied at once. The press comes with the pointer's
  // first arrival, so Highlighted precedes Pressed; the release goes back to Highlighted as the
  // pointer is still there, and moving away gives Normal.
  EXPECT_EQ(look->shown, (std::vector<std::pair<S, bool>>{
                             {S::Normal, true}, {S::Highlighted, false}, {S::Pressed, false}, {S::Highlighted, false}, {S::Normal, false}}));
  EXPECT_EQ(look->targetGraphic->tint(), Color::white());  // its own look: the base tint stays off

  Button* plain = MakeButton("plain", canvas_->transform(), {600, 600}, clicks_);
  plain->colors.colorMultiplier = 0.5f;
  plain->SetInteractable(false);
  // Half of the disabled colour, alpha included: 0.78 becomes 0.39 and 0.5 becomes 0.25. No frame
  // is stepped, so the tint has to change within SetInteractable.
  EXPECT_EQ(plain->targetGraphic->tint(), (Color{0.39f, 0.39f, 0.39f, 0.25f}));
}

TEST_F(EventSystemTest, CrossFadeMovesTheTintOverTimeAndSetTintCutsItShort) {
  Image* image = Panel("image", canvas_->transform(), {300, 300}, {100, 100})->GetComponent<Image>();
  // Stops game time, so that only a fade running on real time can make progress.
  Time::SetTimeScale(0);
  image->CrossFadeColor(Color{0, 0, 0, 0}, 1.0f, true, false);  // real time, alpha kept
  // 30 frames of 1/60 s are half of the one-second fade, so red has gone from 1 to about 0.5.
  harness_.StepFrames(30);
  EXPECT_NEAR(image->tint().r, 0.5f, 0.02f);
  EXPECT_EQ(image->tint().a, 1.0f);
  // 70 frames in all, past the 60 the fade lasts: the tint must stop exactly at its target. Alpha
  // is still 1, though the target colour has 0.
  harness_.StepFrames(40);
  EXPECT_EQ(image->tint(), (Color{0, 0, 0, 1}));

  image->CrossFadeColor(Color::white(), 1.0f, false, true);  // game time, stopped
  harness_.StepFrames(30);
  EXPECT_EQ(image->tint(), (Color{0, 0, 0, 1}));
  Time::SetTimeScale(1);
  // Game time runs again, so the stopped fade towards white would now move on. Setting the tint
  // must drop it, or the colour would drift away from red in the next 30 frames.
  image->SetTint(Color::red());
  harness_.StepFrames(30);
  EXPECT_EQ(image->tint(), Color::red());
  // A fade of no length applies its colour at once, without waiting for a frame.
  image->CrossFadeColor(Color::white(), 0, false, true);
  EXPECT_EQ(image->tint(), Color::white());
}

TEST_F(EventSystemTest, ListenerTokensRemoveTheirListener) {
  Button* button = MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  int extra = 0;
  ListenerToken token = button->onClick.AddListener([&] { ++extra; });
  Tap({300, 300});
  EXPECT_TRUE(button->onClick.RemoveListener(token));
  // A token works once; removing it again reports false and leaves the other listeners alone.
  EXPECT_FALSE(button->onClick.RemoveListener(token));
  Tap({300, 300});
  EXPECT_EQ(extra, 1);
  // The listener from MakeButton is still there and has heard both taps.
  EXPECT_EQ(clicks_.size(), 2u);

  // A listener that removes a later one and adds another: the removed one is skipped at once,
  // the added one waits for the next click.
  button->onClick.RemoveAllListeners();
  int removerRuns = 0, victimRuns = 0, addedRuns = 0;
  ListenerToken victim, added;
  // Must be added before the victim, so that it runs first and the victim is still waiting when it
  // is removed. The tokens are captured by reference because the victim's is assigned only
  // afterwards.
  button->onClick.AddListener([&] {
    ++removerRuns;
    button->onClick.RemoveListener(victim);
    // Adds the listener on the first click only; without the check, every click would add another.
    if (!added) added = button->onClick.AddListener([&] { ++addedRuns; });
  });
  victim = button->onClick.AddListener([&] { ++victimRuns; });
  Tap({300, 300});
  EXPECT_EQ(removerRuns, 1);
  EXPECT_EQ(victimRuns, 0);
  EXPECT_EQ(addedRuns, 0);
  Tap({300, 300});
  EXPECT_EQ(removerRuns, 2);
  EXPECT_EQ(addedRuns, 1);
}

TEST_F(EventSystemTest, ButtonDestroyedByItsOwnClickIsSafe) {
  Button* button = MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  // A reference that turns empty when the object is destroyed, so the test can ask about it
  // afterwards without touching freed memory.
  Ref<GameObject> object = button->gameObject();
  // Runs after the listener from MakeButton, which is why the log holds one click. The event is
  // still being sent when its own button goes, so the sender must not use the button after this
  // returns.
  button->onClick.AddListener([&] { DestroyImmediate(object.get()); });
  Tap({300, 300});
  EXPECT_FALSE(object);
  EXPECT_EQ(clicks_.size(), 1u);
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
}

// An image that counts the hit tests asked of it.
class CountingImage : public Image {
 public:
  // Mutable because IsHit is const and still has to count.
  mutable int hitTests = 0;
  bool IsHit(Vector2 screenPoint, const UiNode& node) const override {
    ++hitTests;
    return Image::IsHit(screenPoint, node);
  }
};

TEST_F(EventSystemTest, ARestingPointerCostsNoHitTestsUntilTheHierarchyChanges) {
  GameObject* backdrop = GameObject::CreateUI("backdrop", canvas_->transform());
  backdrop->rectTransform()->Stretch();
  auto* counted = backdrop->AddComponent<CountingImage>();
  MoveTo({300, 300});
  // An assert, since the counts below mean nothing if the backdrop is not what the pointer rests
  // on.
  ASSERT_EQ(events_->RaycastTop(RectLayout::InputToScreen({300, 300})), backdrop);
  // Cleared only after the move and the direct raycast above, either of which may have tested the
  // image.
  counted->hitTests = 0;
  harness_.StepFrames(10);
  EXPECT_EQ(counted->hitTests, 0);
  EXPECT_TRUE(events_->IsPointerOverGameObject());

  // A button made under the resting pointer takes the hover at once, and leaves it when it goes.
  Button* button = MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  // No pointer event is sent: the new button alone must make the event system look again at what
  // lies under the pointer.
  harness_.StepFrames(1);
  EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);
  button->gameObject()->SetActive(false);
  harness_.StepFrames(1);
  button->gameObject()->SetActive(true);
  // Switched off and on again, the button starts from Normal and must not keep its old hover look.
  // The next frame finds the pointer over it and highlights it again.
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
  harness_.StepFrames(1);
  EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);

  // Held still, the press is still a click when let go.
  Down({300, 300});
  // Frames without any pointer event must not end the press.
  harness_.StepFrames(5);
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  Up({300, 300});
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});

  // Unlike DestroyImmediate this may take effect later, so two frames are stepped before looking.
  Destroy(button->gameObject());
  harness_.StepFrames(2);
  EXPECT_GT(counted->hitTests, 0);
  EXPECT_TRUE(events_->IsPointerOverGameObject());  // the backdrop again
}

TEST_F(EventSystemTest, ComponentsAddedOrRemovedAfterAWalkCountAtOnce) {
  // The log tells who took each tap: the count goes up when the tap reaches the button and stays
  // when the cover catches it. Each change below is tapped without an extra frame, so a remembered
  // list of graphics or groups must be renewed at once.
  MakeButton("button", canvas_->transform(), {300, 300}, clicks_);
  GameObject* cover = GameObject::CreateUI("cover", canvas_->transform());
  cover->rectTransform()->Stretch();
  Tap({300, 300});
  ASSERT_EQ(clicks_.size(), 1u);  // the cover has nothing to hit yet

  cover->AddComponent<Image>();
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 1u);
  auto* group = cover->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 2u);
  // With the group gone the image blocks again, so the count stays at 2.
  DestroyImmediate(group);
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 2u);
  DestroyImmediate(cover->GetComponent<Image>());
  Tap({300, 300});
  EXPECT_EQ(clicks_.size(), 3u);
}

// A list of buttons in a scroll view, the usual shop page.
class ScrollTest : public EventSystemTest {
 protected:
  void SetUp() override {
    EventSystemTest::SetUp();
    GameObject* view = GameObject::CreateUI("view", canvas_->transform());
    RectTransform* viewRect = view->rectTransform();
    viewRect->anchorMin = viewRect->anchorMax = {0, 0};
    viewRect->anchoredPosition = {360, 640};
    viewRect->sizeDelta = {600, 400};  // screen y 440..840
    view->AddComponent<Image>();
    // Clips the rows to the view, for hits as well as for drawing.
    view->AddComponent<RectMask2D>();
    scroll_ = view->AddComponent<ScrollRect>();

    GameObject* content = GameObject::CreateUI("content", view->transform());
    RectTransform* contentRect = content->rectTransform();
    // Anchors and pivot pin the content to the top edge of the view at its full width. Its y is
    // therefore 0 at the top of the list and grows as the list moves up.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    // Ten rows of 100. The view shows 400 of them, which leaves 600 to scroll.
    contentRect->sizeDelta = {0, 1000};
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {600, 100};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    // The empty position and the usual button size do not matter here, as the grid places the
    // cells and makes them 600 x 100.
    for (int i = 0; i < 10; ++i) MakeButton("cell" + std::to_string(i), content->transform(), {}, clicks_);
    scroll_->content = contentRect;
    // Lets the layout run, so that the rows are in place before the first tap.
    harness_.StepFrames(1);
  }
  float ContentY() const { return scroll_->content->anchoredPosition.y; }

  ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollTest, MovementUnderTheThresholdIsAClick) {
  Down({360, 790});  // cell0: input y 740..840
  // A move of 5 and 6 px is about 7.8 px in all, short of the 10 px that start a drag at this
  // screen size.
  MoveTo({365, 784});
  Up({365, 784});
  EXPECT_EQ(clicks_, std::vector<std::string>{"cell0"});
  EXPECT_EQ(ContentY(), 0);
}

TEST_F(ScrollTest, MovementBeyondTheThresholdScrollsAndDoesNotClick) {
  Down({360, 790});
  MoveTo({360, 800});
  MoveTo({360, 950});  // the drag starts at 800, past the threshold; the content follows from there
  EXPECT_TRUE(events_->isDragging());
  EXPECT_NEAR(ContentY(), 150, 0.01f);
  Up({360, 950});
  EXPECT_TRUE(clicks_.empty());
  // Everything moved up 150: what lies 60 px below where cell0 was is now cell2.
  Tap({360, 790 - 60});
  // The tap is 110 below the top of the view, and with the scroll of 150 that is 260 down the
  // list, in the third row (200..300).
  EXPECT_EQ(clicks_, std::vector<std::string>{"cell2"});
}

TEST_F(ScrollTest, DraggingStopsAtTheEndsOfTheContent) {
  Down({360, 700});
  MoveTo({360, 500});  // pulling down at the top: nothing to show above
  EXPECT_EQ(ContentY(), 0);
  // Asks for far more than the 600 available, so the result shows the limit and not the distance
  // of the drag.
  MoveTo({360, 700 + 900});  // far up: stops where the last row meets the bottom
  EXPECT_NEAR(ContentY(), 600, 0.01f);
  Up({360, 1600});
  // The normalized position runs from 1 at the top of the list to 0 at its end, the opposite way
  // to ContentY.
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-4f);
  scroll_->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ScrollTest, CellsOutsideTheViewportCannotBeHit) {
  // cell4 lies at screen y 840..940, below the view's bottom edge at 840.
  Tap({360, 1280 - 900});
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(EventSystemTest, DragThresholdScalesWithTheCanvas) {
  Screen::SetSize(360, 640);  // half the reference: threshold 5 px
  // Still in canvas units: at half scale the pad's centre is at pixel (180, 320), where the
  // presses below land.
  GameObject* go = Panel("pad", canvas_->transform(), {360, 640}, {400, 400});
  auto* trigger = go->AddComponent<EventTrigger>();
  int drags = 0, clicks = 0;
  trigger->AddListener(EventTriggerType::BeginDrag, [&](const PointerEventData&) { ++drags; });
  trigger->AddListener(EventTriggerType::PointerClick, [&](const PointerEventData&) { ++clicks; });
  Down({180, 320});
  // 4 px stays under the threshold of 5 and ends as a click; the 6 px further down go over it and
  // become a drag, which gives no click.
  MoveTo({180, 324});
  Up({180, 324});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags, 0);
  Down({180, 320});
  MoveTo({180, 326});
  Up({180, 326});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags, 1);
}

TEST_F(EventSystemTest, EventTriggerSeesTheWholeGestureInOrder) {
  GameObject* go = Panel("pad", canvas_->transform(), {360, 640}, {400, 400});
  auto* trigger = go->AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  auto record = [&](const char* name) { return [&seen, name](const PointerEventData&) { seen.push_back(name); }; };
  trigger->AddListener(EventTriggerType::PointerDown, record("down"));
  trigger->AddListener(EventTriggerType::PointerUp, record("up"));
  trigger->AddListener(EventTriggerType::PointerClick, record("click"));
  trigger->AddListener(EventTriggerType::BeginDrag, record("begin"));
  Vector2 lastDelta;
  trigger->AddListener(EventTriggerType::Drag, [&](const PointerEventData& d) {
    seen.push_back("drag");
    lastDelta = d.delta;
  });
  trigger->AddListener(EventTriggerType::EndDrag, record("end"));
  Down({360, 640});
  MoveTo({360, 600});
  MoveTo({360, 590});
  Up({360, 590});
  // The first move of 40 px both begins the drag and counts as a drag step, all in one frame. The
  // release is told before the end of the drag, and no click follows.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  // The delta is the way since the last move, 600 to 590, and not since the press.
  EXPECT_EQ(lastDelta, (Vector2{0, -10}));
  seen.clear();
  Tap({360, 640});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, ToggleFlipsAndShowsItsMark) {
  GameObject* go = Panel("toggle", canvas_->transform(), {200, 200}, {80, 80});
  auto* toggle = go->AddComponent<Toggle>();
  // The mark's position counts from the toggle's lower left corner, so (40, 40) is the middle of
  // the 80 x 80 panel.
  GameObject* mark = Panel("mark", go->transform(), {40, 40}, {60, 60});
  toggle->graphic = mark->GetComponent<Image>();
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  Tap({200, 200});  // the tap lands on the mark; its toggle parent takes it
  // A toggle starts out on, so the first tap turns it off.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(mark->GetComponent<Image>()->tint().a, 0);
  Tap({200, 200});
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  EXPECT_EQ(mark->GetComponent<Image>()->tint().a, 1);
  // The second argument keeps the listeners from being told, so the list stays at two values.
  toggle->SetIsOn(false, false);
  EXPECT_EQ(values.size(), 2u);
}

TEST_F(EventSystemTest, SliderFollowsThePointerInsideItsRange) {
  GameObject* go = Panel("slider", canvas_->transform(), {360, 640}, {400, 40});  // x 160..560
  auto* slider = go->AddComponent<Slider>();
  GameObject* fill = GameObject::CreateUI("fill", go->transform());
  slider->fillRect = fill->rectTransform();
  slider->SetRange(0, 100);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Down({260, 640});
  // (260 - 160) / 400 is a quarter of the width, so 25 of 100. The press alone sets the value.
  EXPECT_NEAR(slider->value(), 25, 1e-3f);
  MoveTo({262, 640});  // sliders drag at once, no threshold
  EXPECT_NEAR(slider->value(), 25.5f, 1e-3f);
  MoveTo({900, 640});
  // Outside the slider the drag goes on and the value stops at the end of the range.
  EXPECT_EQ(slider->value(), 100);
  Up({900, 640});
  // One call for each of the three changes; the release changes nothing and adds none.
  EXPECT_EQ(values.size(), 3u);
  // The fill shows the value through its right anchor, as a share of the range: 1 when full, 0
  // when empty.
  EXPECT_EQ(fill->rectTransform()->anchorMax, (Vector2{1, 1}));
  slider->SetValue(-5);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(fill->rectTransform()->anchorMax, (Vector2{0, 1}));
  slider->wholeNumbers = true;
  slider->SetValue(33.6f);
  // Whole numbers round to the nearest, so 33.6 gives 34; cutting off would give 33.
  EXPECT_EQ(slider->value(), 34);
}

}  // namespace
