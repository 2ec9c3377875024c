/*
 * Plays a chapter as a state machine whose position is store.current_frame. Taps and timer events
 * both go through run(), which picks one block by frame and guard, and run_block() turns that
 * block into store changes, scene changes and the character and dialogue strings. on_draw() shows
 * those strings later, so nothing is drawn while a block runs. on_create() has to come first,
 * because it puts the frame, the answer code and the timer mark back to their starting values. The
 * art methods walk the same block lists to name the pictures and music that are needed now or
 * soon.
 */
#include "runtime/chapter_object.h"

#include "platform/engine.h"
#include "runtime/answer_buttons.h"
#include "runtime/backdrops.h"
#include "runtime/dialogue_view.h"
#include "runtime/look_chooser.h"
#include "runtime/scripts.h"
#include "runtime/store.h"

namespace bw {

namespace {

// Order decides: a line without a test always matches, so any line after it is never reached. The
// result points into the block and is null when no test holds.
const Line* pick_line(const Block& block, const Store& s) {
    for (const Line& l : block.lines)
        if (!l.when || l.when(s)) return &l;
    return nullptr;
}

// The backdrop, music and sounds a block brings with it.
void set_scene(Engine& engine, const Block& block) {
    if (block.new_backdrop) engine.set_backdrop(*block.new_backdrop);
    // stop_all() silences effects as well as music, so it has to come before the block's own
    // sounds are started below.
    if (block.new_music) {
        engine.audio().stop_all();
        engine.audio().play_music(*block.new_music, block.music_loops);
    }
    for (const std::string& fx : block.sounds) engine.audio().play_sound(fx);
}

}  // namespace

// Keeps only a pointer, so the Chapter must outlive this object.
ChapterObject::ChapterObject(const Chapter& chapter)
    : Instance(chapter.object_name()), chapter_(&chapter) {}

void ChapterObject::on_create(Engine& engine) {
    Store& s = store(engine);
    engine.audio().stop_all();
    engine.audio().play_music(chapter_->music, true);
    engine.ads().prepare();
    s.current_chapter = chapter_->number;
    s.current_frame = 0;
    s.temp_choice = 0;
    // No frame is -1, so a timer block on frame 0 also counts as not yet run.
    timer_ran_at_ = -1;
    character.clear();
    dialogue.clear();
    chapter_title = chapter_->title;
    chapter_number = chapter_->card_text();
    ChapterEnv env{engine, s, *this};
    for (const Action& a : chapter_->on_create) a(env);
    // Comes after the extra create steps, so a score set by one of them does not survive in a
    // chapter with an exam.
    if (chapter_->has_exam) exam_score = 0;
}

void ChapterObject::on_tap(Engine& engine) {
    run(engine, chapter_->tap.list, true);
}

void ChapterObject::on_timer(Engine& engine) {
    if (chapter_->has_timer) run(engine, chapter_->timer.list, false);
}

bool ChapterObject::run(Engine& engine, const std::vector<Block>& blocks, bool from_tap) {
    const Store& s = store(engine);
    // A copy, because run_block() changes current_frame while the block is still being handled.
    const double frame = s.current_frame;
    // Example: frame 12 has a timer block that stays and a tap block. A tap is refused while
    // timer_ran_at_ is not 12; once the timer block has run, the mark is 12 and the next tap runs
    // the tap block, moving on to 13. A timer block whose guard fails holds nothing back.
    if (from_tap && frame != timer_ran_at_ && chapter_->has_timer) {
        for (const Block& t : chapter_->timer.list)
            if (t.frame == frame && (!t.guard || t.guard(s)))
                return false;  // the response comes first
    }
    for (const Block& b : blocks) {
        if (b.frame != frame) continue;
        if (b.guard && !b.guard(s)) continue;
        if (!from_tap) timer_ran_at_ = frame;
        run_block(engine, b);
        // One block per event, even when several match the frame, so a guarded block must stand
        // before its unguarded fallback.
        return true;
    }
    return false;
}

void ChapterObject::run_block(Engine& engine, const Block& block) {
    Store& s = store(engine);
    ChapterEnv env{engine, s, *this};
    switch (block.kind) {
        case BlockKind::leave:
            for (const Action& a : block.actions) a(env);
            engine.goto_screen(block.screen);
            return;
        case BlockKind::end:
            // Steps past the end frame first, so a block on the following frame, such as 36 after
            // an end at 35, can open the next screen.
            s.current_frame += 1;
            character = "story";
            engine.set_backdrop(kEndOfChapterBackdrop);
            dialogue.clear();
            end_chapter(engine);
            return;
        case BlockKind::look:
            // One chooser at a time; the story waits here until Confirm.
            if (engine.find("player_look_choose")) return;
            engine.create<PlayerLookChoose>();
            engine.create<ButtonConfirmLook>();
            if (const Line* l = pick_line(block, s)) {
                character = l->speaker;
                dialogue = fill_line(l->text, s, exam_score);
            }
            return;
        case BlockKind::choice: {
            set_scene(engine, block);
            const Line* l = pick_line(block, s);
            if (l) character = l->speaker;
            const auto& c = block.captions;
            // A two-way choice leaves choice_c holding its earlier caption; that does not show,
            // because button c is created only for three captions.
            s.choice_a = c.size() > 0 ? c[0] : "";
            s.choice_b = c.size() > 1 ? c[1] : "";
            if (c.size() > 2) s.choice_c = c[2];
            create_answer_buttons(engine, static_cast<int>(c.size()));
            if (l) dialogue = fill_line(l->text, s, exam_score);
            return;
        }
        case BlockKind::plain:
        case BlockKind::jump:
            break;
    }

    // The frame moves before the actions run, so an action reads the new frame and may still
    // override it. A block that stays leaves the frame alone.
    if (block.kind == BlockKind::jump)
        s.current_frame = block.jump_to;
    else if (block.advance)
        s.current_frame += 1;
    set_scene(engine, block);
    for (const Action& a : block.actions) a(env);

    // Picked after the actions, so line tests and placeholders see the values the block has just
    // changed, such as a new exam_score.
    const Line* l = pick_line(block, s);
    // "story" is not in the speaker table, so a block with no matching line shows neither portrait
    // nor name.
    character = l ? l->speaker : std::string("story");
    if (block.prompt) {
        // The line greets the player by the name the prompt returns.
        std::string text = l ? l->text : std::string();
        Engine* e = &engine;
        // The callback holds its own copy of the line's text and looks the store up again, so it
        // relies on no local of this call; it does need this object to be alive.
        engine.prompt().open(*block.prompt, s.player_name,
                             [this, e, text](const std::string& name) {
                                 Store& st = store(*e);
                                 st.player_name = name;
                                 dialogue = fill_line(text, st, exam_score);
                             });
        // An empty dialogue hides the text box until the callback fills it. A callback run inside
        // open() would have its line wiped here.
        dialogue.clear();
        return;
    }
    dialogue = l ? fill_line(l->text, s, exam_score) : std::string();
}

void ChapterObject::on_draw(Engine& engine, DrawList& list) {
    const Store& s = store(engine);
    // Frame 0 is the title card, and the first block that advances replaces it with the dialogue
    // view. The background goes first so the card's text lies on top.
    if (s.current_frame == 0) {
        draw_card_background(engine, *this, list);
        draw_chapter_start(engine, *this, list);
    } else if (s.current_frame > 0) {
        draw_dialogue(engine, *this, list);
        draw_character(engine, *this, list);
    }
}

void ChapterObject::art_shown(const Engine&, ArtList& art) const {
    card_art(*chapter_, art);
    if (!chapter_->music.empty()) art.track(chapter_->music);
}

void ChapterObject::art_soon(const Engine& engine, ArtList& art) const {
    // Any branch of the next three frames may come: a few pictures too many
    // cost less than a tap that waits for one.
    constexpr int kFramesAhead = 3;
    const Store& s = store(engine);
    for (const auto* list : {&chapter_->tap.list, &chapter_->timer.list}) {
        for (const Block& b : *list) {
            // At frame 10 this keeps blocks 10, 11 and 12. Guards are ignored, and the target of a
            // jump counts only if it lies in that range.
            if (b.frame < s.current_frame || b.frame >= s.current_frame + kFramesAhead) continue;
            if (b.new_backdrop) art.backdrop(*b.new_backdrop);
            if (b.new_music) art.track(*b.new_music);
            if (b.kind == BlockKind::end) art.backdrop(kEndOfChapterBackdrop);
            // The next chapter's card, the scene it is laid over and the music it starts.
            if (b.kind == BlockKind::leave) art.screen(b.screen);
            if (b.kind == BlockKind::choice) art.sprite("button_choice", 0);
            if (b.kind == BlockKind::look) look_chooser_art(art);
            for (const Line& l : b.lines) {
                if (const Speaker* sp = find_speaker(l.speaker))
                    art.sprite(sp->sprite, portrait_sub_image(engine, *sp));
            }
        }
    }
}

void add_chapter_screen(Engine& engine, const Chapter& chapter) {
    // Every chapter's card is drawn from the same picture.
    if (!engine.assets().has_sprite(kChapterCardSprite)) define_chapter_card(engine.assets());
    // The lambda holds a reference and runs whenever the screen opens, so the Chapter must stay at
    // the same address until then.
    engine.add_screen(chapter.screen_name(),
                      [&chapter](Engine& e) { e.create<ChapterObject>(chapter); });
}

// Null while the running screen has no chapter object, so callers must check.
ChapterObject* running_chapter(Engine& engine) {
    for (Instance* i : engine.live())
        if (auto* c = dynamic_cast<ChapterObject*>(i)) return c;
    return nullptr;
}

}  // namespace bw
