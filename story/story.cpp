/*
 * Gathers the chapters into one list and registers a screen with the engine for each entry, so a
 * chapter left out of the list gets no screen from install_story().
 */
#include "story/story.h"

#include "runtime/chapter_object.h"

namespace bw {

const std::vector<const Chapter*>& story_chapters() {
    // Holds addresses, not copies, so a chapter function must return a reference to an object that
    // outlives the list, such as a static local.
    static const std::vector<const Chapter*> all = {
        &chapter_01(), &chapter_02(), &chapter_03(), &chapter_04(), &chapter_05(),
        &chapter_06(), &chapter_07(), &chapter_08(), &chapter_09(), &chapter_10(),
        &chapter_11(), &chapter_12(), &chapter_13(), &chapter_14(), &chapter_15(),
        &chapter_16(), &chapter_17(), &chapter_18(), &chapter_19(), &chapter_20(),
        &chapter_21(), &chapter_22(), &chapter_23(), &chapter_24(), &chapter_25(),
        &chapter_26(), &chapter_27(), &chapter_28(), &chapter_29(), &chapter_30(),
        &chapter_31(), &chapter_32(), &chapter_33(), &chapter_34(), &chapter_35(),
        &chapter_36(), &chapter_37(), &chapter_38(), &chapter_39(), &chapter_40(),
        &chapter_41(), &chapter_42(), &chapter_43(), &chapter_44(), &chapter_vorlaine(),
    };
    return all;
}

void install_story(Engine& engine) {
    // Screens are added in list order, so the bonus chapter is registered last.
    for (const Chapter* chapter : story_chapters()) add_chapter_screen(engine, *chapter);
}

}  // namespace bw
