// The profiles: every bio's form, the paging with its wrap-around, and the
// card's texts, which always belong to the picture shown.
#include "frontend/profiles.h"

#include <gtest/gtest.h>

#include "runtime/fonts.h"
#include "tests/frontend/frontend_support.h"

namespace bw::test {
namespace {

// Counts the bytes that do not continue a character (continuation bytes have the form 10xxxxxx),
// so a UTF-8 character counts once however long it is: "é" is C3 A9, where C3 counts and A9 does
// not. The loop takes the bytes as unsigned char, so the mask works on values from 0 to 255.
int code_points(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// An end mark counts only before a space or at the end of the text. "Wait... what?" therefore
// gives 2, as just the last of the three dots has a space after it, and "3.5" gives 0. A mark
// followed by a closing quote is not counted.
int sentences(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            ++n;
    return n;
}

// The form expected of one profile. `characters` covers the whole bio with its "Bio: " label,
// while `sentences` is counted after the label. The rows follow the order of profiles(), as the
// two are matched by index.
struct BioForm {
    const char* name;
    int characters;
    int sentences;
};

TEST(Profiles, EveryBioHasTheFormOfItsProfile) {
    const BioForm forms[] = {
        {"Name: Sophia", 107, 3},  {"Name: Chris", 102, 2},  {"Name: Peter", 90, 2},
        {"Name: Beth", 85, 2},     {"Name: Isaac", 81, 2},   {"Name: Chandra", 123, 2},
        {"Name: Adam", 110, 3},    {"Name: Anna", 102, 2},   {"Name: Lily", 85, 2},
        {"Name: Jacob", 97, 2},    {"Name: Alyssa", 140, 3}, {"Name: Cory", 120, 2},
        {"Name: William", 100, 2}, {"Name: Sid", 149, 2},
    };
    const auto all = profiles();
    // Has to be an ASSERT: the loop below indexes `forms` by the size of `all`, and a longer list
    // would read past the table's end.
    ASSERT_EQ(all.size(), std::size(forms));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string bio = all[i].bio;
        EXPECT_EQ(all[i].name, std::string(forms[i].name));
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a starts-with test. The label's five characters are the ones substr(5) drops below.
        EXPECT_EQ(bio.rfind("Bio: ", 0), 0u) << bio;
        EXPECT_EQ(code_points(bio), forms[i].characters) << bio;
        EXPECT_EQ(sentences(bio.substr(5)), forms[i].sentences) << bio;
        EXPECT_EQ(bio.find('#'), std::string::npos) << bio;
    }
}

// The card's name line and picture, as drawn in the last frame.
std::pair<std::string, int> card(GameDriver& g) {
    // One picture is expected, but an EXPECT does not end the function, so the return below still
    // guards against an empty list and gives -1 instead of reading element 0.
    const auto pictures = drawn_sprites(g.engine(), "spr_npc_bios");
    EXPECT_EQ(pictures.size(), 1u);
    // The name line is known by its place, 114,100, and not by its words, so a wrong name is
    // returned to the caller and shows up in the failed comparison.
    for (const DrawText& t : drawn_texts(g.engine()))
        if (t.x == 114 && t.y == 100)
            return {t.text, pictures.empty() ? -1 : pictures[0].sub_image};
    // With no text at the name's place the result is a pair that no profile has, so the caller's
    // comparison fails.
    return {"", -1};
}

// Sub-images run from 0 to 13 in profile order, so one press back from the first must give 13, and
// one press on from there 0 again.
TEST(Profiles, PagingWrapsAroundAtBothEnds) {
    GameDriver g;
    g.open_screen("myroom_bios");
    g.run("step 1");
    EXPECT_EQ(card(g), std::make_pair(std::string("Name: Sophia"), 0));
    g.run("press button_character_back");
    EXPECT_EQ(card(g), std::make_pair(std::string("Name: Sid"), 13));
    g.run("press button_character_next");
    EXPECT_EQ(card(g), std::make_pair(std::string("Name: Sophia"), 0));
}

TEST(Profiles, TextsChangeInTheSameStepAsThePicture) {
    GameDriver g;
    g.open_screen("myroom_bios");
    g.run("press button_character_back");  // start from Sid
    const auto all = profiles();
    for (int press = 1; press <= 14; ++press) {
        g.run("press button_character_next");
        // Sid is index 13, so press 1 gives 14 % 14 = 0, press 2 gives 1, and press 14 gives 27 %
        // 14 = 13.
        const int shown = (13 + press) % 14;
        EXPECT_EQ(card(g), std::make_pair(std::string(all[shown].name), shown));
        // No step is run between the press and this check, so a bio that lagged a step behind its
        // picture would fail here.
        EXPECT_EQ(drawn_texts(g.engine(), all[shown].bio).size(), 1u);
    }
    EXPECT_EQ(card(g).second, 13);  // fourteen presses come back
    EXPECT_EQ(g.state()["sounds"], nlohmann::json::array());
}

TEST(Profiles, CardTextsAreDrawnWhereAndHowTheCardSays) {
    GameDriver g;
    g.open_screen("myroom_bios");
    g.run("step 1");
    const Corners yellow_orange{rgb(0xFFFF00), rgb(0xFFA040), rgb(0xFFFF00), rgb(0xFFA040)};
    // The lines stand 30 apart in y. The first three are single lines with -1 for both wrap and
    // sep; the bio alone wraps, at 600, with 28 from one line to the next.
    const struct {
        std::string text;
        double y;
        int wrap, sep;
    } lines[] = {{"Name: Sophia", 100, -1, -1},
                 {"Age: 19 years old", 130, -1, -1},
                 {"Zodiak: Capricorn", 160, -1, -1},
                 {profiles()[0].bio, 190, 600, 28}};
    for (const auto& line : lines) {
        const auto drawn = drawn_texts(g.engine(), line.text);
        ASSERT_EQ(drawn.size(), 1u) << line.text;
        EXPECT_EQ(drawn[0].x, 114);
        EXPECT_EQ(drawn[0].y, line.y);
        EXPECT_EQ(drawn[0].wrap, line.wrap);
        EXPECT_EQ(drawn[0].sep, line.sep);
        EXPECT_EQ(drawn[0].colours, yellow_orange);
        EXPECT_EQ(drawn[0].alpha, 1);
    }
}

TEST(Profiles, EachVisitStartsAtSophiaWithTheButtonsFadingIn) {
    GameDriver g;
    g.open_screen("myroom_bios");
    // Leaves the first visit on another profile with its fade finished, so that the second visit
    // has both to reset.
    g.run("press button_character_next");
    g.run("step 20");
    EXPECT_EQ(drawn_sprites(g.engine(), "spr_button_character_next").at(0).alpha, 1);
    g.open_screen("myroom_bios");
    g.run("step 1");
    EXPECT_EQ(card(g).second, 0);
    EXPECT_NEAR(drawn_sprites(g.engine(), "spr_button_character_next").at(0).alpha, 0.07, 1e-9);
    // This makes 15 steps since the screen opened. At 0.07 a step, 14 of them reach 0.98 and the
    // fifteenth would reach 1.05, so an alpha of exactly 1 also shows that the fade stops at its
    // top.
    g.run("step 14");
    EXPECT_EQ(drawn_sprites(g.engine(), "spr_button_character_back").at(0).alpha, 1);
}

// Shared edges count as inside: a box with x 10 and w 20 fits an outer one with x 0 and w 30,
// since 30 <= 30.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The page reads as one card: drawn first, under everything, it holds every profile's four texts
// within its gold rule in either font the page can be drawn in, and the figure standing on its
// bottom edge below the longest bio; the paging buttons lie on it, clear of the figure.
TEST(Profiles, TextsAndFigureStandOnOneCard) {
    // The card shrunk by the rule's inset on all four sides, which is why width and height lose it
    // twice.
    const Rect rule{kProfileCard.x + kProfileCardRule, kProfileCard.y + kProfileCardRule,
                    kProfileCard.w - 2 * kProfileCardRule, kProfileCard.h - 2 * kProfileCardRule};
    for (const bool after_a_chapter : {false, true}) {
        SCOPED_TRACE(after_a_chapter ? "after a chapter line" : "before any chapter");
        GameDriver g;
        Engine& e = g.engine();
        if (after_a_chapter) {
            g.open_screen("myroom_chapter_02");
            g.run("tap");
        }
        g.open_screen("myroom_bios");
        for (int profile = 0; profile < 14; ++profile) {
            // The first profile needs only a step to have a frame drawn; after that one press per
            // round keeps the page in line with `profile`, which the sub-image check confirms.
            g.run(profile == 0 ? "step 1" : "press button_character_next");
            const auto& items = e.frame().items();
            ASSERT_FALSE(items.empty());
            const auto* card = std::get_if<DrawSprite>(&items.front());
            ASSERT_TRUE(card && card->sprite == "spr_bios_card");
            const DrawSprite figure = drawn_sprites(e, "spr_npc_bios").at(0);
            ASSERT_EQ(figure.sub_image, profile);
            const SpriteSpec& spec = e.assets().sprite(figure.sprite);
            // A sprite is placed by its origin, so taking off ox and oy gives its top left corner.
            // The size is the unscaled one.
            const Rect body{figure.x - spec.ox, figure.y - spec.oy, static_cast<double>(spec.w),
                            static_cast<double>(spec.h)};
            EXPECT_TRUE(inside(body, kProfileCard));
            EXPECT_EQ(body.y + body.h, kProfileCard.y + kProfileCard.h);  // its waist on the edge
            double words_bottom = 0;
            for (const DrawText& t : drawn_texts(e)) {
                if (t.x != 114) continue;  // the card's four texts
                double w = 0;
                // The text is broken with the same font and wrap it was drawn with, and its widest
                // line gives the box its width.
                const auto& lines = e.text().lines(t.font, t.text, t.wrap);
                for (const std::string& l : lines)
                    w = std::max(w, static_cast<double>(e.text().width(t.font, l)));
                // A sep of -1 stands for the font's own line height. The last line adds a full
                // line height and no sep: three lines with sep 28 and a line height of 24 take 2 *
                // 28 + 24 = 80.
                const double sep = t.sep > 0 ? t.sep : e.text().line_height(t.font);
                const double h =
                    sep * static_cast<double>(lines.size() - 1) + e.text().line_height(t.font);
                EXPECT_TRUE(inside({t.x, t.y, w, h}, rule)) << t.text;
                words_bottom = std::max(words_bottom, t.y + h);
            }
            EXPECT_LT(words_bottom, body.y) << "the bio runs into the figure";
            for (const char* button : {"button_character_back", "button_character_next"}) {
                const Rect b = e.find(button)->hit_box(e);
                EXPECT_TRUE(inside(b, rule)) << button;
                // The button must lie wholly to the left or wholly to the right of the figure;
                // touching its side is allowed.
                EXPECT_TRUE(b.x + b.w <= body.x || b.x >= body.x + body.w) << button;
            }
        }
    }
}

// The front end sets no font: its texts follow whatever was drawn last.
TEST(Profiles, CardUsesTheFontSetLast) {
    GameDriver fresh;
    fresh.open_screen("myroom_bios");
    fresh.run("step 1");
    EXPECT_EQ(drawn_texts(fresh.engine(), "Name: Sophia").at(0).font, kDefaultFont);

    GameDriver after_chapter;
    after_chapter.open_screen("myroom_chapter_02");
    after_chapter.run("tap");  // frame 1: the dialogue box sets its font
    after_chapter.open_screen("myroom_bios");
    after_chapter.run("step 1");
    EXPECT_EQ(drawn_texts(after_chapter.engine(), "Name: Sophia").at(0).font,
              story_fonts(after_chapter.engine()).dialogue);
}

}  // namespace
}  // namespace bw::test
