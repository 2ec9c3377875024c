// The music a button or the logo's end starts is named ahead, like the
// pictures of the screen it opens: the title's track from the logo, and the
// chapter's own track from New Game and Continue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frontend/frontend_support.h"

namespace bw::test {
namespace {

TEST(MusicAhead, TheLogoNamesTheTitlesTrack) {
    GameDriver g;
    g.open_screen("myroom_logo");
    EXPECT_EQ(g.engine().art_soon().music, std::vector<std::string>{"bgm_menu"});
    g.run("step 130");  // the logo's two seconds
    ASSERT_EQ(g.state()["screen"], "myroom_title");
    EXPECT_EQ(g.state()["music"], "bgm_menu");
}

TEST(MusicAhead, NewGameAndContinueNameTheirChaptersTracks) {
    struct Case {
        double saved;
        std::vector<std::string> tracks;  // New Game's chapter 1, then Continue's
    };
    const Case cases[] = {
        {0, {"bgm_possible"}},                    // nothing to continue
        {1, {"bgm_possible"}},                    // both open chapter 1
        {8, {"bgm_possible", "bgm_calm_night"}},  // Continue opens chapter 8
        {44, {"bgm_possible"}},                   // Continue opens the extras
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", c.saved}}})});
        g.open_screen("myroom_mainmenu");
        const ArtList soon = g.engine().art_soon();
        EXPECT_EQ(soon.music, c.tracks);
        // Naming them started nothing: the menu's own music plays on.
        EXPECT_EQ(g.state()["screen"], "myroom_mainmenu");
        EXPECT_EQ(g.state()["music"], "bgm_menu");
        // And the named track is the one the chapter starts.
        if (c.tracks.size() > 1) {
            g.run("press button_continue");
            g.run("step 1");
            EXPECT_EQ(g.state()["music"], c.tracks.back());
        }
    }
}

}  // namespace
}  // namespace bw::test
