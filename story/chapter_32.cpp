// Chapter 32, Midterms: a study night in the library, Chris's new console, a
// night in with Sophia, the midterm itself, and packing for spring break.
#include "story/story.h"

namespace bw {

// Plays a chapter whose first choice feeds the exam near its end. The answer at step 2 picks one
// of three side scenes, each numbered 4 to 13, and all three meet again at step 14. Sitting with
// Jacob or Alyssa adds 1 to Store::brains, while sitting alone adds 2, at steps 6 and 11. The
// answer at step 19 changes only the wording of steps 20 to 22. Step 38 sets the exam, step 39
// grades it and shows {score}, and step 40 shows {gpa}, so these three must keep their order and
// stay behind the study scenes.
const Chapter& chapter_32() {
    // Answer codes count from 0 in the order of the options, and by_code texts line up with them.
    // Choosing "Alone" gives code 2: timer step 3 shows its third text, then the if_code(2) steps
    // play. Reordering the options therefore means reordering the texts and the if_code numbers as
    // well. Step 19 uses the codes afresh, so 0 now means "Go Play" and no longer "By Jacob"; a
    // step that depends on the seat has to come before it. Numbers 3 and 20 are absent from tap
    // because the timer list holds them, and both lists share one numbering.
    static const Chapter chapter{
        .number = 32,
        .title = "  Midterms",
        .music = "bgm_possible",
        .has_exam = true,
        .tap =
            {
                at(0).backdrop(14).say("story",
                                       "Tuesday after classes, you head to the library to study."),
                at(1).say("story",
                          "It's packed with students cramming for midterms. You spot Jacob at one "
                          "table and Alyssa at another."),
                at(2).choice("story", "Where do you sit?", {"By Jacob", "By Alyssa", "Alone"}),

                if_code(
                    0,
                    {
                        at(4).say("player", "Jacob. Studying hard?"),
                        at(5).say("Jacob", "Not exactly. I'm working on the words for a new song."),
                        at(6).say("player", "Midterm week? Brave."),
                        at(7).say("Jacob",
                                  "Music's the only thing that makes sense to me. Exams can wait."),
                        at(8).say("player",
                                  "You'd skip a midterm for a chorus. I kind of admire that."),
                        at(9).say("Jacob",
                                  "It's all I've got. Anyway, don't let me stop you. Study!"),
                        at(10).say("story",
                                   "You open your course books and start reviewing your notes."),
                        at(11)
                            .add(&Store::brains, 1)
                            .notice("Brains +1")
                            .say("story",
                                 "It's hard to concentrate with Jacob humming beside you, but some "
                                 "of it sticks."),
                        at(12).say("player",
                                   "I'm calling it a night before my notes start rhyming. Hope the "
                                   "words come."),
                        at(13).say("Jacob", "Thanks. Good luck on the exam."),
                    }),
                if_code(
                    1,
                    {
                        at(4).say("player", "Hi, Alyssa. Mind if I join you?"),
                        at(5).say("Alyssa",
                                  "Please do. I could use the company, and someone to keep me off "
                                  "my phone."),
                        at(6).say("player", "Same here. Any plans for next week?"),
                        at(7).say(
                            "Alyssa",
                            "Home to my family. I just want to sleep in my old bed for a week."),
                        at(8).say("player", "You deserve it. It's been a rough semester."),
                        at(9).say("Alyssa",
                                  "It has, for all of us. Enough chatting. Back to the books."),
                        at(10).say("story",
                                   "You open your course books and start reviewing your notes."),
                        at(11)
                            .add(&Store::brains, 1)
                            .notice("Brains +1")
                            .say("story",
                                 "It's hard to concentrate, but you push through and some of it "
                                 "sticks."),
                        at(12).say("player",
                                   "I think that's all I can take tonight. See you later, Alyssa."),
                        at(13).say("Alyssa", "Good night! See you on the other side of Friday."),
                    }),
                if_code(
                    2,
                    {
                        at(4).say("player", "Finally, some peace and quiet. Let's do this."),
                        at(5).say("story",
                                  "You open your books and work without a single interruption."),
                        at(6)
                            .add(&Store::brains, 1)
                            .notice("Brains +1")
                            .say("player", "Huh. This part is actually interesting."),
                        at(7).say("story",
                                  "You read on, and a difficult passage suddenly makes sense."),
                        at(8).say("player",
                                  "So that's how it works. Why didn't anyone just say so?"),
                        at(9).say("story", "Before long you've finished the whole first book."),
                        at(10).say(
                            "story",
                            "You take up the second one and start filling pages with notes."),
                        at(11)
                            .add(&Store::brains, 1)
                            .notice("Brains +1")
                            .say("story", "Chapter after chapter, it all starts to click."),
                        at(12).say("player", "That was a good night of studying. Time for bed."),
                        at(13).say("story",
                                   "You pack up your things, tired but pleased with yourself."),
                    }),

                at(14)
                    .backdrop(3)
                    .music("bgm_calm_night")
                    .say("story",
                         "Wednesday afternoon. You claim an armchair in the common room downstairs "
                         "with a textbook."),
                at(15).say("story", "Chris comes in, grinning from ear to ear."),
                at(16).say("Chris",
                           "Guess who just bought the newest game console? You have to come "
                           "upstairs and try it."),
                at(17).say("player", "Now? I'm supposed to be studying."),
                at(18).say("Chris", "Come on, just for a bit. It came with a game about dragons."),
                at(19).choice("story", "What do you do?", {"Go Play", "Study"}),
                at(21).by_code("Chris",
                               {"Yes! Prepare to lose. Gracefully, I hope.",
                                "No, I get it. I should be studying too. The dragons will keep."}),
                at(22).by_code("story", {"You spend the whole evening upstairs gaming with Chris "
                                         "and lose all track of time.",
                                         "Chris heads off, and you study for another hour."}),

                at(23).backdrop(7).say("story",
                                       "Thursday night, you and Sophia curl up on the couch to "
                                       "watch your favorite show."),
                at(24).say("Sophia",
                           "Let's count who's coming on the trip. You, me, Chandra, Isaac..."),
                at(25).say("Sophia",
                           "...Jacob, Cory and Chris. William's out: an internship came up at the "
                           "last minute. That makes seven."),
                at(26).say("player",
                           "Seven of us in one beach house. Somebody is ending up on the couch."),
                at(27).say("Sophia", "I can't wait. I need this trip so badly."),
                at(28).say("player", "How are the anxiety pills working out for you?"),
                at(29).say("Sophia",
                           "They help. But sometimes I'm scared I'll get hooked on them."),
                at(30).say("player", "Talk to your therapist about it. And talk to me, any time."),
                at(31).say("story", "The show cuts to a commercial break."),
                at(32).say("story", "You pick up your phone and scroll through VoriRovo."),
                at(33).say("Sophia", "{followers} followers? When did you turn into a celebrity?"),
                at(34).say("player", "Hardly. But I should post something about this week."),
                at(35).gain_followers().say("story",
                                            "You share a photo of your last highlighter, bled dry: "
                                            "one exam to go, then the beach."),

                at(36)
                    .backdrop(10)
                    .music("bgm_possible")
                    .say("Adam",
                         "Man, I should have studied. I spent the whole week playing video games."),
                at(37).say("langley", "Phones off, books away. The midterm begins now. Good luck."),
                at(38)
                    .exam({.base = 75, .random_per_brain = 1, .brains_weight = 0.25})
                    .say("story",
                         "You turn over the paper. The first question is worth twenty points and "
                         "covers the one lecture you almost skipped."),
                at(39)
                    .grade({over(92, 0.15), over(90, 0.13), over(88, 0.11), over(86, 0.05),
                            over(84, 0.05), under(83, -0.1), under(81, -0.13), under(79, -0.15)})
                    .say("story",
                         "By the afternoon the midterm grades are up on the course page. You find "
                         "your student number, and beside it: {score}%"),
                at(40).say("story", "Your GPA halfway through the spring semester is {gpa}."),

                at(41).backdrop(8).say(
                    "story", "Back in your room after the exam, you pull out your suitcase."),
                at(42).say("story",
                           "You pack swimsuits, sunscreen and far too many pairs of shoes."),
                at(43).say("Sophia",
                           "All set for tomorrow? I want us on the road before the sun is up."),
                at(44).say("player",
                           "Packed. The suitcase only closed because I sat on it, so nobody open "
                           "it before the beach."),
                at(45).end_chapter(),
                at(46).open("myroom_chapter_33"),
            },
        .timer =
            {
                at(3).by_code("story",
                              {"You take the empty seat next to Jacob.",
                               "You take the empty seat next to Alyssa.",
                               "You find a table by yourself, where nothing can distract you."}),
                at(20).by_code("player", {"Fine, you talked me into it. One game.",
                                          "Sorry, Chris. Midterm first, dragons after."}),
            },
    };
    // At this point the script is only described, not played. &Store::brains is a pointer to a
    // member: it names the field without naming a Store, so the object to change is supplied when
    // the step runs. The exam and grade figures are likewise fixed data, with marks from 92 down
    // to 84 paired with gains of 0.15 to 0.05, and marks from 83 down to 79 paired with losses of
    // 0.1 to 0.15. Since the table is built a single time, nothing in it may be worked out from a
    // player's current values; those have to be looked up during play.
    return chapter;
}

}  // namespace bw
