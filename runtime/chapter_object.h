#pragma once
// The generic chapter object: plays one Chapter by the protocol's rules.
#include <string>

#include "platform/instance.h"
#include "runtime/chapter.h"

namespace bw {

class ChapterObject : public Instance {
public:
    explicit ChapterObject(const Chapter& chapter);
    const Chapter& chapter() const { return *chapter_; }

    // The chapter object's own variables, read by the draw scripts.
    std::string character;
    std::string dialogue;
    std::string chapter_title;
    std::string chapter_number;
    double exam_score = 0;

    void on_create(Engine& engine) override;
    void on_tap(Engine& engine) override;
    void on_timer(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;
    // The chapter's music, which starts as it opens.
    void art_shown(const Engine& engine, ArtList& art) const override;
    // The backdrops, portraits, buttons and music of the next few frames.
    void art_soon(const Engine& engine, ArtList& art) const override;

private:
    // Runs the first matching block of a list; false when none matched.
    bool run(Engine& engine, const std::vector<Block>& blocks, bool from_tap);
    void run_block(Engine& engine, const Block& block);
    const Chapter* chapter_;
    // The frame whose timer block ran last: a tap block on a frame that also
    // has a timer block waits until that block has shown its line.
    double timer_ran_at_ = -1;
};

// Registers the chapter's screen; opening it creates one ChapterObject.
void add_chapter_screen(Engine& engine, const Chapter& chapter);
// The chapter object on the running screen, if any.
ChapterObject* running_chapter(Engine& engine);

}  // namespace bw
