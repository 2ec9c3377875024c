// Chapter 44, Graduation: unfinished. It opens like the chapter before at the
// mall theater and stops there; its close leads to the credits.
#include "story/story.h"

namespace bw {

const Chapter& chapter_44() {
    static const Chapter chapter{
        .number = 44,
        .title = " Graduation",
        .music = "bgm_possible",
        .has_timer = false,
        .tap =
            {
                at(0).backdrop(17).say("story",
                                       "On Saturday afternoon, the day before graduation, you "
                                       "meet Chris and Sophia at the mall's movie theater."),
                at(1).say("Sophia",
                          "I've been waiting two years for this movie. Two whole years. If it's "
                          "bad, I'm going to cry."),
                // Nothing is written for frames 2 to 57: the story waits on Sophia's line.
                at(58).end_chapter(),
                at(59).open("myroom_credits"),
            },
    };
    return chapter;
}

}  // namespace bw
