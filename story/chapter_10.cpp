// Chapter 10, Overdose: late in the party night the player, Sophia and Alyssa
// find Jacob unconscious in his room.
#include "story/story.h"

namespace bw {

// Builds a chapter script whose one question is answered over two steps in a row, spread across
// both lists. The player chooses at step 8, timer step 9 tells what happens at the door, and tap
// step 10 gives Alyssa's words to match. From step 11 to the end the text is the same for both
// answers. Tap therefore runs from 0 to 8 and from 10 to 37, and the number it skips is the one in
// timer. Steps 36 and 37 finish the chapter and move on to the next.
const Chapter& chapter_10() {
    // Steps 9 and 10 both depend on the answer from step 8, so their texts follow the order of its
    // labels. "Go in!" is first and leads to pushing the door open, then "Jacob? Are you in
    // here?"; "Let's Knock." is second and leads to two knocks, then "He's not answering." Another
    // question placed between 8 and 10 could put a different answer in front of step 10. Both
    // versions must also get the group to the point of entering, because step 11 has the player's
    // hand on the switch inside the door. Backdrop 12 from step 1 is the last one named, so it
    // covers hallway and room alike.
    static const Chapter chapter{
        .number = 10,
        .title = "  Overdose",
        .music = "bgm_beautiful_mystery",
        .tap =
            {
                at(0)
                    .music("bgm_haunting")
                    .backdrop(3)
                    .say("story",
                         "Hours later, just before 3:00 a.m., you and Sophia follow Alyssa "
                         "upstairs, leaving the thump of the party music behind."),
                at(1).backdrop(12).say(
                    "story",
                    "The hallway upstairs is empty and quiet. Your footsteps sound far too loud."),
                at(2).say("Alyssa",
                          "Thanks for coming with me. Jacob keeps to himself so much. I want to "
                          "make sure he's okay."),
                at(3).say("player",
                          "He barely said a word to me the other day. I figured he was shy."),
                at(4).say("Sophia", "Some people need more time to settle in. I bet he's asleep."),
                at(5).say("Alyssa", "I hope so. His room is right at the end here."),
                at(6).say("story",
                          "Jacob's door is open a few inches. The room beyond is completely dark."),
                at(7).say("Sophia", "That's weird, right? What should we do?"),
                at(8).choice("story", "Do you go straight in, or knock first?",
                             {"Go in!", "Let's Knock."}),
                at(10).by_code("Alyssa", {"Jacob? Are you in here?",
                                          "He's not answering. Open the door. We're going in."}),
                at(11).say("story",
                           "Your hand finds the switch inside the door. The light flickers on, and "
                           "then you see him. You freeze."),
                at(12).say("Sophia", "Oh no. Is that... is that Jacob?"),
                at(13).say("story",
                           "Jacob lies still on the floor beside his bed. Next to him is an open "
                           "bottle, tablets spilled across the carpet."),
                at(14).say("Alyssa",
                           "Jacob! Jacob, can you hear me? He's not breathing. I'm starting CPR!"),
                at(15).say("story",
                           "Alyssa drops to her knees beside him and starts chest compressions, "
                           "counting under her breath."),
                at(16).say("Sophia", "What do I do? Somebody tell me what to do!"),
                at(17).say("player", "Sophia, call an ambulance. Right now!"),
                at(18).say("Alyssa", "Come on, Jacob. Stay with me. Please, stay with me."),
                at(19).say("story",
                           "Footsteps pound down the hallway, and Isaac appears in the doorway."),
                at(20).say("Isaac", "I came up to check on him... What happened? Jacob!"),
                at(21).say("story", "Isaac, Jacob's roommate, goes pale as he takes in the scene."),
                at(22).say("Isaac",
                           "He was fine this afternoon. He said he was just tired. I should have "
                           "stayed with him."),
                at(23).say("player", "This isn't your fault, Isaac. Help is on the way."),
                at(24)
                    .sound("sfx_sirens")
                    .say("story",
                         "Sirens wail in the distance, coming closer. Nearly the whole floor has "
                         "gathered in the hallway outside the room."),
                at(25).say("Isaac", "Why didn't he say something? Why didn't he talk to me?"),
                at(26).say("Alyssa",
                           "Everyone, please give us some space. The paramedics need room to get "
                           "through."),
                at(27).say("Lily",
                           "Is he going to be okay? Somebody tell me he's going to be okay."),
                at(28).say("Adam", "Come on, man. Pull through. You've got this."),
                at(29).say(
                    "Anna",
                    "I can't believe this. We were partying right downstairs the whole time."),
                at(30).say("Chandra", "Lily, come here. Breathe with me, okay? In and out."),
                at(31).say(
                    "story",
                    "Paramedics rush in and carry Jacob out on a stretcher, a mask over his face."),
                at(32).say(
                    "story",
                    "The hallway falls silent as the stretcher disappears around the corner."),
                at(33).say("Isaac",
                           "I'm going with him. Somebody has to be there when he wakes up."),
                at(34).say("Alyssa",
                           "The paramedics said his chances aren't good. He went too long without "
                           "air. All we can do is hope."),
                at(35).say("story",
                           "Sophia wraps her arms around you, crying quietly. One by one, everyone "
                           "goes back to their rooms, and nobody says good night."),
                at(36).end_chapter(),
                at(37).open("myroom_chapter_11"),
            },
        .timer =
            {
                at(9).by_code("story", {"You push the door open and step into the dark room, "
                                        "feeling along the wall for the light switch.",
                                        "You knock twice and wait. No answer. Only silence from "
                                        "the other side of the door."}),
            },
    };
    // Callers get the shared object itself, so binding the result to a const reference costs
    // nothing, while storing it in a plain auto variable would copy both lists with their texts.
    // Long lines above are split into adjacent string literals, which the language joins with
    // nothing in between. The space before each closing quote is thus part of the sentence:
    // without it, "you and Sophia follow Alyssa " and "upstairs" would be shown as
    // "Alyssaupstairs".
    return chapter;
}

}  // namespace bw
