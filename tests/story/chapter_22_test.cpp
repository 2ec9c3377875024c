// Chapter 22, Secrets Revealed, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "Secrets Revealed";
const std::string kMusic = "bgm_drama";
constexpr int kEnd = 60;

// Followers gained between the frame before and this one, as each was shown. The frame must be at
// least 1, and both must be in the walk.
int gain_at(const Walk& w, int frame) {
    return w.at(frame)["store"]["followers"].get<int>() -
           w.at(frame - 1)["store"]["followers"].get<int>();
}

class Chapter22Paths : public ::testing::TestWithParam<int> {};

// "Go in" (code 0) or "Wait" (code 1) at Adam's door.
TEST_P(Chapter22Paths, PlaysFromTheCardToChapter23) {
    // The parameter is the code the answer should store: 0 presses a and 1 presses b. The same
    // number then picks the expected lines of frames 17 to 19.
    const int code = GetParam();
    GameDriver g;
    store(g.engine()).popularity = 3;
    open_chapter(g, chapter_22(), kTitle, kMusic);
    // Taken once the chapter is open and before the first tap, so the comparison at the end covers
    // just what the walk changed.
    const nlohmann::json before = g.state()["store"];
    const Walk w = walk_chapter(g, code == 0 ? "a" : "b");
    const Store& s = store(g.engine());

    // The two paths differ from frame 17 to 19 and meet at 20, where line case 0 is expected even
    // if the answer stored 1.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "Anna", .backdrop = 13, .music = kMusic},
             Shows{.frame = 3, .speaker = "story", .backdrop = 13},
             Shows{.frame = 9, .speaker = "story", .backdrop = 6},
             Shows{.frame = 12, .speaker = "story", .backdrop = 23},
             Shows{.frame = 16, .speaker = "Sophia"},
             Shows{.frame = 17, .speaker = "player", .line_case = code, .timer = true},
             Shows{.frame = 18, .speaker = "story", .line_case = code},
             Shows{.frame = 19, .speaker = "story", .line_case = code},
             Shows{.frame = 20, .speaker = "Anna", .backdrop = 23, .line_case = 0},
             Shows{.frame = 59, .speaker = "Lily", .music = kMusic},
         })
        expect_shows(w, chapter_22(), shows, s);
    EXPECT_EQ(w.sounds_at(3), std::vector<std::string>{"sfx_sirens"});
    // Frame 3 is left out because its siren is checked above; a second sound on another frame
    // would fail here.
    for (int frame = 0; frame < kEnd; ++frame)
        if (frame != 3) {
            EXPECT_TRUE(w.sounds_at(frame).empty()) << "frame " << frame;
        }

    // Frame 9 gains followers with the popularity of the day.
    const int gain = gain_at(w, 9);
    // Popularity 3, set at the top, gives 4 to 8. The lower bound moves with popularity, so new
    // bounds are needed if that value changes.
    EXPECT_GE(gain, 4);
    EXPECT_LE(gain, 8);
    EXPECT_EQ(w.at(9)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    // The answer sets its code and nothing else.
    EXPECT_EQ(w.at(17)["store"]["temp_choice"], code);
    EXPECT_EQ(w.at(17)["notifications"], w.at(16)["notifications"]);
    EXPECT_EQ(speakers(w, 26, 37),
              (std::vector<std::string>{"Adam", "Anna", "Adam", "Sophia", "Adam", "Lily", "Adam",
                                        "Lily", "Adam", "Anna", "Adam", "story"}));

    nlohmann::json after = w.at(kEnd)["store"];
    nlohmann::json expected = before;
    // Followers are the one lasting change, so the measured gain is added to the snapshot: 40
    // before and a gain of 6 must end at 46.
    expected["followers"] = before["followers"].get<int>() + gain;
    // These fields change through play itself, so they are taken out of both copies; removing them
    // from one side only would make the comparison fail. Every other field stays in, which means
    // that an unexpected change to a stat or relationship is caught without being named here.
    for (const char* moving : {"current_frame", "current_chapter", "temp_choice", "choice_a",
                               "choice_b", "choice_c", "notification_message"}) {
        after.erase(moving);
        expected.erase(moving);
    }
    EXPECT_EQ(after, expected);
    expect_end_frame(w, g, kEnd, 23);
    EXPECT_EQ(saved(g, "followers"), before["followers"].get<int>() + gain);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter22Paths, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "GoIn" : "Wait"; });

// Frame 17 stands in the timer handler only: taps in the wait do nothing, and
// the next tap after the response shows frame 18.
TEST(Chapter22, TapsAtTheDoorWaitForTheResponse) {
    GameDriver g;
    open_chapter(g, chapter_22(), kTitle, kMusic);
    ASSERT_TRUE(g.tap_until_frame(16));
    // The first tap shows frame 16 with its buttons. The two taps after the press use up two steps
    // of the wait, and the 8 steps below complete the ten.
    g.run("tap\npress button_choice_b\ntap\ntap");
    nlohmann::json st = g.state();
    EXPECT_EQ(current_frame(st), 17);
    EXPECT_EQ(st["chapter"]["character"], "Sophia");
    g.run("step 8");
    st = g.state();
    EXPECT_EQ(current_frame(st), 18);
    // The last argument picks the timer table, where frame 17 stands; frame 18 below is read from
    // the tap table with false. Both use case 1, the code for waiting.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_22(), 17, 1, true));
    g.run("tap");
    EXPECT_EQ(g.state()["chapter"]["dialogue"], table_text(chapter_22(), 18, 1, false));
}

// Continue with the saved chapter 22 plays it again from its card: the code
// starts at 0 again and frame 9 gains followers again.
TEST(Chapter22, PlayingItAgainGainsFollowersAgain) {
    GameDriver g;
    open_chapter(g, chapter_22(), kTitle, kMusic);
    const Walk first = walk_chapter(g, "b");
    // The same driver is used again, so the second play starts with the followers won in the
    // first.
    open_chapter(g, chapter_22(), kTitle, kMusic);
    const Walk second = walk_chapter(g, "a");

    // Frame 8 comes just before the gain. If the first play shows 40 there and gains 5 at frame 9,
    // the second must show 45 at its own frame 8.
    const int before = first.at(8)["store"]["followers"];
    EXPECT_EQ(second.at(8)["store"]["followers"], before + gain_at(first, 9));
    EXPECT_GE(gain_at(second, 9), 2);
    // The first play answered b and left code 1. The second answers a, so a code left over from
    // before would show the wrong line here.
    EXPECT_EQ(second.at(18)["chapter"]["dialogue"], table_text(chapter_22(), 18, 0, false));
    expect_end_frame(second, g, kEnd, 23);
}

}  // namespace
}  // namespace bw::test
