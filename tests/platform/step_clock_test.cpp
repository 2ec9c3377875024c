// The window's step clock: a press is answered at once, and game time keeps
// the clock's pace however fast input streams in.
#include "platform/step_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace bw {
namespace {

constexpr std::uint64_t kPeriod = 1000;  // ticks per step: one second is 60'000

// The window loop's decision, as it runs it: due steps, and with input one
// step ahead of the clock at most.
struct Loop {
    StepClock clock{0, kPeriod};
    std::vector<std::uint64_t> steps;  // when each step ran
    void pass(std::uint64_t now, bool input) {
        for (int budget = 5; budget > 0; --budget) {
            if (!clock.step_now(now, input)) break;
            steps.push_back(now);
            clock.stepped();
            input = false;
        }
        clock.skip_missed(now);
    }
};

TEST(StepClock, AStreamOfInputNeverRunsTheGameFasterThanTheClock) {
    // 200 presses a second for two seconds, between the clock's own wake-ups.
    struct Case {
        std::uint64_t press_every;  // ticks
    } cases[] = {{300}, {5}, {1000}, {999}, {1001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press_every);
        Loop loop;
        std::uint64_t next_press = 1;
        for (std::uint64_t now = 0; now <= 120 * kPeriod; ++now) {
            const bool press = now == next_press;
            if (press) next_press += c.press_every;
            if (press || loop.clock.due(now)) {
                const std::size_t before = loop.steps.size();
                loop.pass(now, press);
                // Every press finds a step run at it, or the step it would
                // have taken already ran ahead within the last period.
                if (press) {
                    EXPECT_TRUE(loop.steps.size() > before || loop.steps.back() + kPeriod > now);
                }
            }
            // Never more steps than the clock has given, and one ahead at most.
            ASSERT_LE(loop.steps.size(), now / kPeriod + 2) << "at " << now;
        }
        EXPECT_GE(loop.steps.size(), 120u);
        EXPECT_LE(loop.steps.size(), 122u);
    }
}

TEST(StepClock, APressRunsTheNextStepAtOnceButOnlyOneStepRunsAhead) {
    Loop loop;
    loop.pass(0, false);   // the first step at 0
    loop.pass(400, true);  // a press at 400: the step due at 1000 runs now
    loop.pass(700, true);  // a second press in the same period waits: one step is ahead already
    EXPECT_EQ(loop.steps, (std::vector<std::uint64_t>{0, 400}));
    loop.pass(1000, false);  // the step due at 1000 ran at 400
    loop.pass(1500, true);   // the clock caught up: a press runs the step due at 2000 now
    loop.pass(2000, false);
    loop.pass(3000, false);
    EXPECT_EQ(loop.steps, (std::vector<std::uint64_t>{0, 400, 1500, 3000}));
}

TEST(StepClock, AfterAStallTheClockGoesOnFromNowWithoutABurst) {
    Loop loop;
    loop.pass(0, false);
    loop.pass(50 * kPeriod, false);  // fifty steps late: five run, the rest are let go
    EXPECT_EQ(loop.steps.size(), 6u);
    loop.pass(50 * kPeriod + 10, true);  // the clock restarted one period on: a press runs now
    EXPECT_EQ(loop.steps.size(), 7u);
    loop.pass(51 * kPeriod, false);
    EXPECT_EQ(loop.steps.size(), 7u);
}

}  // namespace
}  // namespace bw
