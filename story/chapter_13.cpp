// Chapter 13, Halloween: a night with the friend you call, a hallway scare, and a
// counter-prank on the pranksters.
#include "story/story.h"

namespace bw {

// Describes a chapter as constant data in which a single answer, given at frame 3, steers several
// later frames. The call at frame 4, the reply at 5 and the walk at 20 to 23 all select their text
// by that answer, and the rest of the story is shared. Within the walk, frame 23 also looks at the
// affection stored for the friend who was called, giving each friend two possible endings. The
// three paths meet again at frame 24, which sets its own backdrop because each walk has moved the
// scene to backdrop 21.
const Chapter& chapter_13() {
    // The order Chris, Isaac, Chandra is a contract between the choice at frame 3, the say_if
    // tests at 5, the if_code branches and the by_code lines in the timer list. Picking "Isaac"
    // gives code 1, which selects the second phone line, the reply tested with code_is(1) and the
    // walk under if_code(1). Reordering one of these lists alone would make the wrong friend
    // answer. The chapter asks no second question, so the code from frame 3 still applies at frame
    // 23; a choice added between them would put that at risk. has_exam is left out here, as no
    // frame holds an exam or a grade.
    static const Chapter chapter{
        .number = 13,
        .title = "  Halloween",
        .music = "bgm_haunting",
        .tap =
            {
                at(0).backdrop(31).say("story",
                                       "Halloween night. Jack-o'-lanterns grin from every window "
                                       "and somewhere across campus someone is already screaming."),
                at(1).say(
                    "story",
                    "Sophia is out of town visiting her family for the weekend, and the suite "
                    "is all yours."),
                at(2).say("story",
                          "Spending Halloween alone feels wrong. You pick up your phone and decide "
                          "to call a friend."),
                at(3).backdrop(7).choice("story", "Who do you call?",
                                         {"Chris", "Isaac", "Chandra"}),

                // The same yes from whoever was called.
                at(5)
                    .say_if(code_is(0), "Chris",
                            "Sure, I'm in. Give me an hour, and I'll be knocking on your door.")
                    .say_if(code_is(1), "Isaac",
                            "Sure, I'm in. Give me an hour, and I'll be knocking on your door.")
                    .say_if(code_is(2), "Chandra",
                            "Sure, I'm in. Give me an hour, and I'll be knocking on your door."),
                at(6).say(
                    "story",
                    "You tidy up the suite, hide the laundry and put a bowl of candy by the door."),
                at(7).say(
                    "story",
                    "Something scratches at the door. You open it, but the hallway is empty."),
                at(8).sound("sfx_thud").say("player", "Very funny. Anna? Lily? I know that's you!"),

                at(9).backdrop(12).say("story",
                                       "You step into the hallway. At the far end stands a tall, "
                                       "furry creature, breathing heavily."),
                at(10).say(
                    "story",
                    "It lets out a low growl and lurches toward you. You freeze against the wall."),
                at(11).say("Anna", "Oh my gosh, your face! That was priceless!"),
                at(12).say("story",
                           "Anna and Lily come howling out from around the corner, and the "
                           "creature pulls off its mask. It's Adam."),
                at(13).say("player", "You guys took ten years off my life. I want them back."),
                at(14).say("Lily",
                           "Sorry! We've been scaring people all night. You should have heard the "
                           "second floor."),
                at(15).say("Adam",
                           "And we're saving the best for last. Peter. Midnight. He won't know "
                           "what hit him."),
                at(16).say("Anna",
                           "That's where you come in. Get Peter out into the hallway at midnight "
                           "and we'll do the rest."),
                at(17).say("player", "I don't know... isn't that a bit mean?"),
                at(18).say("Anna",
                           "It's Halloween. Scaring people is the whole point. Just don't be "
                           "late."),

                at(19)
                    .backdrop(7)
                    .sound("sfx_thud")
                    .say("story",
                         "Later, halfway through a very scary movie, a knock at the door makes you "
                         "jump."),

                // The friend called arrives, walks the park with you and, if the spark is
                // there, the walk ends with a kiss.
                if_code(
                    0,
                    {
                        at(20).say("Chris",
                                   "I brought snacks and absolutely no costume. So, what's "
                                   "the plan?"),
                        at(21).backdrop(21).say(
                            "story",
                            "You and Chris spend an hour walking downtown and through the "
                            "park. Without Sophia beside you, the city feels bigger and a "
                            "little wilder."),
                        at(22).say("Chris",
                                   "I usually spend Halloween gaming in the dark. Turns out "
                                   "the outside has better graphics."),
                        at(23)
                            .say_if(above(&Store::chris_love, 0), "story",
                                    "You come back in through the dorm garage, and there by his "
                                    "car, right where you two first met, Chris pulls you "
                                    "close. One kiss turns into many, and you lose track of "
                                    "time.")
                            .say_if(at_most(&Store::chris_love, 0), "story",
                                    "Chris walks you back, joking the whole way. He's a good "
                                    "friend, the kind who notices when you're cold."),
                    }),
                if_code(1,
                        {
                            at(20).say("Isaac",
                                       "I've been told to stop hovering and go have one normal "
                                       "night. First in weeks. Lead the way."),
                            at(21).backdrop(21).say(
                                "story",
                                "You and Isaac spend an hour walking downtown and through the "
                                "park. Without Sophia beside you, the city feels bigger and a "
                                "little wilder."),
                            at(22).say("Isaac",
                                       "The park sounds different at night. I could make a whole "
                                       "track out of this, and Jacob could write the words."),
                            at(23)
                                .say_if(above(&Store::isaac_love, 0), "story",
                                        "Isaac wraps his coat around you under an old tree, and "
                                        "then he kisses you.")
                                .say_if(at_most(&Store::isaac_love, 0), "story",
                                        "Isaac talks music the whole way back, and by the dorm you "
                                        "catch yourself humming his beat."),
                        }),
                if_code(2,
                        {
                            at(20).say("Chandra",
                                       "Three parties already, and I'm done with all of them. "
                                       "Let's go somewhere with actual air."),
                            at(21).backdrop(21).say(
                                "story",
                                "You and Chandra spend an hour walking downtown and through the "
                                "park. Without Sophia beside you, the city feels bigger and a "
                                "little wilder."),
                            at(22).say("Chandra",
                                       "Race you to the fountain? Loser buys hot chocolate. Go!"),
                            at(23)
                                .say_if(above(&Store::chandra_love, 0), "story",
                                        "Out of breath at the fountain, Chandra pulls you in by "
                                        "your scarf and kisses you under the stars.")
                                .say_if(at_most(&Store::chandra_love, 0), "story",
                                        "You lose the race and buy the hot chocolate. Chandra is "
                                        "fun company, no doubt about it."),
                        }),

                at(24).backdrop(12).say("story",
                                        "Back upstairs you say good night, and your friend heads "
                                        "off to bed. Close to midnight, Anna and Lily are waiting "
                                        "in the hallway with Adam, mask in hand."),
                at(25).say("Anna", "It's almost time. Go get Peter, and don't give anything away."),
                at(26).say("story", "You knock on Peter's door. No answer."),
                at(27).say(
                    "story",
                    "You keep knocking for ten minutes. Nothing. Behind you, Adam sighs loudly."),
                at(28).say("story", "Then, with a long creak, the door slowly swings open."),
                at(29).say("Adam", "Forget this. If he won't come out, I'm going in."),
                at(30).say(
                    "story",
                    "Adam marches in with Anna and Lily right behind him. You stay by the door."),

                at(31).say(
                    "story",
                    "Peter lies motionless on the floor in a pool of dark, glistening fluid."),
                at(32).say("story",
                           "Over him stands Jacob, holding a knife, staring straight at them."),
                at(33).say("story",
                           "Adam, Anna and Lily scream and run out, shoving past you as you double "
                           "over laughing."),
                at(34).say("Anna", "Why are you laughing? Somebody call nine-one-one!"),
                at(35).say("story", "Peter sits up, wipes the fake blood off his shirt and grins."),
                at(36).say(
                    "Peter",
                    "Did you see Adam's face? Four summers of theater camp, and that was my best "
                    "death scene."),
                at(37).say(
                    "player",
                    "I told you it would work. They wanted to scare you, so we scared them first."),
                at(38).say(
                    "story",
                    "The secret: ten minutes after Anna told you her plan, Peter knew it too. The "
                    "rest took corn syrup, red food coloring and one very willing Jacob."),
                at(39).say("Anna", "Wait... Jacob? You're out of the hospital? Are you even okay?"),
                at(40).say(
                    "Jacob",
                    "Got out this morning. I'm doing better. Scaring you guys helped, actually."),
                at(41).say("player",
                           "I ran into him earlier tonight, and he wanted in. I couldn't say no."),
                at(42).say("Peter", "Happy Halloween, everyone. Next year, try harder."),

                at(43).backdrop(31).say(
                    "story",
                    "Walking back to your room, you laugh all over again. Of all your Halloweens, "
                    "this is the one you'll still be telling when you're old."),
                at(44).gain_followers().say(
                    "story", "You post the story of the night on VoriRovo, fake blood and all."),
                at(45).say("story",
                           "You crawl into bed still grinning and are out cold before the candy is "
                           "put away."),
                at(46).end_chapter(),
                at(47).open("myroom_chapter_14"),
            },
        .timer =
            {
                at(4).by_code("player", {"Chris, it's me. Want to spend Halloween together? "
                                         "Without Sophia the suite is so quiet I can hear the "
                                         "fridge.",
                                         "Isaac, it's me. Any Halloween plans? Mine so far are a "
                                         "bowl of candy and an empty suite.",
                                         "Chandra, it's me. Want to rescue me from the most boring "
                                         "Halloween in history?"}),
            },
    };
    // One shared table can serve changing game state because its conditions hold no values from
    // the moment of building. above and at_most receive a pointer to a Store member, such as
    // &Store::chris_love, and no Store object, so the comparison has to wait until a store is at
    // hand. The two tests at frame 23 split on the same limit and must keep doing so: a value of 0
    // takes the friendly ending and 1 takes the kiss. Raising only the limit in above to 2 would
    // leave values 1 and 2 without text. Frame 4 sits in the timer list, between tap frames 3 and
    // 5.
    return chapter;
}

}  // namespace bw
