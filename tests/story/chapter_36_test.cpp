// Chapter 36, Hearts Ablaze, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Walks the chapter with three pairs of answers, checking scenes, one follower gain, the effect of
// the answer to Jacob and the saved result. A second test holds the drink fixed and changes the
// other answer, to show which lines depend on it. The last suite steps through the drink order by
// hand, because that frame shows two lines in turn: a reply that depends on the drink, then
// narration shared by all drinks. The walk records the narration for that frame, so the reply is
// checked in the stepped test alone.
const std::string kTitle = "Hearts Ablaze";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 68;

// One playthrough: two letters, then the Jacob values they must leave, counted from 0. The first
// letter affects neither value, as "aa" and "ba" expect the same result.
struct Path {
    std::string answers;  // the drink at 16, then Jacob at 61
    double jacob_friend, jacob_love;
    const char* notice;
};

class Chapter36Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter36Paths, PlaysFromTheCardToChapter37) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    store(g.engine()).popularity = 10;
    open_chapter(g, chapter_36(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());
    // The drink letter is not converted, since the line recorded at 17 is case 0 whatever was
    // ordered.
    const int jacob = p.answers[1] - 'a';

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 11, .music = kMusic},
             Shows{.frame = 1, .speaker = "Vicky"},
             Shows{.frame = 3, .speaker = "story", .backdrop = 18, .music = "bgm_drama"},
             Shows{.frame = 6, .speaker = "William"},
             Shows{.frame = 8, .speaker = "story", .backdrop = 20, .music = "bgm_calm_night"},
             Shows{.frame = 16, .speaker = "player"},
             Shows{.frame = 17, .speaker = "story", .line_case = 0},  // its tap line
             Shows{.frame = 19, .speaker = "Cory"},
             Shows{.frame = 28, .speaker = "Alyssa"},
             Shows{.frame = 34, .speaker = "story", .music = "bgm_rapbeat"},
             Shows{.frame = 45, .speaker = "story", .music = "bgm_calm_night"},
             Shows{.frame = 51, .speaker = "story", .backdrop = 18},
             Shows{.frame = 61, .speaker = "story"},
             Shows{.frame = 62, .speaker = "player", .line_case = jacob, .timer = true},
             Shows{.frame = 63, .speaker = "Jacob", .line_case = jacob},
             Shows{.frame = 64, .speaker = "story", .line_case = jacob},
             Shows{.frame = 67, .speaker = "story", .backdrop = 18, .music = "bgm_calm_night"},
         })
        expect_shows(w, chapter_36(), shows, s);
    EXPECT_NE(line_at(w, 28).find("Robin"), std::string::npos) << line_at(w, 28);

    // One follower gain at 52, popularity plus 1 to 5.
    const double gain =
        w.at(52)["store"]["followers"].get<double>() - w.at(51)["store"]["followers"].get<double>();
    // Popularity was set to 10, so the bounds are 10 + 1 and 10 + 5.
    EXPECT_GE(gain, 11);
    EXPECT_LE(gain, 15);
    EXPECT_EQ(w.at(52)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(static_cast<int>(gain)));

    EXPECT_EQ(w.at(62)["store"]["notification_message"], p.notice);
    // Each row checks both values, so a point given to friendship in place of love, or the
    // reverse, is caught.
    EXPECT_EQ(s.jacob_friend, p.jacob_friend);
    EXPECT_EQ(s.jacob_love, p.jacob_love);

    expect_end_frame(w, g, kEnd, 37);
    EXPECT_EQ(saved(g, "jacob_friend"), p.jacob_friend);
    EXPECT_EQ(saved(g, "jacob_love"), p.jacob_love);
    // Starting from 37, the gain at 52 must account for the whole change over the chapter.
    EXPECT_EQ(saved(g, "followers"), 37 + gain);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter36Paths,
                         ::testing::Values(Path{"aa", 1, 0, "Jacob Friend +1"},
                                           Path{"ba", 1, 0, "Jacob Friend +1"},
                                           Path{"cb", 0, 1, "Jacob Love +1"}),
                         [](const auto& info) { return info.param.answers; });

TEST(Chapter36, OnlyTheAnswerToJacobPicksItsThreeLines) {
    GameDriver friendly, flirt;
    open_chapter(friendly, chapter_36(), kTitle, kMusic);
    open_chapter(flirt, chapter_36(), kTitle, kMusic);
    // Drink a in both walks, so the answer to Jacob is the only thing that varies.
    const Walk a = walk_chapter(friendly, "aa");
    const Walk b = walk_chapter(flirt, "ab");
    // Exactly 62, 63 and 64 must differ: the answer, Jacob's response and the narration after it.
    // An equal line there fails just as a different line elsewhere does.
    for (int frame = 17; frame <= 67; ++frame)
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), frame >= 62 && frame <= 64)
            << "frame " << frame;
}

// Cory names the drink when the timer runs out; the narration of the same
// frame comes on the next tap, and frame 18 on the tap after.
class Chapter36Drink : public ::testing::TestWithParam<char> {};

TEST_P(Chapter36Drink, CorysReplyThenTheNarration) {
    const int code = GetParam() - 'a';
    GameDriver g;
    open_chapter(g, chapter_36(), kTitle, kMusic);
    // No answers are passed, because the drink at 16 is the chapter's first question.
    reach(g, 16);
    g.run("tap");
    auto st = g.state();
    ASSERT_TRUE(has_instance(st, "button_choice_c"));
    const std::string order = st["chapter"]["dialogue"];
    // This copy also keeps the button captions, which are needed later to find the drink's name in
    // the reply.
    const nlohmann::json fields = st["store"];
    const int notices = st["notifications"];

    g.run(std::string("press button_choice_") + GetParam());
    g.run("tap\ntap\ntap");
    // Three taps and six steps make nine, the last step at which the order is still on screen.
    g.run("step 6");
    st = g.state();
    EXPECT_EQ(current_frame(st), 17);
    EXPECT_EQ(st["chapter"]["character"], "player");
    EXPECT_EQ(st["chapter"]["dialogue"], order);

    g.run("step 1");
    st = g.state();
    // The reply appears without moving the counter, because the narration of frame 17 is still to
    // come.
    EXPECT_EQ(current_frame(st), 17);
    EXPECT_EQ(st["chapter"]["character"], "Cory");
    const std::string reply = st["chapter"]["dialogue"];
    EXPECT_EQ(reply, table_text(chapter_36(), 17, code, true));
    // Picks the caption of the pressed button, so for code 1 the reply must contain the text of
    // choice_b word for word.
    const std::string drink = fields[code == 0 ? "choice_a" : code == 1 ? "choice_b" : "choice_c"];
    EXPECT_NE(reply.find(drink), std::string::npos) << reply;
    EXPECT_EQ(st["notifications"], notices);
    for (const auto& [key, value] : fields.items())
        if (key != "temp_choice" && key != "current_frame") {
            // Apart from the answer code and the frame, which are skipped, the order must leave
            // each field as it was before the press.
            EXPECT_EQ(st["store"][key], value) << key;
        }

    g.run("tap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 18);
    EXPECT_EQ(st["chapter"]["character"], "story");
    // Case 0 for all three drinks, with false selecting the line shown on a tap. The counter reads
    // 18 while row 17 is on screen.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_36(), 17, 0, false));

    g.run("tap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 19);
    // One tap later row 18 shows at counter 19, so the extra reply has neither skipped nor
    // repeated a line.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_36(), 18, 0, false));
}

INSTANTIATE_TEST_SUITE_P(Drinks, Chapter36Drink, ::testing::Values('a', 'b', 'c'),
                         [](const auto& info) { return std::string(1, info.param); });

}  // namespace
}  // namespace bw::test
