// Chapter 36, Hearts Ablaze: William storms out of the Cafe, Jacob and Isaac
// play its stage, and the player finds Jacob alone on the curb.
#include "story/story.h"

namespace bw {

// Returns one shared, read-only script of frames 0 to 69, put together on the first call. Two
// choices shape it, and neither splits the story into separate blocks: both lead through the same
// frame numbers, and by_code lists swap single lines. The drink picked at 16 changes only Cory's
// reply in timer frame 17, while the answer picked at 61 changes the player's line at 62, Jacob's
// reply at 63 and the narration at 64. No frame before 16 depends on a code, so the answer given
// in chapter 35 has no effect here. The last frame opens myroom_chapter_37.
const Chapter& chapter_36() {
    // Frame 17 has an entry in both lists: the timer one lets Cory name the drink, and stay keeps
    // the number at 17 so the next tap shows the narration about the stage. Without stay that
    // narration would be passed over. Ice Tea is code 1 and gives the second reply. Frame 62 has
    // only a timer entry, so it takes no stay. The lists at 62, 63 and 64 hold two strings for the
    // two answers at 61 and rely on that answer replacing the drink code, since Coffee, code 2,
    // has no string there. A third answer means extending all three.
    static const Chapter chapter{
        .number = 36,
        .title = "Hearts Ablaze",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(11).say("story",
                                       "Classes fill the whole day, and the evening brings "
                                       "Professor Vicky's life-science lab."),
                at(1).say("Vicky",
                          "Welcome back from spring break, everyone. I hope you're rested, because "
                          "tonight we take apart a chicken wing, tendon by tendon."),
                at(2).say("story",
                          "The lab flies by in scalpels and diagrams. Soon you're hanging up your "
                          "lab coat."),
                at(3)
                    .backdrop(18)
                    .music("bgm_drama")
                    .say("story",
                         "You walk downtown to the Cafe for a drink. Streetlights flicker on as "
                         "the sun goes down."),
                at(4).say(
                    "story",
                    "As you reach the door, it bursts open. William storms out, his face red."),
                at(5).say("player", "William? What's wrong?"),
                at(6).say("William",
                          "Cory is a cheat and a liar. I'm done. Don't try to talk me out of it."),
                at(7).say("story",
                          "Before you can say a word, he's already halfway down the block."),
                at(8)
                    .backdrop(20)
                    .music("bgm_calm_night")
                    .say("story",
                         "Inside, the Cafe is busy. Cory is working alone behind the counter, "
                         "looking miserable."),
                at(9).say("player", "I just ran into William outside. What happened?"),
                at(10).say("Cory",
                           "I told him everything. About the guy I met over the break. It's all my "
                           "fault."),
                at(11).say("player", "Do you still have feelings for this other guy?"),
                at(12).say("Cory", "I do. I like him. I didn't mean for any of this to happen."),
                at(13).say("Cory",
                           "But I think it's over with William. He wouldn't even look at me."),
                at(14).say(
                    "player",
                    "I'm sorry, Cory. Give it time. You made a mess, but you're still my friend."),
                at(15).say("Cory",
                           "I don't deserve that. Thanks anyway. Now, what are you having? It's on "
                           "me tonight."),
                at(16).choice("player", "I think I'll have a...",
                              {"Mocha Latte", "Ice Tea", "Coffee"}),
                at(17).say("story",
                           "Cory heads off to make your drink. Near the back, a crowd of students "
                           "gathers around the Cafe's little stage."),
                at(18).say("story",
                           "On stage, Jacob and Isaac are untangling cables and setting up their "
                           "sound gear."),
                at(19).say("Cory",
                           "Here. I gave you the big cup. It's the least I can do after tonight."),
                at(20).say("story",
                           "The door opens and Alyssa and Lily walk in, hand in hand, and come "
                           "straight to the counter."),
                at(21).say("Cory", "What'll it be, you two?"),
                at(22).say("player", "Hand in hand, in public? I'm telling the whole floor."),
                at(23).say(
                    "Alyssa",
                    "Stop it. We'll share a strawberry shake, please. One shake, two straws."),
                at(24).say("story",
                           "Lily giggles and leans her head on Alyssa's shoulder while Cory starts "
                           "the blender."),
                at(25).say("Cory", "One shake, two straws. The house romantic special."),
                at(26).say("Lily", "This is our favorite place now. Don't tell anyone."),
                at(27).say("Cory", "Who would I tell? I live behind this counter."),
                at(28).say("Alyssa", "So how are you doing, {name}? You look exhausted."),
                at(29).say("player",
                           "I am. It's only the first day back, and I'm already tired of school."),
                at(30).say("Alyssa",
                           "Tell me about it. I have a huge exam next week, and I haven't even "
                           "started studying."),
                at(31).say("Lily", "You'll ace it. You always do."),
                at(32).say("Alyssa", "You're sweet. Come here."),
                at(33).say("story",
                           "Alyssa and Lily share a kiss. Somewhere in the back, the first notes "
                           "of a beat begin to play."),
                at(34)
                    .music("bgm_rapbeat")
                    .say("story", "The crowd cheers as Jacob and Isaac step into the spotlight."),
                at(35).say("story",
                           "The first bass note rattles the cups on the counter, and Jacob leans "
                           "into the microphone."),
                at(36).say("Jacob",
                           "Late nights, city lights, I write so I don't lose my mind; every "
                           "line's a step I climb, and I don't look behind."),
                at(37).say("Jacob",
                           "Nobody heard a note till the whole world hit share; now they all know "
                           "my name, but I was always there."),
                at(38).say("story",
                           "The whole Cafe goes quiet except for the music. Nobody looks at their "
                           "phones."),
                at(39).say("story",
                           "At the edge of the stage, Chandra watches Isaac with a huge smile."),
                at(40).say("Lily",
                           "Jacob gave me a disc of his songs once. I play it all the time."),
                at(41).say("Cory", "Here's your shake, ladies. I've got to clear some tables."),
                at(42).say("Alyssa", "Thanks, Cory!"),
                at(43).say("Cory", "Enjoy the show. Somebody should."),
                at(44).say("story", "Cory disappears into the crowd with a tray of empty cups."),
                at(45)
                    .music("bgm_calm_night")
                    .say("story",
                         "The set ends to loud applause. Chandra runs to Isaac, and a crowd of "
                         "fans surrounds Jacob."),
                at(46).say("Alyssa", "Where's Sophia tonight? I thought she'd be here."),
                at(47).say("player",
                           "She has a late lab. She said she'd come by with some friends after."),
                at(48).say("Alyssa", "Cool. We're going to grab a table. Come join us later."),
                at(49).say("player", "I will. I'm going to step out for some fresh air first."),
                at(50).say(
                    "story",
                    "Alyssa and Lily find a table while you squeeze past the crowd to the door."),
                at(51).backdrop(18).say(
                    "story", "Outside, the night air is cool. You lean against the wall."),
                at(52).gain_followers().say(
                    "story",
                    "You tap out a quick VoriRovo post about the day: one dissected chicken wing, "
                    "one great show. You leave William out of it."),
                at(53).say("player",
                           "Is that Jacob on the curb over there? He looks like he's on his own."),
                at(54).say("Jacob", "You caught me. I needed a minute away from all those people."),
                at(55).say("player",
                           "That set was the best thing I've heard all year. Everybody loved it."),
                at(56).say("Jacob",
                           "Nobody cared about my music before that video went around. Now "
                           "suddenly everyone's a fan."),
                at(57).say(
                    "Jacob",
                    "I write for myself, you know? Isaac is the one who wants to be famous."),
                at(58).say("player", "Just promise me one thing."),
                at(59).say("player",
                           "When you're famous, don't forget us. Keep answering my texts, even the "
                           "boring ones."),
                at(60).say(
                    "Jacob",
                    "Forget you? I owe my life to you guys. We'll always be friends. Always."),
                at(61).choice("story", "How do you answer Jacob?", {"Friendly", "Flirt"}),
                at(63).by_code("Jacob",
                               {"A good man? I don't know if anyone is really good. But thanks.",
                                "Maybe not just friends. I've been thinking about that too."}),
                at(64).by_code(
                    "story",
                    {"You squeeze his shoulder and start back toward the Cafe door. "
                     "Jacob stays on the curb, watching the traffic.",
                     "Jacob turns toward you and kisses you softly. You can't help but smile."}),
                at(65).say("player",
                           "Your fans are still in there, you know. Go say good night to them "
                           "before they come looking."),
                at(66).say("Jacob", "They can wait a little longer."),
                at(67).say(
                    "story",
                    "You look up. Even over the city lights, you can see a few stars tonight."),
                at(68).end_chapter(),
                at(69).open("myroom_chapter_37"),
            },
        .timer =
            {
                // The narration of this frame comes on the next tap.
                at(17)
                    .by_code("Cory", {"A Mocha Latte. Chocolate's the only thing I trust tonight.",
                                      "One Ice Tea, the way the menu board spells it. Somebody "
                                      "misses the beach.",
                                      "Coffee, black. A first-day-back order if I ever heard one."})
                    .stay(),
                at(62).by_code("player",
                               {"You're a good man, Jacob. Your friends are lucky to have you.",
                                "Are we only friends, Jacob? Or is there something more?"}),
            },
    };
    // Control gets here only once the initializer has finished, so a caller never sees a
    // half-filled table. For the same reason nothing inside the initializer may call chapter_36
    // again: re-entering the initialization of a static on the same thread is undefined behaviour.
    // Callers should bind the result to a const reference, because a variable declared with plain
    // auto drops the reference and asks for a copy of the whole script, both lists included.
    return chapter;
}

}  // namespace bw
