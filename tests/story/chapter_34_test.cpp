// Chapter 34, After Party, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays the chapter through for five pairs of answers, then looks closely at the one answer whose
// response takes several taps. The first suite walks to the end and checks speakers, scenes,
// music, stat changes and saved values, with kPlaceSpeakers giving the expected cast for each
// place. The second suite stops at the place question and drives the engine step by step, because
// the walk's record of frame 52 holds the place's own first line and not the proposal shown before
// it on the same frame. Both suites turn an answer letter into a zero-based code that indexes the
// table and the cast list.
const std::string kTitle = " After Party";
const std::string kMusic = "bgm_party";
constexpr int kEnd = 66;

// The speakers of frames 52 to 59 in each place.
const std::vector<std::string> kPlaceSpeakers[] = {
    {"story", "Alyssa", "Sophia", "Lily", "Alyssa", "story", "Lily", "story"},
    {"story", "Chandra", "Sophia", "Anna", "Adam", "story", "Chandra", "story"},
    {"story", "story", "player", "Isaac", "player", "Jacob", "player", "story"},
};

// One playthrough and its result. The two Sophia values are what the outfit answer must leave,
// counted from 0. Between them the rows use each outfit and each place at least once.
struct Path {
    std::string answers;  // the outfit at 23, then the place at 51
    double sophia_friend, sophia_love;
    const char* notice;
};

class Chapter34Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter34Paths, PlaysFromTheCardToChapter35) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    // Sets the base of the follower gain checked at frame 49.
    store(g.engine()).popularity = 4;
    open_chapter(g, chapter_34(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());
    const int outfit = p.answers[0] - 'a', place = p.answers[1] - 'a';

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 19, .music = kMusic},
             Shows{.frame = 3, .speaker = "story", .backdrop = 18, .music = "bgm_calm_night"},
             Shows{.frame = 7, .speaker = "story", .music = "bgm_rapbeat"},
             Shows{.frame = 22, .speaker = "Sophia"},
             Shows{.frame = 23, .speaker = "story"},
             Shows{.frame = 24, .speaker = "player", .line_case = outfit, .timer = true},
             Shows{.frame = 25, .speaker = "Sophia", .line_case = outfit},
             Shows{.frame = 30, .speaker = "story", .backdrop = 15, .music = kMusic},
             Shows{.frame = 51, .speaker = "story"},
             Shows{.frame = 60, .speaker = "story", .backdrop = 31, .music = "bgm_calm_night"},
             Shows{.frame = 65, .speaker = "story"},
         })
        expect_shows(w, chapter_34(), shows, s);
    EXPECT_NE(line_at(w, 22).find("Robin"), std::string::npos) << line_at(w, 22);

    // The outfit answer moves one Sophia value, with its notice.
    EXPECT_EQ(w.at(24)["store"]["notification_message"], p.notice);
    // Checking both values in each row catches a point that lands on the wrong one: "bb" must
    // leave friendship at 0 and love at 1.
    EXPECT_EQ(w.at(24)["store"]["sophia_friend"], p.sophia_friend);
    EXPECT_EQ(w.at(24)["store"]["sophia_love"], p.sophia_love);

    // The picture at 49: popularity plus 1 to 5.
    const double gain =
        w.at(49)["store"]["followers"].get<double>() - w.at(48)["store"]["followers"].get<double>();
    // With popularity at 4 the bounds are 4 + 1 = 5 and 4 + 5 = 9.
    EXPECT_GE(gain, 5);
    EXPECT_LE(gain, 9);
    EXPECT_EQ(w.at(49)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(static_cast<int>(gain)));

    // The place picks the version of 52 to 59, whatever the outfit answer was.
    for (int frame = 52; frame <= 59; ++frame)
        EXPECT_EQ(w.at(frame)["chapter"]["character"], kPlaceSpeakers[place][frame - 52])
            << "frame " << frame;
    // Place c changes scene and music at once, at 52. The other two keep backdrop 15 and the party
    // music through 59, and the shared frame 60 then brings all three to backdrop 31.
    if (place == 2) {
        EXPECT_EQ(w.at(52)["backdrop"], 31);
        EXPECT_EQ(w.at(52)["music"], "bgm_calm_night");
    } else {
        EXPECT_NE(line_at(w, 56).find("Robin"), std::string::npos) << line_at(w, 56);
        EXPECT_EQ(w.at(59)["backdrop"], 15);
        EXPECT_EQ(w.at(59)["music"], kMusic);
    }
    // The place's code must last until the final frame of its version. Rows "cb" and "ac" prove it
    // is not the outfit's code, since their two letters differ.
    EXPECT_EQ(w.at(59)["store"]["temp_choice"], place);

    expect_end_frame(w, g, kEnd, 35);
    EXPECT_EQ(saved(g, "sophia_friend"), p.sophia_friend);
    EXPECT_EQ(saved(g, "sophia_love"), p.sophia_love);
    EXPECT_EQ(saved(g, "followers"), s.followers);
    // The gain was measured between 48 and 49 alone, so ending on 37 plus that gain means the rest
    // of the chapter adds up to no follower change.
    EXPECT_EQ(s.followers, 37 + gain);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter34Paths,
                         ::testing::Values(Path{"aa", 1, 0, "Sophia Friend +1"},
                                           Path{"bb", 0, 1, "Sophia Love +1"},
                                           Path{"cc", -1, 0, "Sophia Friend -1"},
                                           Path{"cb", -1, 0, "Sophia Friend -1"},
                                           Path{"ac", 1, 0, "Sophia Friend +1"}),
                         [](const auto& info) { return info.param.answers; });

// The place answer shows three lines in order: the proposal when the timer
// runs out, then the place's first line, then its second.
class Chapter34Place : public ::testing::TestWithParam<char> {};

TEST_P(Chapter34Place, ProposalThenThePlacesFirstTwoLines) {
    // The same letter names the button to press and gives the case number: 'c' presses
    // button_choice_c and reads case 2.
    const int code = GetParam() - 'a';
    GameDriver g;
    open_chapter(g, chapter_34(), kTitle, kMusic);
    // The "b" settles the outfit question at 23 on the way; the tap that follows shows the place
    // question.
    reach(g, 51, "b");
    g.run("tap");
    auto st = g.state();
    ASSERT_TRUE(has_instance(st, "button_choice_c"));
    const std::string question = st["chapter"]["dialogue"];
    // Taken while the buttons are up and before the press, so the comparison below covers just
    // what the answer does.
    const nlohmann::json fields = st["store"];

    // The press's own tap and later taps within the wait show nothing new.
    g.run(std::string("press button_choice_") + GetParam());
    g.run("tap\ntap");
    // Two taps and seven steps make nine, one short of the end of the wait, so the question must
    // still be showing.
    g.run("step 7");
    st = g.state();
    EXPECT_EQ(current_frame(st), 52);
    EXPECT_EQ(st["chapter"]["dialogue"], question);
    EXPECT_FALSE(has_instance(st, "button_choice_a"));

    g.run("step 1");
    st = g.state();
    // An ordinary answer moves the counter on when its line appears, but the proposal leaves it at
    // 52, because the place's first line still has to play from that frame.
    EXPECT_EQ(current_frame(st), 52) << "the proposal stays on its frame";
    EXPECT_EQ(st["chapter"]["character"], "player");
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_34(), 52, code, true));
    EXPECT_EQ(st["backdrop"], 15) << "the place's scene comes with its own first line";
    EXPECT_EQ(st["music"], kMusic);
    // No saved field changed; the code is the place's.
    for (const auto& [key, value] : fields.items())
        if (key != "temp_choice" && key != "current_frame") {
            // notification_message is among the fields compared, so a notice raised by this answer
            // would fail here too.
            EXPECT_EQ(st["store"][key], value) << key;
        }
    EXPECT_EQ(st["store"]["temp_choice"], code);

    g.run("tap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 53);
    EXPECT_EQ(st["chapter"]["character"], "story");
    // The counter now reads 53 while the line comes from row 52. This check only requires that the
    // proposal has gone; the speaker, backdrop and music identify the new line.
    EXPECT_NE(st["chapter"]["dialogue"], table_text(chapter_34(), 52, code, true));
    EXPECT_EQ(st["backdrop"], code == 2 ? 31 : 15);
    EXPECT_EQ(st["music"], code == 2 ? "bgm_calm_night" : kMusic);

    g.run("tap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 54);
    // The list starts at frame 52, so index 1 is the line of frame 53: Alyssa for a, Chandra for
    // b, the story for c.
    EXPECT_EQ(st["chapter"]["character"], kPlaceSpeakers[code][1]);
}

INSTANTIATE_TEST_SUITE_P(Places, Chapter34Place, ::testing::Values('a', 'b', 'c'),
                         [](const auto& info) { return std::string(1, info.param); });

}  // namespace
}  // namespace bw::test
