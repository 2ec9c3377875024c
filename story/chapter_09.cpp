// Chapter 9, The Weekend: a call from home, Alyssa's invitation and the first
// floor party, which ends on the question where Jacob is.
#include "story/story.h"

namespace bw {

// Builds a chapter script in which a stored score, not just the player's answers, decides what is
// said. Two tests on the same Store member are made first and then handed to steps 30 and 31,
// where each test guards one version of the line. Steps 0 to 18 and 20 to 46 are in tap, and step
// 19 sits in timer between the question about the dress and the start of the party. That question
// does not split the story, since step 19 has a single text for both answers. The last two steps
// end the chapter and open the following one.
const Chapter& chapter_09() {
    // The argument is a pointer to the member, not its value, and no Store object is at hand here,
    // so building the test reads no score. That matters because this static is made once per run
    // while the score may differ by the time step 30 comes up. The bound itself is excluded: a
    // score of 1 passes, a score of 0 does not.
    static const Test chandra_keen = above(&Store::chandra_love, 0);
    // This is the exact opposite of chandra_keen, with the same member and the same bound, so one
    // of the two holds for any whole number: 0 and -2 land here, 1 lands there. Change both bounds
    // together. Raising just this one to 2 would make scores 1 and 2 pass both tests, and raising
    // just the other to 2 would leave those scores with no line at all in steps 30 and 31.
    static const Test chandra_plain = at_most(&Store::chandra_love, 0);
    static const Chapter chapter{
        .number = 9,
        .title = "The Weekend",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0)
                    .music("bgm_possible")
                    .backdrop(5)
                    .say("story",
                         "The first week of classes flies by in a parade of syllabi and wrong "
                         "classrooms. Suddenly it's the weekend."),
                at(1).backdrop(8).say(
                    "player", "Hi, Mom. Yes, I'm eating. No, not just pizza. Okay, mostly pizza."),
                at(2).say("story",
                          "Your mother wants to hear everything: your classes, your room, your new "
                          "friends, and whether you're being careful."),
                at(3).say("player",
                          "Yes, Mom, I'm being careful. Very careful. And I'll come home and see "
                          "you and Dad in a few weeks. Love you too."),
                at(4).backdrop(7).say(
                    "Sophia", "Aww, was that your mommy? Did she remind you to wear a jacket?"),
                at(5)
                    .sound("sfx_thud")
                    .say("story", "You're reaching for a pillow to throw when someone knocks."),
                at(6).say("player", "Saved by the knock. Coming!"),
                at(7).say("Alyssa", "Hope I'm not interrupting. How was your first week, you two?"),
                at(8).say("story", "You and Sophia look at each other and crack up."),
                at(9).say("Alyssa",
                          "That good, huh? Well, I have just the thing. Tomorrow night is our "
                          "first floor social party."),
                at(10).say("Sophia", "A party? Now you're talking. Where and when?"),
                at(11).say("Alyssa",
                           "Tomorrow at eight, in the common area downstairs. There'll be pizza "
                           "and music, and the whole floor is coming."),
                at(12).say("player", "Count us in. Sophia's already planning an outfit."),
                at(13).say("Alyssa",
                           "Great. Oh, and it's bring your own drinks. I'm your RA, so you didn't "
                           "hear that from me."),
                at(14).say("player", "Got it. We'll bring something to share."),
                at(15).say("Alyssa", "Perfect. See you both tomorrow night."),
                at(16).say("story",
                           "The next night you're both dressed up, and Sophia does a little spin "
                           "in front of the mirror."),
                at(17).say("Sophia", "Final verdict time. The red dress: yes, or yes?"),
                at(18).choice("story",
                              "Sophia is wearing a short red dress, her hair falling in loose "
                              "waves over her shoulders.",
                              {"Stunning!", "Good, let's go!"}),
                at(20)
                    .music("bgm_party")
                    .backdrop(3)
                    .say("story",
                         "Down in the common room the party is in full swing. Music thumps from a "
                         "speaker in the corner."),
                at(21).say("story",
                           "Someone has set up a beer pong table, and a folding table is stacked "
                           "high with pizza boxes."),
                at(22).say("story", "It looks like the whole floor has shown up."),
                at(23).say("Alyssa",
                           "You made it! Grab a slice before the boys from the end of the hall eat "
                           "them all."),
                at(24).say(
                    "Sophia",
                    "Lily and Anna are at the beer pong table. Time to show them how it's done."),
                at(25).say("story",
                           "Sophia heads for the table, and Isaac and Alyssa follow her over."),
                at(26).say("Isaac", "Hold up, Sophia! You're going to need a partner who can aim."),
                at(27).say("Alyssa", "I'm refereeing. Nobody cheats at my party."),
                at(28).say("story",
                           "Suddenly you're alone with Chandra, who leans against the wall with a "
                           "drink in her hand."),
                at(29).say("player", "Chandra, hey. Having fun?"),
                at(30)
                    .say_if(chandra_plain, "Chandra",
                            "It's all right. I was promised chaos, and so far it's mostly pizza. "
                            "How was your week?")
                    .say_if(chandra_keen, "Chandra",
                            "If it isn't my favorite bad decision. I missed you, you know. Where "
                            "have you been hiding all week?"),
                at(31)
                    .say_if(chandra_plain, "player",
                            "Mostly buried in homework. The first week was brutal.")
                    .say_if(chandra_keen, "player",
                            "Thinking about you, mostly. There's a spark between us, isn't there?"),
                at(32).say("story",
                           "Adam climbs onto a chair with a bottle and fills a shot glass for "
                           "every person in the room."),
                at(33).say("Adam", "Glasses up, people! To the best floor in the whole dorm!"),
                at(34).say("Anna", "To the best floor! And to the best-looking people on it."),
                at(35).say("Cory", "To... new friends. Cheers."),
                at(36).say("Isaac", "To a year of great music and even better parties!"),
                at(37).say("Sophia", "To my best friend, who followed me all the way here!"),
                at(38).say("Chandra", "To doing something crazy at least once a week!"),
                at(39).say("Chris", "To a year with no all-nighters. Okay, fewer all-nighters."),
                at(40).say(
                    "Peter",
                    "Technically, alcohol dehydrates you. So... to lots of water afterward!"),
                at(41).say("story",
                           "Everyone laughs and throws back their shots. Peter, true to his word, "
                           "reaches for a bottle of water."),
                at(42)
                    .music("bgm_beautiful_mystery")
                    .say("William",
                         "Has anyone seen Jacob tonight? I knocked on his door earlier, but he "
                         "didn't answer."),
                at(43).say("Alyssa", "I invited him myself. He said he might come down later..."),
                at(44).say("story",
                           "A cold feeling settles in your stomach. You glance up at the ceiling, "
                           "toward the quiet floor above."),
                at(45).end_chapter(),
                at(46).open("myroom_chapter_10"),
            },
        .timer =
            {
                at(19).say(
                    "Sophia",
                    "Ha. I'll take that. Now let's go make the whole floor fall in love with us."),
            },
    };
    // Local statics are destroyed in the reverse order of their construction, so the two tests,
    // declared above the chapter, outlive it. Keep them above it and static: the initializer needs
    // them ready, and if a step held a reference to a test instead of a copy, a plain local would
    // be gone once this function returned.
    return chapter;
}

}  // namespace bw
