/*
 * Runs the guided cast on the coroutine machine, which knows its states by name.
 * ProcessCachedStates registers a routine under each name, and ChangeState turns the enum value
 * into that name to request it. The names in the table and in the registrations must therefore
 * match exactly.
 */
#include "fishing/TutorialFsm.h"

#include <string>

#include "engine/services/Log.h"
#include "fishing/CastingViewController.h"
#include "fishing/FightingViewController.h"
#include "fishing/LandingViewController.h"
#include "fishing/ResultViewController.h"
#include "frame/util/StringFormat.h"

namespace {

// Indexed by the enum's value, so the order must follow FsmState: Landing is 4 and reads
// "Landing".
constexpr std::array<std::string_view, 6> kStateNames = {"Idle", "Ready", "Casting", "Fighting", "Landing", "Success"};

}  // namespace

std::string_view TutorialFsm::ToString(FsmState state) { return kStateNames.at(static_cast<std::size_t>(state)); }

void TutorialFsm::ChangeState(FsmState state) {
  const std::string name(ToString(state));
  eng::Log::Info(eng::LogCategory::Contents, StringFormat::Format("[FSM] Change : {0}", name));
  CoroutineFsmBase::ChangeState(name);
}

void TutorialFsm::ProcessCachedStates() {
  RegisterState("Idle", [this] { return Idle(); });
  RegisterState("Ready", [this] { return ShowWhileExecuting(ReadyVc); });
  RegisterState("Casting", [this] { return ShowWhileExecuting(CastingVc); });
  RegisterState("Fighting", [this] { return ShowWhileExecuting(FightingVc); });
  RegisterState("Landing", [this] { return ShowWhileExecuting(LandingVc); });
  RegisterState("Success", [this] { return ShowWhileExecuting(SuccessVc); });
}
