// Chapter 42, Timeless: nearly four years on, the last lab of college, news of
// old friends, and an afternoon with Sophia at Cory's Cafe.
#include "story/story.h"

namespace bw {

// Returns the constant script of the chapter set nearly four years later, built once on the first
// call. It runs in a straight line with a single question, the drink order in step 16, whose reply
// is step 17 in the timer list; the tap list leaves that number free, and the story is the same
// again from step 18. Nearly all steps only present the scene, but step 31 carries its own code,
// which raises the follower count in the store in the same step as a line that quotes the total.
// Steps 43 and 44 close the chapter and open "myroom_chapter_43".
const Chapter& chapter_42() {
    // The lambda in step 31 adds ten followers per point of popularity: 1000 followers and a
    // popularity of 25 give 1250, and a popularity of 0 leaves the count as it was. It adds to the
    // stored count instead of setting it, so the gain counts once only if the step runs once; a
    // second run would make 1500. It captures nothing and reaches the store through the ChapterEnv
    // passed in at the call. That matters because this table is built a single time, and a number
    // captured while building it would no longer match the store when the step runs.
    static const Chapter chapter{
        .number = 42,
        .title = "   Timeless",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(9).say("story",
                                      "Almost four years have passed since you and Sophia first "
                                      "drove into Hartridge. College is nearly over."),
                at(1).backdrop(11).say("Vicky",
                                       "And that, everyone, concludes the last lab of the year. "
                                       "Please hand in your reports on the way out."),
                at(2).say("Vicky",
                          "To my seniors graduating this weekend: congratulations. I'm proud of "
                          "every one of you."),
                at(3)
                    .backdrop(9)
                    .music("bgm_possible")
                    .say("story",
                         "You step out of the classroom building into the sunshine. That was the "
                         "last lab class of your college life."),
                at(4).say("story", "Your phone buzzes. A text from Lily."),
                at(5).say("Lily",
                          "It's a boy! The doctor just told us. I'm so excited I could scream!"),
                at(6).say("story",
                          "A few months ago, Lily found out that she was pregnant. It was a "
                          "surprise to everyone, Lily most of all."),
                at(7).say("story",
                          "She says Adam is the father. You have your doubts, but it's her news to "
                          "tell, so you keep them to yourself."),
                at(8).say("story",
                          "Adam is headed for professional football after graduation. Scouts came "
                          "to every game this season."),
                at(9).say("story",
                          "Ever since Peter tutored him freshman year, Adam has taken his studies "
                          "seriously. His grades even went up."),
                at(10).say("story",
                           "Peter and Beth are still together. Last month Peter proposed on the "
                           "library steps."),
                at(11).say("story", "Beth said yes before he even finished the question."),
                at(12).backdrop(20).say("story",
                                        "You head downtown to the Cafe, where Sophia is already "
                                        "waiting at your old booth."),
                at(13).say("Sophia",
                           "At last. I was starting to think that lab had kept you for another "
                           "four years."),
                at(14).say("player", "Sorry, sorry. The lab ran late. Last one ever, so I let it."),
                at(15).say("Cory", "My two oldest regulars. What are we drinking today?"),
                at(16).choice("player", "I'll have a...", {"Mocha Latte", "Ice Tea", "Coffee"}),
                at(18).say("story", "Cory heads back behind the counter, humming to himself."),
                at(19).say(
                    "Sophia",
                    "I'm so proud of Cory. He bought the whole Cafe last year. It's his now."),
                at(20).say("player",
                           "He deserves it. I still have no idea what I want to do for a living."),
                at(21).say("Cory", "Here you go. Best drinks in Hartridge, as always."),
                at(22).say("Sophia", "Thanks, Cory. Never change."),
                at(23).say("Cory", "Not a chance. Wave if you need a refill."),
                at(24).say("story",
                           "Sophia scrolls through VoriRovo while you sip your drink. Suddenly she "
                           "gasps."),
                at(25).say("Sophia",
                           "Look at this. Jacob and Isaac's band is premiering their new music "
                           "video on TV. On actual TV!"),
                at(26).say("player", "They've come a long way since that spray-painted van."),
                at(27).say("Sophia",
                           "I know. Remember when that little stage over there was the big time?"),
                at(28).say("story",
                           "Their band signed a record deal last year, and their first album comes "
                           "out this summer. They tour every break."),
                at(29).say("story",
                           "Chandra still travels with them. She and Isaac have an open "
                           "relationship now, which seems to suit them both."),
                at(30).say("player", "Meanwhile I'm just over here posting pictures of my lunch."),
                at(31)
                    .act([](ChapterEnv& e) { e.store.followers += e.store.popularity * 10; })
                    .say("Sophia",
                         "Are you kidding? You have {followers} followers on VoriRovo. People love "
                         "your lunch pictures."),
                at(32).say("player", "Fine. Maybe I'm a little bit famous."),
                at(33).say("Sophia",
                           "Forget your lunch. I have news: a job interview next week, at that "
                           "research lab downtown."),
                at(34).say("player",
                           "The research lab? The dream job? You'll get it, Sophia. I'd bet my car "
                           "on it."),
                at(35).say("story",
                           "You both think of Chris. His app went viral in your second year, and "
                           "he left college to run his own company."),
                at(36).say("story",
                           "He has already offered both of you jobs, any time you want them."),
                at(37).say(
                    "Sophia",
                    "Chris made it look so easy. Do you think we'll ever be that successful?"),
                at(38).say("player", "I don't know. But I think we'll be okay. We always are."),
                at(39).say("Sophia", "We always are. To the future, then."),
                at(40).say("player", "To the future."),
                at(41).say("story",
                           "You look out the window at the busy street. In a few days, college "
                           "will be over."),
                at(42).say("story", "Whatever comes next, you have a feeling it won't be boring."),
                at(43).end_chapter(),
                at(44).open("myroom_chapter_43"),
            },
        .timer =
            {
                at(17).by_code(
                    "Cory",
                    {"A Mocha Latte. I burned one of these my first week here. I've improved.",
                     "Ice Tea. Yes, the menu board is mine now. No, I still haven't fixed it.",
                     "Coffee, strong. Graduation week is no time for weak coffee."}),
            },
    };
    // Fields in the initializer follow the order in which Chapter declares them, as C++ requires
    // of designated initializers, so a new field goes in its declared place and not simply at the
    // end. A field left out, such as has_exam here, takes its default. The spaces in front of the
    // title are part of the string, so a comparison with the bare word would fail. Should building
    // the table throw, the static counts as not yet built and the next call tries again. Callers
    // should bind the result to a const reference, since plain auto asks for a copy of the whole
    // script.
    return chapter;
}

}  // namespace bw
