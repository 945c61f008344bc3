#include "engine/reactive/FrameTimers.h"


#include "engine/core/Time.h"
#include "engine/reactive/EngineBound.h"

namespace eng {

namespace {
// Frame deltas are floats summed into doubles; this keeps a tick from slipping a frame on rounding.
constexpr double kDueSlack = 1e-5;

EngineBound<FrameTimers>& Bound() {
  static EngineBound<FrameTimers> bound(FramePhase::AfterUpdate);
  return bound;
}

double ClockReading(bool scaled) { return scaled ? Time::timeAsDouble() : Time::unscaledTimeAsDouble(); }
}  // namespace

std::shared_ptr<FrameTimers> FrameTimers::Current() { return Bound().Get(); }

FrameTimers::Id FrameTimers::Add(Kind kind, double periodSeconds, bool scaled, Listener onTick) {
  auto entry = std::make_shared<Entry>(Entry{nextId_, kind, periodSeconds, scaled,
                                             ClockReading(scaled) + periodSeconds, Time::frameCount(), 0,
                                             std::move(onTick)});
  entries_.push_back(std::move(entry));
  return nextId_++;
}

void FrameTimers::Remove(Id id) {
  for (auto& e : entries_)
    if (e->id == id) e->removed = true;
  if (!ticking_) std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

void FrameTimers::Tick() {
  ticking_ = true;
  const std::size_t n = entries_.size();  // sources subscribed during the loop start next frame anyway
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<Entry> entry = entries_[i];  // a tick may subscribe and move the vector
    if (!entry->removed && Time::frameCount() > entry->frame) Run(*entry);
  }
  ticking_ = false;
  std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

void FrameTimers::Run(Entry& entry) {
  if (entry.kind == Kind::EveryUpdate) {
    entry.onTick(entry.counter++);
    return;
  }
  const double now = ClockReading(entry.scaled);
  // A long frame may cover several periods: each one ticks, so counts follow the clock.
  while (!entry.removed && now + kDueSlack >= entry.due) {
    if (entry.kind == Kind::Timer) entry.removed = true;
    entry.due += entry.period;
    entry.onTick(entry.counter++);
  }
}

}  // namespace eng
