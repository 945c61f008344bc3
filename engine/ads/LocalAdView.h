#pragma once
#include <memory>
#include <string>

#include "engine/ads/AdFormat.h"
#include "engine/ads/AdPosition.h"
#include "engine/ads/AdEvents.h"
#include "engine/ads/LocalAdOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class Image;
class Text;

// One ad of the local ad network on its own persistent object: it answers loads after a short
// while, and draws itself over the game on its own canvas. A full-screen ad pauses the app while
// it shows and resumes it once closed; a rewarded video plays `rewardedSeconds` with a countdown
// and pays its reward at the end. Its close button or the back key closes it at any time, early
// closes pay nothing. Timers run on real time, as the game may be paused under it.
class LocalAdView : public Behaviour {
 public:
  static constexpr int kBannerSortingOrder = 1500;      // over every screen and the fade
  static constexpr int kFullScreenSortingOrder = 2000;  // over the banners too

  enum class State { Idle, Loading, Loaded, Showing };

  void Setup(AdFormat format, AdPosition position, std::shared_ptr<const LocalAdOptions> options, AdEvents* events);
  // The owner is going: no more events.
  void Detach() { events_ = nullptr; }

  void BeginLoad();
  bool IsLoaded() const { return state_ == State::Loaded || (IsBanner() && state_ == State::Showing); }
  void Show();
  void Hide();
  // The close button: ends a full-screen ad.
  void Close();

  State state() const { return state_; }
  bool rewardEarned() const { return rewardEarned_; }

 protected:
  void Update() override;

 private:
  // A copy runs: a listener may replace the ad, and with it the events, while it runs.
  template <class F, class... Args>
  void Fire(F AdEvents::*which, Args... args) {
    if (!events_) return;
    F listener = events_->*which;
    if (listener) listener(args...);
  }
  bool IsBanner() const { return format_ == AdFormat::Banner || format_ == AdFormat::MediumRectangle; }
  void AnswerLoad();
  void ShowFullScreen();
  void TickVideo(float seconds);
  void EarnReward();
  void BuildBanner();
  void BuildFullScreen();
  GameObject* BuildCanvas(int sortingOrder);

  AdFormat format_ = AdFormat::Banner;
  AdPosition position_ = AdPosition::Bottom;
  std::shared_ptr<const LocalAdOptions> options_;  // the network's, read at each load
  AdEvents* events_ = nullptr;
  State state_ = State::Idle;
  bool wantVisible_ = false;  // banners: Show came, maybe before the load ended
  float loadLeft_ = 0;        // seconds until the load answers
  float videoLeft_ = 0;       // seconds of the rewarded video still to play
  bool rewardEarned_ = false;
  Ref<GameObject> overlay_;
  Ref<Text> countdown_;
  Ref<Image> progress_;
};

}  // namespace eng
