// Chapter 19, Back to School, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "Back to School";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 57;

// Taps on until `frame`, answering the choices on the way in order.
void play_to(GameDriver& g, int frame, const std::string& answers) {
    std::size_t next = 0;
    for (int guard = 0; guard < 300 && current_frame(g.state()) != frame; ++guard) {
        if (has_instance(g.state(), "button_choice_a")) {
            ASSERT_LT(next, answers.size()) << "no answer left";
            g.run(std::string("press button_choice_") + answers[next++] + "\nstep 10");
        } else {
            g.run("tap");
        }
    }
    ASSERT_EQ(current_frame(g.state()), frame);
}

// One play: the answers at frames 27, 34, 41 and 47, and sophia_love from before.
struct Path {
    std::string answers;
    double sophia_love;
    int party_code;  // the code of frame 27, read at frames 31 and 32
    int looks_case;  // frame 36: 0 plain, 1 admiring
    int companion;   // the code of frame 41: 0 Sophia, 1 Chris
    int toast_case;  // frame 48: the line for code 0, 1, 3 or 4
    int final_code;
    const char* toast_notice;  // the notice of frame 47's answer, or "" for none
    double popularity, sophia_friend, chris_friend, sophia_love_after, chris_love;
};

void PrintTo(const Path& p, std::ostream* os) {
    *os << p.answers;
}

class Chapter19Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter19Paths, PlaysFromTheCardToChapter20) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    store(g.engine()).sophia_love = p.sophia_love;
    open_chapter(g, chapter_19(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 0, .music = kMusic},
             Shows{.frame = 4, .speaker = "Sophia", .backdrop = 2},
             Shows{.frame = 7, .speaker = "story", .backdrop = 6},
             Shows{.frame = 9, .speaker = "story", .backdrop = 12},
             Shows{.frame = 27, .speaker = "story"},
             Shows{.frame = 28, .speaker = "Sophia", .backdrop = 7, .line_case = 0},
             Shows{.frame = 31, .speaker = "Sophia", .line_case = p.party_code},
             Shows{.frame = 32, .speaker = "player", .line_case = p.party_code},
             Shows{.frame = 34, .speaker = "player"},
             Shows{.frame = 35, .speaker = "player", .line_case = 0, .timer = true},
             Shows{.frame = 36, .speaker = "Sophia", .music = kMusic, .line_case = p.looks_case},
             Shows{.frame = 37, .speaker = "story", .backdrop = 15, .music = "bgm_party"},
             Shows{.frame = 42, .speaker = "player", .line_case = p.companion, .timer = true},
             Shows{.frame = 48, .speaker = "player", .line_case = p.toast_case, .timer = true},
         })
        expect_shows(w, chapter_19(), shows, s);
    EXPECT_NE(w.at(10)["chapter"]["dialogue"].get<std::string>().find("Robin"), std::string::npos);
    EXPECT_NE(w.at(17)["chapter"]["dialogue"].get<std::string>().find("Robin"), std::string::npos);
    EXPECT_FALSE(w.at(37)["music_loops"].get<bool>()) << "the party track plays once";

    EXPECT_EQ(speakers(w, 9, 26),
              (std::vector<std::string>{"story", "player", "Beth", "Beth", "player", "story",
                                        "Sophia", "story", "Adam", "Sophia", "Sid", "story", "Anna",
                                        "player", "Sid", "Sophia", "story", "Anna"}));
    // The party scene follows the companion of frame 41 to its end.
    const std::string with = p.companion == 0 ? "Sophia" : "Chris";
    EXPECT_EQ(speakers(w, 43, 47),
              (std::vector<std::string>{"player", with, "player", "story", "story"}));
    EXPECT_TRUE(has(w.at(43), p.companion == 0 ? "keg" : "Chris")) << w.at(43)["chapter"];
    EXPECT_TRUE(has(w.at(47), with)) << w.at(47)["chapter"];
    EXPECT_EQ(speakers(w, 49, 56), (std::vector<std::string>{"story", "Anna", "Sophia", "Lily",
                                                             "Sid", "Lily", "Adam", "story"}));

    // Frame 47's answer: a flirt turns the companion's code into 3 or 4 with one notice.
    const bool flirt = p.toast_notice[0] != '\0';
    EXPECT_EQ(w.at(48)["store"]["temp_choice"], p.final_code);
    EXPECT_EQ(w.at(48)["notifications"].get<int>(),
              w.at(47)["notifications"].get<int>() + (flirt ? 1 : 0));
    if (flirt) {
        EXPECT_EQ(w.at(48)["store"]["notification_message"], p.toast_notice);
    }

    EXPECT_EQ(s.popularity, p.popularity);
    EXPECT_EQ(s.sophia_friend, p.sophia_friend);
    EXPECT_EQ(s.chris_friend, p.chris_friend);
    EXPECT_EQ(s.sophia_love, p.sophia_love_after);
    EXPECT_EQ(s.chris_love, p.chris_love);

    expect_end_frame(w, g, kEnd, 20);
    EXPECT_EQ(saved(g, "popularity"), p.popularity);
    EXPECT_EQ(saved(g, "sophia_friend"), p.sophia_friend);
    EXPECT_EQ(saved(g, "chris_friend"), p.chris_friend);
    EXPECT_EQ(saved(g, "sophia_love"), p.sophia_love_after);
    EXPECT_EQ(saved(g, "chris_love"), p.chris_love);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter19Paths,
                         ::testing::Values(
                             // Going, Casual, Sophia, Cheers!
                             Path{"aaaa", 0, 0, 0, 0, 0, 0, "", 4, 1, 0, 0, 0},
                             // Not Going, Provocative, Chris, Flirt
                             Path{"bbbb", 2, 1, 1, 1, 3, 4, "Chris Love +1", 3, 0, 1, 2, 1},
                             // Going, Provocative, Sophia, Flirt
                             Path{"abab", -1, 0, 0, 0, 2, 3, "Sophia Love +1", 5, 1, 0, 0, 0},
                             // Not Going, Casual, Chris, Cheers!
                             Path{"baba", 1, 1, 1, 1, 1, 1, "", 2, 0, 1, 1, 0}),
                         [](const auto& info) { return info.param.answers; });

// The answer to Anna is followed at once by Sophia in the suite: frame 28 is a
// tap block, so the press's own tap shows it, and the timer later finds nothing.
TEST(Chapter19, TheSuiteFollowsTheAnswerToAnnaAtOnce) {
    struct Case {
        const char* button;
        int code;
        double popularity;
        int notices;
    };
    for (const Case& c : {Case{"a", 0, 3, 1}, Case{"b", 1, 1, 0}}) {
        SCOPED_TRACE(c.button);
        GameDriver g;
        open_chapter(g, chapter_19(), kTitle, kMusic);
        ASSERT_TRUE(g.tap_until_frame(27));
        g.run("tap");
        ASSERT_TRUE(has_instance(g.state(), "button_choice_b"));

        g.run(std::string("press button_choice_") + c.button);
        const nlohmann::json pressed = g.state();
        EXPECT_EQ(current_frame(pressed), 29);
        EXPECT_EQ(pressed["chapter"]["character"], "Sophia");
        EXPECT_EQ(pressed["chapter"]["dialogue"], table_text(chapter_19(), 28, 0, false));
        EXPECT_EQ(pressed["backdrop"], 7);
        EXPECT_EQ(pressed["store"]["temp_choice"], c.code);
        EXPECT_EQ(pressed["store"]["popularity"], c.popularity);
        EXPECT_EQ(pressed["notifications"], c.notices);

        g.run("step 12");
        const nlohmann::json later = g.state();
        EXPECT_EQ(later["store"], pressed["store"]);
        EXPECT_EQ(later["chapter"]["dialogue"], pressed["chapter"]["dialogue"]);
    }
}

// Frames 35, 42 and 48 stand in the timer handler only: taps in the wait do nothing.
TEST(Chapter19, TapsDuringTheResponseWaitsChangeNothing) {
    GameDriver g;
    open_chapter(g, chapter_19(), kTitle, kMusic);
    for (int choice : {34, 41, 47}) {
        SCOPED_TRACE("choice at " + std::to_string(choice));
        play_to(g, choice, "a");
        g.run("tap\npress button_choice_b");
        const nlohmann::json pressed = g.state();
        g.run("tap\ntap\ntap");
        nlohmann::json st = g.state();
        EXPECT_EQ(current_frame(st), choice + 1);
        EXPECT_EQ(st["chapter"]["dialogue"], pressed["chapter"]["dialogue"]);
        g.run("step 7");
        st = g.state();
        EXPECT_EQ(current_frame(st), choice + 2);
        EXPECT_EQ(st["chapter"]["character"], "player");
    }
}

// The party track is started once and never again: after it runs out the
// chapter plays on in silence.
TEST(Chapter19, PartyMusicIsNotRestarted) {
    GameDriver g;
    open_chapter(g, chapter_19(), kTitle, kMusic);
    play_to(g, 38, "aa");
    ASSERT_EQ(g.state()["music"], "bgm_party");
    for (int k = 0; k < 100 && !g.state()["music"].is_null(); ++k) g.run("step 100");
    ASSERT_TRUE(g.state()["music"].is_null()) << "the party track never ended";

    const Walk w = walk_chapter(g, "ba");
    for (int frame = 38; frame <= kEnd; ++frame) {
        EXPECT_TRUE(w.at(frame)["music"].is_null()) << "frame " << frame;
    }
    expect_end_frame(w, g, kEnd, 20);
}

}  // namespace
}  // namespace bw::test
