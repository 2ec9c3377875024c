#pragma once
// The three fonts of the dialogue view. Only the dialogue view sets fonts;
// every other text uses whichever was set last.
#include "platform/draw_list.h"

namespace bw {

class Engine;

struct StoryFonts {
    FontId dialogue = kDefaultFont;       // font_dialogue
    FontId chapter = kDefaultFont;        // font_chapter
    FontId chapter_title = kDefaultFont;  // font_chapter_title
};

// Registers the fonts with the engine's text service on first use in each engine.
StoryFonts story_fonts(Engine& engine);

}  // namespace bw
