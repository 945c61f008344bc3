/*
 * Drives a fishing round as a set of named states, each tied to one view. ChangeState turns the
 * enum into a name, the base class runs the routine registered under it, and that routine shows
 * the view, waits while the state executes and hides the view again. Construct has to supply the
 * views before the states run, as each routine picks up its view when it begins.
 */
#include "fishing/InGameFsm.h"

#include <memory>
#include <string>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "fishing/CastingViewController.h"
#include "fishing/FailureViewController.h"
#include "fishing/FightingViewController.h"
#include "fishing/LandingViewController.h"
#include "fishing/ResultViewController.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;
using BaseFrame::ViewController;

namespace {

constexpr const char* kCrossPromotionCanvas = "Prefabs/Scene/Bf_CrossPromotion_Canvas";
constexpr const char* kCrossPromotionPopup = "CrossPromotion_Popup";

}  // namespace

void InGameFsm::Construct(ViewController* readyVc, CastingViewController* castingVc,
                          FightingViewController* fightingVc, LandingViewController* landingVc,
                          FailureViewController* failureVc, ResultViewController* successVc) {
  ReadyVc = readyVc;
  CastingVc = castingVc;
  FightingVc = fightingVc;
  LandingVc = landingVc;
  FailureVc = failureVc;
  SuccessVc = successVc;
}

// The text from ToString is the key into the states registered below, so a new or renamed state
// must be spelled the same in both places.
void InGameFsm::ChangeState(InGameState state) { CoroutineFsmBase::ChangeState(std::string(ToString(state))); }

void InGameFsm::ProcessCachedStates() {
  RegisterState("Ready", [this] { return Ready(); });
  RegisterState("Casting", [this] { return Casting(); });
  RegisterState("Fighting", [this] { return Fighting(); });
  RegisterState("Landing", [this] { return Landing(); });
  RegisterState("Success", [this] { return Success(); });
  RegisterState("Failure", [this] { return Failure(); });
}

// The six state functions differ only in their view; all timing lies in ShowWhileExecuting.
eng::Routine InGameFsm::Ready() { return ShowWhileExecuting(ReadyVc); }
eng::Routine InGameFsm::Casting() { return ShowWhileExecuting(CastingVc); }
eng::Routine InGameFsm::Fighting() { return ShowWhileExecuting(FightingVc); }
eng::Routine InGameFsm::Landing() { return ShowWhileExecuting(LandingVc); }
eng::Routine InGameFsm::Success() { return ShowWhileExecuting(SuccessVc); }
eng::Routine InGameFsm::Failure() { return ShowWhileExecuting(FailureVc); }

eng::Routine InGameFsm::ShowWhileExecuting(eng::Ref<ViewController> view) {
  // The lobby's ready view arrives with the lobby; a state without its view still runs.
  if (ViewController* shown = view.get()) shown->Show();
  // Waiting once before the first check keeps the view up for at least a frame, even if the state
  // is told to end straight away.
  co_await eng::NextFrame{};
  while (IsExecuteState) co_await eng::NextFrame{};
  // The reference is asked again after the wait, rather than reusing a pointer taken many frames
  // earlier.
  if (ViewController* hidden = view.get()) hidden->Hide();
}

eng::Routine InGameFsm::CoShowChainPopups() {
  auto waiting = std::make_shared<bool>(true);
  TryShowAd([waiting] { *waiting = false; });
  while (*waiting) co_await eng::NextFrame{};
}

void InGameFsm::TryShowAd(std::function<void()> /*closeCallback*/) {}

bool InGameFsm::TryShowReview(std::function<void()> /*closeAction*/) { return true; }

// Shows the promotion at most once while the app's flag stays set, and only from the required
// level on; a player exactly at that level qualifies.
void InGameFsm::TryCrossPromotion() {
  BF_App& app = BF_App::Instance();
  auto player = BF_App::Ioc().GetInstance<PlayerViewModel>();
  if (player->GetLevel() < Define::ENABLE_ADMOB_PLAYER_LEVEL || app.isCrossPromotion) return;
  // Without the template the flag stays unset, so a later call tries again and logs again.
  if (!eng::Templates::Has(kCrossPromotionCanvas)) {
    eng::Log::Warning(eng::LogCategory::Navigation, std::string("No template ") + kCrossPromotionCanvas);
    return;
  }
  eng::GameObject* canvas = eng::Templates::Instantiate(kCrossPromotionCanvas);
  if (eng::Transform* popup = canvas->transform()->Find(kCrossPromotionPopup)) popup->gameObject()->SetActive(true);
  app.isCrossPromotion = true;
}
