// Chapter 17, Rest & Relax: the last football game, Anna's secret about Adam and
// Lily, and the floor's Christmas party.
#include "story/story.h"

namespace bw {

// Returns the chapter's constant table, built when first asked for, with frames 0 to 53. The only
// choice, the post at frame 3, is answered by frame 4 in .timer with one line for either caption,
// and that same frame calls gain_followers. What varies by player is Sophia's line at frame 7,
// which depends on sophia_love rather than on a choice. From frame 8 on everyone reads the same
// game, confession and party.
const Chapter& chapter_17() {
    // The two say_if conditions at frame 7 split the range of sophia_love at zero with no gap or
    // overlap: 0 or less gives the plain line about the seats, 1 or more gives the flirting one.
    // Both limits must move together; raising only the second to 1 would leave a value of 1 with
    // no line at all. The conditions take a pointer to the Store member, not a value, so the
    // table, though built once, does not freeze the figure it had at that moment. Chapter 18 tests
    // sophia_love against the same limit at its frame 47.
    static const Chapter chapter{
        .number = 17,
        .title = "Rest & Relax",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(8).say(
                    "story", "You wake up late on Saturday. No exams, no deadlines, no alarm."),
                at(1).say("story",
                          "The stress of the whole semester seems to melt away as you stretch "
                          "under the covers."),
                at(2).say("story", "You grab your phone and think about what to post on VoriRovo."),
                at(3).choice("story", "Which way does this lazy morning's post go?",
                             {"Holidays", "School's Out"}),

                at(5).backdrop(7).say("Sophia", "Morning, sleepyhead. I made coffee. Want some?"),
                at(6).say("player", "Coffee I didn't have to make? Yes. Please. Forever."),
                at(7)
                    .say_if(at_most(&Store::sophia_love, 0), "Sophia",
                            "I'll go get ready. Anna and Lily are saving us seats at the stadium "
                            "for the game.")
                    .say_if(above(&Store::sophia_love, 0), "Sophia",
                            "I'm hopping in a nice hot shower before the game. There's room for "
                            "two, you know. Just saying."),

                at(8).backdrop(13).say("story",
                                       "The stadium is packed. Anna waves you both up to her seats "
                                       "high in the bleachers."),
                at(9).say("Anna", "Up here! Hurry, it's about to start."),
                at(10).say("story",
                           "The wind bites through your coat. You huddle together on the cold "
                           "metal bench."),
                at(11).say("Anna", "It's freezing! I should have brought three more blankets."),
                at(12).say("player", "Where's Lily?"),
                at(13).say("Sophia", "Yeah, I thought she was coming with you."),
                at(14).say("Anna",
                           "Her dad came early and took her home for the break. She was so mad."),
                at(15).say("Sophia", "Oh no. Now I won't see her until next semester."),

                at(16).say("story",
                           "The football team runs onto the field, and the band nearly drowns out "
                           "the announcer."),
                at(17).say("Anna", "There he is, number twelve. Go, Adam!"),
                at(18).say("player",
                           "So what's the deal with you and Adam? Sometimes you two seem so close, "
                           "and sometimes you can't stand each other."),
                at(19).say("Sophia", "We've both been wondering."),
                at(20).say("Anna",
                           "I'll tell you. But you have to promise never, ever to tell Lily."),
                at(21).say("Sophia", "We promise."),
                at(22).say("player", "Promise."),
                at(23).say("Anna",
                           "Senior year, Adam's parents threw a party at their lake house. "
                           "Everyone was there."),
                at(24).say("Anna", "Lily had been drinking all night. She could barely stand."),
                at(25).say("Anna", "And Adam... he and Lily hooked up that night."),
                at(26).say("Anna",
                           "The next morning Lily said she didn't remember a thing. She's said the "
                           "same ever since."),
                at(27).say("Sophia", "And nobody ever told her what happened?"),
                at(28).say("Anna",
                           "Not me. She doesn't know that I know. And Adam regrets it every single "
                           "day. I know he does."),
                at(29).say("player",
                           "Anna, she could barely stand. That's not a hookup. She couldn't have "
                           "said yes to anything."),
                at(30).say("Anna",
                           "I know. Don't you think I know? That's why I needed a break from him. "
                           "I still care about him, and I can't forget it."),
                at(31).say("Sophia",
                           "Thank you for telling us. If Lily ever wants to talk, she'll have "
                           "people who believe her."),
                at(32).say("Anna",
                           "Then be those people. But not a word to anyone, ever. It's hers to "
                           "tell, not ours."),
                at(33).say("Anna",
                           "Can we... watch the game now? I need to think about anything else."),
                at(34).say("player", "Sure. Just don't expect me to cheer for Adam today."),

                at(35).say("story",
                           "A touchdown! The whole stadium jumps to its feet, and you cheer along "
                           "a beat late."),
                at(36).say("Anna",
                           "And Lily still has no idea what happened. She cheers for him every "
                           "game, right next to me, and I let her."),
                at(37).say("story",
                           "One minute left on the clock. The home team is down by six points."),
                at(38).say("story",
                           "The quarterback throws a long, desperate pass, high over the field."),
                at(39).say("Sophia", "Come on, come on, come on!"),
                at(40).say(
                    "story",
                    "Adam leaps and pulls it down in the end zone to tie it. The kick is good. "
                    "The noise hits you like a wave: they win!"),

                at(41)
                    .music("bgm_party")
                    .backdrop(3)
                    .say("story",
                         "That evening you and Sophia head down to the floor's end-of-semester "
                         "Christmas party."),
                at(42).say("Alyssa",
                           "Come in, come in! Grab a cookie. I'm going to miss all of you over the "
                           "break."),
                at(43).say("Chris",
                           "I'm heading home tomorrow. Merry Christmas, and text me over the "
                           "break. Memes count."),
                at(44).say("Peter",
                           "Enjoy the break. I plan to read six books and sleep for a week."),
                at(45).say(
                    "Jacob",
                    "Thanks for everything this semester, {name}. Seriously. See you in January."),
                at(46).say("Isaac", "Happy holidays. I'll send you some new beats over the break."),
                at(47).say("Chandra",
                           "Have the best Christmas! I'm spending mine on a mountain somewhere."),
                at(48).say("Cory",
                           "Merry Christmas! William and I are getting hot chocolate at the Cafe "
                           "before we both fly home, on my staff discount."),
                at(49).say("Sophia",
                           "I'm going to bed early. It's a long drive home tomorrow. Don't stay up "
                           "too late."),
                at(50).say("player", "I hope we make it home in time for Christmas Eve dinner."),
                at(51).say(
                    "Alyssa",
                    "Be careful, you two. They're saying a big blizzard is coming in tonight."),
                at(52).end_chapter(),
                at(53).open("myroom_chapter_18"),
            },
        .timer =
            {
                at(4).gain_followers().say("story",
                                           "You send the post, then finally get out of bed, more "
                                           "rested than you've felt in weeks."),
            },
    };
    // The same object is returned on each call, so its address can be compared or kept for the
    // life of the program. Several lines are relied on by the next chapter: Sophia brings up
    // Anna's secret from frames 23 to 32 during the drive, mentions Cory and William, who appear
    // together at 48, and jokes about the blizzard warning of 51. Frame 41 changes the track to
    // bgm_party and no later frame changes it back; chapter 18 names its own starting track.
    // End_chapter at 52 precedes open at 53, which names chapter 18.
    return chapter;
}

}  // namespace bw
