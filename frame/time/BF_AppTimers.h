#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/di/DiContainer.h"
#include "frame/time/BF_AppTimerHooks.h"
#include "model/eAdCoolDown.h"

class PlayerViewModel;

namespace BaseFrame {

// The app object's real-time timers: needles, secret mode, ad boat, ad turtle, lure and turtle
// effects, the special buff and the seven ad cool-downs, turned from their stored end times back
// into remaining seconds against the cheat-resistant clock, and stored on pause. Every setter
// does nothing while the container has no player model. The caller's time is not read.
// The ad check after a resume is a delayed call on the carrier, the app object, so that it
// outlives the scene loads of those 0.3 s.
class BF_AppTimers {
 public:
  static constexpr float kAdTimeCheckDelay = 0.3f;  // seconds of game time after a resume

  BF_AppTimers(eng::DiContainer& ioc, eng::Behaviour& carrier) : ioc_(ioc), carrier_(carrier) {}

  void SetNeedle(eng::TimePoint _TimeNow, bool _bUpdate);
  void SetSecretModeTime(eng::TimePoint _TimeNow);
  void SetAdBoatTime(eng::TimePoint _TimeNow);
  void SetAdTurtleTime(eng::TimePoint _TimeNow);
  void SetLureEffectTime(eng::TimePoint _TimeNow);
  void SetTurtleEffectTime(eng::TimePoint _TimeNow);
  void SetSpecialBuff(eng::TimePoint _TimeNow);
  void SetAdCoinAfterTime(eng::TimePoint) { SetAdAfterTime(eAdCoolDown::Coin); }
  void SetAdNeedleAfterTime(eng::TimePoint) { SetAdAfterTime(eAdCoolDown::Needle); }
  void SetAdFeedAfterTime(eng::TimePoint) { SetAdAfterTime(eAdCoolDown::Feed); }
  void SetAdStimeCapsuleAfterTime(eng::TimePoint) { SetAdAfterTime(eAdCoolDown::StimeCapsule); }
  void SetAdXpCapsuleAfterTime(eng::TimePoint) { SetAdAfterTime(eAdCoolDown::XpCapsule); }
  void SetAdCoinCapsuleAfterTime(eng::TimePoint) { SetAdAfterTime(eAdCoolDown::CoinCapsule); }
  void SetAdMcoinAfterTime(eng::TimePoint) { SetAdAfterTime(eAdCoolDown::Mcoin); }
  // The seven ad setters, coin to M-coin.
  void AdTimeCheck();

  // The app's pause (true) and resume (false); the app object calls it only once the title has finished.
  void OnApplicationPause(bool pauseStatus);

  BF_AppTimerHooks hooks;

 private:
  std::shared_ptr<PlayerViewModel> Player() const;
  void SetAdAfterTime(eAdCoolDown kind);
  void Pause();
  void Resume();
  void PauseMatchInFront();

  eng::DiContainer& ioc_;
  eng::Behaviour& carrier_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the delayed ad check runs only while we live
};

}  // namespace BaseFrame
