#pragma once
// The window's step clock: steps fall due 60 times a second. A press may run
// the step due next at once, ahead of its time, so that a tap is answered in
// the pass that sees it; but only one step is ever taken ahead of the clock,
// so however fast input streams in, game time (the logo's two seconds, the
// response timer, notices, the ad card) keeps the clock's pace.
#include <cstdint>

namespace bw {

class StepClock {
public:
    // `now` and `period` in the same ticks (the performance counter's).
    StepClock(std::uint64_t now, std::uint64_t period) : next_(now), period_(period) {}

    // A step is due by the clock.
    bool due(std::uint64_t now) const { return now >= next_; }
    // Whether to run a step now: one is due, or `at_once` asks for the next one
    // and no step is ahead of the clock yet.
    bool step_now(std::uint64_t now, bool at_once) const {
        return due(now) || (at_once && next_ <= now + period_);
    }
    // One step ran, due or ahead of its time.
    void stepped() { next_ += period_; }
    // After a stall longer than the loop catches up on, the clock goes on from now
    // rather than running the missed steps in a burst.
    void skip_missed(std::uint64_t now) {
        if (now >= next_) next_ = now + period_;
    }
    // When the next step falls due.
    std::uint64_t next() const { return next_; }

private:
    std::uint64_t next_, period_;
};

}  // namespace bw
