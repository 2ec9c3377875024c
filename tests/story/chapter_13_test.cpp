// Chapter 13, Halloween, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// The search is case-sensitive, so the names and words passed in must be spelled as the line shows
// them.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The order is that of the answer codes: kLoves[c.code] must be the friend whom that code calls,
// with 0 for Chris, 1 for Isaac and 2 for Chandra. Reordering the list would set the wrong
// friend's love.
const NumberField kLoves[] = {&Store::chris_love, &Store::isaac_love, &Store::chandra_love};

// One call at frame 3, and the love value of the friend called. The other two
// love values are set the opposite way, so only the friend called can decide.
struct Call {
    std::string answer;
    int code;
    std::string friend_key;
    std::string friendship;
    double love;
    // True where frame 23 must mention a kiss. In the table this goes with a love of 1 or 3, and
    // false goes with 0 or -1.
    bool romantic;
};

const Call kCalls[] = {
    {"a", 0, "Chris", "chris_friend", 1, true},     {"a", 0, "Chris", "chris_friend", 0, false},
    {"b", 1, "Isaac", "isaac_friend", 3, true},     {"b", 1, "Isaac", "isaac_friend", -1, false},
    {"c", 2, "Chandra", "chandra_friend", 1, true}, {"c", 2, "Chandra", "chandra_friend", 0, false},
};

TEST(Chapter13, TheFriendCalledSpeaksAndOnlyTheirLoveValueDecidesTheWalk) {
    std::string shared_yes;
    for (const Call& c : kCalls) {
        SCOPED_TRACE(c.friend_key + " with love " + std::to_string(c.love));
        GameDriver g;
        Store& s = store(g.engine());
        // Sets all three first and then overwrites the one under test, so the order of these two
        // lines matters. For Isaac with love -1 the others hold 5, and a walk that read the wrong
        // friend would show a kiss.
        for (NumberField love : kLoves) s.*love = c.romantic ? 0 : 5;
        s.*kLoves[c.code] = c.love;

        g.open_screen("myroom_chapter_13");
        Walk w = walk_chapter(g, c.answer);
        expect_card(w, "Chapter 13", "  Halloween", "bgm_haunting");

        // The answer's own effect.
        ASSERT_EQ(w.presses.size(), 1u);
        const auto& pressed = w.presses[0]["store"];
        EXPECT_EQ(pressed[c.friendship], 1);
        EXPECT_EQ(pressed["temp_choice"], c.code);
        EXPECT_EQ(pressed["notification_message"], c.friend_key + " Friend +1");

        EXPECT_EQ(w.speaker(4), "player");
        EXPECT_TRUE(has(w.line(4), c.friend_key)) << w.line(4);
        for (int frame : {5, 20, 22}) EXPECT_EQ(w.speaker(frame), c.friend_key) << frame;
        // The first call fills this and is compared with itself; the five calls after it are held
        // to that same line.
        if (shared_yes.empty()) shared_yes = w.line(5);
        EXPECT_EQ(w.line(5), shared_yes) << "frame 5 says the same for every friend";

        EXPECT_EQ(w.speaker(21), "story");
        EXPECT_TRUE(has(w.line(21), c.friend_key)) << w.line(21);
        EXPECT_EQ(w.speaker(23), "story");
        EXPECT_TRUE(has(w.line(23), c.friend_key)) << w.line(23);
        // Compares two truth values, so the word must be present for a romantic walk and absent
        // for a friendly one.
        EXPECT_EQ(has(w.line(23), "kiss"), c.romantic) << w.line(23);

        // Nothing but the answer touches the relationship values.
        const nlohmann::json end = w.at(46)["store"];
        // The comparison with a std::string goes by content, not by pointer. The friend called
        // must end at 1 and the other two at 0, which also catches a second gain later in the
        // chapter.
        for (const char* f : {"chris_friend", "isaac_friend", "chandra_friend"})
            EXPECT_EQ(end[f], f == c.friendship ? 1 : 0) << f;
        // field_name turns the member pointer into the key used in the state, so the value set
        // before the chapter can be looked up again at its end.
        EXPECT_EQ(end[std::string(field_name(kLoves[c.code]))], c.love);
        EXPECT_EQ(w.left["screen"], "myroom_chapter_14");
        expect_saved(g, 14);
    }
}

TEST(Chapter13, BackdropsSoundsAndTheFollowerGainAlongTheNight) {
    GameDriver g;
    g.open_screen("myroom_chapter_13");
    Walk w = walk_chapter(g, "b");

    struct Seen {
        int frame, backdrop;
    };
    // Most changes are caught by a pair of neighbouring frames, such as 8 and 9 for 7 to 12, or 42
    // and 43 for 12 to 31, so a shift by one frame fails.
    for (const Seen& e : {Seen{0, 31}, Seen{2, 31}, Seen{4, 7}, Seen{8, 7}, Seen{9, 12},
                          Seen{18, 12}, Seen{19, 7}, Seen{21, 21}, Seen{23, 21}, Seen{24, 12},
                          Seen{42, 12}, Seen{43, 31}, Seen{45, 31}, Seen{46, 24}})
        EXPECT_EQ(w.backdrop(e.frame), e.backdrop) << "frame " << e.frame;
    for (int frame : {8, 19}) {
        EXPECT_EQ(w.sounds_at(frame), std::vector<std::string>{"sfx_thud"}) << frame;
    }
    for (const auto& [frame, st] : w.shown) EXPECT_EQ(st["music"], "bgm_haunting") << frame;

    expect_follower_gain(w.at(43), w.at(44));
    EXPECT_EQ(w.speaker(46), "story");
    EXPECT_EQ(w.line(46), "");
    EXPECT_TRUE(w.at(46)["ads"]["covering"].get<bool>());
}

TEST(Chapter13, TheChoiceFrameSetsItsBackdropWithTheButtonsAndAnswersOnce) {
    GameDriver g;
    g.open_screen("myroom_chapter_13");
    ASSERT_TRUE(g.tap_until_frame(3));
    // Reaching frame 3 does not yet run it; this tap does. The frame then stays at 3 while the
    // buttons wait, which is why another tap can run the same block again.
    g.run("tap");
    auto st = g.state();
    EXPECT_EQ(st["backdrop"], 7) << "the backdrop changes before any answer";
    EXPECT_EQ(st["store"]["choice_c"], "Chandra");
    EXPECT_EQ(current_frame(st), 3);

    // A tap beside the buttons offers a second set; one press clears both.
    g.run("tap");
    st = g.state();
    int sets = 0;
    // Adds 1 for each matching name, since the comparison converts to 0 or 1. One kind of button
    // is enough to count the sets.
    for (const auto& name : st["instances"]) sets += name == "button_choice_c";
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(st["backdrop"], 7);

    g.run("press button_choice_c");
    st = g.state();
    EXPECT_EQ(st["store"]["chandra_friend"], 1);
    EXPECT_FALSE(has_instance(st, "button_choice_a"));
    EXPECT_FALSE(has_instance(st, "button_choice_c"));
    const std::string question = st["chapter"]["dialogue"];

    // Taps during the wait change nothing; the response still comes.
    g.run("tap\nstep 3\ntap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 4);
    EXPECT_EQ(st["chapter"]["dialogue"], question);
    g.run("step 5");
    st = g.state();
    EXPECT_EQ(current_frame(st), 5);
    EXPECT_EQ(st["chapter"]["character"], "player");
    EXPECT_EQ(st["backdrop"], 7);
    EXPECT_EQ(st["store"]["chandra_friend"], 1) << "one press, one answer";
}

}  // namespace
}  // namespace bw::test
