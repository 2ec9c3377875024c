// Chapter 7 end to end: the answer at frame 6 picks one of two evenings, and
// Sophia's evening turns romantic only while sophia_love is above 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Speakers of frames 10 to 20 on the evening with Chris, so entry 0 is frame 10 and entry 10 is
// frame 20. Both lists need exactly 11 entries, because the test indexes them with f - 10 and no
// bounds check.
const std::vector<std::string> kDateSpeakers = {"player", "Sophia", "player", "story",
                                                "player", "story",  "Chris",  "story",
                                                "Chris",  "player", "story"};
const std::vector<std::string> kSophiaSpeakers = {"player", "Sophia", "player", "Sophia",
                                                  "story",  "player", "Sophia", "story",
                                                  "player", "Sophia", "story"};

// One evening: the stats set before the walk, the answer given, and what must follow. The speakers
// member only points to one of the two shared lists, which must outlive it. The backdrops are
// frame and number pairs for chosen frames, not a full list.
struct Evening {
    const char* name;
    const char* answer;
    double sophia_friend;  // before the chapter
    double sophia_love;
    const std::vector<std::string>* speakers;  // frames 10 to 20
    std::vector<std::pair<int, int>> backdrops;
    double sophia_friend_after;
    double chris_love_after;
    const char* press_notice;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of a dump of the struct's bytes.
void PrintTo(const Evening& e, std::ostream* os) {
    *os << e.name;
}

class Chapter07 : public ::testing::TestWithParam<Evening> {};

// Walks one evening and checks it in three stretches: the shared opening up to frame 9, frames 10
// to 20 where the evenings differ, and the shared ending with the follower gain and the save. The
// stats are set before the walk, since the chapter reads sophia_love on the way.
TEST_P(Chapter07, PlaysTheEveningTheAnswerChose) {
    const Evening& e = GetParam();
    GameDriver g;
    g.open_screen("myroom_chapter_07");
    bw::store(g.engine()).sophia_friend = e.sophia_friend;
    bw::store(g.engine()).sophia_love = e.sophia_love;
    const Walk w = walk_chapter(g, e.answer);

    EXPECT_EQ(w.card["music"], "bgm_calm_night");
    EXPECT_EQ(w.card["chapter"]["chapter_number"], "Chapter 07");
    EXPECT_EQ(w.card["chapter"]["chapter_title"], "Date for three?");
    EXPECT_EQ(w.backdrop(0), 3);
    // Stops the test unless frame 6 was the one choice met, because the next check reads the first
    // recorded press.
    ASSERT_EQ(w.choice_frames, std::vector<int>{6});
    EXPECT_EQ(w.presses[0]["store"]["notification_message"], e.press_notice);
    EXPECT_EQ(w.speaker(7), "player");
    EXPECT_EQ(w.backdrop(8), 8);
    EXPECT_EQ(w.backdrop(9), 7);

    for (int f = 10; f <= 20; ++f) EXPECT_EQ(w.speaker(f), (*e.speakers)[f - 10]) << "frame " << f;
    for (auto [frame, number] : e.backdrops)
        EXPECT_EQ(w.backdrop(frame), number) << "frame " << frame;
    for (int f = 10; f <= 22; ++f) EXPECT_EQ(w.music(f), "bgm_calm_night") << "frame " << f;
    EXPECT_EQ(w.stat(20, "sophia_friend"), e.sophia_friend_after);
    EXPECT_EQ(w.stat(20, "chris_love"), e.chris_love_after);

    EXPECT_EQ(w.backdrop(21), 4);
    // The gain must happen on reaching frame 23, between these two recorded states.
    expect_follower_gain(w.at(22), w.at(23));
    // Converted to an integer first, because to_string on a double would give text such as
    // "42.000000". The rfind call with position 0 then tests for a prefix: the line at frame 24
    // must begin with the new count.
    const std::string count = std::to_string(static_cast<long long>(w.stat(23, "followers")));
    EXPECT_EQ(w.line(24).rfind(count, 0), 0u) << w.line(24);

    EXPECT_EQ(w.backdrop(26), 24);
    EXPECT_EQ(w.line(26), "");
    EXPECT_EQ(w.left["screen"], "myroom_chapter_08");
    expect_saved(g, 8);
    // The default of -99 makes a missing key fail, as no evening expects that value.
    EXPECT_EQ(SettingsFile::load(g.save_file()).get_number("save1", "sophia_friend", -99),
              e.sophia_friend_after);
}

// Both dates lower sophia_friend by one, from 0 to -1 and from -2 to -3, so there is no floor at
// zero. The two evenings with Sophia leave it as it was. Only the cool evenings list a backdrop
// for frame 13.
const Evening kEvenings[] = {
    {.name = "DateWithChris",
     .answer = "a",
     .sophia_friend = 0,
     .sophia_love = 0,
     .speakers = &kDateSpeakers,
     .backdrops = {{13, 7}, {17, 18}, {18, 17}},
     .sophia_friend_after = -1,
     .chris_love_after = 1,
     .press_notice = "Chris Love +1"},
    // The loss applies whatever the friendship was, and love plays no part.
    {.name = "DateWithChrisBelowZero",
     .answer = "a",
     .sophia_friend = -2,
     .sophia_love = 1,
     .speakers = &kDateSpeakers,
     .backdrops = {{17, 18}, {18, 17}},
     .sophia_friend_after = -3,
     .chris_love_after = 1,
     .press_notice = "Chris Love +1"},
    {.name = "SophiaAsFriends",
     .answer = "b",
     .sophia_friend = 0,
     .sophia_love = 0,
     .speakers = &kSophiaSpeakers,
     .backdrops = {{13, 7}, {14, 18}, {15, 20}, {18, 21}},
     .sophia_friend_after = 0,
     .chris_love_after = 0,
     .press_notice = ""},
    {.name = "SophiaRomantic",
     .answer = "b",
     .sophia_friend = 1,
     .sophia_love = 1,
     .speakers = &kSophiaSpeakers,
     .backdrops = {{14, 18}, {15, 20}, {18, 21}},
     .sophia_friend_after = 1,
     .chris_love_after = 0,
     .press_notice = ""},
};

INSTANTIATE_TEST_SUITE_P(Evenings, Chapter07, ::testing::ValuesIn(kEvenings),
                         [](const auto& info) { return std::string(info.param.name); });

// The date's friendship loss is the frame block's own notice, on top of the press's.
TEST(Chapter07Date, FrameTenShowsItsOwnNotice) {
    GameDriver g;
    g.open_screen("myroom_chapter_07");
    const Walk w = walk_chapter(g, "a");
    EXPECT_EQ(w.presses[0]["store"]["chris_love"], 1);
    EXPECT_EQ(w.presses[0]["store"]["temp_choice"], 0);
    EXPECT_EQ(w.presses[0]["store"]["notification_message"], "Chris Love +1");
    EXPECT_EQ(w.stat(9, "sophia_friend"), 0);
    EXPECT_EQ(w.stat(10, "sophia_friend"), -1);
    EXPECT_EQ(w.at(10)["store"]["notification_message"], "Sophia Friend -1");
    // Counted against frame 9 rather than as a fixed number, so the check asks only for one more
    // notice than before.
    EXPECT_EQ(w.notifications(10), w.notifications(9) + 1);
    EXPECT_EQ(w.sounds_at(13), std::vector<std::string>{"sfx_thud"});
}

// Sophia's evening changes nothing and shows no notice before the follower gain.
TEST(Chapter07Sophia, ShowsNoNoticeBeforeTheFollowerGain) {
    GameDriver g;
    g.open_screen("myroom_chapter_07");
    const Walk w = walk_chapter(g, "b");
    EXPECT_EQ(w.presses[0]["store"]["temp_choice"], 1);
    EXPECT_EQ(w.presses[0]["notifications"], 0);
    // Works on a copy of the recorded store and drops current_frame, which moves on with every
    // frame. All other fields must then equal those of frame 9.
    auto fields = [&](int frame) {
        nlohmann::json st = w.at(frame)["store"];
        st.erase("current_frame");
        return st;
    };
    for (int f = 10; f <= 22; ++f) {
        EXPECT_EQ(w.notifications(f), 0) << "frame " << f;
        EXPECT_EQ(fields(f), fields(9)) << "frame " << f;
    }
}

// Frames 13, 19 and 20 all take one side of sophia_love: above 0 or not.
TEST(Chapter07Sophia, LoveAboveZeroPicksTheRomanticLines) {
    // Plays Sophia's evening on a new driver with the given love and returns the lines of frames
    // 10 to 20, so line f sits at index f - 10.
    auto lines = [](double love) {
        GameDriver g;
        g.open_screen("myroom_chapter_07");
        bw::store(g.engine()).sophia_love = love;
        const Walk w = walk_chapter(g, "b");
        std::vector<std::string> out;
        for (int f = 10; f <= 20; ++f) out.push_back(w.line(f));
        return out;
    };
    const auto cool = lines(0);
    const auto warm = lines(1);
    for (int f = 10; f <= 20; ++f) {
        const bool tested = f == 13 || f == 19 || f == 20;
        // Checks both directions: frames 13, 19 and 20 must differ, and the other frames must be
        // the same.
        EXPECT_EQ(cool[f - 10] != warm[f - 10], tested) << "frame " << f;
    }
    // Only the sign matters, not the size: -3 must read like 0, and 4 like 1.
    EXPECT_EQ(lines(-3), cool);
    EXPECT_EQ(lines(4), warm);
}

// A tap beside the buttons puts a second pair over the first; one press ends both.
TEST(Chapter07Choice, SecondPairGoesWithTheFirstPress) {
    GameDriver g;
    g.open_screen("myroom_chapter_07");
    ASSERT_TRUE(g.tap_until_frame(6));
    g.run("tap");
    g.run("tap");
    auto s = g.state();
    int pairs = 0;
    // Each match adds 1, as true converts to one. Two instances mean that both pairs are on
    // screen.
    for (const auto& i : s["instances"]) pairs += i == "button_choice_a";
    EXPECT_EQ(pairs, 2);
    EXPECT_EQ(s["store"]["choice_a"], "I'd love to!");
    EXPECT_EQ(s["store"]["choice_b"], "I have plans.");
    g.run("press button_choice_a");
    s = g.state();
    EXPECT_FALSE(has_instance(s, "button_choice_a"));
    EXPECT_FALSE(has_instance(s, "button_choice_b"));
    // Had the press counted for both pairs, chris_love would be 2 and the frame would have moved
    // on twice.
    EXPECT_EQ(s["store"]["chris_love"], 1);
    EXPECT_EQ(s["store"]["current_frame"], 7);
    // No tap is sent here: the passing steps alone bring the response and move current_frame from
    // 7 to 8.
    g.run("step 10");
    EXPECT_EQ(g.state()["store"]["current_frame"], 8);
}

}  // namespace
}  // namespace bw::test
