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
const Chapter& chapter_19();
const Chapter& chapter_20();
const Chapter& chapter_21();
const Chapter& chapter_22();
const Chapter& chapter_23();
const Chapter& chapter_24();
const Chapter& chapter_25();
const Chapter& chapter_26();
const Chapter& chapter_27();
const Chapter& chapter_28();
const Chapter& chapter_29();
const Chapter& chapter_30();
const Chapter& chapter_31();
const Chapter& chapter_32();
const Chapter& chapter_33();
const Chapter& chapter_34();
const Chapter& chapter_35();
const Chapter& chapter_36();
const Chapter& chapter_37();
const Chapter& chapter_38();
const Chapter& chapter_39();
const Chapter& chapter_40();
const Chapter& chapter_41();
const Chapter& chapter_42();
const Chapter& chapter_43();
const Chapter& chapter_44();
const Chapter& chapter_vorlaine();  // the bonus chapter

// All chapters, in story order, the bonus chapter last.
const std::vector<const Chapter*>& story_chapters();

// Registers one screen per chapter (myroom_chapter_NN).
void install_story(Engine& engine);

}  // namespace bw
