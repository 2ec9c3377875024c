// Chapter 27, Almost Famous, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 27 and checks what it shows, what it changes in the store and what it saves. One
// test looks just at how the opening settles `dating`; the other walks the whole chapter for
// several answers and starting values. Both fill the store before open_chapter, because the
// opening already rewrites `dating`. The walk keeps the state of the frames it shows, and these
// are compared with the chapter's table, with the numbers of the test row and at last with the
// save.
const std::string kTitle = "Almost Famous";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 53;

// The line that a frame shows with this partner and answer code, read off the
// chapter's table.
std::string line_for(int frame, const std::string& partner, int code) {
    // The two passed fields are set and the rest keep their defaults, so the result holds for
    // conditions that depend on partner and answer alone.
    Store s;
    s.dating = partner;
    s.temp_choice = code;
    // The first match in table order wins. When a guard passes but none of the block's lines does,
    // the search goes on to the next block of that frame.
    for (const Block& b : chapter_27().tap.list)
        if (b.frame == frame && (!b.guard || b.guard(s)))
            for (const Line& l : b.lines)
                if (!l.when || l.when(s)) return l.text;
    return "<no line>";
}

struct Entering {
    const char* dating;
    const char* kept;
};

// The match is exact and case-sensitive: "chris", "Isaac" and the empty string all end as
// "Single".
TEST(Chapter27, OpeningKeepsAPartnerAndMakesAnythingElseSingle) {
    for (const Entering& e :
         {Entering{"Chris", "Chris"}, Entering{"Sophia", "Sophia"}, Entering{"Single", "Single"},
          Entering{"", "Single"}, Entering{"chris", "Single"}, Entering{"Isaac", "Single"}}) {
        SCOPED_TRACE(std::string("entering with \"") + e.dating + "\"");
        GameDriver g;
        store(g.engine()).dating = e.dating;
        open_chapter(g, chapter_27(), kTitle, kMusic);
        EXPECT_EQ(g.state()["store"]["dating"], e.kept);
    }
}

struct Path {
    std::string answers;   // frame 7
    const char* entering;  // `dating` before the chapter opens
    double isaac_love;
    const char* partner;       // `dating` as the opening leaves it
    const char* club_speaker;  // frame 33, or the library's Peter
    double popularity, brains;
    const char* notice;
};

class Chapter27Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter27Paths, PlaysFromTheCardToChapter28) {
    const Path& p = GetParam();
    const int code = p.answers[0] - 'a';
    // A love of 0 or below picks the first line at frames 4 and 5, anything above picks the
    // second: the rows with 0 and -1 give case 0, those with 1 and 2 give case 1.
    const int isaac_case = p.isaac_love <= 0 ? 0 : 1;
    GameDriver g;
    store(g.engine()).dating = p.entering;
    store(g.engine()).isaac_love = p.isaac_love;
    open_chapter(g, chapter_27(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "Vicky", .backdrop = 11, .music = kMusic},
             Shows{.frame = 4, .speaker = "Isaac", .line_case = isaac_case},
             Shows{.frame = 5, .speaker = "player", .line_case = isaac_case},
             Shows{.frame = 7, .speaker = "story"},
             Shows{.frame = 8, .speaker = "player", .line_case = code, .timer = true},
             Shows{.frame = 9, .speaker = "story", .backdrop = 3},
             Shows{.frame = 15, .speaker = "player"},
             Shows{.frame = 17, .speaker = "story"},
             Shows{.frame = 20, .speaker = "player", .line_case = code},
             Shows{.frame = 21, .speaker = "story", .backdrop = 4},
             Shows{.frame = 24,
             .speaker = "story",
             .backdrop = code == 0 ? 19 : 14,
             .music = code == 0 ? "bgm_party" : "bgm_calm_night"},
             Shows{.frame = 33, .speaker = p.club_speaker},
             Shows{
                 .frame = 42, .speaker = "story", .backdrop = 4, .music = "bgm_beautiful_mystery"},
             Shows{.frame = 52, .speaker = "Sophia"},
         })
        expect_shows(w, chapter_27(), shows, s);
    // These lines hang on partner and answer together. The lookup uses the partner left by the
    // opening, so the row entering with "Someone" is looked up as "Single".
    for (int frame : {25, 31, 35, 39, 41})
        EXPECT_EQ(w.at(frame)["chapter"]["dialogue"], line_for(frame, p.partner, code)) << frame;

    EXPECT_EQ(w.at(8)["store"]["notification_message"], p.notice);
    EXPECT_EQ(w.at(8)["store"]["popularity"], p.popularity);
    EXPECT_EQ(w.at(8)["store"]["brains"], p.brains);

    // The article: +25 popularity and +700 followers at once, with no notice.
    EXPECT_EQ(w.at(15)["store"]["popularity"], p.popularity + 25);
    EXPECT_EQ(w.at(15)["store"]["followers"], w.at(14)["store"]["followers"].get<double>() + 700);
    EXPECT_EQ(w.at(15)["store"]["notification_message"], w.at(14)["store"]["notification_message"]);
    // The count may fall, since an earlier notice can vanish between the two frames, but it may
    // not rise.
    EXPECT_LE(w.at(15)["notifications"], w.at(14)["notifications"]);
    const double famous = w.at(17)["store"]["followers"].get<double>();
    EXPECT_EQ(famous, 37 + 700);
    EXPECT_NE(w.at(17)["chapter"]["dialogue"].get<std::string>().find(number_text(famous)),
              std::string::npos);

    // The post at 22 gains on top, counting the raised popularity.
    const int gain = static_cast<int>(w.at(22)["store"]["followers"].get<double>() - famous);
    // With answer a the popularity is 2 + 25 = 27, so the random gain must lie between 28 and 32.
    EXPECT_GE(gain, 1 + p.popularity + 25);
    EXPECT_LE(gain, 5 + p.popularity + 25);
    EXPECT_EQ(w.at(22)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    expect_end_frame(w, g, kEnd, 28);
    EXPECT_EQ(saved_text(g, "dating"), p.partner);
    EXPECT_EQ(saved(g, "popularity"), p.popularity + 25);
    EXPECT_EQ(saved(g, "brains"), p.brains);
    EXPECT_EQ(saved(g, "followers"), famous + gain);
}

// Answer a leads to the club, where the partner speaks at 33, or Jacob for a single player; answer
// b leads to Peter.
INSTANTIATE_TEST_SUITE_P(
    Answers, Chapter27Paths,
    ::testing::Values(Path{"a", "Chris", 0, "Chris", "Chris", 2, 1, "Popularity +1"},
                      Path{"a", "Sophia", 1, "Sophia", "Sophia", 2, 1, "Popularity +1"},
                      Path{"a", "Someone", -1, "Single", "Jacob", 2, 1, "Popularity +1"},
                      Path{"b", "Chris", 2, "Chris", "Peter", 1, 2, "Brains +1"},
                      Path{"b", "Single", 0, "Single", "Peter", 1, 2, "Brains +1"}),
    [](const auto& info) {
        // Test names may not contain a minus sign, so the love is shifted by one: -1 becomes
        // "isaac0".
        return info.param.answers + "_" + info.param.partner + "_isaac" +
               std::to_string(static_cast<int>(info.param.isaac_love + 1));
    });

}  // namespace
}  // namespace bw::test
