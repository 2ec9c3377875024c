/*
 * Lets the player answer a choice: two or three buttons are created together, draw their captions
 * from the store and turn a press into store changes. A press looks up the effect row for the
 * current chapter, frame, letter and temp_choice, applies it, starts the running chapter's timer,
 * advances the frame and removes the whole family. The buttons hold only their letter, so the
 * captions have to be in the store before they are drawn.
 */
#include "runtime/answer_buttons.h"

#include "platform/engine.h"
#include "runtime/chapter_object.h"
#include "runtime/choice_effects.h"
#include "runtime/dialogue_view.h"
#include "runtime/scripts.h"
#include "runtime/store.h"

namespace bw {

namespace {

const char* object_for(char answer) {
    switch (answer) {
        case 'a':
            return "button_choice_a";
        case 'b':
            return "button_choice_b";
        default:
            return "button_choice_c";
    }
}

// A row without a code leaves temp_choice as an earlier answer set it, so later tests can still
// read that answer.
void apply(Engine& engine, const EffectRow& row) {
    Store& s = store(engine);
    if (row.code) s.temp_choice = *row.code;
    for (const FieldChange& c : row.changes) s.*c.field += c.delta;
    if (row.notice) show_notice(engine, *row.notice);
    if (row.follower_gain) gain_random_followers(engine);
}

}  // namespace

ChoiceButton::ChoiceButton(char answer) : Instance(object_for(answer)), answer_(answer) {
    add_family(kChoiceFamily);
    sprite = "button_choice";
    depth = 10;
}

void ChoiceButton::on_create(Engine&) {
    x = 370;
    y = answer_ == 'a' ? 200 : answer_ == 'b' ? 280 : 360;
}

void ChoiceButton::on_press(Engine& engine) {
    Store& s = store(engine);
    const int chapter = static_cast<int>(s.current_chapter);
    if (button_has_chapter(answer_, chapter)) {
        // The lookup needs the frame and temp_choice from before this press, so it comes ahead of
        // apply and the increment below.
        if (const EffectRow* row =
                find_effect(chapter, static_cast<int>(s.current_frame), answer_, s.temp_choice))
            apply(engine, *row);
    }
    // The chapter on the screen waits for its response, even when a chapter key
    // has moved current_chapter to one this button knows nothing of: without the
    // timer the story could never go on.
    if (ChapterObject* c = running_chapter(engine)) c->set_timer(10);
    // The response is looked up on the next frame: a choice at 11 is answered by the timer block
    // at 12.
    s.current_frame += 1;
    engine.remove_family(kChoiceFamily);
}

void ChoiceButton::on_draw(Engine& engine, DrawList& list) {
    const Store& s = store(engine);
    list.set_alpha(1);
    list.sprite(sprite, 0, x, y);
    draw_caption(list, x, y,
                 answer_ == 'a'   ? s.choice_a
                 : answer_ == 'b' ? s.choice_b
                                  : s.choice_c);
}

void draw_caption(DrawList& list, double x, double y, const std::string& caption) {
    list.text(x + 3, y - 13, caption, kBlack, 784, 24);
    list.text(x + 2, y - 12, caption, kWhiteSilver, 784, 24);
}

void create_answer_buttons(Engine& engine, int count) {
    engine.create<ChoiceButton>('a');
    engine.create<ChoiceButton>('b');
    if (count > 2) engine.create<ChoiceButton>('c');
}

}  // namespace bw
