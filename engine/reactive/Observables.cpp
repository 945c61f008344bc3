/*
 * Wraps FrameTimers entries as streams. Building one touches no timer; each subscription adds its
 * own entry, counting from 0, and its token removes that entry.
 */
#include "engine/reactive/Observables.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/reactive/FrameTimers.h"

namespace eng {

namespace {
Observable<long> FromTimers(FrameTimers::Kind kind, double seconds, bool scaled) {
  return Observable<long>([kind, seconds, scaled](Observable<long>::Observer observer) {
    std::shared_ptr<FrameTimers> timers = FrameTimers::Current();
    const FrameTimers::Id id = timers->Add(kind, seconds, scaled, std::move(observer));
    std::weak_ptr<FrameTimers> weak = timers;  // the timers go with their engine
    return Disposable([weak, id] {
      // Once the timers are gone the lock fails and disposing does nothing.
      if (auto t = weak.lock()) t->Remove(id);
    });
  });
}
}  // namespace

Observable<long> Observables::Interval(float seconds, bool scaled) {
  // Negated so that NaN is refused too. A period of 0 would never move an entry's due time on, and
  // the catch-up loop in FrameTimers::Run would not end.
  if (!(seconds > 0)) throw std::invalid_argument("Interval needs a period above 0 s, not " + std::to_string(seconds));
  return FromTimers(FrameTimers::Kind::Interval, seconds, scaled);
}

Observable<long> Observables::EveryUpdate() { return FromTimers(FrameTimers::Kind::EveryUpdate, 0, false); }

Observable<long> Observables::Timer(float seconds, bool scaled) {
  // A negative delay counts as 0, which ticks on the next frame.
  return FromTimers(FrameTimers::Kind::Timer, seconds < 0 ? 0 : seconds, scaled);
}

}  // namespace eng
