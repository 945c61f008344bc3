#pragma once
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "fishing/InGameState.h"
#include "frame/fsm/CoroutineFsmBase.h"

#include "frame/views/ViewController.h"

class CastingViewController;
class FightingViewController;
class LandingViewController;
class FailureViewController;
class ResultViewController;

// Sequences one cast at the level of screens: each state shows its phase view while it runs and
// hides it when it ends. The fight itself is the fight model's and the in-game page's driver's.
class InGameFsm : public BaseFrame::CoroutineFsmBase {
 public:
  // readyVc is the lobby page's ready view.
  void Construct(BaseFrame::ViewController* readyVc, CastingViewController* castingVc, FightingViewController* fightingVc,
                 LandingViewController* landingVc, FailureViewController* failureVc, ResultViewController* successVc);

  // Throws std::invalid_argument for a state that is not registered (Idle).
  void ChangeState(InGameState state);
  using CoroutineFsmBase::ChangeState;
  // The state named by the running state's name; none before the first state has started.
  std::optional<InGameState> GetCurrentInGameState() const { return InGameStateFromName(GetCurrentState()); }
  bool IsInState(InGameState state) const { return GetCurrentInGameState() == state; }

  // Waits while the ad hook has not closed; nothing starts it.
  eng::Routine CoShowChainPopups();
  // Hooks without behaviour: no ad is shown and closeCallback is never called.
  void TryShowAd(std::function<void()> closeCallback);
  bool TryShowReview(std::function<void()> closeAction);
  // The cross-promotion popup, once per run, from the level at which ads show; nothing calls it.
  void TryCrossPromotion();

  eng::Ref<BaseFrame::ViewController> ReadyVc;  // the lobby page's ready view
  eng::Ref<CastingViewController> CastingVc;
  eng::Ref<FightingViewController> FightingVc;
  eng::Ref<LandingViewController> LandingVc;
  eng::Ref<FailureViewController> FailureVc;
  eng::Ref<ResultViewController> SuccessVc;

 protected:
  void ProcessCachedStates() override;
  // Shows the view, then hides it in the frame after a change of state was requested.
  eng::Routine ShowWhileExecuting(eng::Ref<BaseFrame::ViewController> view);

 private:
  eng::Routine Ready();
  eng::Routine Casting();
  eng::Routine Fighting();
  eng::Routine Landing();
  eng::Routine Success();
  eng::Routine Failure();
};
