#pragma once
// Every chapter of the story, and the screens that play them.
#include <vector>

#include "runtime/chapter.h"

namespace bw {

class Engine;

const Chapter& chapter_01();
const Chapter& chapter_02();
const Chapter& chapter_03();
const Chapter& chapter_04();
const Chapter& chapter_05();
const Chapter& chapter_06();
const Chapter& chapter_07();
const Chapter& chapter_08();
const Chapter& chapter_09();
const Chapter& chapter_10();
const Chapter& chapter_11();
const Chapter& chapter_12();
const Chapter& chapter_13();
const Chapter& chapter_14();
const Chapter& chapter_15();
const Chapter& chapter_16();
const Chapter& chapter_17();
const Chapter& chapter_18();

// All chapters, in story order.
const std::vector<const Chapter*>& story_chapters();

// Registers one screen per chapter (myroom_chapter_NN).
void install_story(Engine& engine);

}  // namespace bw
