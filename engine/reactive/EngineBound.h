#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"

namespace eng {

// State of an engine system driven by one frame hook (timers, tweens). It is made on first use,
// owned by its hook, and so goes with the engine: a fresh engine (every test starts one) starts empty.
template <class State>
class EngineBound {
 public:
  explicit EngineBound(FramePhase phase) : phase_(phase) {}

  // The state of the running engine, made (with its hook) when there is none.
  std::shared_ptr<State> Get() {
    if (auto state = state_.lock()) return state;
    auto state = std::make_shared<State>();
    Engine::Get().AddFrameHook(phase_, [state] { state->Tick(); });
    state_ = state;
    return state;
  }

  // The state of the running engine, or null; never makes one (safe while the engine shuts down).
  std::shared_ptr<State> Find() const { return state_.lock(); }

 private:
  FramePhase phase_;
  std::weak_ptr<State> state_;
};

}  // namespace eng
