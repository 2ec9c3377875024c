// Chapter 21, The Big Game, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "The Big Game";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 76;

// The post (frame 3), the answer to Alyssa (frame 18) and chris_love from before.
struct Path {
    // The first letter is the post, a to c, and the second the answer to Alyssa, where a gives
    // code 0 and b gives code 1.
    std::string answers;
    double chris_love;
    int alyssa_code;
    // Compared as a whole, capitals included: the friend notice has a capital F and the love
    // notice a small l.
    const char* alyssa_notice;
    double alyssa_friend, alyssa_love;
};

// GoogleTest finds this by its name and argument type and uses it to describe the parameter in its
// output, where it would otherwise print the raw bytes of the struct.
void PrintTo(const Path& p, std::ostream* os) {
    *os << p.answers << " chris_love " << p.chris_love;
}

class Chapter21Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter21Paths, PlaysFromTheCardToChapter22) {
    const Path& p = GetParam();
    GameDriver g;
    // All three values go in before the chapter opens. The popularity of 4 and the 200 followers
    // are also the basis of the follower checks below, so change them together.
    store(g.engine()).chris_love = p.chris_love;
    store(g.engine()).popularity = 4;
    store(g.engine()).followers = 200;
    open_chapter(g, chapter_21(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    // Frames 4 and 19 are the responses to the two choices, hence the timer mark. Frame 4 has line
    // case 0 whichever post is chosen, while frame 19 takes its case from the answer.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 8},
             Shows{.frame = 3, .speaker = "story"},
             Shows{.frame = 4, .speaker = "player", .line_case = 0, .timer = true},
             Shows{.frame = 5, .speaker = "story", .backdrop = 7},
             Shows{.frame = 6, .speaker = "story", .backdrop = 12},
             Shows{.frame = 18, .speaker = "story"},
             Shows{.frame = 19, .speaker = "player", .line_case = p.alyssa_code, .timer = true},
             Shows{.frame = 30, .speaker = "story", .backdrop = 7},
             Shows{.frame = 32, .speaker = "story", .backdrop = 13},
         })
        expect_shows(w, chapter_21(), shows, s);

    // The post changes nothing but the followers, and leaves the code at 0.
    EXPECT_EQ(w.at(4)["store"]["temp_choice"], 0);
    // The amount is checked as a range and then used exactly. With popularity 4 it lies from 5 to
    // 9; if 207 followers are shown, gain is 7, the notice must end in +7 and the save must hold
    // 207.
    const int gain = w.at(4)["store"]["followers"].get<int>() - 200;
    EXPECT_GE(gain, 5);
    EXPECT_LE(gain, 9);
    EXPECT_EQ(w.at(4)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    // Alyssa's scene follows the answer; from frame 23 on both paths meet.
    EXPECT_EQ(w.at(19)["store"]["notification_message"], p.alyssa_notice);
    EXPECT_EQ(speakers(w, 20, 22), (std::vector<std::string>{"Alyssa", "player", "story"}));
    EXPECT_TRUE(has(w.at(22), p.alyssa_code == 0 ? "hug" : "kiss")) << w.at(22)["chapter"];
    EXPECT_EQ(speakers(w, 23, 25), (std::vector<std::string>{"story", "player", "story"}));

    // Chris's door: a chat at 0 and below, his room from 1 up.
    const bool close = p.chris_love >= 1;
    EXPECT_EQ(speakers(w, 26, 29),
              (std::vector<std::string>{"Chris", "player", "Chris", close ? "story" : "player"}));
    EXPECT_EQ(has(w.at(29), "door"), close) << w.at(29)["chapter"];

    EXPECT_EQ(speakers(w, 32, 38), (std::vector<std::string>{"story", "story", "Anna", "story",
                                                             "player", "Lily", "Anna"}));
    // Stops before the end frame, so frames 0 to 75 are checked for one unbroken track and no
    // sound effect.
    for (int frame = 0; frame < kEnd; ++frame) {
        EXPECT_EQ(w.at(frame)["music"], kMusic) << "frame " << frame;
        EXPECT_TRUE(w.sounds_at(frame).empty()) << "frame " << frame;
    }

    EXPECT_EQ(s.alyssa_friend, p.alyssa_friend);
    EXPECT_EQ(s.alyssa_love, p.alyssa_love);
    // The chapter reads this value to choose the scene at the door but must leave it as it was
    // set.
    EXPECT_EQ(s.chris_love, p.chris_love);
    expect_end_frame(w, g, kEnd, 22);
    EXPECT_EQ(saved(g, "alyssa_friend"), p.alyssa_friend);
    EXPECT_EQ(saved(g, "alyssa_love"), p.alyssa_love);
    EXPECT_EQ(saved(g, "chris_love"), p.chris_love);
    EXPECT_EQ(saved(g, "followers"), 200 + gain);
}

// The four rows use each post at least once and each answer twice. Love 0 and 1 sit on both sides
// of the turning point at Chris's door, with -1 and 3 further out.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter21Paths,
                         ::testing::Values(Path{"aa", 0, 0, "Alyssa Friend +1", 1, 0},
                                           Path{"bb", 1, 1, "Alyssa love +1", 0, 1},
                                           Path{"ca", 3, 0, "Alyssa Friend +1", 1, 0},
                                           Path{"ab", -1, 1, "Alyssa love +1", 0, 1}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a minus sign is spelled out: "ab" with -1 becomes
                             // ab_ChrisLoveMinus1.
                             const int love = static_cast<int>(info.param.chris_love);
                             return info.param.answers + "_ChrisLove" + (love < 0 ? "Minus" : "") +
                                    std::to_string(love < 0 ? -love : love);
                         });

// Whatever the post is about, the gain and its notice come with the response,
// ten steps after the press, not with the press.
TEST(Chapter21, EveryPostGainsFollowersWithTheResponse) {
    for (const char* post : {"a", "b", "c"}) {
        SCOPED_TRACE(post);
        GameDriver g;
        open_chapter(g, chapter_21(), kTitle, kMusic);
        ASSERT_TRUE(g.tap_until_frame(3));
        // With the counter at 3, frame 2 is on show. This tap shows frame 3 and brings up its
        // buttons, so the press below has something to hit.
        g.run("tap");
        const double followers = g.state()["store"]["followers"];

        g.run(std::string("press button_choice_") + post);
        nlohmann::json st = g.state();
        EXPECT_EQ(st["store"]["followers"], followers);
        EXPECT_EQ(st["notifications"], 0);
        EXPECT_EQ(st["store"]["temp_choice"], 0);
        // The tap counts as one step, so with the 8 that follow the wait stands at nine of its ten
        // steps. The counter must still be 4 and the followers unchanged; the single step below
        // then brings the response.
        g.run("tap\nstep 8");  // the tap of the wait finds no block
        st = g.state();
        EXPECT_EQ(current_frame(st), 4);
        EXPECT_EQ(st["store"]["followers"], followers);

        g.run("step 1");
        st = g.state();
        EXPECT_EQ(current_frame(st), 5);
        EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_21(), 4, 0, true));
        // Popularity is left at its starting value here, so the range is 2 to 6, lower than in the
        // path test, which sets popularity to 4.
        const int gain = st["store"]["followers"].get<int>() - static_cast<int>(followers);
        EXPECT_GE(gain, 2);
        EXPECT_LE(gain, 6);
        EXPECT_EQ(st["store"]["notification_message"], "Gained Followers +" + std::to_string(gain));
        EXPECT_EQ(st["notifications"], 1);
    }
}

}  // namespace
}  // namespace bw::test
