// Chapter 43, Let's Party, played end to end on the real engine, to the
// stay-tuned screen and on to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = " Let's Party";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 58;

struct Path {
    char answer;
    // The answer decides where the party is held, and that backdrop must last from frame 18 to 57.
    int party_backdrop;
};

class Chapter43Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter43Paths, PlaysFromTheCardToTheStayTunedScreen) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    // A value other than the fresh one, so that finding 4 in the save shows it was carried through
    // the whole chapter.
    store(g.engine()).sophia_love = 4;
    open_chapter(g, chapter_43(), kTitle, kMusic);
    // A copy taken when the chapter has just opened. Comparing it with frame 57 shows that the
    // chapter moved none of the listed values, without writing out what a fresh game holds.
    const nlohmann::json card = g.state()["store"];
    const Walk w = walk_chapter(g, std::string(1, p.answer));
    const Store& s = store(g.engine());
    const int code = p.answer - 'a';

    // Frame 14 has line_case 0 for both answers: Sophia's reply is the same whichever place was
    // named at 12.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 17, .music = kMusic},
             Shows{.frame = 11, .speaker = "Chris"},
             Shows{.frame = 12, .speaker = "story"},
             Shows{.frame = 13, .speaker = "player", .line_case = code, .timer = true},
             Shows{.frame = 14, .speaker = "Sophia", .line_case = 0},
             Shows{.frame = 15, .speaker = "story", .backdrop = 18, .music = kMusic},
             Shows{.frame = 18, .speaker = "story", .backdrop = p.party_backdrop, .music = kMusic},
             Shows{.frame = 19,
             .speaker = "player",
             .backdrop = p.party_backdrop,
             .music = "bgm_rapbeat"},
             Shows{.frame = 41, .speaker = "Cory"},
             Shows{.frame = 51, .speaker = "story", .music = "bgm_calm_night"},
             Shows{.frame = 53, .speaker = "player"},
             Shows{.frame = 57, .speaker = "story", .backdrop = p.party_backdrop},
         })
        expect_shows(w, chapter_43(), shows, s);
    EXPECT_NE(line_at(w, 11).find("Robin"), std::string::npos) << line_at(w, 11);
    EXPECT_TRUE(w.at(19)["music_loops"].get<bool>());
    // The opposite of frame 19, and the reason the music can run out in the last test.
    EXPECT_FALSE(w.at(51)["music_loops"].get<bool>()) << "the toast's track plays once";

    // The answer changes nothing but the code and shows no notice.
    EXPECT_EQ(w.at(13)["store"]["temp_choice"], code);
    EXPECT_EQ(w.at(13)["notifications"], 0);
    for (const char* key : {"followers", "popularity", "sophia_love", "gpa", "dating"})
        EXPECT_EQ(w.at(57)["store"][key], card[key]) << key;

    // The end saves chapter 44 and leads to the stay-tuned screen, not a chapter.
    const nlohmann::json& end = w.at(kEnd);
    // The end is checked piece by piece here, not through expect_end_frame as in the chapters
    // before, because this one does not lead to another chapter.
    EXPECT_EQ(end["chapter"]["character"], "story");
    EXPECT_EQ(end["chapter"]["dialogue"], "");
    EXPECT_EQ(end["backdrop"], 24);
    EXPECT_TRUE(end["ads"]["covering"].get<bool>());
    EXPECT_EQ(saved(g, "current_chapter"), 44);
    EXPECT_EQ(saved(g, "sophia_love"), 4);
    // The state recorded after the chapter was left, which must already hold the new chapter
    // number.
    EXPECT_EQ(w.left["screen"], "myroom_staytuned");
    EXPECT_EQ(w.left["store"]["current_chapter"], 44);

    // The stay-tuned screen is given one step before the tap that leads on to the main menu.
    g.run("step 1\ntap");
    EXPECT_EQ(g.state()["screen"], "myroom_mainmenu");
}

// 'a' leads to backdrop 19 and 'b' to 15; the letter alone names the test.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter43Paths, ::testing::Values(Path{'a', 19}, Path{'b', 15}),
                         [](const auto& info) { return std::string(1, info.param.answer); });

TEST(Chapter43, EitherPlaceHearsTheSameNight) {
    GameDriver club, frat;
    open_chapter(club, chapter_43(), kTitle, kMusic);
    open_chapter(frat, chapter_43(), kTitle, kMusic);
    const Walk a = walk_chapter(club, "a");
    const Walk b = walk_chapter(frat, "b");
    // Two lines may differ, the answer at 13 and the arrival at 18; the rest of the night must
    // read the same in both places.
    for (int frame = 0; frame <= 57; ++frame)
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), frame == 13 || frame == 18)
            << "frame " << frame;
}

TEST(Chapter43, AfterTheToastsTrackEndsTheNightGoesOnInSilence) {
    GameDriver g;
    open_chapter(g, chapter_43(), kTitle, kMusic);
    // Taps until 52 is current, which means that frame 51 has run and started its track. A
    // question is answered with 'a' and given ten steps for its wait. The guard keeps a stuck
    // chapter from looping forever, and the assert below reports it.
    for (int guard = 0; guard < 400 && current_frame(g.state()) != 52; ++guard) {
        if (has_instance(g.state(), "button_choice_a"))
            g.run("press button_choice_a\nstep 10");
        else
            g.run("tap");
    }
    ASSERT_EQ(current_frame(g.state()), 52);
    ASSERT_EQ(g.state()["music"], "bgm_calm_night");
    int steps = 0;
    // Steps on without a tap until no track is reported. The limit of 36000 steps makes a looping
    // track fail the check below, not hang the test.
    while (!g.state()["music"].is_null() && steps < 60 * 600) {
        g.run("step 60");
        steps += 60;
    }
    EXPECT_TRUE(g.state()["music"].is_null()) << "the track never ended";
    // Two taps lead from 52 to 54. The story must go on without music, and neither frame may start
    // the ended track again.
    g.run("tap\ntap");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 54);
    EXPECT_TRUE(st["music"].is_null());
}

}  // namespace
}  // namespace bw::test
