// Chapter 4, First Night Out: Anna and Lily's invitation, going out or studying
// first, Cory's secret at the Bubble Club, and Chandra's dance.
#include "story/story.h"

namespace bw {

// Builds the script of chapter 4, an evening that moves from the suite to the club. Two choices
// split it, at steps 18 and 41, and the timer list answers them at 19 and 42, the two numbers
// missing from the tap list's run of 0 to 45. The first answer stays in use for several steps and
// colours the trip downtown, while the second gets one shared reaction. Both routes arrive at the
// club on step 24, where backdrop and music change together, and from there the story is the same
// for everyone until the chapter ends and myroom_chapter_05 opens.
const Chapter& chapter_04() {
    // The code set at step 18 is read at 19, 22 and 23, so no other choice may be placed between
    // 18 and 23, or the later lines would follow the wrong answer. Picking "Stay in and study."
    // gives code 1: the player promises to come along afterward at 19, Sophia offers to wait at
    // 22, and the two of them take a cab after an hour with the books at 23. Picking "Go out!"
    // gives code 0 and the four share a cab. Steps 20 and 21 are spoken on both routes, so their
    // wording has to suit a player who stays behind for now.
    static const Chapter chapter{
        .number = 4,
        .title = "First Night Out",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(7).say(
                    "story",
                    "That evening, you and Sophia unpack the last boxes, laughing about the great "
                    "cafeteria food fight of tenth grade."),
                at(1).sound("sfx_thud").say("story", "Three quick raps at the door of your suite."),
                at(2).say("player", "Are we expecting anyone?"),
                at(3).say("Sophia", "Not that I know of. Go see who it is."),
                at(4).say("story",
                          "You open the door. Anna and Lily from the floor meeting are standing in "
                          "the hallway."),
                at(5).say("Anna",
                          "Don't look so surprised. We're right across the hall, and we had to see "
                          "your suite before anyone else did."),
                at(6).say("player", "Come on in. Don't mind the boxes."),
                at(7).say("Sophia", "You're just in time. Who's up for a glass of red wine?"),
                at(8).say("Lily", "Me, please! Oh, your place is so cute."),
                at(9).say("Anna",
                          "Now, the real reason we're here. Tonight, the Bubble Club, downtown. "
                          "You're both coming."),
                at(10).say("Sophia", "A dance club, on our second night in town? Sold."),
                at(11).say("Lily", "Everyone says it's the best club in Hartridge."),
                at(12).say("story",
                           "Sophia tops up everyone's glass while Anna describes the club's famous "
                           "bubble machine."),
                at(13).say("Anna", "Half the campus will be there. It's basically mandatory."),
                at(14).say("Sophia", "You heard her. It's mandatory."),
                at(15).say("Lily", "Please come. It won't be as much fun without you."),
                at(16).say("Sophia", "Well? What do you say?"),
                at(17).say("story",
                           "A night out sounds amazing. But you did promise yourself you'd review "
                           "the course materials tonight."),
                at(18).choice("player", "I want to, I do. But here's the thing...",
                              {"Go out!", "Stay in and study."}),
                at(20).say("Lily", "Yay! This is going to be so much fun."),
                at(21).say("Anna",
                           "Great. I'm calling a cab. Whoever's ready rides with us, and the rest "
                           "catch up."),
                at(22).by_code(
                    "Sophia",
                    {"Phone, ID, lipstick... got everything. Let's go, let's go.",
                     "Smart. I'll wait for you, and we'll head over together when you're ready."}),
                at(23).by_code(
                    "story",
                    {"The four of you pile into a cab and head downtown.",
                     "After an hour with your books, you and Sophia catch a cab downtown."}),
                at(24)
                    .backdrop(19)
                    .music("bgm_party")
                    .say("story",
                         "The cab drops you at the door of the Bubble Club. Inside, the bass "
                         "thumps through the floor and bubbles drift over the crowd."),
                at(25).say("Anna", "What did I tell you? Half the campus is here."),
                at(26).say("Adam", "Anna. You, me, dance floor?"),
                at(27).say("Anna", "About time you asked. Don't wait up, guys."),
                at(28).say("Lily", "Sophia, do you... want to dance?"),
                at(29).say("story",
                           "Lily and Sophia share a strange little smile. You catch it, and file "
                           "it away for later."),
                at(30).say("Sophia", "I'd love to. Don't have too much fun without me, {name}."),
                at(31).say("story",
                           "You push through the crowd toward the dance floor. Near the bar, you "
                           "spot Cory and Chandra."),
                at(32).say("player", "You two made it. So, Cory, spotted any cute girls yet?"),
                at(33).say("Cory", "Girls? Um... they're not really my thing."),
                at(34).say("Chandra", "What he means is he likes guys. Right, Cory?"),
                at(35).say("story", "Cory blushes deep red and stares into his drink."),
                at(36).say(
                    "Cory",
                    "Yeah. I've never told anyone, not even my family. Chandra just... guessed."),
                at(37).say(
                    "player",
                    "Your secret is safe with me. And nothing changes, okay? You're still you."),
                at(38).say("Cory",
                           "Thanks. That means a lot. I'm going to go ask someone to dance. Wish "
                           "me luck."),
                at(39).say("story",
                           "Cory disappears into the crowd, and Chandra turns to you with a grin."),
                at(40).say("Chandra", "So. Are you going to dance with me, or what?"),
                at(41).choice("player", "Dance with Chandra? Well...",
                              {"Hell yeah!", "Let's get a drink"}),
                at(43).say("story",
                           "The night blurs a little more with every drink. Somewhere between the "
                           "bubbles and the bass, these strangers start to feel like friends."),
                at(44).end_chapter(),
                at(45).open("myroom_chapter_05"),
            },
        .timer =
            {
                at(19).by_code("player", {"Forget the books. I'm in. Let me grab my jacket.",
                                          "I'll review the course materials first and come along "
                                          "afterward. Save me a spot on the dance floor."}),
                at(42).say("story",
                           "For the first time since you arrived in the city, you feel relaxed. "
                           "Like you're right where you belong."),
            },
    };
    // The function takes no arguments and looks at no player state; it returns the same table
    // whoever is playing. Wherever a line differs, the variants are stored side by side in the
    // step and one is picked by the answer's code. After step 41 that code belongs to the question
    // about dancing, so a by_code line added at 43 would react to the dance and no longer to the
    // books. Step 42 is a plain line that must read well after "Hell yeah!" as well as after
    // "Let's get a drink", and a new option at 41 would have to fit it too.
    return chapter;
}

}  // namespace bw
