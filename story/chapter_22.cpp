// Chapter 22, Secrets Revealed: Adam is taken to hospital after the game, and
// what he says when he wakes ends Anna and Lily's friendship.
#include "story/story.h"

namespace bw {

// Builds the hospital chapter as one constant table on the first call and returns that same table
// on later calls. The script is data: steps numbered by at(), split over two lists, tap and timer,
// that share a single run of numbers. Here the run is 0 to 61, with 17 in timer and the others in
// tap. The one choice, at step 16, feeds the by_code steps 17 to 19, after which both answers
// continue on the same lines from step 20. The last two steps close the chapter and open the room
// screen for chapter 23.
const Chapter& chapter_22() {
    // Designated initializers must follow the order in which Chapter declares its members, so a
    // new field has to go in its proper place or the code won't compile. Step 16 offers "Go in"
    // and "Wait", and each by_code list after it has one line per option in the same order.
    // Answering "Wait" is code 1, so step 17 gives "Let's wait out here", step 18 has Anna slip in
    // alone, and step 19 has her wave the others inside. Reordering the options without reordering
    // all three lists would pair an answer with the wrong scene. Step 17 fills the gap the tap
    // list leaves there, so inserting a step earlier means renumbering both lists.
    static const Chapter chapter{
        .number = 22,
        .title = "Secrets Revealed",
        .music = "bgm_drama",
        .tap =
            {
                at(0).backdrop(13).say("Anna", "Adam! ADAM!"),
                at(1).say("story",
                          "On the big screen the replay runs in slow motion: Adam's fingers "
                          "closing on the ball, then a helmet driving into his ribs and the turf "
                          "coming up to meet him."),
                at(2).say(
                    "story",
                    "The players crowd around him, but he doesn't move. The stadium goes quiet."),
                at(3)
                    .sound("sfx_sirens")
                    .say("story",
                         "Sirens wail as an ambulance drives onto the field. The medics lift Adam "
                         "onto a stretcher and take him away."),
                at(4).say("Lily", "He's not getting up. Why isn't he getting up?"),
                at(5).say("story",
                          "The crowd slowly files out. You stay in the bleachers with Anna, who is "
                          "shaking."),
                at(6).say("player",
                          "Anna, my car's at the dorm. I'll drive you to the hospital. Come on."),
                at(7).say("Anna", "Thank you. Yes. Please, let's go now."),
                at(8).say("story",
                          "The four of you hurry back toward the dorms. Your thumb posts the final "
                          "score to VoriRovo before your head catches up, and you wish it hadn't."),
                at(9).backdrop(6).gain_followers().say(
                    "story",
                    "In the parking garage you, Anna, Lily and Sophia pile into your car."),
                at(10).say("Sophia", "I'm sure he's fine. He's the toughest guy on the team."),
                at(11).say(
                    "Anna",
                    "You didn't see his face, Sophia. He wasn't moving. He wasn't moving at all."),

                at(12).backdrop(23).say("story",
                                        "The game traffic crawls downtown. It feels like hours "
                                        "before you reach the hospital."),
                at(13).say(
                    "story",
                    "At reception a nurse sends you up to Adam's room. You all stop at the door."),
                at(14).say("Anna", "This is it. Room 214."),
                at(15).say("Sophia", "Whatever happens in there, Anna, we're not going anywhere."),
                at(16).choice("Sophia", "What do you think? Go in now, or wait a few minutes?",
                              {"Go in", "Wait"}),
                at(18).by_code("story", {"You all walk in together. Adam lies unconscious on the "
                                         "bed, hooked up to beeping machines.",
                                         "Anna slips into the room alone. The three of you wait in "
                                         "the hallway in silence."}),
                at(19).by_code(
                    "story",
                    {"Anna rushes to his side and takes his hand.",
                     "A few minutes later Anna opens the door again and waves you all inside."}),
                at(20).say("Anna", "Come over here, everyone. He's breathing. He's okay."),
                at(21).say("Lily", "He looks so pale..."),
                at(22).say("story",
                           "A nurse comes in to check the machines and explains what happened."),
                at(23).say("story",
                           "Adam has a concussion and two broken ribs. He's on strong painkillers, "
                           "but he should wake up soon."),
                at(24).say("player", "See, Anna? Ribs heal. He needs rest, that's all."),
                at(25).say("Anna",
                           "I know. I keep seeing him on the turf, not moving, and the ambulance "
                           "taking forever."),

                at(26).say("Adam", "Mmm... did I... did I hold on to the ball?"),
                at(27).say(
                    "Anna",
                    "You held on. You won. You're in the hospital, and I'm right here, baby."),
                at(28).say("Adam", "Lily? Where's Lily?"),
                at(29).say("Sophia", "Um... Lily, I think he's asking for you."),
                at(30).say("Adam", "Lily. Come here. Please."),
                at(31).say("Lily", "I'm here, Adam. What is it?"),
                at(32).say("Adam", "I love you, Lily. I love you so much."),
                at(33).say("Lily", "Adam, don't. Not now. Not in front of everyone..."),
                at(34).say("Adam", "I do. I always have."),
                at(35).say("Anna", "I'm sorry, what? I'm standing right here, Adam."),
                at(36).say("Adam", "Love you..."),
                at(37).say("story", "Adam's eyes close, and he drifts back to sleep."),

                at(38).say("Lily",
                           "It's the concussion, Anna. And the painkillers. He won't even remember "
                           "this tomorrow."),
                at(39).say("Anna", "Don't. Not one more word in here. Outside. Now."),
                at(40).say("Sophia", "Maybe we should give them a minute..."),
                at(41).say("story",
                           "You and Sophia step out into the hallway. Through the door you can "
                           "hear raised voices."),
                at(42).say(
                    "story",
                    "The door flies open, and Anna storms out in tears, Lily right behind her."),
                at(43).say("player",
                           "Anna, not like this. You said it yourself: it's hers to tell."),
                at(44).say("Anna",
                           "Lily. The lake house at Adam's parents', senior year. You always said "
                           "you remembered nothing. Was that true?"),
                at(45).say("Lily", "Anna, please. Not here."),
                at(46).say("story", "Everyone in the hallway is staring now."),
                at(47).say("Anna", "Tell me!"),
                at(48).say("Lily",
                           "No! I remembered. I always did. We slept together, once, and I let "
                           "everyone believe I'd forgotten."),
                at(49).say("Anna", "You were my best friend. My best friend since we were kids."),
                at(50).say("Lily", "It was a mistake. We were drunk. It never happened again."),
                at(51).say(
                    "story",
                    "Anna says nothing. Down the hall a monitor beeps, steady and indifferent."),
                at(52).say("Lily", "Anna, please. Say something."),
                at(53).say("Anna",
                           "Fine. Here's something: we're done. Don't call me. Don't text me."),
                at(54).say("story", "Anna turns and walks away down the hallway."),
                at(55).say("Anna", "And stay away from Adam!"),
                at(56).say("Lily", "Anna! Wait!"),
                at(57).say("Anna", "Goodbye, Lily."),
                at(58).say("story",
                           "The stairwell door bangs shut behind Anna. Lily slides down the wall "
                           "until she is sitting on the floor."),
                at(59).say("Lily", "I'm sorry. I'm so, so sorry..."),
                at(60).end_chapter(),
                at(61).open("myroom_chapter_23"),
            },
        .timer =
            {
                at(17).by_code(
                    "player",
                    {"Let's go in. If he wakes up, he should see friendly faces.",
                     "Let's wait out here. Anna should have a few minutes alone with him first."}),
            },
    };
    // The table has static storage, so the reference stays valid after the function returns and
    // until static objects are destroyed at program exit. Every call yields the same object, and a
    // caller can hold the reference instead of copying the lists. Construction happens once, on
    // the first call, and the language guarantees this even if several threads arrive together. If
    // the static were dropped, this line would return a reference to a dead local. The same
    // applies to building the chapter from values that change during play: they would be frozen at
    // whatever they were on that first call.
    return chapter;
}

}  // namespace bw
