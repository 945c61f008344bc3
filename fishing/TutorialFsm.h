#pragma once
#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "fishing/InGameFsm.h"

class TutorialViewController;

// The in-game machine for a guided first cast: the same phase views, no failure state. It runs
// only when the in-game page's template carries one, which the page then takes as its machine.
class TutorialFsm : public InGameFsm {
 public:
  enum class FsmState { Idle, Ready, Casting, Fighting, Landing, Success };

  // Logs the change, then requests the state of that name (Idle throws, as in the base).
  void ChangeState(FsmState state);
  using InGameFsm::ChangeState;

  // The guided cast never reports itself done or running; the page relies on both.
  static bool IsCompleted() { return false; }
  static bool IsPlaying() { return false; }

  static std::string_view ToString(FsmState state);

  eng::Ref<TutorialViewController> _tutorialVc;  // the dialogue, set by the template

 protected:
  void ProcessCachedStates() override;
};
