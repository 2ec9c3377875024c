// Chapter 29, Taken: the player waits at the Cafe for Sophia, who never comes,
// while Sid drives her out of town and tells her his story.
#include "story/story.h"

namespace bw {

// Alternates between two places within a single run of steps, 0 to 86, so that the player's wait
// and Sophia's abduction unfold side by side. Cafe scenes start at 0, 18 and 68, van scenes at 8,
// 43 and 75, and the walk through the park at 70 lies between the last two. Each scene after the
// first opens with a step that sets both backdrop and music, and its text says where the reader
// now is. The tap list leaves out 39 and 48, which the timer list fills with the spoken line that
// follows each of the two choices.
const Chapter& chapter_29() {
    // Each choice fixes the length and order of the by_code lists after it. The choice at 38 has
    // three options, matched by three texts at 39, 40 and 42; the choice at 47 has two, matched by
    // two at 48, 49 and 50. Picking Stalking, the second option, lines up with the question about
    // stalking at 39, "Normal? For Sid?" at 40 and "he stalked me" at 42. Adding or reordering an
    // option therefore means editing four places, one of them in the timer list. Steps 40 and 42
    // must stay ahead of 47, because their three texts don't fit its two options.
    static const Chapter chapter{
        .number = 29,
        .title = "    Taken",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(20).say(
                    "story", "You sit alone at your usual table in the Cafe, watching the door."),
                at(1).say("Cory", "The usual? I had it going before you sat down."),
                at(2).say("player", "Yes, please. Thanks, Cory."),
                at(3).say("Cory", "Waiting for someone?"),
                at(4).say("player",
                          "Sophia. Her lab ended ages ago. She should have been here by now."),
                at(5).say("player", "Have you seen her tonight?"),
                at(6).say("Cory", "No, sorry. She hasn't been in at all today."),
                at(7).say("player", "Huh. That's not like her."),

                at(8)
                    .backdrop(31)
                    .music("bgm_drama")
                    .say("story",
                         "Now you are Sophia. You come to with a pounding head. Your hands and "
                         "feet are tied, and tape covers your mouth."),
                at(9).say("Sid", "Ah. You're awake. Good."),
                at(10).say("story",
                           "You're lying in the back of a big dark van. Through the rear window, "
                           "an empty road rushes away into the night."),
                at(11).say(
                    "story",
                    "Sid reaches back from the driver's seat and tears the tape from your mouth."),
                at(12).say("Sid", "There. Now we can talk."),
                at(13).say("story", "You gasp for air, your lips stinging."),
                at(14).say("player_sophia",
                           "Sid, let me go! Untie me and take me home, right now!"),
                at(15).say("story", "Sid sighs and presses a fresh strip of tape over your mouth."),
                at(16).say("Sid", "Not yet. You'll understand soon."),
                at(17).say("story",
                           "You struggle and scream into the tape, but out here, far from town, "
                           "nobody can hear you."),

                at(18)
                    .backdrop(20)
                    .music("bgm_rapbeat")
                    .say("story",
                         "Back at the Cafe, still waiting, you watch Jacob and Isaac try out a "
                         "brand-new song on stage."),
                at(19).say("Chandra", "Mind if I sit? They wrote this one on Tuesday. Tuesday!"),
                at(20).say("player", "Sure. They sound amazing tonight."),
                at(21).say("Chandra",
                           "After spring break we're planning gigs all over the city. Maybe even a "
                           "little tour!"),
                at(22).say("player", "Mm. A tour. That's great."),
                at(23).say("Chandra",
                           "You don't sound very excited. What's wrong? You seem miles away."),
                at(24).say("player", "It's Sophia. She hasn't answered me in over an hour."),
                at(25).say("player", "She always answers. Always. Even in class."),
                at(26).say("Chandra", "Maybe her phone died? I'm sure she's fine."),
                at(27).say("story",
                           "Across the room you spot Adam, still in his wheelchair, with Anna "
                           "beside him."),
                at(28).say("story",
                           "A cold thought creeps in: Sid. The gifts, the notes, the way he turns "
                           "up wherever she goes."),
                at(29).say("story", "And Sid is Anna's cousin."),
                at(30).say("story", "Anna wheels Adam over to your table."),
                at(31).say("Anna", "{name}, all by yourself? Where's your shadow tonight?"),
                at(32).say("story",
                           "You tell them that Sophia hasn't shown up or answered her phone."),
                at(33).say("player", "Have either of you seen her today?"),
                at(34).say("Adam",
                           "Actually, yeah. I saw her leave the science building after her lab."),
                at(35).say("Adam", "She was heading this way. Toward the Cafe."),
                at(36).say("Anna", "So she's late. Big deal. Why are you looking at me like that?"),
                at(37).say("story",
                           "You think of Sid, and of how little you really know about him."),
                at(38).choice("story", "What do you ask Anna about?",
                              {"Childhood", "Stalking", "Gifts"}),
                at(40).by_code(
                    "Anna",
                    {"I stayed away from him as much as I could. He was strange, even back then.",
                     "Normal? For Sid? Yes. That's exactly what he does.",
                     "Creepy gifts? That's Sid, all right. He thinks that's how you say hello."}),
                at(41).say("player", "What do you mean?"),
                at(42).by_code(
                    "Anna",
                    {"He had a crush on me, his own cousin, for years. The lunchbox notes were the "
                     "nice part.",
                     "When we were young, he stalked me. He followed me everywhere. His own "
                     "cousin.",
                     "When we were young, he gave me creepy gifts all the time. His own cousin."}),

                at(43)
                    .backdrop(31)
                    .music("bgm_drama")
                    .say("story",
                         "Back in the van, a full moon hangs over the empty road. You've long "
                         "since lost count of the miles."),
                at(44).say("Sid", "I'll take the tape off if you promise to stay calm. Deal?"),
                at(45).say("story",
                           "You nod. Sid reaches back and pulls the tape from your mouth."),
                at(46).say("Sid", "So. How was your day?"),
                at(47).choice("story", "How does Sophia answer?", {"Play Along", "Scream"}),
                at(49).by_code(
                    "Sid", {"Good. Polite. Though I guess your night isn't going so well, is it?",
                            "Screaming? Then I'll have to cover that pretty mouth again."}),
                at(50).by_code(
                    "story",
                    {"Sid smiles at you, slow and strange, and goosebumps rise on your arms.",
                     "Sid sighs, tears off another strip of tape and smooths it over your mouth."}),
                at(51).say("Sid",
                           "Be still. I'm not going to hurt you. I just want you to listen."),
                at(52).say("Sid", "You don't remember me, do you? Not really."),
                at(53).say("story",
                           "You cry quietly until your breathing slows and the shaking stops."),
                at(54).say("Sid",
                           "I went to your school once. Only for a few months. The year you two "
                           "were in fourth grade."),
                at(55).say("Sid",
                           "A small school. Every grade, one building. I was the big kid from the "
                           "top floor. You and {name} were always together."),
                at(56).say("Sid",
                           "My dad was in the military. We moved every time he got new orders."),
                at(57).say("Sid",
                           "New towns, new schools. I never stayed long enough to make friends."),
                at(58).say("story", "The van hums on through the dark."),
                at(59).say("Sid",
                           "But you said hello to me. On my very first day. Your backpack was "
                           "bigger than you were."),
                at(60).say("Sid", "I never forgot that. Not once, in all these years."),
                at(61).say("Sid", "At home, my dad... he had a temper. He hit us. Me and my mom."),
                at(62).say("Sid", "School was the only place I felt safe. And you were there."),
                at(63).say("Sid",
                           "After we moved, girls never looked at me. They acted like I wasn't "
                           "even there."),
                at(64).say("Sid", "I was always kind to them. Always. It didn't matter."),
                at(65).say("Sid", "But you saw me. You were different."),
                at(66).say("Sid", "I've told you everything now. Things I've never told anyone."),
                at(67).say("Sid", "Sophia? Are you listening to me now?"),

                at(68)
                    .backdrop(20)
                    .music("bgm_rapbeat")
                    .say("story",
                         "Back at the Cafe, you talk with Anna a while longer, then give up "
                         "waiting. Maybe Sophia went back to the dorm."),
                at(69).say("Cory", "Heading out? I'll text you if she comes in."),

                at(70)
                    .backdrop(21)
                    .music("bgm_calm_night")
                    .say("story",
                         "You take your usual shortcut through the park. The paths are dark and "
                         "empty."),
                at(71).say("story", "Something pink glints in the grass at the edge of the path."),
                at(72).say("player",
                           "No. That's Sophia's phone. I'd know that pink case anywhere."),
                at(73).say("story", "Its screen is full of your unanswered messages."),
                at(74).say("player", "So that's why she hasn't answered. But then where is she?"),

                at(75)
                    .backdrop(31)
                    .music("bgm_drama")
                    .say(
                        "story",
                        "In the van, Sid's hand drifts back from the wheel and strokes your hair."),
                at(76).say("Sid", "Your hair is just as soft as I imagined."),
                at(77).say("story",
                           "You shut your eyes and picture your friends, the Cafe, the suite: "
                           "somewhere safe and warm."),
                at(78).say("Sid", "We're meant for each other, Sophia. I've always known it."),
                at(79).say("Sid", "Everyone else, they'll never understand us."),
                at(80).say("Sid", "But that doesn't matter. Because I love you."),
                at(81).say("Sid", "I've loved you since that first hello."),
                at(82).say("story",
                           "The van slows, and gravel crunches under the tires. One more strip of "
                           "tape goes over your mouth."),
                at(83).say("Sid", "Here we are."),
                at(84).say("Sid", "A special place, just for the two of us."),
                at(85).end_chapter(),
                at(86).open("myroom_chapter_30"),
            },
        .timer =
            {
                at(39).by_code("player",
                               {"Anna, what was Sid like when you two were kids?",
                                "Sid has been stalking Sophia. Is that... normal for him?",
                                "Sid keeps sending Sophia strange gifts. Is that normal for him?"}),
                at(48).by_code("Sophia", {"My day? It was... okay. I guess.",
                                          "Let me go! Let me go, Sid! Help! Somebody help me!"}),
            },
    };
    // Both answers at 47 rejoin at 51 with Sophia in different states: Scream has her mouth taped
    // again at 50, while Play Along leaves it free. That is why the van steps from 51 to 84 give
    // her no spoken line, only Sid's words and narration that suits either case; a reply added
    // there would contradict the Scream path. The "one more strip" at 82 brings both paths to the
    // same state before the chapter closes. Chapter 30 builds on that, peeling the tape off at its
    // step 26, and on the phone found here at 72, which buzzes at its step 3.
    return chapter;
}

}  // namespace bw
