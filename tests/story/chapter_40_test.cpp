// Chapter 40, Why so serious, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "Why so serious";
const std::string kMusic = "bgm_possible";
// The end frame; sounds are checked on all frames before it, 0 to 41.
constexpr int kEnd = 42;

// The post has no expected value here because it leaves nothing behind but its code. The other two
// fields depend on the second letter.
struct Path {
    std::string answers;  // the post at 2, the subject at 30
    // A total: from the 2 set in the test, +3 gives 5 and +1 gives 3.
    double brains;        // from 2
    const char* notice;
};

class Chapter40Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter40Paths, PlaysFromTheCardToChapter41) {
    const Path& p = GetParam();
    GameDriver g;
    // Both are set before the chapter opens. 1234 is easy to find inside a line of text, and a
    // brains value of 2 makes a total differ from its gain.
    store(g.engine()).followers = 1234;
    store(g.engine()).brains = 2;
    open_chapter(g, chapter_40(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());
    // Codes run from 0 to 2 here, as both questions have an answer 'c': "cc" gives 2 and 2.
    const int post = p.answers[0] - 'a', subject = p.answers[1] - 'a';

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 4, .music = kMusic},
             Shows{.frame = 2, .speaker = "story"},
             Shows{.frame = 3, .speaker = "story", .line_case = post, .timer = true},
             Shows{.frame = 4, .speaker = "Sophia"},
             Shows{.frame = 6, .speaker = "Sophia"},
             Shows{.frame = 16, .speaker = "story", .backdrop = 14, .music = "bgm_calm_night"},
             Shows{.frame = 19, .speaker = "Beth"},
             Shows{.frame = 30, .speaker = "player"},
             Shows{.frame = 31, .speaker = "player", .line_case = subject, .timer = true},
             Shows{.frame = 32, .speaker = "story"},
             Shows{.frame = 33, .speaker = "Sophia", .music = "bgm_drama"},
             Shows{.frame = 40, .speaker = "story", .backdrop = 14},
             Shows{.frame = 41, .speaker = "Sid", .music = "bgm_drama"},
         })
        expect_shows(w, chapter_40(), shows, s);
    EXPECT_TRUE(w.at(33)["music_loops"].get<bool>());
    // Frame 40 must play exactly one sound and each other frame none, so a repeated or stray sound
    // fails as surely as a missing one.
    for (int frame = 0; frame <= 41; ++frame)
        EXPECT_EQ(w.sounds_at(frame),
                  frame == 40 ? std::vector<std::string>{"sfx_thud"} : std::vector<std::string>{})
            << "frame " << frame;

    // The post changes nothing but the code; the count shown is the one held.
    EXPECT_EQ(w.at(3)["store"]["temp_choice"], post);
    EXPECT_EQ(w.at(3)["notifications"], 0);
    EXPECT_NE(line_at(w, 6).find("1234"), std::string::npos) << line_at(w, 6);
    EXPECT_EQ(s.followers, 1234);

    // The subject is chosen at 30 and its effect is read from the record of 31.
    EXPECT_EQ(w.at(31)["store"]["notification_message"], p.notice);
    EXPECT_EQ(w.at(31)["store"]["brains"], p.brains);

    expect_end_frame(w, g, kEnd, 41);
    // Brains must be saved with the gain, followers just as they were set.
    EXPECT_EQ(saved(g, "brains"), p.brains);
    EXPECT_EQ(saved(g, "followers"), 1234);
}

// Three rows are enough to take each letter once at both questions. Subject 'b' is the one worth
// 3; 'a' and 'c' give 1.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter40Paths,
                         ::testing::Values(Path{"ab", 5, "Brains +3"}, Path{"ba", 3, "Brains +1"},
                                           Path{"cc", 3, "Brains +1"}),
                         [](const auto& info) { return info.param.answers; });

}  // namespace
}  // namespace bw::test
