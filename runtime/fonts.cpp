#include "runtime/fonts.h"

#include "platform/engine.h"

namespace bw {

StoryFonts story_fonts(Engine& engine) {
    Text& text = engine.text();
    StoryFonts f;
    f.dialogue = text.font("font_dialogue");
    if (f.dialogue == kDefaultFont) {
        // A clean sans for reading, a bookish serif for the chapter card.
        f.dialogue = text.add_font("font_dialogue", "DejaVuSans.ttf", 19);
        f.chapter = text.add_font("font_chapter", "DejaVuSerif-Bold.ttf", 44);
        f.chapter_title = text.add_font("font_chapter_title", "DejaVuSerif.ttf", 36);
    } else {
        f.chapter = text.font("font_chapter");
        f.chapter_title = text.font("font_chapter_title");
    }
    return f;
}

}  // namespace bw
