// Chapter 1, A New Start, played end to end on the real engine: the look
// chooser, the name prompt, the road quiz in the timer handler, the arrival.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets.h"
#include "platform/engine.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "A New Start";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 41;

TEST(Chapter01, LookChooserThenNamePrompt) {
    GameDriver g;
    open_chapter(g, chapter_01(), kTitle, kMusic);
    // The count comes from the art, so adding a look does not break the loop below. With 4 looks,
    // four presses go 1, 2, 3, 0 and a fifth gives 1.
    const int looks = g.engine().assets().sprite("spr_npc_player").frames;
    // With a single look the extra press would land on 0 again and the check for 1 could not hold.
    ASSERT_GE(looks, 2);

    g.run("tap");
    auto st = g.state();
    EXPECT_EQ(st["chapter"]["dialogue"], "Welcome to Brindlewood! #Tap Anywhere to Continue.");
    EXPECT_EQ(st["backdrop"], 0);

    g.run("tap\ntap\ntap");  // taps beside a shown chooser make no second one
    st = g.state();
    EXPECT_EQ(current_frame(st), 1);
    EXPECT_EQ(instance_count(st, "player_look_choose"), 1);
    EXPECT_EQ(instance_count(st, "button_confirm_look"), 1);
    EXPECT_EQ(st["chapter"]["character"], "story");
    EXPECT_EQ(st["chapter"]["dialogue"],
              "Choose your look. Tap the character to change the current look. Tap Confirm when "
              "done.");

    // A full round of presses comes back to the first look; one more shows the second.
    for (int i = 0; i < looks; ++i) g.run("press player_look_choose");
    EXPECT_EQ(g.state()["store"]["player_look"], 0);
    g.run("press player_look_choose");
    EXPECT_EQ(g.state()["store"]["player_look"], 1);
    EXPECT_EQ(current_frame(g.state()), 1);

    // Confirm keeps the look and the same press shows frame 2's question.
    g.run("press button_confirm_look");
    st = g.state();
    EXPECT_EQ(st["store"]["player_look"], 1);
    EXPECT_FALSE(has_instance(st, "player_look_choose"));
    EXPECT_FALSE(has_instance(st, "button_confirm_look"));
    // The counter is already one past the line on screen: frame 2's question is showing and the
    // counter reads 3.
    EXPECT_EQ(current_frame(st), 3);
    EXPECT_EQ(st["chapter"]["character"], "player");

    g.run("tap");
    st = g.state();
    // Stops the test here if there is no prompt, because the next checks read its fields.
    ASSERT_FALSE(st["prompt"].is_null());
    EXPECT_EQ(st["prompt"]["caption"], "Enter your name.");
    EXPECT_EQ(st["prompt"]["text"], "Player");
    g.run("type Robin Quinn");
    st = g.state();
    EXPECT_EQ(st["store"]["player_name"], "Robin Quinn");
    EXPECT_EQ(current_frame(st), 4);
    // The expected text is frame 3's line filled from the store, which already holds the typed
    // name. The search below then proves the name really is in the line, so two equally unfilled
    // texts cannot pass.
    EXPECT_EQ(st["chapter"]["dialogue"],
              fill_line(table_text(chapter_01(), 3, 0, false), store(g.engine()), 0));
    EXPECT_NE(st["chapter"]["dialogue"].get<std::string>().find("Robin Quinn"), std::string::npos);
}

TEST(Chapter01, ConfirmWithoutChoosingKeepsTheFirstLook) {
    GameDriver g;
    // Starting from 3 shows that the 0 at the end was set on the way, not left over.
    store(g.engine()).player_look = 3;  // from an earlier game
    open_chapter(g, chapter_01(), kTitle, kMusic);
    g.run("tap\ntap\npress button_confirm_look");
    EXPECT_EQ(g.state()["store"]["player_look"], 0);
}

struct NameCase {
    std::string loaded;  // the name the store holds when the chapter opens
    std::string typed;
};

class Chapter01Names : public ::testing::TestWithParam<NameCase> {};

TEST_P(Chapter01Names, PromptOffersTheCurrentNameAndTakesAnyText) {
    const NameCase& c = GetParam();
    GameDriver g;
    store(g.engine()).player_name = c.loaded;
    open_chapter(g, chapter_01(), kTitle, kMusic);
    // Two taps bring up the look chooser, Confirm moves on to the question, and the last tap opens
    // the name prompt.
    g.run("tap\ntap\npress button_confirm_look\ntap");
    auto st = g.state();
    ASSERT_FALSE(st["prompt"].is_null());
    EXPECT_EQ(st["prompt"]["text"], c.loaded);
    // For the "Jo" case nothing follows the space, so the prompt is answered with an empty name,
    // which must be stored and saved like any other.
    g.run("type " + c.typed);
    // The name labels and every later line that names the player use it.
    const Walk w = walk_chapter(g, "aaaaa");
    EXPECT_EQ(store(g.engine()).player_name, c.typed);
    for (int frame : {8, 34})
        EXPECT_EQ(w.at(frame)["chapter"]["dialogue"],
                  fill_line(table_text(chapter_01(), frame, 0, false), store(g.engine()), 0));
    EXPECT_EQ(saved_text(g, "player_name"), c.typed);
}

// The generator builds test names from the loaded name, so each row needs a different one made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Names, Chapter01Names,
                         ::testing::Values(NameCase{"Player", "Sam"}, NameCase{"Alex", "Alex"},
                                           NameCase{"Jo", ""}),
                         [](const auto& info) { return "from_" + info.param.loaded; });

TEST(Chapter01, QuizQuestionsFollowEachAnswerAfterTheWait) {
    GameDriver g;
    open_chapter(g, chapter_01(), kTitle, kMusic);
    g.run("tap\ntap\npress button_confirm_look\ntap\ntype Robin");
    ASSERT_TRUE(g.tap_until_frame(11));
    // The tap brings up the buttons, the press answers, and ten steps let the response appear.
    g.run("tap\npress button_choice_a\nstep 10");
    ASSERT_TRUE(g.tap_until_frame(19));
    g.run("tap");
    // The caption identifies the first quiz question, so the loop below starts from a known place.
    ASSERT_EQ(g.state()["store"]["choice_c"], "Salad!");
    // Taken after the frame 11 answer, so any notice raised by the quiz would change the count.
    const int notices = g.state()["notifications"];

    // Questions 2 to 4 each come ten steps after the previous answer.
    const struct {
        int frame;
        const char* caption_c;
    } questions[] = {{20, "Emo & Dark"}, {21, "Sleeping!"}, {22, "Become Famous"}};
    for (const auto& q : questions) {
        SCOPED_TRACE(q.frame);
        g.run("press button_choice_c");
        // Each tap uses up one step of the wait, so these two and the eight steps below make the
        // ten. They must not bring the question forward.
        g.run("tap\ntap");
        auto st = g.state();
        EXPECT_EQ(current_frame(st), q.frame);
        EXPECT_FALSE(has_instance(st, "button_choice_a"));
        g.run("step 8");
        st = g.state();
        // The counter reads the same before and after the wait, so it cannot show that the
        // question has arrived. The button count and the caption do that.
        EXPECT_EQ(current_frame(st), q.frame);
        EXPECT_EQ(instance_count(st, "button_choice_c"), 1);
        EXPECT_EQ(st["store"]["choice_c"], q.caption_c);
        EXPECT_EQ(st["chapter"]["character"], "Sophia");
        // A tap beside these buttons adds no second set: the question is a timer block.
        g.run("tap");
        EXPECT_EQ(instance_count(g.state(), "button_choice_c"), 1);
    }
    // The fourth answer leads out of the quiz to frame 23's timer line, with the counter at 24.
    g.run("press button_choice_c\nstep 10");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 24);
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_01(), 23, 0, true));
    EXPECT_EQ(st["notifications"], notices) << "no quiz answer shows a notice";
    // This is still the message from answer a at frame 11; the four quiz answers leave it alone.
    EXPECT_EQ(st["store"]["notification_message"], "Sophia Friend +1");
}

// The numbers are totals at the end of the chapter, not gains. Popularity starts at 1, so a 1
// there means no net change.
struct QuizPath {
    std::string answers;  // frame 11, then the four questions (19 to 22)
    double sophia_friend, fitness, brains, popularity;
};

class Chapter01Paths : public ::testing::TestWithParam<QuizPath> {};

TEST_P(Chapter01Paths, PlaysFromTheCardToChapter2) {
    const QuizPath& p = GetParam();
    GameDriver g;
    open_chapter(g, chapter_01(), kTitle, kMusic);
    // The result keeps the state seen at each frame, so the checks below can look back at any of
    // them after the chapter is over.
    const Walk w = walk_chapter(g, p.answers, "Robin");
    const Store& s = store(g.engine());

    // The frames marked with a timer are reached by the wait after an answer running out, not by a
    // tap. A line case names which of a frame's texts is expected, filled from the store.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 0},
             Shows{.frame = 2, .speaker = "player"},
             Shows{.frame = 3, .speaker = "story", .line_case = 0},
             Shows{.frame = 8, .speaker = "Sophia", .line_case = 0},
             Shows{.frame = 11, .speaker = "player"},
             Shows{.frame = 12, .speaker = "Sophia", .line_case = 0, .timer = true},
             Shows{.frame = 14, .speaker = "story", .backdrop = 1},
             Shows{.frame = 19, .speaker = "Sophia"},
             Shows{.frame = 20, .speaker = "Sophia", .timer = true},
             Shows{.frame = 23, .speaker = "Sophia", .line_case = 0, .timer = true},
             Shows{.frame = 27, .speaker = "story", .backdrop = 16},
             Shows{.frame = 34, .speaker = "Sophia", .line_case = 0},
             Shows{.frame = 37, .speaker = "story", .backdrop = 5},
         })
        expect_shows(w, chapter_01(), shows, s);
    // The whole list is compared, so the thud must play exactly twice and nothing else may sound
    // on that frame.
    EXPECT_EQ(w.sounds_at(6), (std::vector<std::string>{"sfx_thud", "sfx_thud"}));
    EXPECT_EQ(w.sounds_at(26), std::vector<std::string>{"sfx_girl_laugh"});
    // The chapter keeps one track throughout, so every recorded frame is checked.
    for (const auto& [frame, st] : w.shown) EXPECT_EQ(st["music"], kMusic) << "frame " << frame;

    EXPECT_EQ(s.sophia_friend, p.sophia_friend);
    EXPECT_EQ(s.fitness, p.fitness);
    EXPECT_EQ(s.brains, p.brains);
    EXPECT_EQ(s.popularity, p.popularity);

    expect_end_frame(w, g, kEnd, 2);
    // The checks above read the store in memory; these read the file, so a right total that was
    // never written still fails.
    EXPECT_EQ(saved_text(g, "player_name"), "Robin");
    EXPECT_EQ(saved(g, "player_look"), 0);
    EXPECT_EQ(saved(g, "sophia_friend"), p.sophia_friend);
    EXPECT_EQ(saved(g, "fitness"), p.fitness);
    EXPECT_EQ(saved(g, "brains"), p.brains);
    EXPECT_EQ(saved(g, "popularity"), p.popularity);
}

// The first letter alone decides sophia_friend: rows starting with a end at 1 and rows starting
// with b at -1. The answers also serve as test names, so no two rows may share them.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter01Paths,
                         ::testing::Values(QuizPath{"aaaaa", 1, 1, 1, 2},
                                           QuizPath{"bbbbb", -1, 1, 3, 1},
                                           QuizPath{"acccc", 1, 1, 1, 2},
                                           QuizPath{"bcabc", -1, 2, 2, 2},
                                           QuizPath{"acbcb", 1, 1, 2, 1}),
                         [](const auto& info) { return info.param.answers; });

}  // namespace
}  // namespace bw::test
