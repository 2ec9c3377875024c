/*
 * Builds chapters as data and works out their derived names and filled-in lines. at() starts a
 * block, and the chained calls record lines, scene changes and closures in it; nothing touches the
 * store until the chapter object runs the block. Actions keep the order in which they were
 * chained, and a later one sees what an earlier one changed, so exam has to come before the grade
 * that reads its score. Tests likewise read the store at the moment they are called, not when the
 * chapter is declared.
 */
#include "runtime/chapter.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/number_text.h"
#include "runtime/chapter_object.h"
#include "runtime/scripts.h"

namespace bw {

Test code_is(int code) {
    return [code](const Store& s) { return s.temp_choice == code; };
}
Test above(NumberField f, double v) {
    return [f, v](const Store& s) { return s.*f > v; };
}
Test at_most(NumberField f, double v) {
    return [f, v](const Store& s) { return s.*f <= v; };
}
Test at_least(NumberField f, double v) {
    return [f, v](const Store& s) { return s.*f >= v; };
}
Test below(NumberField f, double v) {
    return [f, v](const Store& s) { return s.*f < v; };
}
Test text_is(TextField f, std::string v) {
    return [f, v = std::move(v)](const Store& s) { return s.*f == v; };
}
// The test passed in must hold a function: unlike an empty guard, which counts as true, an empty
// one in here throws when called.
Test negate(Test t) {
    return [t = std::move(t)](const Store& s) { return !t(s); };
}

Block at(int frame) {
    Block b;
    b.frame = frame;
    return b;
}

// The chained calls work on an rvalue and hand the same block on, so a long chain moves its
// strings instead of copying the block at each step. A line added here has no test and always
// matches, so it belongs after the say_if lines it is a fallback for.
Block&& Block::say(std::string speaker, std::string text) && {
    lines.push_back({nullptr, std::move(speaker), std::move(text)});
    return std::move(*this);
}
Block&& Block::say_if(Test when, std::string speaker, std::string text) && {
    lines.push_back({std::move(when), std::move(speaker), std::move(text)});
    return std::move(*this);
}
// The speaker is copied because every line needs it, while each text is moved. With three texts, a
// temp_choice of 3 matches none of them, and a say chained afterwards can catch that case.
Block&& Block::by_code(std::string speaker, std::vector<std::string> texts) && {
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines.push_back({code_is(static_cast<int>(i)), speaker, std::move(texts[i])});
    return std::move(*this);
}
Block&& Block::backdrop(int number) && {
    new_backdrop = number;
    return std::move(*this);
}
Block&& Block::music(std::string track, bool loop) && {
    new_music = std::move(track);
    music_loops = loop;
    return std::move(*this);
}
Block&& Block::sound(std::string effect) && {
    sounds.push_back(std::move(effect));
    return std::move(*this);
}
Block&& Block::add(NumberField field, double delta) && {
    actions.push_back([field, delta](ChapterEnv& e) { e.store.*field += delta; });
    return std::move(*this);
}
Block&& Block::set(NumberField field, double value) && {
    actions.push_back([field, value](ChapterEnv& e) { e.store.*field = value; });
    return std::move(*this);
}
Block&& Block::set(TextField field, std::string value) && {
    actions.push_back([field, value = std::move(value)](ChapterEnv& e) { e.store.*field = value; });
    return std::move(*this);
}
Block&& Block::notice(std::string text) && {
    actions.push_back([text = std::move(text)](ChapterEnv& e) { show_notice(e.engine, text); });
    return std::move(*this);
}
Block&& Block::gain_followers() && {
    actions.push_back([](ChapterEnv& e) { gain_random_followers(e.engine); });
    return std::move(*this);
}
// With base 80, random_below 10, random_per_brain 1, brains_weight 1 and brains at 5, the range is
// 15 and the score is 80 + r + 5, from 85 up to just under 100. A range of zero or less skips the
// draw. Only the top is capped.
Block&& Block::exam(Exam exam) && {
    actions.push_back([exam = std::move(exam)](ChapterEnv& e) {
        double score = exam.base;
        const double range = exam.random_below + exam.random_per_brain * e.store.brains;
        if (range > 0) score += e.engine.random().real(0, range);
        score += exam.brains_weight * e.store.brains;
        if (exam.bonus_when && exam.bonus_when(e.store)) score += exam.bonus;
        e.chapter.exam_score = std::min(score, 100.0);
    });
    return std::move(*this);
}
// Each step is tested on its own and the deltas add up: a score of 95 with over(90, 0.2) and
// over(80, 0.1) raises gpa by 0.3. A score equal to a threshold passes neither over nor under. The
// cap comes after all steps, and there is no lower limit.
Block&& Block::grade(std::vector<GradeStep> steps) && {
    actions.push_back([steps = std::move(steps)](ChapterEnv& e) {
        const double score = e.chapter.exam_score;
        for (const GradeStep& g : steps)
            if (g.above ? score > g.threshold : score < g.threshold) e.store.gpa += g.delta;
        if (e.store.gpa > 4) e.store.gpa = 4;
    });
    return std::move(*this);
}
Block&& Block::act(Action action) && {
    actions.push_back(std::move(action));
    return std::move(*this);
}
Block&& Block::act_if(Test when, Action action) && {
    actions.push_back([when = std::move(when), action = std::move(action)](ChapterEnv& e) {
        if (when(e.store)) action(e);
    });
    return std::move(*this);
}
// A second guard narrows the first instead of replacing it. The older test runs first, and the
// newer one is skipped when it fails.
Block&& Block::when(Test g) && {
    if (!guard) {
        guard = std::move(g);
    } else {
        guard = [a = std::move(guard), b = std::move(g)](const Store& s) { return a(s) && b(s); };
    }
    return std::move(*this);
}
// The question goes after lines already in the block, so an earlier line whose test holds is shown
// in its place. The number of captions later decides whether a third button appears.
Block&& Block::choice(std::string speaker, std::string question, std::vector<std::string> c) && {
    kind = BlockKind::choice;
    lines.push_back({nullptr, std::move(speaker), std::move(question)});
    captions = std::move(c);
    return std::move(*this);
}
Block&& Block::jump(int target) && {
    kind = BlockKind::jump;
    jump_to = target;
    return std::move(*this);
}
Block&& Block::stay() && {
    advance = false;
    return std::move(*this);
}
Block&& Block::end_chapter() && {
    kind = BlockKind::end;
    return std::move(*this);
}
Block&& Block::open(std::string next) && {
    kind = BlockKind::leave;
    screen = std::move(next);
    return std::move(*this);
}
Block&& Block::look_chooser(std::string instruction) && {
    kind = BlockKind::look;
    lines.push_back({nullptr, "story", std::move(instruction)});
    return std::move(*this);
}
Block&& Block::prompt_name(std::string caption) && {
    prompt = std::move(caption);
    return std::move(*this);
}

Blocks::Blocks(std::initializer_list<BlockGroup> groups) {
    for (const BlockGroup& g : groups) list.insert(list.end(), g.blocks.begin(), g.blocks.end());
}

// An initializer list gives only const access, so each block is copied before its guard is
// extended. The block's own guard is tested before the outer one.
std::vector<Block> group(Test outer, std::initializer_list<Block> blocks) {
    std::vector<Block> out;
    for (const Block& b : blocks) {
        Block copy = b;
        out.push_back(std::move(copy).when(outer));
    }
    return out;
}

// The width of two is a minimum: 7 gives "chapter_07" and 300 gives "chapter_300".
std::string Chapter::object_name() const {
    if (!object.empty()) return object;
    return fmt::format("chapter_{:02}", number);
}
std::string Chapter::screen_name() const {
    if (!screen.empty()) return screen;
    return fmt::format("myroom_chapter_{:02}", number);
}
std::string Chapter::card_text() const {
    if (!card.empty()) return card;
    return fmt::format("Chapter {:02}", number);
}
// Searches only the tap blocks and takes the first end block in list order, which need not be the
// lowest frame.
int Chapter::end_frame() const {
    for (const Block& b : tap.list)
        if (b.kind == BlockKind::end) return b.frame;
    return -1;
}

// Works in a single pass: inserted values go straight to the output and are not scanned again, so
// a player named "{gpa}" is shown exactly like that. Unknown names and unclosed braces stay in the
// text as written.
std::string fill_line(const std::string& text, const Store& s, double exam_score) {
    if (text.find('{') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            std::size_t close = text.find('}', i);
            if (close != std::string::npos) {
                std::string_view name(text.data() + i + 1, close - i - 1);
                bool known = true;
                if (name == "name")
                    out += s.player_name;
                else if (name == "followers")
                    out += number_text(s.followers);
                else if (name == "gpa")
                    out += number_text(s.gpa);
                else if (name == "score")
                    out += number_text(exam_score);
                else
                    known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unknown name only the brace is copied and the scan goes on right behind it, so
        // in "{a{name}" the inner placeholder is still filled.
        out += text[i++];
    }
    return out;
}

}  // namespace bw
