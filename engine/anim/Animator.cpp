/*
 * Runs a one-layer state machine and turns it into a blended pose once per animation phase. Play
 * and CrossFade leave at most one request in pending_, which Advance picks up before it moves
 * time. Advance then steps the current state and any state being blended in, tests the
 * controller's transitions, and hands weighted clip samples to the blender. Enter, exit and event
 * calls pile up in notices_ along the way and run last, so listeners see a finished step. Whenever
 * next_ is set, current_ is set too; the transition code dereferences both without checking.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

const char* TypeName(AnimatorControllerParameter::Type type) {
  switch (type) {
    case AnimatorControllerParameter::Type::Float: return "float";
    case AnimatorControllerParameter::Type::Int: return "int";
    case AnimatorControllerParameter::Type::Bool: return "bool";
    case AnimatorControllerParameter::Type::Trigger: return "trigger";
  }
  return "?";
}

// Calls made by hash carry no name, so their messages show the number, such as "#123".
std::string Describe(int hash, std::string_view name) {
  return name.empty() ? "#" + std::to_string(hash) : std::string(name);
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
  std::uint32_t crc = 0xFFFFFFFFu;
  // Reading bytes as unsigned keeps those above 127 from being sign-extended into the upper bits
  // of the CRC.
  for (unsigned char c : name) {
    crc ^= c;
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  // The upper half of the CRC range comes out negative, so a negative hash is an ordinary value.
  // An empty name hashes to 0.
  return static_cast<int>(~crc);
}

void Animator::Awake() {
  blender_ = std::make_unique<PoseBlender>(*gameObject());
  // The hook captures a raw this, so it has to be removed in OnDestroy before the animator goes
  // away.
  hook_ = Engine::Get().AddFrameHook(FramePhase::Animation, [this] {
    if (isActiveAndEnabled())
      Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
}

void Animator::OnDestroy() { Engine::Get().RemoveFrameHook(hook_); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_.clear();
  // These three hold raw pointers to states of the controller being replaced, so they are dropped
  // with it. No exit notices are queued for them. Attached behaviours stay and apply to the new
  // controller.
  current_.reset();
  next_.reset();
  pending_.reset();
  if (!controller_) return;
  for (const AnimatorControllerParameter& p : controller_->parameters())
    parameters_.push_back({p, StringToHash(p.name), p.defaultFloat, p.defaultInt, p.defaultBool});
}

// ---- Requests ----------------------------------------------------------------

bool Animator::LayerOk(int layer) const {
  // -1, the default of the request methods, and 0 both mean the single layer.
  if (layer == -1 || layer == 0) return true;
  problems_.Error("layer" + std::to_string(layer),
                  "Animator on '" + gameObject()->name() + "' has one layer; layer " + std::to_string(layer) + " ignored");
  return false;
}

const AnimatorControllerState* Animator::StateForRequest(int hash, std::string_view name) {
  if (!controller_) {
    problems_.Error("no controller", "Animator on '" + gameObject()->name() + "' has no controller");
    return nullptr;
  }
  const AnimatorControllerState* state = controller_->FindState(hash);
  if (!state)
    problems_.Error("state " + Describe(hash, name),
                    "Animator on '" + gameObject()->name() + "' has no state '" + Describe(hash, name) + "'");
  return state;
}

void Animator::Submit(StateRequest request, int layer) {
  // There is one slot, so the latest valid request wins: Play("A") then CrossFade("B") before the
  // next step leaves just B. A request with an unknown state or layer is dropped and an earlier
  // one stays pending.
  if (request.state && LayerOk(layer)) pending_ = request;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Submit({StateForRequest(StringToHash(stateName), stateName), false, normalizedTime}, layer);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  Submit({StateForRequest(stateNameHash, {}), false, normalizedTime}, layer);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer) {
  Submit({StateForRequest(StringToHash(stateName), stateName), true, kNoTime, normalizedDuration, false}, layer);
}

void Animator::CrossFade(int stateNameHash, float normalizedDuration, int layer) {
  Submit({StateForRequest(stateNameHash, {}), true, kNoTime, normalizedDuration, false}, layer);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer) {
  Submit({StateForRequest(StringToHash(stateName), stateName), true, kNoTime, seconds, true}, layer);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float seconds, int layer) {
  Submit({StateForRequest(stateNameHash, {}), true, kNoTime, seconds, true}, layer);
}

// ---- Parameters --------------------------------------------------------------

const Animator::ParameterValue* Animator::Parameter(int hash, std::string_view name,
                                                    AnimatorControllerParameter::Type type) const {
  for (const ParameterValue& p : parameters_) {
    if (p.hash != hash) continue;
    using Type = AnimatorControllerParameter::Type;
    // Bools and triggers share boolValue, so either kind of call works on either kind of
    // parameter; GetBool on a trigger tells whether it is still set.
    bool boolLike = (type == Type::Bool || type == Type::Trigger) &&
                    (p.definition.type == Type::Bool || p.definition.type == Type::Trigger);
    if (p.definition.type == type || boolLike) return &p;
    problems_.Error("type " + p.definition.name, "Animator on '" + gameObject()->name() + "': parameter '" +
                                                     p.definition.name + "' is a " + TypeName(p.definition.type) +
                                                     ", not a " + TypeName(type));
    return nullptr;
  }
  problems_.Error("parameter " + Describe(hash, name),
                  "Animator on '" + gameObject()->name() + "' has no parameter '" + Describe(hash, name) + "'");
  return nullptr;
}

Animator::ParameterValue* Animator::Parameter(int hash, std::string_view name, AnimatorControllerParameter::Type type) {
  // as_const selects the const overload; without it this function would call itself. Casting const
  // away is allowed because this overload runs on a non-const animator.
  return const_cast<ParameterValue*>(std::as_const(*this).Parameter(hash, name, type));
}

void Animator::SetFloat(int hash, float value, std::string_view name) {
  if (auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Float)) p->floatValue = value;
}

float Animator::GetFloat(int hash, std::string_view name) const {
  auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Float);
  return p ? p->floatValue : 0.0f;
}

void Animator::SetInteger(int hash, int value, std::string_view name) {
  if (auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Int)) p->intValue = value;
}

int Animator::GetInteger(int hash, std::string_view name) const {
  auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Int);
  return p ? p->intValue : 0;
}

void Animator::SetBool(int hash, bool value, std::string_view name) {
  if (auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Bool)) p->boolValue = value;
}

bool Animator::GetBool(int hash, std::string_view name) const {
  auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Bool);
  return p && p->boolValue;
}

void Animator::SetTrigger(int hash, std::string_view name) {
  if (auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Trigger)) p->boolValue = true;
}

void Animator::ResetTrigger(int hash, std::string_view name) {
  if (auto* p = Parameter(hash, name, AnimatorControllerParameter::Type::Trigger)) p->boolValue = false;
}

// ---- State info --------------------------------------------------------------

float Animator::NormalizedTime(const Playing& playing) const {
  float length = playing.state->length();
  // Not wrapped: 3 seconds into a 2 second state gives 1.5. A state without length reports 0
  // however long it has run.
  return length > 0 ? playing.time / length : 0.0f;
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
  const AnimatorControllerState& s = *playing.state;
  AnimatorStateInfo info;
  info.shortNameHash = s.nameHash;
  info.fullPathHash = StringToHash("Base Layer." + s.name);
  info.length = s.length();
  info.normalizedTime = NormalizedTime(playing);
  info.speed = s.speed;
  info.loop = s.loops();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Unlike the requests, the queries do not take -1 for the layer; it gives an empty result.
  if (layer != 0) return {};
  if (current_) return InfoOf(*current_);
  // Describes the default state without entering it, and ignores a pending request that may choose
  // another.
  if (controller_ && controller_->defaultState()) return InfoOf({controller_->defaultState(), 0.0f, true});
  return {};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return layer == 0 && next_ ? InfoOf(*next_) : AnimatorStateInfo{};
}

bool Animator::HasState(int layer, int stateNameHash) const {
  return layer == 0 && controller_ && controller_->FindState(stateNameHash);
}

void Animator::AddBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour, const std::string& stateName) {
  if (!behaviour) return;
  // The name is not checked against the controller, so a behaviour may be attached before the
  // controller is set.
  behaviours_.push_back({std::move(behaviour), stateName.empty() ? std::nullopt : std::optional(StringToHash(stateName))});
}

// ---- The step ----------------------------------------------------------------

void Animator::NoteEnter(const Playing& playing) {
  // The info is a snapshot taken now, so listeners get the state's time at the moment of entry
  // even though they are called later. Each notice also holds its own reference to the behaviour.
  AnimatorStateInfo info = InfoOf(playing);
  for (const Attached& a : behaviours_)
    if (!a.stateHash || *a.stateHash == info.shortNameHash)
      notices_.push_back([this, b = a.behaviour, info] { b->OnStateEnter(*this, info, 0); });
}

void Animator::NoteExit(const Playing& playing) {
  AnimatorStateInfo info = InfoOf(playing);
  for (const Attached& a : behaviours_)
    if (!a.stateHash || *a.stateHash == info.shortNameHash)
      notices_.push_back([this, b = a.behaviour, info] { b->OnStateExit(*this, info, 0); });
}

void Animator::Enter(Playing playing) {
  current_ = playing;
  NoteEnter(*current_);
}

void Animator::EnterFirstState() {
  const AnimatorControllerState* first = controller_->defaultState();
  float normalizedTime = 0.0f;
  // A request made before the first step picks the first state itself.
  if (pending_) {
    // With nothing to blend from, a cross fade is entered directly at time 0 and its duration is
    // ignored. A Play at 0.5 on a 2 second state starts at 1 second.
    first = pending_->state;
    if (!pending_->crossFade && pending_->normalizedTime != kNoTime) normalizedTime = pending_->normalizedTime;
    pending_.reset();
  }
  if (first) Enter({first, normalizedTime * first->length(), true});
}

void Animator::ApplyRequest() {
  if (!pending_) return;
  StateRequest request = *pending_;
  // Cleared first, so each request is applied once, including those that turn out to change
  // nothing.
  pending_.reset();
  if (!request.crossFade) {
    const bool restart = request.normalizedTime != kNoTime;
    // Play cancels a running blend: the incoming state gets its exit notice although it never
    // became current.
    if (next_) {
      NoteExit(*next_);
      next_.reset();
    }
    // The current state keeps its time and gets no new enter notice.
    if (current_->state == request.state && !restart) return;
    NoteExit(*current_);
    Enter({request.state, restart ? request.normalizedTime * request.state->length() : 0.0f, true});
    return;
  }
  // During a blend the incoming state is the one compared. A cross fade back to the current state
  // is therefore not ignored; it blends into a second playback of it from time 0.
  if (next_ ? next_->state == request.state : current_->state == request.state) return;
  if (next_) {
    NoteExit(*next_);
    next_.reset();
  }
  BeginTransition(*request.state, request.duration, request.fixedDuration);
}

void Animator::BeginTransition(const AnimatorControllerState& to, float duration, bool fixedDuration) {
  next_ = Playing{&to, 0.0f, true};
  // The target's enter notice is queued when the blend starts and the source's exit when it ends,
  // so here enter comes before exit. Play queues them the other way round.
  NoteEnter(*next_);
  transitionElapsed_ = 0.0f;
  // A normalised duration of 0.25 from a 2 second state lasts 0.5 seconds; from a state of zero
  // length it lasts 0.
  transitionDuration_ = fixedDuration ? duration : duration * current_->state->length();
  // Finishing at once keeps a zero duration from reaching the division in Advance.
  if (transitionDuration_ <= 0) FinishTransition();
}

void Animator::FinishTransition() {
  NoteExit(*current_);
  // The incoming state keeps the time it gathered during the blend. Its enter notice was queued in
  // BeginTransition, so none is added here.
  current_ = *next_;
  next_.reset();
  transitionElapsed_ = 0.0f;
}

void Animator::StepState(Playing& playing, float dt) {
  const AnimatorControllerState& s = *playing.state;
  const float from = playing.time;
  const float to = from + dt * s.speed;
  if (s.clip) {
    std::vector<AnimationEvent> events;
    // A state that does not loop holds at its end whatever the clip's own wrap mode says. Sample
    // makes the same choice, so events and pose agree.
    WrapMode wrap = s.loops() ? s.clip->wrapMode : WrapMode::ClampForever;
    ClipTimeline::CollectEvents(*s.clip, wrap, from, to, playing.includeFrom, events);
    // Blend weight plays no part: during a transition the events of both states are delivered.
    for (AnimationEvent& e : events)
      notices_.push_back([this, e = std::move(e)] { handlers_.Dispatch(e, gameObject()->name()); });
  }
  // The starting instant counts once, on the first step after entry; later steps begin where the
  // previous one ended and would repeat its events.
  playing.includeFrom = false;
  playing.time = to;
}

bool Animator::ConditionHolds(const AnimatorCondition& condition) {
  using Type = AnimatorControllerParameter::Type;
  const ParameterValue* p = nullptr;
  int hash = StringToHash(condition.parameter);
  for (const ParameterValue& candidate : parameters_)
    if (candidate.hash == hash) p = &candidate;
  // An unknown parameter makes the condition false, so its transition cannot fire.
  if (!p) {
    problems_.Error("condition " + condition.parameter, "Animator on '" + gameObject()->name() +
                                                            "': a transition tests unknown parameter '" +
                                                            condition.parameter + "'");
    return false;
  }
  float number = p->definition.type == Type::Int ? static_cast<float>(p->intValue) : p->floatValue;
  switch (condition.mode) {
    case AnimatorCondition::Mode::If: return p->boolValue;
    case AnimatorCondition::Mode::IfNot: return !p->boolValue;
    case AnimatorCondition::Mode::Greater: return number > condition.threshold;
    case AnimatorCondition::Mode::Less: return number < condition.threshold;
    case AnimatorCondition::Mode::Equals:
      // Integers are compared with the threshold rounded to the nearest whole number, so 2.6
      // matches 3. Floats must match exactly.
      return p->definition.type == Type::Int ? p->intValue == std::lround(condition.threshold) : number == condition.threshold;
    case AnimatorCondition::Mode::NotEqual:
      return p->definition.type == Type::Int ? p->intValue != std::lround(condition.threshold) : number != condition.threshold;
  }
  return false;
}

void Animator::CheckTransitions() {
  // Transitions from any state come first.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions()) {
      const bool fromAny = t.from.empty();
      // The first pass takes transitions with an empty source, the second those leaving the
      // current state. Within a pass, list order decides.
      if (pass == 0 ? !fromAny : (fromAny || t.from != current_->state->name)) continue;
      const AnimatorControllerState* to = controller_->FindState(t.to);
      if (!to) {
        problems_.Error("transition " + t.to, "Animator on '" + gameObject()->name() +
                                                  "': a transition goes to unknown state '" + t.to + "'");
        continue;
      }
      // Without this, a condition that stays true would restart the current state over and over.
      if (fromAny && to == current_->state) continue;
      if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every step
      // The time is not wrapped, so the exit time is a minimum rather than a window in each loop:
      // with 0.75, a loop at 1.2 passes.
      if (t.hasExitTime && NormalizedTime(*current_) < t.exitTime) continue;
      if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return ConditionHolds(c); }))
        continue;
      // Triggers are used up by the transition that is taken; one that fails on another condition
      // leaves them set. Plain bools keep their value.
      for (const AnimatorCondition& c : t.conditions)
        for (ParameterValue& p : parameters_)
          if (p.definition.type == AnimatorControllerParameter::Type::Trigger && p.definition.name == c.parameter)
            p.boolValue = false;
      BeginTransition(*to, t.duration, t.hasFixedDuration);
      // One transition at most starts per step, even if it has zero duration and finishes at once.
      return;
    }
  }
}

void Animator::Sample(const Playing& playing, float weight) {
  const AnimatorControllerState& s = *playing.state;
  if (!s.clip) return;
  WrapMode wrap = s.loops() ? s.clip->wrapMode : WrapMode::ClampForever;
  // The running time is mapped to a time within the clip here; the state's own time stays
  // unwrapped.
  blender_->Add(*s.clip, ClipTimeline::LocalTime(wrap, s.length(), playing.time), weight);
}

void Animator::Advance(float dt) {
  if (!controller_) return;
  const float step = dt * speed;
  if (!current_) EnterFirstState();
  if (!current_) return;  // a controller without states
  // Applied before time moves, so a newly requested state already advances in this step.
  ApplyRequest();

  StepState(*current_, step);
  if (next_) {
    StepState(*next_, step);
    // The absolute value lets a blend progress when the animator plays backwards. At speed 0 the
    // blend stands still.
    transitionElapsed_ += std::fabs(step);
    if (transitionElapsed_ >= transitionDuration_) FinishTransition();
  }
  // Runs after a blend may have finished, so the new current state can leave in the same step. No
  // transition is tested while a blend is running.
  if (!next_) CheckTransitions();

  if (next_) {
    // 0.1 seconds into a 0.4 second blend gives weights 0.75 and 0.25. A blend begun just above
    // has elapsed 0, so this step still shows the old state alone.
    float w = std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f);
    Sample(*current_, 1.0f - w);
    Sample(*next_, w);
  } else {
    Sample(*current_, 1.0f);
  }
  blender_->Apply();

  // Listeners may play, stop or destroy; the life token says whether this animator is still there.
  auto notices = std::move(notices_);
  // Delivery walks a local list because a listener may destroy the animator and its members with
  // it. The clear gives the moved-from vector a definite empty state for the next step.
  notices_.clear();
  auto life = Life();
  for (auto& notice : notices) {
    // Checked before each call, since any notice may have ended the animator and the remaining
    // ones capture this.
    if (!life->alive) break;
    notice();
  }
}

}  // namespace eng
