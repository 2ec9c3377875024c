// Notices and follower gains.
#include "runtime/notification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "platform/engine.h"
#include "runtime/scripts.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Steps the real engine to check how notices rise, expire and share their text, and samples
// follower gains to check their spread. show_notice and gain_random_followers leave their message
// in one store field, which ordinary notices show, so a newer message replaces the text of older
// ones; a failed-save notice carries its own. Since a notice draws a shadow and a text, the
// expected text counts are twice the number of notices, and drawn texts are read after a step.
TEST(Notification, RisesFromItsFixedPointFadesAndGoesInItsThreeHundredthStep) {
    test::GameDriver game;
    game.open_screen("myroom_credits");  // a screen that stays put
    Engine& e = game.engine();
    auto& n = e.create<Notification>();
    n.x = 370;  // wherever it was made, it moves to (300, 500)
    n.y = 280;
    // Called by hand after the position is set, to show that creation overwrites it.
    n.on_create(e);
    EXPECT_EQ(n.x, 300);
    EXPECT_EQ(n.y, 500);
    for (int i = 0; i < 100; ++i) e.run_step();
    EXPECT_EQ(n.y, 400);
    EXPECT_EQ(n.alpha, 1);
    // 100 and 199 steps make 299, the last step at which the notice still exists.
    for (int i = 0; i < 199; ++i) e.run_step();
    EXPECT_EQ(e.count("notification"), 1);
    e.run_step();  // the 300th step
    EXPECT_EQ(e.count("notification"), 0);
}

TEST(Notification, EveryLiveNoticeShowsTheLatestMessage) {
    test::GameDriver game;
    Engine& e = game.engine();
    show_notice(e, "Chris Friend -1");
    // Well short of 300 steps, so the first notice is still alive when the second appears.
    for (int i = 0; i < 50; ++i) e.run_step();
    show_notice(e, "Popularity +2");
    e.run_step();
    int shown = 0;
    for (const DrawItem& item : e.frame().items())
        if (auto* t = std::get_if<DrawText>(&item)) {
            EXPECT_EQ(t->text, "Popularity +2");
            ++shown;
        }
    EXPECT_EQ(shown, 4);  // two notices, each a shadow and a text
}

// The texts drawn this frame, each once (a notice draws a shadow and a text).
std::map<std::string, int> drawn_texts(const Engine& e) {
    // Counts draws per text, so one notice gives 2 and a text that was not drawn reads as 0.
    std::map<std::string, int> texts;
    for (const DrawItem& item : e.frame().items())
        if (auto* t = std::get_if<DrawText>(&item)) ++texts[t->text];
    return texts;
}

TEST(Notification, AFailedSaveAtAChapterEndLeavesTheLiveNoticeItsText) {
    const struct {
        const char* what;
        std::function<void(Engine&)> notice;
    } cases[] = {
        {"an answer notice", [](Engine& e) { show_notice(e, "Chris Friend -1"); }},
        {"a follower notice", [](Engine& e) { gain_random_followers(e); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = test::fresh_dir();
        std::filesystem::create_directory(dir + "/savegame.ini");  // no save can be written
        test::GameDriver game({.save_dir = dir});
        game.open_screen("myroom_chapter_02");
        Engine& e = game.engine();
        c.notice(e);
        // Copied before the chapter ends, because the follower notice has a random number in it.
        const std::string live = store(e).notification_message;
        ASSERT_FALSE(live.empty());
        for (int i = 0; i < 30; ++i) e.run_step();
        end_chapter(e);
        e.run_step();
        EXPECT_TRUE(store(e).save_failed);
        EXPECT_EQ(store(e).notification_message, live);
        EXPECT_EQ(e.count("notification"), 2);
        EXPECT_EQ(drawn_texts(e)[live], 2);
        EXPECT_EQ(drawn_texts(e)[kSaveFailedNotice], 2);
        EXPECT_EQ(game.state()["store"]["save_failed"], true);
        // A notice after it still shows the newest shared text on every shared notice, and the
        // failed-save notice keeps its own.
        show_notice(e, "Popularity +2");
        e.run_step();
        // The older shared notice and the new one both show this text, twice each.
        EXPECT_EQ(drawn_texts(e)["Popularity +2"], 4);
        EXPECT_EQ(drawn_texts(e)[kSaveFailedNotice], 2);
    }
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The failed-save notice has a place of its own under the box, where it stands while it fades,
// so it never lands on a rising notice, however the two are timed; a second failed save takes
// its place rather than stacking over it.
TEST(Notification, AFailedSaveStandsInItsOwnPlaceUnderTheBox) {
    for (const int later : {0, 60, 150}) {
        SCOPED_TRACE(later);
        const std::string dir = test::fresh_dir();
        std::filesystem::create_directory(dir + "/savegame.ini");  // no save can be written
        test::GameDriver game({.save_dir = dir});
        game.open_screen("myroom_chapter_02");
        game.run("tap");  // the first line, in its box
        Engine& e = game.engine();
        game.run("key x");  // the chapter key saves, and cannot
        for (int i = 0; i < later; ++i) e.run_step();
        gain_random_followers(e);
        for (int step = 0; step < 300; ++step) {
            e.run_step();
            std::vector<Rect> others, own;
            for (const DrawItem& item : e.frame().items()) {
                const auto* t = std::get_if<DrawText>(&item);
                if (!t || t->outline == 0 || t->y < 124) continue;  // the notices' texts
                const Rect box{t->x - t->outline, t->y - t->outline,
                               e.text().width(t->font, t->text) + 2.0 * t->outline + 1,
                               e.text().line_height(t->font) + 2.0 * t->outline + 1};
                (t->text == kSaveFailedNotice ? own : others).push_back(box);
                if (t->text == kSaveFailedNotice) {
                    EXPECT_EQ(std::pair(t->x, t->y), std::pair(16.0, 132.0)) << step;
                }
            }
            ASSERT_LE(own.size(), 1u);
            for (const Rect& o : own)
                for (const Rect& r : others) EXPECT_FALSE(overlap(o, r)) << "step " << step;
        }
    }

    const std::string dir = test::fresh_dir();
    std::filesystem::create_directory(dir + "/savegame.ini");
    test::GameDriver game({.save_dir = dir});
    game.open_screen("myroom_chapter_02");
    Engine& e = game.engine();
    game.run("key x");
    game.run("step 99");
    EXPECT_EQ(game.state()["notifications"], 1);
    game.run("key x");  // the same notice again, from the start
    EXPECT_EQ(game.state()["notifications"], 1);
    game.run("step 100");
    EXPECT_EQ(drawn_texts(e)[kSaveFailedNotice], 2);  // still there, its shadow and its text
    game.run("step 198");
    EXPECT_EQ(game.state()["notifications"], 1);
    game.run("step 1");  // its 300th step
    EXPECT_EQ(game.state()["notifications"], 0);
}

// The save fails at a chapter's end as the ad card opens over the game: the notice waits whole
// under the card, then shows its full time, opaque and then fading, over the end scene. Played
// through the automation commands, with ad cards of several lengths (none at all included).
TEST(Notification, AFailedSaveAtAChapterEndWaitsForTheAdCardToClose) {
    for (const int card_steps : {0, 90, 600}) {
        SCOPED_TRACE(card_steps);
        const std::string dir = test::fresh_dir();
        std::filesystem::create_directory(dir + "/savegame.ini");  // no save can be written
        test::GameDriver game({.save_dir = dir});
        Engine& e = game.engine();
        e.ads().set_show_steps(card_steps);
        game.open_screen("myroom_chapter_02");
        game.run("tap");
        store(e).current_frame = chapter_02().end_frame();
        game.run("tap");  // the end frame: the save fails and the ad card opens
        ASSERT_EQ(game.state()["store"]["save_failed"], true);
        const auto notice = [&]() -> std::optional<DrawText> {
            for (const DrawItem& item : e.frame().items())
                if (auto* t = std::get_if<DrawText>(&item);
                    t && t->text == kSaveFailedNotice && t->outline > 0)
                    return *t;
            return std::nullopt;
        };
        int covered = 0;
        while (game.state()["ads"]["covering"].get<bool>()) {
            const auto shown = notice();
            ASSERT_TRUE(shown) << "gone under the card after " << covered << " steps";
            EXPECT_EQ(shown->alpha, 1) << covered;
            game.run("step 1");
            ++covered;
        }
        EXPECT_GE(covered, card_steps - 1);
        EXPECT_EQ(e.screen(), "myroom_chapter_02");  // the end scene, until the next tap
        // After the card: opaque for 100 steps, then fading, in its place under the box.
        int opaque = 0, shown_steps = 0;
        while (const auto shown = notice()) {
            EXPECT_EQ(std::pair(shown->x, shown->y), std::pair(16.0, 132.0));
            if (shown->alpha == 1) ++opaque;
            ++shown_steps;
            game.run("step 1");
            ASSERT_LE(shown_steps, 400);
        }
        EXPECT_GE(opaque, 100);
        EXPECT_GE(shown_steps, 295);
    }
}

TEST(FollowerGain, AddsPopularityPlusOneToFiveWithTheEndsHalfAsLikely) {
    test::GameDriver game;
    Engine& e = game.engine();
    Store& s = store(e);
    std::map<int, int> counts;
    const int draws = 16000;
    for (int i = 0; i < draws; ++i) {
        // Alternating 1 and 26 shows that the gain follows popularity: with 26, a gain of 29
        // counts under 3.
        s.popularity = i % 2 ? 1 : 26;
        const double before = s.followers;
        gain_random_followers(e);
        const int gain = static_cast<int>(s.followers - before);
        EXPECT_EQ(s.notification_message, "Gained Followers +" + std::to_string(gain));
        ++counts[gain - static_cast<int>(s.popularity)];
    }
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 5);
    for (int r = 1; r <= 5; ++r) {
        // Of 16000 draws, 1 and 5 should each come up about 2000 times and 2, 3 and 4 about 4000
        // times, within 10 percent.
        const double expected = (r == 1 || r == 5 ? 0.125 : 0.25) * draws;
        EXPECT_NEAR(counts[r], expected, expected * 0.1) << r;
    }
}

}  // namespace
}  // namespace bw
