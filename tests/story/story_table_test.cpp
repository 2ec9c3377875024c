// Checks that every declared chapter can be read off its table: frames without
// gaps, captions that match the answer buttons' table, known speakers, lines
// that fit the dialogue box, and the end and leave frames.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "runtime/chapter.h"
#include "runtime/choice_effects.h"
#include "runtime/dialogue_view.h"
#include "runtime/fonts.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

constexpr int kDialogueWrap = 775;
constexpr int kDialogueLines = 4;
constexpr int kBonusChapter = 300;  // has no end frame and leaves by its own last block

// The screen the leave frame opens: the next chapter, or the end of the road.
std::string next_screen(int number) {
    // Numbers are padded to two digits, so 7 gives "myroom_chapter_08" and 9 gives
    // "myroom_chapter_10". Chapters 43 and 44 lead to fixed names, so they must be caught before
    // that rule applies.
    if (number == 43) return "myroom_staytuned";
    if (number == 44) return "myroom_credits";
    return fmt::format("myroom_chapter_{:02}", number + 1);
}

// Blocks of both handlers, by frame, with the handler each stands in.
struct Placed {
    const Block* block;
    bool timer;
};
// A multimap keeps both blocks when a tap block and a timer block share a frame, and it walks them
// in rising frame order, so rbegin() gives the highest frame. The entries point into the chapter's
// own lists, so the chapter must outlive the result.
std::multimap<int, Placed> blocks_by_frame(const Chapter& chapter) {
    std::multimap<int, Placed> all;
    for (const Block& b : chapter.tap.list) all.emplace(b.frame, Placed{&b, false});
    for (const Block& b : chapter.timer.list) all.emplace(b.frame, Placed{&b, true});
    return all;
}

// The longest values a line can be filled with.
Store& long_values() {
    // The store is built once and shared, but these three fields are set again on each call, so a
    // change a caller makes to them does not carry over.
    static Store s;
    s.player_name = "Bartholomew Fitzgerald X";  // 24 characters
    s.followers = 123456;
    s.gpa = 3.99;
    return s;
}

class StoryTable : public ::testing::TestWithParam<const Chapter*> {
protected:
    // One game serves the whole suite. The tests use it to look up assets and measure text and run
    // no story steps, so their order does not matter.
    static void SetUpTestSuite() { driver_ = new test::GameDriver(); }
    static void TearDownTestSuite() {
        delete driver_;
        driver_ = nullptr;
    }
    static Engine& engine() { return driver_->engine(); }
    const Chapter& chapter() const { return *GetParam(); }

    static test::GameDriver* driver_;
};
test::GameDriver* StoryTable::driver_ = nullptr;

// A block in either handler is enough for a frame. The range runs from 0 to end + 1, because the
// leave frame directly follows the end frame.
TEST_P(StoryTable, EveryFrameUpToTheLeaveFrameHasABlock) {
    const Chapter& c = chapter();
    auto frames = blocks_by_frame(c);
    ASSERT_FALSE(frames.empty());
    // Without an end frame, the highest block takes the place of the leave frame: if it is at 20,
    // end becomes 19 and the loop covers 0 to 20. Reading rbegin() relies on the check for an
    // empty map above.
    const int end = c.number == kBonusChapter ? frames.rbegin()->first - 1 : c.end_frame();
    ASSERT_GE(end, 1) << "no end frame";
    for (int frame = 0; frame <= end + 1; ++frame) {
        // The unfinished last chapter stops after its card and first line.
        if (c.number == 44 && frame > 1 && frame < end) continue;
        EXPECT_TRUE(frames.count(frame)) << "frame " << frame << " has no block";
    }
    for (const auto& [frame, placed] : frames)
        EXPECT_LE(frame, end + 1) << "a block after the leave frame never runs";
}

// The comparison goes both ways: first the captions of the chapter's choices against the table,
// then the table's rows against the choices found. The first pass alone would miss a row whose
// choice block was removed from the chapter.
TEST_P(StoryTable, ChoicesMatchTheEffectTable) {
    const Chapter& c = chapter();
    std::set<std::pair<int, bool>> offered;  // (frame, from the timer handler)
    for (const auto& [frame, placed] : blocks_by_frame(c)) {
        if (placed.block->kind != BlockKind::choice) continue;
        // Rows for different answers to one choice share a frame and a handler, so a single entry
        // serves them all. The handler is part of the key, so a tap block cannot satisfy a row
        // marked from_timer on the same frame.
        offered.insert({frame, placed.timer});
        EXPECT_EQ(placed.block->captions, choice_captions(c.number, frame)) << "frame " << frame;
    }
    // Every row of the table for this chapter is offered, from the handler it names.
    for (const EffectRow& row : choice_effect_rows()) {
        if (row.chapter != c.number) continue;
        EXPECT_TRUE(offered.count({row.frame, row.from_timer}))
            << "frame " << row.frame << (row.from_timer ? " (timer)" : " (tap)") << " answer "
            << row.answer << " is never offered";
    }
}

// The key "story" passes without a lookup; any other key must be one that find_speaker knows.
TEST_P(StoryTable, SpeakersAreKnownKeys) {
    for (const auto& [frame, placed] : blocks_by_frame(chapter()))
        for (const Line& line : placed.block->lines)
            EXPECT_TRUE(line.speaker == "story" || find_speaker(line.speaker) != nullptr)
                << "frame " << frame << ": \"" << line.speaker << "\"";
}

// Portraits keep the face (brows, eyes and mouth) in this box of their picture.
constexpr Rect kFaceInPortrait{60, 40, 120, 145};

// The comparisons are strict, so rectangles that only touch do not overlap: one spanning x 0 to 10
// and one starting at x 10 give false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Works out the layout from sprite sizes and origins without drawing: the button panels of a
// choice first, then the face box of its speakers on the right. The positions here have to be kept
// in step with where the game places buttons and portraits.
TEST_P(StoryTable, AnswerButtonsHoldTheirCaptionsAndLeaveTheSpeakersFaceInView) {
    const FontId font = story_fonts(engine()).dialogue;
    const SpriteSpec& button = engine().assets().sprite("button_choice");
    for (const auto& [frame, placed] : blocks_by_frame(chapter())) {
        const Block& block = *placed.block;
        if (block.kind != BlockKind::choice) continue;
        std::vector<Rect> panels;
        for (std::size_t i = 0; i < block.captions.size(); ++i) {
            // Buttons are stacked 80 apart, at y 200, 280 and 360 for the first three. Subtracting
            // the sprite's origin turns that anchor point into the panel's top left corner.
            const double y = 200 + 80.0 * static_cast<double>(i);
            const Rect panel{370 - button.ox, y - button.oy, static_cast<double>(button.w),
                             static_cast<double>(button.h)};
            // The caption starts at x + 2 and leaves room for the panel's chevron.
            EXPECT_LE(372 + engine().text().width(font, block.captions[i]), panel.x + panel.w - 24)
                << "frame " << frame << ": \"" << block.captions[i] << "\" overflows its button";
            panels.push_back(panel);
        }
        for (const Line& line : block.lines) {
            const Speaker* sp = find_speaker(line.speaker);
            // Keys without a speaker entry have no portrait to cover, so they are skipped here;
            // the speaker test reports the unknown ones.
            if (!sp || sp->left) continue;  // the player's side lies left of every button
            const SpriteSpec& portrait = engine().assets().sprite(sp->sprite);
            // The portrait is anchored at 664, 336. With a sprite origin of 0, 0 the face box
            // would start at 724, 376 and reach to 844, 521.
            const Rect face{664 - portrait.ox + kFaceInPortrait.x,
                            336 - portrait.oy + kFaceInPortrait.y, kFaceInPortrait.w,
                            kFaceInPortrait.h};
            for (const Rect& panel : panels)
                EXPECT_FALSE(overlap(panel, face))
                    << "frame " << frame << ": a button covers " << line.speaker << "'s face";
        }
    }
}

// Measures the text after its placeholders are filled, since a long player name can push a line
// onto another row that the raw text would not need.
TEST_P(StoryTable, LinesFitTheDialogueBoxWithLongValues) {
    const FontId font = story_fonts(engine()).dialogue;
    for (const auto& [frame, placed] : blocks_by_frame(chapter())) {
        const Block& block = *placed.block;
        // Only these kinds must carry a line. Blocks of other kinds may have none, but any lines
        // they do have go through the same checks below.
        const bool shows_line = block.kind == BlockKind::plain || block.kind == BlockKind::choice ||
                                block.kind == BlockKind::jump;
        if (shows_line) {
            EXPECT_FALSE(block.lines.empty()) << "frame " << frame << " shows no line";
        }
        for (const Line& line : block.lines) {
            const std::string text = fill_line(line.text, long_values(), 100);
            // A brace that survives the filling means that a placeholder was not replaced and
            // would show up in the dialogue.
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos)
                << "frame " << frame << ": unknown placeholder in \"" << line.text << "\"";
            EXPECT_FALSE(text.empty()) << "frame " << frame;
            const auto& wrapped = engine().text().lines(font, text, kDialogueWrap);
            EXPECT_LE(static_cast<int>(wrapped.size()), kDialogueLines)
                << "frame " << frame << ": \"" << text << "\"";
        }
    }
}

// Saving and leaving take two consecutive frames: with the end block at frame 30, the single leave
// block must be at 31 and open the screen that next_screen gives.
TEST_P(StoryTable, EndAndLeaveFramesFollowTheProtocol) {
    const Chapter& c = chapter();
    if (c.number == kBonusChapter) {
        EXPECT_EQ(c.end_frame(), -1) << "the bonus chapter never saves";
        return;
    }
    const int end = c.end_frame();
    ASSERT_GE(end, 1);
    std::vector<const Block*> ends, leaves;
    for (const auto& [frame, placed] : blocks_by_frame(c)) {
        if (placed.block->kind == BlockKind::end) ends.push_back(placed.block);
        if (placed.block->kind == BlockKind::leave) leaves.push_back(placed.block);
    }
    // These two must stop the test on failure, because the lines below index leaves[0].
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0]->frame, end + 1);
    EXPECT_EQ(leaves[0]->screen, next_screen(c.number));
    EXPECT_EQ(c.screen_name(), fmt::format("myroom_chapter_{:02}", c.number));
    EXPECT_EQ(c.card_text(), fmt::format("Chapter {:02}", c.number));
    // A chapter still to be written has no screen yet; a declared one must.
    for (const Chapter* other : story_chapters())
        if (other->number == c.number + 1) {
            // The name comes from the leave block, not from the next chapter's number, so with
            // chapter 44 declared, chapter 43 needs "myroom_staytuned" to exist.
            EXPECT_TRUE(engine().has_screen(leaves[0]->screen)) << leaves[0]->screen;
        }
}

TEST_P(StoryTable, FirstTapSetsABackdropAndEveryNameIsAnAsset) {
    const Chapter& c = chapter();
    const Block* first = nullptr;
    // Only the tap list is searched, and the first match in list order wins.
    for (const Block& b : c.tap.list)
        if (b.frame == 0 && !first) first = &b;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->new_backdrop.has_value()) << "the first tap must choose a backdrop";

    const Assets& assets = engine().assets();
    // An unknown name gives a null pointer, which is tested before the flag is read. The flag also
    // separates the two uses: a track must be marked as music, and an effect further down must not
    // be.
    const SoundSpec* music = assets.sound(c.music);
    EXPECT_TRUE(music && music->music) << c.music;
    for (const auto& [frame, placed] : blocks_by_frame(c)) {
        const Block& b = *placed.block;
        if (b.new_backdrop) {
            // An empty place counts as a backdrop the assets do not know.
            EXPECT_FALSE(assets.backdrop_place(*b.new_backdrop).empty())
                << "frame " << frame << ": backdrop " << *b.new_backdrop;
        }
        if (b.new_music) {
            const SoundSpec* track = assets.sound(*b.new_music);
            EXPECT_TRUE(track && track->music) << "frame " << frame << ": " << *b.new_music;
        }
        for (const std::string& effect : b.sounds) {
            const SoundSpec* sound = assets.sound(effect);
            EXPECT_TRUE(sound && !sound->music) << "frame " << frame << ": " << effect;
        }
    }
}

// A chapter added to story_chapters() gets all of these tests with no change here. The names must
// be unique and hold only letters, digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Chapters, StoryTable, ::testing::ValuesIn(story_chapters()),
                         [](const ::testing::TestParamInfo<const Chapter*>& info) {
                             return info.param->object_name();
                         });

}  // namespace
}  // namespace bw
