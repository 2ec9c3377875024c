// Chapter 6, Straight A's: the first day of classes, Isaac on the stairs,
// Professor Langley's first lecture with Peter beside you, and plans for tonight.
#include "story/story.h"

namespace bw {

// Builds the script of chapter 6, a first day of classes where one answer has a visible price. The
// choice at step 8 is answered by the timer list at 9, and the tap list covers the other numbers
// from 0 to 35. The same answer is looked at again at step 13, which has two entries: a late
// arrival for players who stopped to chat and a normal one for the others. From step 14 on the
// lecture and the plans for the evening are shared, and the chapter ends by opening
// myroom_chapter_07.
const Chapter& chapter_06() {
    // Of the two entries for step 13, the one with a condition comes first and the bare one is the
    // fallback; the other way round, the bare entry would fit every player and hide the late one.
    // Answering "Yeah, totally!" gives code 0, so the player slips in late and sees the GPA
    // notice; "Can't talk now" gives code 1 and a seat with a minute to spare. The notice is just
    // text, and subtracting here as well would charge the player twice. Both entries set backdrop
    // 10, since either may be the one that opens the classroom scene.
    static const Chapter chapter{
        .number = 6,
        .title = "Straight A's",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(8).say("story",
                                      "A night's sleep later, you feel almost human again."),
                at(1).say("story", "Today is the first day of classes, and your stomach knows it."),
                at(2).backdrop(7).say("Sophia",
                                      "Morning. I made coffee, and you look like you need it."),
                at(3).say("player", "Bless you. Pour it straight into my veins."),
                at(4).say("Sophia",
                          "Don't forget, we're in the same lab tomorrow night. I'll save you a "
                          "seat up front."),
                at(5).say("player", "Like old times. I've got Anatomy first, though, so I'm off."),
                at(6).backdrop(3).say("story", "Downstairs, you nearly run straight into Isaac."),
                at(7).say("Isaac",
                          "Easy! I need these hands for guitar. So, ready for your first day?"),
                at(8).choice("story", "You're already running late...",
                             {"Yeah, totally!", "Can't talk now"}),
                at(10).say("Isaac", "Good luck out there. I'll see you around the floor."),
                at(11).say("player", "Thanks. Okay. Anatomy. Run."),
                at(12).backdrop(9).say("story",
                                       "You hurry across campus toward the classroom building."),
                // The chat with Isaac made you late; the answer already took the gpa.
                at(13)
                    .when(code_is(0))
                    .backdrop(10)
                    .notice("GPA - .02")
                    .say("story",
                         "You slip in late and have to sit in the far back corner. You've missed "
                         "the start of the class."),
                at(13).backdrop(10).say(
                    "story", "You find a seat with a minute to spare and catch your breath."),
                at(14).say("langley",
                           "For those of you still arriving: this is Anatomy 101, I am Professor "
                           "Langley, and in this hall we start on time."),
                at(15).say("story",
                           "The student in the next seat has his laptop plugged in and a row of "
                           "highlighters lined up: Peter from your floor, who came early to claim "
                           "the back row, the only one with outlets."),
                at(16).say(
                    "Peter",
                    "Need a pen? I brought three. Redundancy is the mark of a serious student."),
                at(17).say("player", "Shh. Langley's looking this way."),
                at(18).say(
                    "Peter",
                    "Relax. First lectures are all syllabus, and I've read it twice already."),
                at(19).say("langley",
                           "This course covers the human body from the skeleton up. Expect weekly "
                           "quizzes."),
                at(20).say("Peter", "Weekly quizzes. Called it."),
                at(21).say("player", "Peter, I'm trying to take notes."),
                at(22).say("Peter", "Right, right. Quick question, though."),
                at(23).say("player", "What?"),
                at(24).say("Peter", "Your friend Sophia. Is she... single?"),
                at(25).say("player", "She is. Now please let me listen."),
                at(26).say("story",
                           "Peter grins and finally goes quiet for the rest of the lecture."),
                at(27).backdrop(9).say(
                    "story", "After the lecture, you find Sophia outside the classroom building."),
                at(28).say("Sophia",
                           "How was your first class? We should go out tonight and celebrate "
                           "surviving it."),
                at(29).say("player", "Absolutely. One class down, only about a hundred to go."),
                at(30).say("Sophia",
                           "It's a date. I've got Psychology now, so I'll see you tonight."),
                at(31).say("player", "Have fun. Try not to analyze anyone on the way in."),
                at(32).say("story",
                           "Sophia disappears inside, and suddenly you're alone among hundreds of "
                           "students hurrying by."),
                at(33).say("player",
                           "New place, new start. This year I'm going to make real friends."),
                at(34).end_chapter(),
                at(35).open("myroom_chapter_07"),
            },
        .timer =
            {
                at(9).by_code("player",
                              {"As ready as I'll ever be. New notebook, new pens, and a campus map "
                               "I still can't read.",
                               "Sorry, Isaac, I'm already late. Can't stop. Talk later?"}),
            },
    };
    // Steps 10 to 12 lie between the answer and its second use at 13, so a new choice placed there
    // would replace the code that step 13 tests. Professor Langley's line at 14 speaks to "those
    // of you still arriving", which suits the late player and the punctual one, so it needs no
    // variants. Sophia's invitation at 28 and the yes at 29 must stay in every path, because
    // chapter 7 builds its conflict on that promise.
    return chapter;
}

}  // namespace bw
