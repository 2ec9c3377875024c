// Chapter 11, Fall Leaves: Isaac brings news of Jacob, the first exam is
// announced, and the floor invites the player to the pep rally.
#include "story/story.h"

namespace bw {

// Builds a chapter script in which one answer shapes three steps before the story becomes common
// again. The choice at step 7 is picked up by the narration in timer step 8, by Isaac in tap step
// 9 and by the player in tap step 10. Step 11 then starts a new scene that is the same for both
// answers. Tap covers 0 to 7 and 9 to 38, and timer supplies the number in between. Unlike the
// three chapters before it, step 0 names no track, so the chapter's own music setting is the one
// given for the opening scene, up to step 11.
const Chapter& chapter_11() {
    static const Chapter chapter{
        .number = 11,
        .title = " Fall Leaves",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(8).say("story",
                                      "The next morning you wake up exhausted. You barely slept "
                                      "after everything that happened last night."),
                at(1)
                    .sound("sfx_thud")
                    .say(
                        "story",
                        "Someone knocks at the suite's front door. Sophia is out with her parents, "
                        "who drove up for the day, and won't be back until this evening."),
                at(2).backdrop(7).say("player", "Isaac? Come in. Did you sleep at all?"),
                at(3).say("Isaac",
                          "Not really. You left your jacket in Jacob's room last night. I thought "
                          "you'd want it back."),
                at(4).say("player", "Thank you. Have you heard anything about Jacob? Is he okay?"),
                at(5).say("Isaac",
                          "I stayed at the hospital all night. He's on life support. The doctors "
                          "say he hasn't woken up yet."),
                at(6).say("Isaac",
                          "They don't know if he will. I share a room with the guy, and I never "
                          "noticed a thing."),
                at(7).choice("story", "Isaac looks like he's about to fall apart. What do you do?",
                             {"Hug Isaac.", "Kiss Isaac."}),
                at(9).by_code("Isaac",
                              {"Thank you. I needed that. I hope Jacob pulls through.",
                               "Wow. I... wasn't expecting that. Not that I'm complaining."}),
                at(10).by_code("player",
                               {"Me too. He's strong, Isaac. He'll wake up. I know he will.",
                                "I didn't plan it. After last night, I just didn't want you to "
                                "feel alone with all this."}),
                at(11)
                    .music("bgm_possible")
                    .backdrop(10)
                    .say("story",
                         "On Monday, classes go on as if nothing happened. You take your seat in "
                         "Professor Langley's lecture hall."),
                at(12).say("langley",
                           "Before you get comfortable: your first exam of the semester is this "
                           "Friday. It covers chapters one through four."),
                at(13).say("Peter",
                           "Study group this week, {name}? I've already color-coded the first four "
                           "chapters."),
                at(14).say("player", "Definitely. I need all the help I can get right now."),
                at(15).say("langley", "Study hard, everyone. I don't grade on a curve."),
                at(16).say("story",
                           "Friday is four days away. Whatever else is going on, it's time to "
                           "start studying."),
                at(17).backdrop(9).say("Sophia",
                                       "Finally. I've been waiting out here for ages. You've been "
                                       "so quiet since the weekend. How are you, really?"),
                at(18).say("player",
                           "I'm okay. Just trying to focus on school. My first exam is on Friday."),
                at(19).say("Sophia",
                           "Ugh, don't remind me. I have two. I talked to Isaac this morning, by "
                           "the way. He's taking it hard."),
                at(20).say("player", "Yeah. I can imagine."),
                at(21).say("story",
                           "You never told Sophia that Isaac came by the suite. Somehow, it feels "
                           "better to keep it to yourself."),
                at(22).say("Sophia",
                           "Jacob's still in a coma. Alyssa calls the hospital every morning, and "
                           "every morning there's nothing new."),
                at(23).say(
                    "story",
                    "Just then, Anna, Adam and Lily come walking across the lawn toward you."),
                at(24).say("Lily", "Found you! We've been looking all over campus for you two."),
                at(25).say("Sophia", "You found us. What's the occasion?"),
                at(26).say("Anna",
                           "The pep rally is Thursday night, before the first football game of the "
                           "season. You're both coming, right?"),
                at(27).say("player", "Thursday? But I have an exam Friday morning..."),
                at(28).say(
                    "Adam",
                    "Come on, it's the pep rally! I'm on the team. You have to come cheer for me."),
                at(29).say("Anna",
                           "Everyone who's anyone will be there. You can study some other time."),
                at(30).say("Adam",
                           "Besides, nobody actually studies the night before. That's a myth."),
                at(31).say("player", "All right, I'll try to make it. No promises."),
                at(32).say("Sophia",
                           "I'll be there. We could all use some fun after the weekend we've had."),
                at(33).say("Anna",
                           "Then it's settled. It's going to be the event of the semester."),
                at(34).say("Lily", "We'll save you both a seat. See you Thursday!"),
                at(35).say("player",
                           "I'd better go, or I'll be late for my last class of the day."),
                at(36).say("story",
                           "As you cross the campus, you notice the leaves turning gold and red. "
                           "Fall has arrived."),
                at(37).end_chapter(),
                at(38).open("myroom_chapter_12"),
            },
        .timer =
            {
                at(8).by_code("story", {"You wrap your arms around Isaac and hold him tight. After "
                                        "a moment, he hugs you back.",
                                        "Without thinking, you lean in and kiss Isaac softly. He "
                                        "goes completely still."}),
            },
    };
    // Because the table is a static inside the function, it is ready whenever it is asked for,
    // even if a global in another source file calls this while it is being initialized; a table at
    // namespace scope would depend on the order in which files are set up. If building it throws,
    // for example when memory runs out, the static counts as not yet built and the next call tries
    // again. The named fields of the initializer must stay in the order in which Chapter declares
    // them, so timer comes after tap although its step 8 falls in the middle of the story.
    return chapter;
}

}  // namespace bw
