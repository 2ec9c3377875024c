// Chapter 20, Perspective, played end to end on the real engine: the morning as
// Peter, then the same morning as the player.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/engine.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "  Perspective";
constexpr int kEnd = 43;

// The speaker of every frame up to the end frame, as the story is told.
const std::vector<std::string> kSpeakers = {
    // Peter's morning
    "story", "story", "Adam", "player_peter", "Adam", "Anna", "story", "story", "Isaac",
    "player_peter", "Isaac", "story", "story", "Beth", "player_peter", "story", "Beth",
    "player_peter", "story", "player_peter", "story", "Beth", "story", "player_peter", "story",
    "Beth", "story",
    // the player's
    "story", "story", "player", "Sophia", "player", "story", "player", "Sophia", "player", "Sophia",
    "player", "story", "story", "story", "story", "story"};

TEST(Chapter20, EveryTapTellsOneFrameFromPeterToThePlayer) {
    GameDriver g;
    store(g.engine()).sophia_love = 2;
    store(g.engine()).followers = 90;
    open_chapter(g, chapter_20(), kTitle, "bgm_possible");
    const nlohmann::json before = g.state()["store"];
    const Walk w = walk_chapter(g, "");

    // No choice and no wait: 44 taps reach the end frame, the 45th leaves.
    EXPECT_EQ(w.taps, kEnd + 2);
    ASSERT_EQ(kSpeakers.size(), static_cast<std::size_t>(kEnd));
    for (int frame = 0; frame < kEnd; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const nlohmann::json& st = w.at(frame);
        EXPECT_EQ(current_frame(st), frame + 1);
        EXPECT_EQ(st["chapter"]["character"], kSpeakers[static_cast<std::size_t>(frame)]);
        EXPECT_EQ(st["music"], frame < 27 ? "bgm_possible" : "bgm_calm_night");
        EXPECT_TRUE(st["music_loops"].get<bool>());
        EXPECT_EQ(st["store"]["temp_choice"], 0);
        EXPECT_EQ(st["notifications"], 0);
        EXPECT_EQ(st["chapter"]["timer"], -1) << "nothing starts the response timer";
    }
    for (const auto& [frame, backdrop] : {std::pair{0, 12},
                                          {6, 12},
                                          {7, 10},
                                          {26, 10},
                                          {27, 8},
                                          {28, 7},
                                          {37, 7},
                                          {38, 12},
                                          {40, 10},
                                          {42, 10}})
        EXPECT_EQ(w.at(frame)["backdrop"], backdrop) << "frame " << frame;

    // The chapter changes no stat or relationship value.
    nlohmann::json after = w.at(kEnd)["store"];
    nlohmann::json expected = before;
    for (const char* moving : {"current_frame", "current_chapter"}) {
        after.erase(moving);
        expected.erase(moving);
    }
    EXPECT_EQ(after, expected);
    expect_end_frame(w, g, kEnd, 21);
    EXPECT_EQ(saved(g, "sophia_love"), 2);
    EXPECT_EQ(saved(g, "followers"), 90);
}

// The sprites and texts the last step drew.
std::vector<std::string> drawn_sprites(Engine& engine, double x) {
    std::vector<std::string> names;
    for (const DrawItem& item : engine.frame().items())
        if (const auto* s = std::get_if<DrawSprite>(&item); s && s->x == x)
            names.push_back(s->sprite + "/" + std::to_string(s->sub_image));
    return names;
}
bool drew_text(Engine& engine, const std::string& text) {
    for (const DrawItem& item : engine.frame().items())
        if (const auto* t = std::get_if<DrawText>(&item); t && t->text == text) return true;
    return false;
}

// Peter's lines show Peter on the player's side whatever the player's look and
// name; the player's own lines show the player again.
TEST(Chapter20, ThePlayerSpeaksAsPeterAndThenAsThemself) {
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    store(g.engine()).player_look = 2;
    open_chapter(g, chapter_20(), kTitle, "bgm_possible");

    ASSERT_TRUE(g.tap_until_frame(4));  // frame 3 shown
    ASSERT_EQ(g.state()["chapter"]["character"], "player_peter");
    EXPECT_EQ(drawn_sprites(g.engine(), 136), std::vector<std::string>{"spr_npc_peter_player/0"});
    EXPECT_TRUE(drew_text(g.engine(), "Peter"));
    EXPECT_FALSE(drew_text(g.engine(), "Robin"));

    ASSERT_TRUE(g.tap_until_frame(30));  // frame 29 shown
    ASSERT_EQ(g.state()["chapter"]["character"], "player");
    EXPECT_EQ(drawn_sprites(g.engine(), 136), std::vector<std::string>{"spr_npc_player/2"});
    EXPECT_TRUE(drew_text(g.engine(), "Robin"));
    EXPECT_FALSE(drew_text(g.engine(), "Peter"));
}

}  // namespace
}  // namespace bw::test
