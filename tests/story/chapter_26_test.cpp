// Chapter 26, Valentines Day, played end to end on the real engine.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "Valentines Day";
const std::string kMusic = "bgm_calm_night";
// The end frame for both routes: a date walks up to it, while the single route jumps to it from
// frame 52.
constexpr int kEnd = 69;

// The store without the story frame, the answer code, the captions and `dating`.
nlohmann::json fields(const nlohmann::json& st) {
    // A copy, so erasing keys leaves the recorded snapshot whole for later checks. `dating` has to
    // go because frame 14 writes it, which would make the comparison across the choice at 13 fail.
    nlohmann::json s = st["store"];
    for (const char* k :
         {"current_frame", "temp_choice", "choice_a", "choice_b", "choice_c", "dating"})
        s.erase(k);
    return s;
}

// The line that a frame shows with this partner and answer code, read off the
// chapter's table.
std::string line_for(int frame, const std::string& partner, int code) {
    // A fresh store with just the partner, code and name set; its other fields keep their start
    // values. The name must be the one the path test uses, or lines that name the player would not
    // match.
    Store s;
    s.dating = partner;
    s.temp_choice = code;
    s.player_name = "Robin";
    const bool timer = false;
    for (const Block& b : (timer ? chapter_26().timer : chapter_26().tap).list)
        if (b.frame == frame && (!b.guard || b.guard(s)))
            for (const Line& l : b.lines)
                if (!l.when || l.when(s)) return fill_line(l.text, s, 0);
    // Returned as text so that a missing line shows up plainly in the failed comparison.
    return "<no line>";
}

bool has(const nlohmann::json& st, const std::string& part) {
    return st["chapter"]["dialogue"].get<std::string>().find(part) != std::string::npos;
}

// Plays on, answering the choices in turn, until the story frame is `frame`.
void play_to(GameDriver& g, int frame, const std::string& answers) {
    // Index of the next unused answer. Once the answers run out the loop only taps, even with
    // buttons on screen.
    std::size_t next = 0;
    // The limit ends the loop if the frame is never reached, and the check below then reports it.
    for (int guard = 0; guard < 500 && current_frame(g.state()) != frame; ++guard) {
        if (has_instance(g.state(), "button_choice_a") && next < answers.size()) {
            g.run(std::string("press button_choice_") + answers[next++]);
            // Waits out the ten steps before the response, during which taps do nothing.
            g.run("step 10");
        } else {
            g.run("tap");
        }
    }
    // A fatal assertion needs a void function and returns from this helper alone; the calling test
    // goes on.
    ASSERT_EQ(current_frame(g.state()), frame);
}

// The new partner must be written when the wait ends, not at the press. Until then the store keeps
// "Sophia", although the first button stands for Chris.
TEST(Chapter26, TapsDuringTheWaitAtFourteenLeaveTheOldPartnerAlone) {
    GameDriver g;
    store(g.engine()).dating = "Sophia";
    open_chapter(g, chapter_26(), kTitle, kMusic);
    play_to(g, 13, "a");
    // The first tap comes before the press and the other three fall inside the wait, so seven more
    // steps make up the ten.
    g.run("tap\npress button_choice_a\ntap\ntap\ntap");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 14);
    EXPECT_EQ(st["store"]["dating"], "Sophia");
    EXPECT_NE(st["store"]["notification_message"], "") << "the follower notice of frame 11";
    g.run("step 7");
    st = g.state();
    EXPECT_EQ(current_frame(st), 15);
    EXPECT_EQ(st["store"]["dating"], "Chris");
    // These taps move on to a frame that depends on the partner, which shows that the new value is
    // in use.
    g.run("tap\ntap");
    EXPECT_EQ(g.state()["chapter"]["character"], "Chris") << "frame 16 of the Chris version";
}

// In each row the partner differs from the entering value, so a frame 14 that failed to write
// `dating` would be noticed.
struct Path {
    std::string answers;   // frames 9 and 13, then 47 and 66 on a date
    const char* entering;  // `dating` before the chapter opens
    const char* partner;   // `dating` from frame 14 on
};

class Chapter26Paths : public ::testing::TestWithParam<Path> {};

// Follows one of three routes, chosen at frame 13: Chris, Sophia or Single. The frames up to 36
// are checked for all of them, then the single route and the dates have checks of their own, and
// the end frame and save are shared again.
TEST_P(Chapter26Paths, PlaysFromTheCardToChapter27) {
    const Path& p = GetParam();
    const std::string partner = p.partner;
    const bool single = partner == "Single";
    const int post = p.answers[0] - 'a';
    const int who = p.answers[1] - 'a';
    GameDriver g;
    store(g.engine()).dating = p.entering;
    store(g.engine()).player_name = "Robin";
    // Set above the start value so that the follower gain shows whether popularity is counted.
    store(g.engine()).popularity = 4;
    open_chapter(g, chapter_26(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    // A walk that got stuck has no state for leaving the chapter. Stopping here names the frame
    // instead of failing later on snapshots that were never taken.
    ASSERT_FALSE(w.left.is_null()) << "stuck at frame " << current_frame(g.state());
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 4, .music = kMusic},
             Shows{.frame = 5, .speaker = "story", .backdrop = 8, .music = "bgm_possible"},
             Shows{.frame = 9, .speaker = "story"},
             Shows{.frame = 10, .speaker = "player", .line_case = post, .timer = true},
             Shows{.frame = 12, .speaker = "story", .line_case = post},
             Shows{.frame = 14, .speaker = "story", .line_case = who, .timer = true},
             Shows{.frame = 15, .speaker = "story"},
             Shows{.frame = 16, .speaker = single ? "Sophia" : partner},
             Shows{.frame = 21, .speaker = single ? "story" : partner},
             Shows{.frame = 22, .speaker = "story", .backdrop = 12},
             Shows{.frame = 25, .speaker = "Beth"},
             Shows{.frame = 35, .speaker = "player"},
             Shows{.frame = 36, .speaker = "story", .backdrop = 7},
         })
        expect_shows(w, chapter_26(), shows, s);
    EXPECT_EQ(w.at(13)["store"]["dating"], p.entering) << "nothing before 14 reads or writes it";
    EXPECT_EQ(w.at(14)["store"]["dating"], partner);
    EXPECT_TRUE(has(w.at(25), "Robin"));
    EXPECT_EQ(has(w.at(16), "Robin"), !single);

    // One follower gain at 11, counting popularity.
    const int gain = w.at(11)["store"]["followers"].get<int>() - 37;
    EXPECT_GE(gain, 1 + 4);
    EXPECT_LE(gain, 5 + 4);
    EXPECT_EQ(w.at(11)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    // No answer of this chapter changes a field or shows a notice.
    const std::vector<int> choices =
        single ? std::vector<int>{9, 13} : std::vector<int>{9, 13, 47, 66};
    // Compares the snapshot at each choice with the one at its response, which is the next frame.
    for (int k : choices) {
        SCOPED_TRACE("choice at " + std::to_string(k));
        EXPECT_EQ(fields(w.at(k + 1)), fields(w.at(k)));
        EXPECT_LE(w.at(k + 1)["notifications"], w.at(k)["notifications"]);
    }

    // Without a partner there is no film and no second pair of choices, so these paths have two
    // letters and reading a third or fourth would be out of range.
    if (single) {
        for (const Shows& shows : {
                 Shows{.frame = 37, .speaker = "story", .backdrop = 6},
                 Shows{.frame = 39, .speaker = "story", .backdrop = 17},
                 Shows{.frame = 43, .speaker = "story", .backdrop = 20},
                 Shows{.frame = 45, .speaker = "Cory"},
                 Shows{.frame = 47, .speaker = "player"},
                 Shows{.frame = 48, .speaker = "Cory"},
                 Shows{.frame = 52, .speaker = "story"},
             })
            expect_shows(w, chapter_26(), shows, s);
        EXPECT_TRUE(w.sounds_at(37).empty());
        // Frame 47 is a choice on a date but plain dialogue here.
        EXPECT_FALSE(has_instance(w.at(47), "button_choice_a"));
        for (int frame : {16, 21, 37, 47, 48, 52})
            EXPECT_EQ(w.at(frame)["chapter"]["dialogue"], line_for(frame, partner, who)) << frame;
        EXPECT_EQ(current_frame(w.at(52)), 69) << "the closing line jumps to the end frame";
        // The jump must skip frames 53 to 68 entirely, so none of them may have been recorded.
        for (int frame = 53; frame < kEnd; ++frame) EXPECT_FALSE(w.shown.count(frame)) << frame;
    } else {
        const int film = p.answers[2] - 'a';
        // Also the code given to line_for for frames before the last answer. In "abca" the film is
        // 2 and the night 0, and frame 49 must still match the line for 0, so it cannot depend on
        // the film.
        const int night = p.answers[3] - 'a';
        const bool chris = partner == "Chris";
        for (const Shows& shows : {
                 Shows{.frame = 38, .speaker = chris ? "Chris" : "player"},
                 Shows{.frame = 39, .speaker = chris ? "player" : "Sophia"},
                 Shows{.frame = 42, .speaker = "story", .backdrop = 6},
                 Shows{.frame = 46, .speaker = partner, .backdrop = 17},
                 Shows{.frame = 47, .speaker = "story"},
                 Shows{.frame = 48, .speaker = "player", .line_case = film, .timer = true},
                 Shows{.frame = 53, .speaker = partner},
                 Shows{.frame = 55, .speaker = "story", .backdrop = 20},
                 Shows{.frame = 60, .speaker = chris ? "Chris" : "player"},
                 Shows{.frame = 61, .speaker = chris ? "player" : "Sophia"},
                 Shows{.frame = 62, .speaker = "story", .backdrop = chris ? 12 : 7},
                 Shows{.frame = 67, .speaker = "player", .line_case = night, .timer = true},
                 Shows{.frame = 68, .speaker = "story"},
             })
            expect_shows(w, chapter_26(), shows, s);
        // The thud belongs to the Chris route; with Sophia the same frame must be silent.
        EXPECT_EQ(w.sounds_at(37),
                  chris ? std::vector<std::string>{"sfx_thud"} : std::vector<std::string>{});
        // The film changes only the player's reaction; the night's end follows the last answer.
        for (int frame : {21, 38, 49, 54, 61, 62, 68})
            EXPECT_EQ(w.at(frame)["chapter"]["dialogue"], line_for(frame, partner, night)) << frame;
        EXPECT_EQ(w.at(68)["store"]["temp_choice"], night);
    }
    // No other frame plays a sound effect.
    for (const auto& [frame, st] : w.shown) {
        if (frame != 37) {
            EXPECT_TRUE(w.sounds_at(frame).empty()) << frame;
        }
    }

    expect_end_frame(w, g, kEnd, 27);
    // The partner is saved as text, so it is read with saved_text rather than the numeric saved.
    EXPECT_EQ(saved_text(g, "dating"), partner);
    // Also proves that the gain at frame 11 was the only one: a second would push the saved count
    // past 37 + gain.
    EXPECT_EQ(saved(g, "followers"), 37 + gain);
}

// Chris and Sophia each get two rows with different film and night answers, and Single gets two
// entering values. The generated names look like "bc_from_Sophia", so the entering value must be
// fit for a test name too.
INSTANTIATE_TEST_SUITE_P(
    Answers, Chapter26Paths,
    ::testing::Values(Path{"aaaa", "Single", "Chris"}, Path{"bbbb", "Chris", "Sophia"},
                      Path{"abca", "Single", "Sophia"}, Path{"aacb", "Sophia", "Chris"},
                      Path{"bc", "Sophia", "Single"}, Path{"ac", "Someone", "Single"}),
    [](const auto& info) { return info.param.answers + "_from_" + info.param.entering; });

}  // namespace
}  // namespace bw::test
