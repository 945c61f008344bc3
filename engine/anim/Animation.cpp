/*
 * Plays named clips on one object and blends those that overlap. A frame hook calls Advance, which
 * steps each playing state, adds its weighted pose to the shared blender, applies the sum once,
 * halts what ended, starts the next queued clip and only then dispatches the events it gathered.
 * Play, CrossFade and Stop only change the states' flags, times and weights, so their effect shows
 * at the next Advance or Sample. The blender is made in Awake and has to exist before either of
 * those runs.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/ClipTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void Animation::Awake() {
  blender_ = std::make_unique<PoseBlender>(*gameObject());
  // The hook captures this, so OnDestroy has to remove it. It stays registered while the component
  // is disabled, and the check inside skips those frames.
  hook_ = Engine::Get().AddFrameHook(FramePhase::Animation, [this] {
    if (isActiveAndEnabled())
      Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
}

void Animation::Start() {
  // A clip started by other code before Start is left running instead of being replaced by the
  // default one.
  if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDestroy() { Engine::Get().RemoveFrameHook(hook_); }

void Animation::AddClip(std::shared_ptr<const AnimationClip> newClip, const std::string& name) {
  if (!newClip || name.empty()) {
    core_log::Error("Animation on '" + gameObject()->name() + "': a clip needs a clip and a name");
    return;
  }
  auto state = std::make_unique<AnimationState>(name, std::move(newClip));
  auto existing = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name() == name; });
  // Replacing frees the old state, so pointers handed out by GetState or GetStates for that name
  // dangle. The new state keeps the old one's place in the order.
  if (existing != states_.end())
    *existing = std::move(state);
  else
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
  std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
  // Queued plays of the name go too, every repeat of it.
  std::erase(queue_, name);
}

AnimationState* Animation::Find(const std::string& name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationState* Animation::FindOrLog(const std::string& name, const char* action) {
  AnimationState* state = Find(name);
  if (!state)
    unknownClips_.Error(name, std::string("Animation on '") + gameObject()->name() + "' cannot " + action +
                                  " '" + name + "': no such clip");
  return state;
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
  AnimationState* state = Find(name);
  if (!state) {
    unknownClips_.Error(name, "Animation on '" + gameObject()->name() + "' has no clip '" + name + "'");
    return nullptr;
  }
  return &state->clip();
}

std::vector<AnimationState*> Animation::GetStates() const {
  std::vector<AnimationState*> states;
  states.reserve(states_.size());
  for (const auto& state : states_) states.push_back(state.get());
  return states;
}

AnimationState* Animation::GetState(const std::string& name) { return FindOrLog(name, "find"); }

WrapMode Animation::Resolve(const AnimationState& state) const {
  // The state's own mode wins, then the player's, then Once. The result is thus never Default.
  if (state.wrapMode != WrapMode::Default) return state.wrapMode;
  return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

void Animation::Begin(AnimationState& state, float weight) {
  state.playing_ = true;
  state.weight_ = weight;
  state.targetWeight_ = 1.0f;
  state.fadeRate_ = 0.0f;
  // Lets the first step include an event placed exactly at the start time; Step clears the flag so
  // that later steps don't fire the same instant twice.
  state.includeFrom_ = true;
}

void Animation::Halt(AnimationState& state) {
  state.playing_ = false;
  state.time_ = 0.0f;
  state.weight_ = 0.0f;
  state.fadeRate_ = 0.0f;
  state.includeFrom_ = false;
}

bool Animation::Play() {
  if (!clip) {
    core_log::Error("Animation on '" + gameObject()->name() + "' has no default clip to play");
    return false;
  }
  // The state is looked up by the clip's name, so one already added under that name is played as
  // it is.
  if (!Find(clip->name)) AddClip(clip);
  return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
  AnimationState* state = FindOrLog(name, "play");
  if (!state) return false;
  queue_.clear();
  // Halt also rewinds the others, so they start from 0 when next played.
  for (auto& other : states_)
    if (other.get() != state && other->playing_) Halt(*other);
  if (!state->playing_) {
    Begin(*state, 1.0f);
  } else {
    // Already playing, perhaps halfway through a fade: the time is kept, and the weight jumps to
    // full with the fade dropped.
    state->weight_ = state->targetWeight_ = 1.0f;
    state->fadeRate_ = 0.0f;
  }
  return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  AnimationState* state = FindOrLog(name, "cross-fade to");
  if (!state) return;
  queue_.clear();
  // Weight change per second for a full 0 to 1 fade: a length of 0.5 gives 2, so a step of 0.125 s
  // moves a weight by 0.25 and four steps complete it.
  const float rate = 1.0f / fadeLength;
  for (auto& other : states_)
    if (other.get() != state && other->playing_) {
      other->targetWeight_ = 0.0f;
      other->fadeRate_ = rate;
    }
  // A clip still playing, even one fading out, keeps its time and current weight and turns back
  // towards 1 from there.
  if (!state->playing_) Begin(*state, 0.0f);
  state->targetWeight_ = 1.0f;
  state->fadeRate_ = rate;
}

void Animation::PlayQueued(const std::string& name) {
  if (!FindOrLog(name, "queue")) return;
  // A looping clip never ends by itself, so the queue behind it waits until it is stopped or faded
  // out.
  if (!isPlaying())
    Play(name);
  else
    queue_.push_back(name);
}

void Animation::Stop() {
  for (auto& s : states_) Halt(*s);
  queue_.clear();
}

void Animation::Stop(const std::string& name) {
  // The queue is kept, so the next Advance may start a queued clip if this was the last one
  // playing.
  if (AnimationState* state = FindOrLog(name, "stop")) Halt(*state);
}

bool Animation::IsPlaying(const std::string& name) const {
  AnimationState* state = Find(name);
  return state && state->playing_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

void Animation::Sample() {
  for (const auto& s : states_)
    if (s->playing_) blender_->Add(s->clip(), ClipTimeline::LocalTime(Resolve(*s), s->length(), s->time_), s->weight_);
  blender_->Apply();
}

bool Animation::Step(AnimationState& state, float dt, std::vector<AnimationEvent>& events) {
  const WrapMode wrap = Resolve(state);
  const float length = state.length();
  const float from = state.time_;
  float to = from + dt * state.speed;
  bool ended = false;
  // Only Once ends by time. At length 1, time 0.95 and a step of 0.1, the time would be 1.05, is
  // cut to 1 and the clip ends. In other modes the time runs on past the length and LocalTime maps
  // it into the clip.
  if (wrap == WrapMode::Once) {
    if (state.speed >= 0 && to >= length) {
      to = length;
      ended = true;
    } else if (state.speed < 0 && to <= 0) {
      to = 0;
      ended = true;
    }
  }
  ClipTimeline::CollectEvents(state.clip(), wrap, from, to, state.includeFrom_, events);
  state.includeFrom_ = false;
  state.time_ = to;

  // Fades run on dt alone; the clip's speed doesn't alter them. The last step lands on the target
  // without overshooting.
  if (state.fadeRate_ > 0) {
    float change = state.fadeRate_ * dt;
    float gap = state.targetWeight_ - state.weight_;
    if (std::abs(gap) <= change) {
      state.weight_ = state.targetWeight_;
      state.fadeRate_ = 0.0f;
      // A clip that has faded out to zero counts as ended, so that Advance halts it and the queue
      // can move on.
      ended = ended || state.targetWeight_ <= 0.0f;
    } else {
      state.weight_ += gap > 0 ? change : -change;
    }
  }
  // A clip that ends this step still shows its last frame.
  blender_->Add(state.clip(), ClipTimeline::LocalTime(wrap, length, to), state.weight_);
  return ended;
}

void Animation::StartQueued() {
  // Names whose state is gone are dropped, and the loop stops at the first one that starts.
  while (!isPlaying() && !queue_.empty()) {
    std::string name = queue_.front();
    queue_.pop_front();
    if (AnimationState* state = Find(name)) Begin(*state, 1.0f);
  }
}

void Animation::Advance(float dt) {
  // Events wait here until the loop over states_ is done, because a handler that adds or removes
  // clips would invalidate that loop.
  std::vector<AnimationEvent> events;
  std::vector<AnimationState*> ended;
  bool any = false;
  for (auto& s : states_) {
    if (!s->playing_) continue;
    any = true;
    if (Step(*s, dt, events)) ended.push_back(s.get());
  }
  if (any) blender_->Apply();
  // Halting has to come before StartQueued, which starts nothing while any state is still playing.
  // A clip started there gets its first step in the next Advance.
  for (AnimationState* s : ended) Halt(*s);
  StartQueued();

  // Handlers may play, stop or destroy; the life token says whether this player is still there.
  auto life = Life();
  const std::string owner = gameObject()->name();
  for (const AnimationEvent& e : events) {
    if (!life->alive) break;
    handlers_.Dispatch(e, owner);
  }
}

}  // namespace eng
