// Chapter 16, Finals Week: four nights of study or play, the final exam, and the
// end of the first semester.
#include "story/story.h"

namespace bw {

// Lays out finals week as frames 0 to 44 in a single constant table, created on the first call and
// shared by later ones. Four evenings follow one pattern: a choice in .tap at 6, 9, 13 and 19,
// then its follow-up one number later in .timer at 7, 10, 14 and 20. Those follow-ups are plain
// say lines, so their wording has to suit both answers. After them the story runs straight through
// the exam at 27, the grade at 28, the packing scene and the handover to chapter 17.
const Chapter& chapter_16() {
    // Frames 27 to 29 depend on their order: the exam is set up first, the grade frame then shows
    // {score}, and only after that does a line show {gpa}. The two grade rules leave a gap on
    // purpose of their limits: a score of 92 meets over(90, 0.05), 84 meets under(87, -0.05), and
    // 88 meets neither. The exam values matter to those limits, because a number below 7 added to
    // 80 reaches 86 at most, still under 87. Changing the base, the random range or either limit
    // shifts which rule a result meets, so look at all four together.
    static const Chapter chapter{
        .number = 16,
        .title = "Finals Week",
        .music = "bgm_possible",
        .has_exam = true,
        .tap =
            {
                at(0).backdrop(8).say("story",
                                      "The first semester is almost over. Only finals week stands "
                                      "between you and the winter break."),
                at(1).say("story",
                          "The final exams count for a huge part of your GPA. One bad morning "
                          "could undo months of work."),
                at(2).say("story",
                          "It's also your last week with most of your friends until January. Half "
                          "the floor is already fighting over rides to the airport."),
                at(3).say("story",
                          "Somehow studying and fun will have to share the same seven days. Your "
                          "planner already looks like a battle map."),

                at(4).backdrop(10).say("story",
                                       "Monday's last lecture ends and everyone packs up at once."),
                at(5).say("story",
                          "Peter heads your way with his notes, clearly ready to study, while "
                          "Sophia and the girls wait for you outside."),
                at(6).choice("story",
                             "Do you stay and study with Peter, or hang out with your friends?",
                             {"Study", "Hang out"}),

                at(8).say("Sophia",
                          "Finals are killing me. Hang out with me tonight? Pizza, blankets, no "
                          "textbooks."),
                at(9).choice("story", "Do you study at home, or spend the night with Sophia?",
                             {"Study", "Hang out"}),

                at(11).say("story",
                           "You check your mailbox in the common room downstairs and find Chris "
                           "stretched out on a couch."),
                at(12).say("Chris",
                           "{name}, perfect timing. I need a break from coding. Want to hang "
                           "out?"),
                at(13).choice("story", "Do you head to the library, or spend some time with Chris?",
                              {"Study", "Hang out"}),

                at(15).say("player", "I am so tired. I think my brain is full."),
                at(16).say("Sophia",
                           "I'm done with all my exams! Every single one. I may never stop "
                           "smiling."),
                at(17).say("player",
                           "Lucky you. My last one is tomorrow morning, and it's the hardest class "
                           "I have."),
                at(18).say("Sophia",
                           "Then what you need is a break, not one more chapter. Come to the "
                           "movies with me tonight."),
                at(19).choice("story",
                              "Do you study one last night, or go to the movies with Sophia?",
                              {"Study", "Movies"}),

                at(21).backdrop(8).gain_followers().say(
                    "story", "Early Friday morning. The last day of the first semester."),
                at(22).backdrop(7).say(
                    "Sophia",
                    "Good luck today. I'll be here all morning, packing and eating your cereal."),
                at(23).backdrop(12).say("Isaac",
                                        "Slow down. It's not even eight. Nothing good happens "
                                        "before eight."),
                at(24).say("player", "My last exam. If I'm not back by noon, avenge me."),
                at(25).backdrop(10).say("Peter",
                                        "I studied every night this week and color-coded the "
                                        "results. I've been looking forward to this like it's "
                                        "my birthday."),
                at(26).say("langley",
                           "Put everything away. You have ninety minutes. Good luck to you all."),
                at(27)
                    .exam({.base = 80, .random_below = 7})
                    .say("story",
                         "The clock over the door reads 9:02. You turn the first page to a diagram "
                         "of the heart with every label left blank."),
                at(28)
                    .grade({over(90, 0.05), under(87, -0.05)})
                    .say("story",
                         "By evening your grade is in your inbox: {score}% on the final exam."),
                at(29).say("story",
                           "Your GPA at the end of the semester is {gpa}. Whatever the number, "
                           "you've passed your first semester of college."),
                at(30).backdrop(8).say(
                    "story",
                    "Back in your room you think over the semester: the Bubble Club and the "
                    "cramming, the night you nearly lost Jacob, and far more laughing than you "
                    "expected."),
                at(31).backdrop(7).say("Sophia",
                                       "A whole month without classes. I miss my mom's cooking so "
                                       "much I can taste it."),

                at(32)
                    .sound("sfx_thud")
                    .say("story",
                         "You're halfway through packing when someone knocks at the door."),
                at(33).say("Alyssa",
                           "I'm doing my rounds to say thank you. You two have been great "
                           "residents this semester."),
                at(34).say("Sophia", "Aww, thanks, Alyssa. You've been the best RA."),
                at(35).say("Alyssa",
                           "Don't forget the last football game of the season tomorrow. If we win, "
                           "we go to the championship bowl in January!"),
                at(36).say("player", "We'll be there, scarves and all."),
                at(37).say("Alyssa",
                           "And there's an end-of-semester party for our floor after the game. "
                           "You're both invited."),
                at(38).say("Sophia", "Then we'll stay until Sunday. Save us a cookie."),

                at(39).backdrop(4).say("story",
                                       "Between the packing tape and the half-zipped suitcases it "
                                       "finally sinks in: one semester down. You did it."),
                at(40).say("story",
                           "One more weekend on campus, and then you're going home for Christmas."),
                at(41).gain_followers().say(
                    "story",
                    "You post a collage of your first months at Vellmora on VoriRovo. The phone is "
                    "still warm in your hand when you drop off."),
                at(42).say("story", "And your story at Vellmora University has barely started."),
                at(43).end_chapter(),
                at(44).open("myroom_chapter_17"),
            },
        .timer =
            {
                at(7).backdrop(11).say("story",
                                       "Tuesday night you pass the last lab of the semester, and "
                                       "Professor Vicky nods at your slide. Two days down."),
                at(10).backdrop(3).say("story",
                                       "Wednesday afternoon. You're halfway through finals week."),
                at(14).backdrop(20).say(
                    "story",
                    "Thursday night you meet Sophia at the Cafe, where Cory draws a tired face in "
                    "your foam. Your last exam is tomorrow morning."),
                at(20).backdrop(4).say("story",
                                       "In bed you start a VoriRovo post about surviving finals "
                                       "week and fall asleep halfway through a sentence."),
            },
    };
    // Callers get a const reference to the one static table, so nothing run from it can store a
    // player's progress in it; the score and GPA appear only as the placeholders {score} and
    // {gpa}, whose spelling must stay exact. Two frames call gain_followers, each tied to a post
    // in the story: 21 comes the morning after the post begun in frame 20, and 41 is the collage
    // itself. Frames 35 to 38 promise the Saturday game and the floor party that chapter 17 then
    // plays out, so a change to those plans has to be made in both places.
    return chapter;
}

}  // namespace bw
