/*
 * Simulates an ad's life on screen: a timed load, an answer chosen by the options, then a banner
 * strip or a full-screen panel drawn over the game. Update drives the timers, and state_ decides
 * which calls have an effect. A full-screen ad goes from Loading to Loaded to Showing and back to
 * Idle when closed, so it needs a new load each time. A banner moves between Loaded and Showing as
 * it is hidden and shown, keeping its overlay. The owner hears of this through the events passed
 * to Setup, which must come before loading.
 */
#include "engine/ads/LocalAdView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/PlatformEvent.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

constexpr Color kBackdrop = Color::Rgb(0x000000, 0.55f);
constexpr Color kInk = Color::Rgb(0x3a2a18);
constexpr Color kVideo = Color::Rgb(0x1f7fb8);
constexpr Color kProgress = Color::Rgb(0xffd84a);
constexpr Color kBannerFill = Color::Rgb(0x174f8a);

GameObject* Node(const char* name, Transform* parent, Vector2 position, Vector2 size) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->rectTransform()->anchoredPosition = position;
  go->rectTransform()->sizeDelta = size;
  return go;
}

// Anchors at opposite corners with no extra size make the rectangle follow its parent's size,
// whatever the screen resolution.
void Stretch(GameObject* go) {
  RectTransform* rect = go->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
}

Image* Fill(GameObject* go, const char* sprite, Color colour) {
  Image* image = go->AddComponent<Image>();
  // Without a sprite the image is left as a plain block of colour, as for the backdrop and the
  // banner strip.
  if (sprite) image->SetSprite(Graphics::GetSprite(sprite));
  image->color = colour;
  return image;
}

Text* Label(GameObject* go, std::string text, int fontSize, Color colour) {
  Text* label = go->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = colour;
  label->alignment = TextAnchor::MiddleCenter;
  // Text must not catch touches: the close button's label covers the whole button.
  label->raycastTarget = false;
  return label;
}

const char* ObjectName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "LocalAd Banner";
    case AdFormat::MediumRectangle: return "LocalAd MediumRectangle";
    case AdFormat::Interstitial: return "LocalAd Interstitial";
    case AdFormat::Rewarded: return "LocalAd Rewarded";
  }
  return "LocalAd";
}

// Rounds up, so 1.25 s left reads "Reward in 2 s" and 0 is not shown while time remains.
std::string CountdownText(float secondsLeft) {
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
}

}  // namespace

void LocalAdView::Setup(AdFormat format, AdPosition position, std::shared_ptr<const LocalAdOptions> options,
                        AdEvents* events) {
  format_ = format;
  position_ = position;
  options_ = std::move(options);
  events_ = events;
  gameObject()->SetName(ObjectName(format));
}

void LocalAdView::BeginLoad() {
  // A banner may reload while it is visible: its overlay is left alone, and wantVisible_ returns
  // it to Showing once the new load is filled.
  if (state_ == State::Showing && !IsBanner()) return;  // the ad on screen plays on
  state_ = State::Loading;
  // A second request during a load restarts the wait. The answer comes from Update, so even a wait
  // of 0 does not fire an event inside Load.
  loadLeft_ = options_->loadSeconds;
}

void LocalAdView::Update() {
  const float seconds = Time::unscaledDeltaTime();
  // One branch runs per frame, and Escape is tested before the video timer: a video left in its
  // last frame closes without a reward.
  if (state_ == State::Loading) {
    loadLeft_ -= seconds;
    if (loadLeft_ <= 0) AnswerLoad();
  } else if (state_ == State::Showing && !IsBanner() && Input::GetKeyDown(Key::Escape)) {
    Close();  // the back key leaves the ad, as on a phone
  } else if (state_ == State::Showing && format_ == AdFormat::Rewarded && !rewardEarned_) {
    TickVideo(seconds);
  }
}

void LocalAdView::AnswerLoad() {
  switch (options_->fill) {
    case AdFill::Fill:
      // The state changes before the event fires, so a listener that calls Show from onLoaded
      // finds the ad ready.
      state_ = State::Loaded;
      Fire(&AdEvents::onLoaded);
      if (IsBanner() && wantVisible_) Show();
      return;
    case AdFill::NoFill:
      // Nothing retries a failed load; the owner has to call Load again.
      state_ = State::Idle;
      Fire(&AdEvents::onFailedToLoad, std::string("No fill"));
      return;
    case AdFill::NetworkError:
      state_ = State::Idle;
      Fire(&AdEvents::onFailedToLoad, std::string("Network error"));
      return;
  }
}

void LocalAdView::Show() {
  if (IsBanner()) {
    // The wish is remembered even when nothing is loaded yet, and AnswerLoad acts on it.
    // Full-screen ads have no such memory: showing one too early does nothing.
    wantVisible_ = true;
    if (state_ != State::Loaded && state_ != State::Showing) return;  // shows once loaded
    if (!overlay_) BuildBanner();
    overlay_->SetActive(true);
    state_ = State::Showing;
    return;
  }
  if (state_ == State::Loaded) ShowFullScreen();
}

void LocalAdView::Hide() {
  // Clearing the wish first keeps a banner that is hidden during its load from appearing when the
  // load is answered.
  wantVisible_ = false;
  if (!IsBanner()) return;  // a full-screen ad goes only through its close button
  if (overlay_) overlay_->SetActive(false);
  // Back to Loaded, not Idle, so the next Show needs no new load.
  if (state_ == State::Showing) state_ = State::Loaded;
}

void LocalAdView::ShowFullScreen() {
  state_ = State::Showing;
  rewardEarned_ = false;
  // Must be set before BuildFullScreen, which writes the first countdown text from it.
  videoLeft_ = options_->rewardedSeconds;
  BuildFullScreen();
  Engine::Get().PushEvent(PlatformEvent::Of(PlatformEvent::Type::Pause));
  Fire(&AdEvents::onOpening);
}

void LocalAdView::TickVideo(float seconds) {
  // Clamping at 0 keeps the bar from passing full on a long frame. With 5 s of video and 1.25 s
  // left, the bar stands at 1 - 1.25 / 5 = 0.75.
  videoLeft_ = std::max(0.0f, videoLeft_ - seconds);
  const float length = options_->rewardedSeconds;
  // A video of length 0 would divide by zero; it shows a full bar and earns its reward on the
  // first tick.
  if (progress_) progress_->SetFillAmount(length > 0 ? 1 - videoLeft_ / length : 1);
  if (videoLeft_ <= 0) {
    EarnReward();
  } else if (countdown_) {
    countdown_->text = CountdownText(videoLeft_);
  }
}

void LocalAdView::EarnReward() {
  // Stops Update from ticking the video again, so the reward fires once per showing. The ad stays
  // up until the player closes it.
  rewardEarned_ = true;
  if (countdown_) countdown_->text = "Reward earned";
  Fire(&AdEvents::onUserEarnedReward);
}

void LocalAdView::Close() {
  // The close button and Escape both end here; whichever comes second finds the state changed and
  // does nothing, so onClosed and Resume are not repeated.
  if (state_ != State::Showing || IsBanner()) return;
  // Set before onClosed fires, so a listener can request the next ad at once; BeginLoad would
  // ignore the request while the state was still Showing.
  state_ = State::Idle;  // a shown ad is used up; the next one needs a load
  if (overlay_) Destroy(overlay_.get());
  overlay_ = nullptr;
  Fire(&AdEvents::onClosed);
  Engine::Get().PushEvent(PlatformEvent::Of(PlatformEvent::Type::Resume));
}

GameObject* LocalAdView::BuildCanvas(int sortingOrder) {
  // The overlay is a child of the view's object, so hiding it leaves the view itself active and
  // its load timer running.
  GameObject* root = GameObject::CreateUI("Overlay", transform());
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  overlay_ = root;
  return root;
}

void LocalAdView::BuildBanner() {
  GameObject* root = BuildCanvas(kBannerSortingOrder);
  const bool middle = format_ == AdFormat::MediumRectangle;
  GameObject* strip = Node("Strip", root->transform(), {0, 0}, middle ? Vector2{600, 500} : Vector2{720, 100});
  // Anchor and pivot share this height, so the strip sits flush with its edge: at Top both are 1,
  // which puts the strip's upper edge on the screen's upper edge.
  const float anchorY = position_ == AdPosition::Top ? 1.0f : position_ == AdPosition::Bottom ? 0.0f : 0.5f;
  strip->rectTransform()->anchorMin = strip->rectTransform()->anchorMax = {0.5f, anchorY};
  strip->rectTransform()->pivot = {0.5f, anchorY};
  Fill(strip, nullptr, kBannerFill);
  Label(Node("Text", strip->transform(), {0, 0}, {680, 80}), "Test ad", 32, Color::white());
}

void LocalAdView::BuildFullScreen() {
  GameObject* root = BuildCanvas(kFullScreenSortingOrder);
  GameObject* backdrop = GameObject::CreateUI("Backdrop", root->transform());
  Stretch(backdrop);
  Fill(backdrop, nullptr, kBackdrop);  // takes every touch meant for the game below

  GameObject* panel = Node("Panel", root->transform(), {0, 0}, {640, 820});
  Fill(panel, "panel_tall", Color::white());  // drawn at its own proportions, so corners stay round
  const bool rewarded = format_ == AdFormat::Rewarded;
  Label(Node("Title", panel->transform(), {0, 330}, {460, 72}), "Test ad", 48, kInk);
  Label(Node("Kind", panel->transform(), {0, 262}, {560, 48}), rewarded ? "Rewarded video" : "Interstitial", 32,
        kInk);

  GameObject* video = Node("Video", panel->transform(), {0, 40}, {560, 320});
  Fill(video, nullptr, kVideo);
  Fill(Node("Picture", video->transform(), {0, 0}, {240, 120}), "fish", Color::white());

  // Only rewarded ads get a bar and a countdown. An interstitial has no timer and stays until it
  // is closed.
  if (rewarded) {
    GameObject* bar = Node("Progress", panel->transform(), {0, -150}, {560, 24});
    Image* track = Fill(bar, nullptr, Color::Rgb(0xdde4ea));
    track->raycastTarget = false;
    Image* fill = Fill(Node("Fill", bar->transform(), {0, 0}, {560, 24}), nullptr, kProgress);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Starts empty; TickVideo fills it from there as the video runs.
    fill->SetFillAmount(0);
    progress_ = fill;
    countdown_ = Label(Node("Countdown", panel->transform(), {0, -220}, {560, 56}),
                       CountdownText(videoLeft_), 36, kInk);
  }

  GameObject* close = Node("CloseButton", panel->transform(), {0, -330}, {240, 88});
  Fill(close, "button", Color::white());
  // The button works from the first frame, so a rewarded ad can be closed early; onClosed then
  // arrives without onUserEarnedReward.
  close->AddComponent<Button>()->onClick.AddListener([this] { Close(); });
  Label(Node("Label", close->transform(), {0, 0}, {240, 88}), "Close", 36, Color::white());
}

}  // namespace eng
