// Chapter 33, Time to Pretend: back in Hartridge after spring break, Peter and
// Beth home from their convention, and a night at the Bubble Club where Lily
// asks to join the table and Alyssa finally asks her to dance.
#include "story/story.h"

namespace bw {

// Runs a homecoming script with two kinds of fork. Steps 24 and 25 depend on a stored value,
// Store::sophia_love, while steps 35 to 37 and step 46 depend on the answer just given at step 34
// or 45. The alternatives in a fork carry the same step numbers, so whichever one plays, the count
// carries on at a shared step: 26, 38 or 47. The timer list holds the player's spoken reply, which
// falls between the question and the tap steps that react to it. No fork alters the ending, where
// step 68 closes the chapter before step 69 opens the next screen.
const Chapter& chapter_33() {
    // The two sophia_love groups share the limit 1 and split the range between them: a value of 2
    // gets the first scene, while 1 or 0 gets the second. Moving the limit in one group alone
    // would let some value match both or neither, so steps 24 and 25 would have two versions or
    // none. Lily's question works by code instead: "Sure" is 0, so step 35 shows its first text
    // and if_code(0) supplies steps 36 and 37. Both versions of step 37 must end with Alyssa
    // asking for a dance, because Lily answers that in the shared step 38.
    static const Chapter chapter{
        .number = 33,
        .title = "Time to Pretend",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(16).say("story",
                                       "After hours on the highway, the towers of Hartridge rise "
                                       "out of the haze. You and Sophia are nearly home."),
                at(1).say(
                    "player",
                    "I never thought I'd be this happy to see the city again. One long drive, "
                    "and the whole week already feels like somebody else's vacation."),
                at(2).say("Sophia",
                          "Right? A whole week of sand and ocean, and I still missed our tiny "
                          "suite. Don't tell the beach I said that."),
                at(3).backdrop(5).say("story",
                                      "The dorm buildings come into view, their windows bright in "
                                      "the afternoon sun."),
                at(4).say(
                    "player",
                    "I feel rested for once. I might even be looking forward to classes. Almost."),
                at(5).backdrop(6).say(
                    "story",
                    "You park in the garage and start hauling bags out of the trunk. Jacob's van "
                    "got back a day ahead of you, with Cory, Chris and the others."),
                at(6).say("Sophia",
                          "Three whole days before classes, and I refuse to spend tonight "
                          "unpacking. Let's go out."),
                at(7).say("player",
                          "Three free nights, and you want to dance through the first one? Good "
                          "plan. Give me an hour to look human."),
                at(8).say(
                    "story",
                    "On the way to the elevators you open VoriRovo and scroll through everyone's "
                    "spring-break pictures: sunsets, sunburns, Chris asleep in a hammock."),
                at(9).gain_followers().say(
                    "story",
                    "You put up a picture of the garage, captioned: Back in Hartridge. Three "
                    "people ask where the beach photos are before the elevator arrives."),
                at(10).backdrop(12).say("story",
                                        "Up on your floor, Peter and Beth are dragging matching "
                                        "suitcases down the hallway."),
                at(11).say("player", "Matching luggage? Where have you two been all week?"),
                at(12).say("Beth",
                           "We went to a gaming convention together. Well, Peter went for the "
                           "games. I went for Peter."),
                at(13).say("Peter",
                           "I met the creator of Vorlaine! The new game from the Vellmora studio. "
                           "He signed "
                           "my badge and everything."),
                at(14).say("player", "Good for you. Um... what's Vorlaine?"),
                at(15).say("Peter",
                           "You've never heard of Vorlaine? It's only the most anticipated game of "
                           "the year. I can't believe I'm friends with you."),
                at(16).say("Beth",
                           "Don't mind him. He talked about it for the whole drive. Both ways."),
                at(17).say("player", "Now I'm curious. You'll have to show it to me some time."),
                at(18).say("Peter",
                           "Clear your schedule, then. It's a big world, and I'll be narrating."),
                at(19).say("Beth", "So how was your break, {name}? Anything exciting happen?"),
                at(20).say("player",
                           "Oh, it was eventful, all right. That story needs snacks and a couch, "
                           "though. I'll tell you later."),
                at(21).say("player", "For now I'd better go unpack before Sophia does it for me."),
                at(22).backdrop(8).say(
                    "story",
                    "Your room is exactly as you left it more than a week ago. You flop onto the "
                    "bed and let the long drive drain out of you."),
                at(23).say("story",
                           "When you finally get up, you unpack, pick out something to wear and "
                           "get ready for the night."),
                group(above(&Store::sophia_love, 1),
                      {
                          at(24).say("Sophia",
                                     "Before we go out... want to share the shower? It would save "
                                     "time. And water."),
                          at(25).say("story",
                                     "She kisses you, slowly, then hooks a finger through yours "
                                     "and tugs you toward the bathroom, grinning."),
                      }),
                group(at_most(&Store::sophia_love, 1),
                      {
                          at(24).say("Sophia",
                                     "Dibs on the shower. Be ready when I'm out, or I'm leaving "
                                     "without you."),
                          at(25).say("player", "I'll be ready. Just don't use all the hot water."),
                      }),
                at(26).backdrop(18).say("story",
                                        "Later that evening the two of you head downtown to meet "
                                        "your friends at the Bubble Club."),
                at(27)
                    .backdrop(19)
                    .music("bgm_party")
                    .say("story",
                         "It's early, but the club is already packed. You squeeze through the "
                         "crowd to a table where Alyssa is waiting."),
                at(28).say("Sophia",
                           "Alyssa, actually off campus for once? Somebody call the newspaper."),
                at(29).say("Alyssa",
                           "Even the RA gets a night off sometimes. How were your breaks?"),
                at(30).say("player",
                           "Long story, lots of driving. How about you? Did you get some rest?"),
                at(31).say("Alyssa",
                           "I spent it with my family. Well, with both halves of it. It's good to "
                           "be back."),
                at(32).say("story",
                           "Lily weaves through the crowd to your table, holding her drink with "
                           "both hands as if someone might take it."),
                at(33).say("Lily", "Hi, everyone. Um, is it okay if I sit with you guys?"),
                at(34).choice("story", "Can Lily join your table?", {"Sure", "No room"}),
                if_code(0,
                        {
                            at(36).say("Lily",
                                       "Thank you! You guys are the best. I'll only take up half a "
                                       "chair, promise."),
                            at(37).say("Alyssa",
                                       "Lily... would you maybe want to dance? With me, I mean?"),
                        }),
                if_code(1,
                        {
                            at(36).say("Lily",
                                       "Oh. Okay. I guess I thought we were all friends by now."),
                            at(37).say(
                                "Alyssa",
                                "The table's full anyway. Do you want to dance with me instead?"),
                        }),
                at(38).say("Lily", "Are you... Alyssa, are you flirting with me?"),
                at(39).say("Alyssa", "I... maybe? Yes. Yes, I am. Is that weird?"),
                at(40).say("Lily", "Not weird at all. Come on, let's dance!"),
                at(41).say("story",
                           "Lily takes Alyssa by the hand and pulls her onto the dance floor."),
                at(42).say(
                    "Sophia",
                    "Did that just happen? Our RA just asked Lily to dance. I need a minute."),
                at(43).say("player",
                           "I had a feeling. Alyssa lights up every time Lily walks into a room."),
                at(44).say("Sophia", "Well, this calls for a drink. I'm buying. What do you want?"),
                at(45).choice("story", "What will you drink? Sophia's paying.",
                              {"Tap Brew", "Napalm Shot", "Water"}),
                at(47).say("Sophia", "On its way. Guard the table with your life."),
                at(48).say("story",
                           "While Sophia fights her way to the bar, Chandra and Isaac claim the "
                           "seats Lily and Alyssa left behind."),
                at(49).say("Chandra", "Found you! We had to get past a whole bachelorette party."),
                at(50).say("player", "Still sunburned, you two?"),
                at(51).say("Chandra", "Peeling, thanks. Isaac, show them. Show them right now."),
                at(52).say("Isaac",
                           "Jacob finished the video for our song the night we got back. He didn't "
                           "sleep. Look at the views on this thing."),
                at(53).say("story",
                           "Isaac holds up his phone. The video has been shared thousands of "
                           "times, and the comments won't stop scrolling."),
                at(54).say("player", "Thousands of shares? You guys are basically famous now."),
                at(55).say("Isaac", "Not famous. Yet. But people are starting to notice."),
                at(56).say("player", "So what are you all doing this summer? Going on tour?"),
                at(57).say("Chandra",
                           "Maybe. The boys want to play every bar in the state, and somebody has "
                           "to take the pictures. What about you?"),
                at(58).say("player",
                           "I haven't planned that far. I'm still getting used to being back."),
                at(59).say("player",
                           "A summer job and a lot of sleep sound pretty good right now."),
                at(60).say("Chandra", "Boring! We'll fix that."),
                at(61).say("story",
                           "Sophia returns, balancing drinks, and sets them down with a flourish."),
                at(62).say("Sophia", "Did I miss anything? Besides Alyssa and Lily, I mean."),
                at(63).say("Chandra",
                           "Just in time. There's a party at a frat house later tonight. You're "
                           "all coming."),
                at(64).say("player",
                           "A frat party? Sure. These shoes still have a few hours left in them."),
                at(65).say("Chandra", "That's the spirit. I knew I liked you."),
                at(66).say("Sophia",
                           "To Alyssa and Lily, who finally figured it out. And to being back."),
                at(67).say("story",
                           "You stay at the club another hour, laughing with your friends, and for "
                           "once Sophia doesn't keep glancing at the door."),
                at(68).end_chapter(),
                at(69).open("myroom_chapter_34"),
            },
        .timer =
            {
                at(35).by_code("player", {"Of course, Lily. Grab a chair and squeeze in.",
                                          "Sorry, Lily. There's really no room at this table."}),
                at(46).by_code("player",
                               {"I'll have a Tap Brew, whatever they're pouring this week.",
                                "Get me a Napalm Shot. It's a celebration, isn't it?",
                                "Just water for me. I want to take tonight slowly."}),
            },
    };
    // The drink question has three options, so step 46 needs three texts in the same order:
    // "Water" is code 2 and picks the last one. Sophia's line at step 47 is shared and has to suit
    // any of the drinks, as does a new option, which would also need its own fourth text. The
    // closing open call names its target as a string, which the compiler cannot check against the
    // real screens, so a mistyped name would still build and only show up when a player reaches
    // step 69. Callers should bind the result to a const reference, since plain auto would ask for
    // a copy of the whole chapter.
    return chapter;
}

}  // namespace bw
