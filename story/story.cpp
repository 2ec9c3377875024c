#include "story/story.h"

#include "runtime/chapter_object.h"

namespace bw {

const std::vector<const Chapter*>& story_chapters() {
    static const std::vector<const Chapter*> all = {
        &chapter_01(), &chapter_02(), &chapter_03(), &chapter_04(), &chapter_05(), &chapter_06(),
        &chapter_07(), &chapter_08(), &chapter_09(), &chapter_10(), &chapter_11(), &chapter_12(),
        &chapter_13(), &chapter_14(), &chapter_15(), &chapter_16(), &chapter_17(), &chapter_18(),
    };
    return all;
}

void install_story(Engine& engine) {
    for (const Chapter* chapter : story_chapters()) add_chapter_screen(engine, *chapter);
}

}  // namespace bw
