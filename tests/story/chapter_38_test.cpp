// Chapter 38, Mourning, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// The leading spaces are part of the string and go to open_chapter as they stand.
const std::string kTitle = "  Mourning";
const std::string kMusic = "bgm_calm_night";
// The end frame that expect_end_frame checks. The last frame with a checked line is 79, one before
// it.
constexpr int kEnd = 80;

// The speakers of frames 23 to 32: Chris's app, or Alyssa and Lily.
const std::vector<std::string> kVersionSpeakers[] = {
    {"Chris", "player", "Chris", "player", "Chris", "player", "Chris", "player", "Chris", "story"},
    {"Chris", "story", "Alyssa", "player", "Lily", "player", "Alyssa", "Alyssa", "Lily", "story"},
};

// One set of answers with what it must lead to. Peter has a notice but no number, so his answer is
// judged by text alone.
struct Path {
    std::string answers;  // Chris at 22, Anna at 36, Peter at 68
    // Totals, not changes. A fresh game holds 0 for both, so one answer gives 1 or -1, and the
    // same values must turn up in the save.
    double chris_friend, anna_friend;
    const char* chris_notice;
    const char* anna_notice;
    const char* peter_notice;
};

class Chapter38Paths : public ::testing::TestWithParam<Path> {};

// The chapter is walked once and judged afterwards: w holds the state recorded at each frame,
// while s and saved() give what is left when the walk is over.
TEST_P(Chapter38Paths, PlaysFromTheCardToChapter39) {
    const Path& p = GetParam();
    GameDriver g;
    // Set before the chapter opens, so that the line at 21 can be searched for a name this test
    // chose.
    store(g.engine()).player_name = "Robin";
    open_chapter(g, chapter_38(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());
    // Letters become zero-based codes: "bab" gives chris 1, anna 0 and peter 1. They serve as
    // line_case below, and chris also picks the row of kVersionSpeakers.
    const int chris = p.answers[0] - 'a', anna = p.answers[1] - 'a', peter = p.answers[2] - 'a';

    // A row names just the fields it cares about and the rest keep their defaults. The rows with a
    // timer, 37 and 69, follow the answers at 36 and 68.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 7, .music = kMusic},
             Shows{.frame = 2, .speaker = "Sophia"},
             Shows{.frame = 19, .speaker = "story", .backdrop = 7},
             Shows{.frame = 20, .speaker = "story", .backdrop = 12},
             Shows{.frame = 21, .speaker = "Chris"},
             Shows{.frame = 22, .speaker = "story"},
             Shows{.frame = 33, .speaker = "story", .backdrop = 3},
             Shows{.frame = 34, .speaker = "Anna"},
             Shows{.frame = 36, .speaker = "story"},
             Shows{.frame = 37, .speaker = "story", .line_case = anna, .timer = true},
             Shows{.frame = 38, .speaker = "Anna", .line_case = anna},
             Shows{.frame = 42, .speaker = "story", .backdrop = 20, .music = kMusic},
             Shows{.frame = 61, .speaker = "story", .backdrop = 22, .music = "bgm_possible"},
             Shows{.frame = 66, .speaker = "Peter"},
             Shows{.frame = 68, .speaker = "story"},
             Shows{.frame = 69, .speaker = "player", .line_case = peter, .timer = true},
             Shows{.frame = 70, .speaker = "Peter", .line_case = peter},
             Shows{.frame = 74, .speaker = "Sophia", .music = "bgm_drama"},
             Shows{.frame = 79, .speaker = "story", .backdrop = 22},
         })
        expect_shows(w, chapter_38(), shows, s);
    EXPECT_NE(line_at(w, 21).find("Robin"), std::string::npos) << line_at(w, 21);

    // Chris's answer picks the version of 23 to 32; both meet again at 33.
    for (int frame = 23; frame <= 32; ++frame)
        EXPECT_EQ(w.at(frame)["chapter"]["character"], kVersionSpeakers[chris][frame - 23])
            << "frame " << frame;

    // An answer shows its effect in the record of the following frame: 22 is read at 23, 36 at 37
    // and 68 at 69.
    EXPECT_EQ(w.at(23)["store"]["notification_message"], p.chris_notice);
    EXPECT_EQ(w.at(23)["store"]["chris_friend"], p.chris_friend);
    EXPECT_EQ(w.at(37)["store"]["notification_message"], p.anna_notice);
    EXPECT_EQ(w.at(37)["store"]["anna_friend"], p.anna_friend);
    EXPECT_EQ(w.at(69)["store"]["notification_message"], p.peter_notice);
    // The same totals once the walk is over, so no later frame may have moved them.
    EXPECT_EQ(s.chris_friend, p.chris_friend);
    EXPECT_EQ(s.anna_friend, p.anna_friend);

    expect_end_frame(w, g, kEnd, 39);
    EXPECT_EQ(saved(g, "chris_friend"), p.chris_friend);
    EXPECT_EQ(saved(g, "anna_friend"), p.anna_friend);
}

// Two rows give the same letter throughout; "bab" mixes them, to show that Chris can fall to -1
// while Anna rises to 1. The answers double as test names, so they must be unique and made of
// letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, Chapter38Paths,
    ::testing::Values(Path{"aaa", 1, 1, "Chris Friend +1", "Anna Friend +1", "Peter Friend +1"},
                      Path{"bbb", -1, -1, "Chris Friend -1", "Anna Friend -1", "Peter Friend -1"},
                      Path{"bab", -1, 1, "Chris Friend -1", "Anna Friend +1", "Peter Friend -1"}),
    [](const auto& info) { return info.param.answers; });

// The store keeps no value for Peter: the greeting changes only the lines.
TEST(Chapter38, HowPeterIsGreetedLeavesTheSameSave) {
    // Two separate games, so neither walk can touch the store or save of the other. Their answers
    // differ in the third letter alone, the one for Peter.
    GameDriver friendly, mean;
    open_chapter(friendly, chapter_38(), kTitle, kMusic);
    open_chapter(mean, chapter_38(), kTitle, kMusic);
    const Walk a = walk_chapter(friendly, "aba");
    const Walk b = walk_chapter(mean, "abb");
    // Comparing two truth values checks both directions: the lines must differ at 69 and 70 and
    // must match everywhere else up to 79.
    for (int frame = 0; frame <= 79; ++frame)
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), frame == 69 || frame == 70)
            << "frame " << frame;
    const SettingsFile save_a = SettingsFile::load(friendly.save_file());
    const SettingsFile save_b = SettingsFile::load(mean.save_file());
    // The fallback of -999 lies far from the values played for here, so a key held by just one of
    // the saves shows up as a difference.
    for (const char* key : {"current_chapter", "chris_friend", "anna_friend", "sophia_friend",
                            "followers", "popularity", "brains", "gpa"})
        EXPECT_EQ(save_a.get_number("save1", key, -999), save_b.get_number("save1", key, -999))
            << key;
}

// The player's answer when the timer runs out, then Chris's reply on the next
// tap, then frame 24 of the same version.
class Chapter38Chris : public ::testing::TestWithParam<char> {};

TEST_P(Chapter38Chris, AnswerThenChrissReplyThenTheVersion) {
    const int code = GetParam() - 'a';
    GameDriver g;
    open_chapter(g, chapter_38(), kTitle, kMusic);
    // Stops short of the question; the tap that follows brings up its text and the buttons.
    reach(g, 22);
    g.run("tap");
    auto st = g.state();
    // An assert, not an expect, because the press below is pointless without the buttons.
    ASSERT_TRUE(has_instance(st, "button_choice_b"));
    const std::string question = st["chapter"]["dialogue"];

    // Two taps and seven steps after the press, frame 23 is already current but the question is
    // still on screen. The taps must not cut the wait short.
    g.run(std::string("press button_choice_") + GetParam());
    g.run("tap\ntap");
    g.run("step 7");
    st = g.state();
    EXPECT_EQ(current_frame(st), 23);
    EXPECT_EQ(st["chapter"]["dialogue"], question);

    // This single step ends the wait. The frame number stays at 23 while the text changes from the
    // question to the player's answer, taken from the table by code.
    g.run("step 1");
    st = g.state();
    EXPECT_EQ(current_frame(st), 23);
    EXPECT_EQ(st["chapter"]["character"], "player");
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_38(), 23, code, true));

    g.run("tap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 24);
    EXPECT_EQ(st["chapter"]["character"], "Chris");
    const std::string reply = st["chapter"]["dialogue"];
    // Guards against the tap moving the frame on while the player's answer stays on screen.
    EXPECT_NE(reply, table_text(chapter_38(), 23, code, true));

    g.run("tap");
    st = g.state();
    // Here the current frame is one ahead of the line shown: with 25 current the speaker is that
    // of frame 24, index 24 - 23 = 1 in the row. That is "player" after 'a' and "story" after 'b'.
    EXPECT_EQ(current_frame(st), 25);
    EXPECT_EQ(st["chapter"]["character"], kVersionSpeakers[code][1]);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter38Chris, ::testing::Values('a', 'b'),
                         [](const auto& info) { return std::string(1, info.param); });

}  // namespace
}  // namespace bw::test
