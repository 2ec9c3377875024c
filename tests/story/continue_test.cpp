// Continue opens every saved chapter at its card, whatever the last game left
// behind in the fields that are not saved.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/settings_file.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

TEST(ContinueEveryChapter, OpensTheSavedChapterAtItsCard) {
    for (const Chapter* chapter : story_chapters()) {
        if (chapter->number < 1 || chapter->number > 43) continue;
        SCOPED_TRACE(chapter->screen_name());
        const std::string dir = test::fresh_dir();
        SettingsFile save;
        save.set_number("save1", "current_chapter", chapter->number);
        save.set_text("save1", "player_name", "Sam");
        ASSERT_TRUE(save.save(dir + "/savegame.ini"));

        test::GameDriver game({.save_dir = dir});
        game.open_screen("myroom_mainmenu");
        store(game.engine()).temp_choice = 2;  // left over from another chapter
        store(game.engine()).current_frame = 17;
        game.run("press button_continue\nstep 1");
        auto st = game.state();
        EXPECT_EQ(st["screen"], chapter->screen_name());
        EXPECT_EQ(st["store"]["current_frame"], 0);
        EXPECT_EQ(st["store"]["temp_choice"], 0);
        EXPECT_EQ(st["store"]["player_name"], "Sam");
        EXPECT_EQ(st["chapter"]["chapter_number"], fmt::format("Chapter {:02}", chapter->number));
        EXPECT_EQ(st["chapter"]["chapter_title"], chapter->title);
        EXPECT_EQ(st["chapter"]["dialogue"], "");
        EXPECT_EQ(st["music"], chapter->music);
    }
}

}  // namespace
}  // namespace bw
