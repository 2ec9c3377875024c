#pragma once
// The story's vocabulary. A chapter is a value: two ordered lists of frame
// blocks (tap and timer) that the generic chapter object plays by the
// protocol's rules:
//   - the first block, in order, whose frame equals store.current_frame and
//     whose guard holds runs, and it ends the handler;
//   - with no such block the handler does nothing.
// A chapter source declares its blocks like this:
//
//   at(11).choice("story", "How do you answer him?", {"Friendly", "Rude", "Flirt"}),
//   at(12).by_code("player", {"Thanks!", "Don't sneak up on people.", "Chris, huh? Cute."}),
//   at(33).gain_followers().say("story", "You post about your day."),
//   at(35).end_chapter(),
//   at(36).open("myroom_chapter_03"),
//
// Lines may hold placeholders that are filled after the block's own changes:
// {name} (store.player_name), {followers}, {gpa} and {score} (the chapter's
// exam_score), numbers in the game's text form (whole, or two decimals).
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "runtime/store.h"

namespace bw {

class ChapterObject;

// What an action can reach while a block runs.
struct ChapterEnv {
    Engine& engine;
    Store& store;
    ChapterObject& chapter;
};

using Test = std::function<bool(const Store&)>;
using Action = std::function<void(ChapterEnv&)>;

// --- tests on store, for guards and for picking a line
Test code_is(int code);                          // store.temp_choice == code
Test above(NumberField field, double value);     // field > value
Test at_most(NumberField field, double value);   // field <= value
Test at_least(NumberField field, double value);  // field >= value
Test below(NumberField field, double value);     // field < value
Test text_is(TextField field, std::string value);
Test negate(Test test);

// --- the exam steps of the chapters with a quiz or an exam
struct Exam {
    double base = 80;
    double random_below = 0;  // r is uniform with 0 <= r < random_below + random_per_brain * brains
    double random_per_brain = 0;
    double brains_weight = 1;  // how much of store.brains counts
    double bonus = 0;          // added when bonus_when holds
    Test bonus_when = {};
};
// exam_score = base + r + brains_weight * store.brains (+ bonus), then capped at 100.
struct GradeStep {
    bool above;  // true: exam_score > threshold; false: exam_score < threshold
    double threshold;
    double delta;
};
inline GradeStep over(double threshold, double delta) {
    return {true, threshold, delta};
}
inline GradeStep under(double threshold, double delta) {
    return {false, threshold, delta};
}

enum class BlockKind {
    plain,   // advances by one and shows a line
    choice,  // writes captions, creates the answer buttons, does not advance
    jump,    // shows a line and sets the story frame to jump_to
    end,     // the end frame: advance, "story", backdrop 24, empty line, end_chapter
    leave,   // opens the next screen, does not advance
    look,    // chapter 1's look chooser: creates it once, does not advance
};

struct Line {
    Test when;  // empty: always
    std::string speaker;
    std::string text;
};

struct Block {
    int frame = 0;
    Test guard;  // empty: always
    BlockKind kind = BlockKind::plain;
    std::vector<Line> lines;  // the first whose test holds is shown
    std::optional<int> new_backdrop;
    std::optional<std::string> new_music;  // stops all sound first
    bool music_loops = true;
    std::vector<std::string> sounds;
    std::vector<Action> actions;  // run in order, before the line is filled
    std::vector<std::string> captions;
    int jump_to = -1;
    std::string screen;                 // leave
    std::optional<std::string> prompt;  // a name prompt with this caption
    bool advance = true;                // false: shows its line and stays on the frame

    // --- lines
    Block&& say(std::string speaker, std::string text) &&;
    // One case of a line chosen by a test; the first case that holds wins.
    Block&& say_if(Test when, std::string speaker, std::string text) &&;
    // One line per answer code: texts[0] for code 0, texts[1] for code 1, ...
    Block&& by_code(std::string speaker, std::vector<std::string> texts) &&;
    // --- scene
    Block&& backdrop(int number) &&;
    Block&& music(std::string track, bool loop = true) &&;
    Block&& sound(std::string effect) &&;
    // --- store
    Block&& add(NumberField field, double delta) &&;
    Block&& set(NumberField field, double value) &&;
    Block&& set(TextField field, std::string value) &&;
    Block&& notice(std::string text) &&;  // notification_message, then a notification
    Block&& gain_followers() &&;          // gain_random_followers
    Block&& exam(Exam exam) &&;
    Block&& grade(std::vector<GradeStep> steps) &&;  // then gpa is capped at 4
    Block&& act(Action action) &&;
    Block&& act_if(Test when, Action action) &&;
    // --- special frames
    Block&& when(Test guard) &&;
    Block&& choice(std::string speaker, std::string question, std::vector<std::string> captions) &&;
    Block&& jump(int frame) &&;
    // Shows the line but stays on the frame. For a response frame that shows
    // two lines: its timer block stays, and the tap block of the same frame,
    // which the runtime holds back until the timer block has run, advances.
    Block&& stay() &&;
    Block&& end_chapter() &&;
    Block&& open(std::string screen) &&;
    Block&& look_chooser(std::string instruction) &&;
    // Opens the text prompt with the current player_name as its default; the
    // text it returns becomes player_name before the line is filled.
    Block&& prompt_name(std::string caption) &&;
};

Block at(int frame);

// A list of blocks, written as a mix of single blocks and guarded groups.
struct BlockGroup {
    std::vector<Block> blocks;
    BlockGroup(Block block) { blocks.push_back(std::move(block)); }
    BlockGroup(std::vector<Block> group) : blocks(std::move(group)) {}
};
struct Blocks {
    std::vector<Block> list;
    Blocks() = default;
    Blocks(std::initializer_list<BlockGroup> groups);
};
// Blocks entered only while the outer test holds.
std::vector<Block> group(Test outer, std::initializer_list<Block> blocks);
inline std::vector<Block> if_code(int code, std::initializer_list<Block> blocks) {
    return group(code_is(code), blocks);
}

struct Chapter {
    int number = 0;         // 1 to 44; 300 for the bonus chapter
    std::string title;      // leading blanks included
    std::string music;      // the create handler's track, looping
    bool has_exam = false;  // exam_score is set to 0 at create
    bool has_timer = true;  // false: no timer handler at all
    Blocks tap;
    Blocks timer = {};
    std::vector<Action> on_create = {};  // extra create steps, after chapter_number
    // Derived from the number unless given: "chapter_07", "myroom_chapter_07", "Chapter 07".
    std::string object = {};
    std::string screen = {};
    std::string card = {};

    std::string object_name() const;
    std::string screen_name() const;
    std::string card_text() const;
    // The end frame E (the block of kind end), or -1.
    int end_frame() const;
};

// Fills the placeholders of a line.
std::string fill_line(const std::string& text, const Store& store, double exam_score);

}  // namespace bw
