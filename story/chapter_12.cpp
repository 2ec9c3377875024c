// Chapter 12, Work or Play: the night before the first exam, spent in the
// library with Peter or at the pep rally, then the exam and its grade.
#include "story/story.h"

namespace bw {

// Builds one chapter as a constant table of numbered frames and hands out a reference to it;
// nothing is played here. Frames run 0 to 35, with frame 4 in the timer list and the others in the
// tap list. The choice at frame 9 splits the story into two if_code branches that both cover
// frames 10 to 27 and rejoin at 28. The same answer is read again at frame 30, where it decides
// the exam bonus, so it has to survive the whole branch. Frame 31 then grades the score, and the
// texts at 31 and 32 show the results.
const Chapter& chapter_12() {
    // Designated initializers must follow the order in which Chapter declares its members, so a
    // new field cannot go just anywhere. Answers count from 0: "Study tonight." is code 0 and "Go
    // to Pep rally." is code 1, so swapping them would also mean swapping the if_code branches and
    // the code_is(0) test. That test grants 10 on top of the base of 80 for studying; the rally
    // leaves the base at 80. No choice may be added between frames 9 and 30, or its answer could
    // stand in for the study decision. A score of 95 earns 0.03, 80 costs 0.03, and 87 changes
    // nothing.
    static const Chapter chapter{
        .number = 12,
        .title = "Work or Play",
        .music = "bgm_possible",
        .has_exam = true,
        .tap =
            {
                at(0).backdrop(8).say("story",
                                      "It's Thursday of your second week of college. Back in your "
                                      "room after morning classes, you flop onto your bed."),
                at(1).say("story",
                          "You open VoriRovo and scroll through the feed. Everyone is posting "
                          "about the pep rally tonight."),
                at(2).say("story",
                          "You have {followers} followers now. Maybe it's time you gave them "
                          "something to talk about."),
                at(3).choice("story", "What should you write about?",
                             {"First Exam.", "Pep Rally.", "Gossip."}),
                at(5).say("Sophia", "Tell me you're still coming to the pep rally tonight."),
                at(6).say("player",
                          "Right, the pep rally. I completely forgot I said I'd try. This week has "
                          "been a lot."),
                at(7).say("Sophia",
                          "You're not backing out on me. Everyone's going to be there, and Anna "
                          "and Lily are saving us seats."),
                at(8).say("player",
                          "But my first exam is tomorrow morning, and I haven't studied nearly "
                          "enough..."),
                at(9).choice("player", "Decision time. Tonight, I'm going to...",
                             {"Study tonight.", "Go to Pep rally."}),
                // Frame 10 runs with the answer press itself, in the branch it chose.
                if_code(
                    0,
                    {
                        at(10).say("Sophia",
                                   "Boo. But fine, school comes first. Good luck, nerd. I'll cheer "
                                   "extra loud for you."),
                        at(11).backdrop(14).say("story",
                                                "You pack your books and head to the university "
                                                "library. It's almost empty tonight."),
                        at(12).say("story",
                                   "You find a quiet table in the corner, spread out your notes "
                                   "and get to work."),
                        at(13).say("Peter",
                                   "So I'm not the only one skipping the pep rally. Mind if I "
                                   "join you? I come with flash cards."),
                        at(14).say("player",
                                   "Peter, thank goodness. I've read this chapter three times and "
                                   "nothing is sticking."),
                        at(15).say("Peter",
                                   "That's because you're only reading it. You need to put it "
                                   "somewhere. Ever heard of a memory palace?"),
                        at(16).say(
                            "player",
                            "A memory palace? Sounds like something out of a fantasy movie."),
                        at(17).say(
                            "Peter",
                            "It's real. Greek orators used it to remember whole speeches. Picture "
                            "a place you know by heart, like your bedroom back home."),
                        at(18).say("story",
                                   "You close your eyes and picture your old bedroom: the bed, the "
                                   "desk, the posters on the wall."),
                        at(19).say("Peter",
                                   "Now give every fact a spot in that room. The bones of the hand "
                                   "go on the desk, the muscles of the arm on the bed..."),
                        at(20).say("player",
                                   "And when I need them, I walk through the room in my head?"),
                        at(21).say("Peter",
                                   "Exactly. The facts will be waiting right where you left them."),
                        at(22).say("story",
                                   "You spend the next two hours filling your old bedroom with "
                                   "anatomy facts. It actually works."),
                        at(23).say("player",
                                   "I think I'm ready. The hand bones are on the desk, and they're "
                                   "staying there."),
                        at(24).say("Peter", "Of course you are. You had the best tutor on campus."),
                        at(25).say("player",
                                   "You know, you should ask Sophia to study with us sometime. I "
                                   "know you think she's cute."),
                        at(26).say("Peter",
                                   "Sophia? Haven't you seen the way she looks at you? I think she "
                                   "likes you. As more than a friend."),
                        at(27).say("player",
                                   "Sophia? We've been best friends since we were kids. Whatever "
                                   "this is, I'm not ready to put a name on it."),
                    }),
                if_code(
                    1,
                    {
                        at(10).say(
                            "Sophia",
                            "Yes! I knew you'd pick fun. Go get ready. We're leaving in ten."),
                        at(11).backdrop(13).say(
                            "story",
                            "The football stadium is packed. The bleachers are a sea of school "
                            "colors, and the band is already playing."),
                        at(12).say("Anna", "Over here. We saved you two seats. You're welcome."),
                        at(13).say("Lily",
                                   "Sit with me, sit with me. I made a sign and everything."),
                        at(14).say("Sophia",
                                   "Look at this crowd. Our pep rallies back home were twelve "
                                   "people and a drum."),
                        at(15).say("player",
                                   "I can't believe how many people are here. It's like the whole "
                                   "city came out."),
                        at(16).say("Lily",
                                   "Adam says when the team runs out, it's so loud you can't hear "
                                   "yourself think."),
                        at(17).say("Lily", "Look, look! Here they come!"),
                        at(18).say("Anna", "Go, Adam! That's my guy!"),
                        at(19).say("story",
                                   "The football players run onto the field to a roar from the "
                                   "crowd, Adam near the front, waving up at the bleachers."),
                        at(20).say("story",
                                   "Anna is on her feet cheering louder than anyone. She doesn't "
                                   "sit down until the band stops playing."),
                        at(21).say("player", "So, Anna... are you and Adam back together, or...?"),
                        at(22).say("Anna", "Us? It's... complicated."),
                        at(23).say("Lily",
                                   "Complicated? That's one way to put it, after what happened in "
                                   "high school..."),
                        at(24).say("Anna", "Lily. Don't."),
                        at(25).say("Sophia", "Now I have to know. What happened?"),
                        at(26).say("Anna", "Nothing happened. Drop it. Watch the team."),
                        at(27).say(
                            "story",
                            "Anna fixes her eyes on the field and keeps them there. Whatever "
                            "happened between her and Adam in high school, it wasn't good."),
                    }),
                at(28).backdrop(8).say("story",
                                       "Your alarm goes off at six the next morning. Exam day."),
                at(29).backdrop(10).say(
                    "langley", "Phones away, pencils out. You have ninety minutes. You may begin."),
                at(30)
                    .exam({.base = 80, .bonus = 10, .bonus_when = code_is(0)})
                    .say("story",
                         "The clock above the board ticks louder than it should. Question one: "
                         "name the eight bones of the wrist."),
                at(31)
                    .grade({over(90, 0.03), under(85, -0.03)})
                    .say("story",
                         "On Monday the results go up outside the lecture hall. You scored "
                         "{score}% on your first exam."),
                at(32).say("story", "Your grade point average is now {gpa}."),
                at(33).backdrop(5).say(
                    "story",
                    "The weeks blur into each other. One morning you look up, and it's October."),
                at(34).end_chapter(),
                at(35).open("myroom_chapter_13"),
            },
        .timer =
            {
                at(4)
                    .sound("sfx_thud")
                    .say("story",
                         "Your post is up, and your phone buzzes with the first replies. Then "
                         "someone knocks on your bedroom door."),
            },
    };
    // The table is a function-local static, so it is built on the first call, later calls return
    // the same object, and the reference stays valid after the function returns. A plain local
    // would leave the caller with a dangling reference. Since C++11 a simultaneous first call from
    // two threads still builds it once. Frame numbers tie the two lists together: the tap list
    // goes from 3 to 5 because the timer list holds 4. Inserting a frame therefore means
    // renumbering later ones in both lists, and in both branches alike, since a branch that ended
    // at 26 would leave no step for 27.
    return chapter;
}

}  // namespace bw
