// Chapter 27, Almost Famous: an article makes the player briefly famous, a night at
// the Bubble Club or in the library, and a dream that ends with Sophia calling for help.
#include "story/story.h"

namespace bw {

namespace {

// Only a partner from the Valentine's choice counts; anything else is single.
void settle_dating(ChapterEnv& e) {
    // Narrows dating to exactly three values: "Chris", "Sophia" or "Single". The comparison is
    // exact, so an empty string, a different name or "chris" in lower case all become "Single",
    // and the earlier value is overwritten in the store, not just ignored for this chapter. The
    // three club groups in chapter_27 test for these same three strings; with another value left
    // in place, none of them would match and a player who went out would have no steps 31 to 41.
    // Running this twice changes nothing more, since "Single" is simply written again. A new
    // partner route needs its name here as well as its own group.
    if (e.store.dating != "Chris" && e.store.dating != "Sophia") e.store.dating = "Single";
}

// Makes a test that holds when the player chose the first option, "Go out" (code 0), and dating
// equals the given name. The name is taken by value and moved into the text_is test, which the
// lambda then owns, so the result does not depend on the caller's string staying alive. The store
// arrives as an argument at each call, so the answer follows the current state and not the state
// when the chapter was built. With temp_choice 0 and dating "Chris", the "Chris" test is true and
// the "Sophia" and "Single" tests are false; with temp_choice 1 all three are false.
Test at_club_with(std::string partner) {
    return [dating = text_is(&Store::dating, std::move(partner))](const Store& s) {
        return s.temp_choice == 0 && dating(s);
    };
}

}  // namespace

// Splits one script into routes that reuse the same step numbers. The choice at 7 gets its reply
// from the timer list at 8, and steps 9 to 23 are shared. Code 0 then takes 24 to 30 at the club
// plus one of three groups for 31 to 41, picked by dating; code 1 takes 24 to 41 in the library.
// Each route must end at 41 so that the dream at 42 follows for everyone, and the blocks must
// exclude each other because their numbers collide. The choice code has to last from 7 to 41, so
// another choice in between would upset the routing.
const Chapter& chapter_27() {
    static const Chapter chapter{
        .number = 27,
        .title = "Almost Famous",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(11).say("Vicky",
                                       "That's all for tonight's lab. Projects are due next week. "
                                       "Please return your frogs to the tray."),
                at(1).say("story",
                          "The life-science lab runs long tonight. As you pack up, Isaac wanders "
                          "over to your bench."),
                at(2).say("Isaac",
                          "Three hours with a dissected frog. Nothing says romance like the week "
                          "after Valentine's Day."),
                at(3).say("player", "Romance, huh? You and Chandra seem to be getting along well."),
                at(4)
                    .say_if(
                        at_most(&Store::isaac_love, 0), "Isaac",
                        "We are. We haven't put a label on it, but it's real. I like her a lot.")
                    .say("Isaac",
                         "We are. There was a spark between you and me once, and who knows... but "
                         "right now I'm happy with Chandra."),
                at(5)
                    .say_if(at_most(&Store::isaac_love, 0), "player",
                            "I'm glad for you both. You make a good team, on stage and off.")
                    .say("player",
                         "I'll admit it: I'd hoped something might happen with us. But I'm happy "
                         "for you both. Really."),
                at(6).say(
                    "Isaac",
                    "A few of us are going to the Bubble Club downtown tonight. You should come."),
                at(7).choice("story",
                             "Do you go out with your friends tonight, or study at the library?",
                             {"Go out", "Study"}),

                at(9).backdrop(3).say(
                    "story", "Back at the dorm you find Sophia at her mailbox in the common room."),
                at(10).say("player", "Anything good in the mail?"),
                at(11).say(
                    "Sophia",
                    "Forget the mail. Have you seen VoriRovo today? We're in an online magazine!"),
                at(12).say("player", "What? Us? Why would anyone write about us?"),
                at(13).say("Sophia",
                           "The ski resort mine. The boy who vanished all those years ago, the old "
                           "shaft, the two of us with flashlights: they wrote up all of it."),
                at(14).say("story",
                           "She holds up her phone. There's the article, with a photo of the two "
                           "of you right at the top."),
                at(15)
                    .add(&Store::popularity, 25)
                    .add(&Store::followers, 700)
                    .say("player", "No way. My phone won't stop buzzing. Everyone is sharing it."),
                at(16).say("story",
                           "You open the app. Hundreds of new people have followed you in the last "
                           "few hours."),
                at(17).say("story", "You now have {followers} followers on VoriRovo."),
                at(18).say("Sophia", "Two kids from our hometown, and now we're almost famous."),
                at(19).say("player", "Almost famous. I could get used to that."),
                at(20).by_code(
                    "player",
                    {"I'm going to the Bubble Club with Isaac and Chandra tonight. Come with us.",
                     "Thanks for the news. I'm off to the library, though. These notes won't read "
                     "themselves."}),

                at(21).backdrop(4).say("story", "Upstairs, you change out of your lab clothes."),
                at(22).gain_followers().say(
                    "story",
                    "You write a quick thank-you to all your new followers. Someone asks for your "
                    "autograph, and you hope it's a joke."),
                at(23).say("story",
                           "You lie back and watch the follower count tick upward until it's time "
                           "to head out."),

                if_code(
                    0,
                    {
                        at(24)
                            .backdrop(19)
                            .music("bgm_party")
                            .say("story",
                                 "An hour later the Bubble Club is pounding with music. Isaac and "
                                 "Chandra wave you over, hand in hand."),
                        at(25).say("Isaac", "About time. Now the night can officially begin."),
                        at(26).say("Chandra",
                                   "Grab a chair. Isaac ordered fries for twelve, and there are "
                                   "four of us."),
                        at(27).say("story",
                                   "Lily is at their table too, frowning at her phone and typing "
                                   "yet another message to Adam."),
                        at(28).say("player", "Lily? Everything okay?"),
                        at(29).say("Lily", "Adam won't answer. I've texted him like ten times."),
                        at(30).say(
                            "player",
                            "I'm sure he's just resting. I'm going to get a drink. Back in a bit."),
                    }),
                group(
                    at_club_with("Chris"),
                    {
                        at(31).say("story",
                                   "On the way to the bar you spot Chris coming through the door, "
                                   "scanning the crowd until he finds you."),
                        at(32).say("player", "Chris! I didn't know you were coming tonight."),
                        at(33).say("Chris",
                                   "Surprise. Isaac dared me. You look great, by the way."),
                        at(34).say("player", "So do you. Very club-ready."),
                        at(35).say("Chris", "I try. So... want to dance?"),
                        at(36).say("player",
                                   "Only if you don't judge my dancing. Let me tell the others."),
                        at(37).say("story",
                                   "Back at the table, Lily is still staring at her silent phone."),
                        at(38).say("player", "Still nothing from Adam?"),
                        at(39).say("Lily", "Nothing. Go on, have fun. Don't worry about me."),
                        at(40).say("story",
                                   "You and Chris hit the dance floor, and soon Isaac and Chandra "
                                   "join you."),
                        at(41).say("story",
                                   "The music, the lights and the laughter run together, and the "
                                   "hours slip by in a happy haze."),
                    }),
                group(
                    at_club_with("Sophia"),
                    {
                        at(31).say("story",
                                   "On the way to the bar the door swings open, and in walks "
                                   "Sophia in a dress you've never seen before."),
                        at(32).say("player", "Sophia! You made it."),
                        at(33).say("Sophia",
                                   "I couldn't let you have all the fun. And you dressed up. For "
                                   "the club, or for me?"),
                        at(34).say("player",
                                   "For you, obviously. And that dress is completely unfair."),
                        at(35).say("Sophia", "Thank you. So... dance with me?"),
                        at(36).say("player", "Lead the way. Let me just tell the others first."),
                        at(37).say("story",
                                   "Back at the table, Lily is still staring at her silent phone."),
                        at(38).say("player", "Still nothing from Adam?"),
                        at(39).say("Lily", "Nothing. Go on, have fun. Don't worry about me."),
                        at(40).say("story",
                                   "You and Sophia hit the dance floor, and soon Isaac and Chandra "
                                   "join you."),
                        at(41).say("story",
                                   "Sophia never lets go of your hand. The songs run into one "
                                   "another until the DJ plays the very last one."),
                    }),
                group(
                    at_club_with("Single"),
                    {
                        at(31).say("story",
                                   "At the bar you find Jacob sitting alone, nursing a cola."),
                        at(32).say("player", "Jacob? Why are you sitting here all alone?"),
                        at(33).say("Jacob",
                                   "I came with Isaac. But he only has eyes for Chandra tonight."),
                        at(34).say("player", "Aren't you two working on a new song?"),
                        at(35).say("Jacob",
                                   "We're supposed to be. He hasn't touched it in a week. So I "
                                   "write on my own."),
                        at(36).say("player", "What do you write about?"),
                        at(37).say("story",
                                   "Jacob slides over a worn notebook. Page after page is full of "
                                   "lyrics about the people around him."),
                        at(38).say("player",
                                   "You wrote all of these just by watching people? Jacob, these "
                                   "are beautiful."),
                        at(39).say("Jacob",
                                   "Nobody's read those but me. Thanks. Here, have a soda with me. "
                                   "I'm buying."),
                        at(40).say("player", "To the new song, and to whoever ends up in it."),
                        at(41).say("story",
                                   "You clink glasses, fizz and all, and the hours dissolve into "
                                   "music and talk of lyrics."),
                    }),
                if_code(1,
                        {
                            at(24)
                                .backdrop(14)
                                .music("bgm_calm_night")
                                .say("story",
                                     "An hour later the library is nearly empty. In a corner, "
                                     "Peter and Beth are reading aloud from the same book."),
                            at(25).say("Beth",
                                       "Oh, hi! We're learning lines. The community theater is "
                                       "holding auditions for a famous tragedy."),
                            at(26).say("Peter",
                                       "Two young lovers, two feuding families and a lot of "
                                       "poison. You know the one."),
                            at(27).say("story", "Peter strikes a dramatic pose, and Beth giggles."),
                            at(28).say("player", "You two are auditioning together? That's great."),
                            at(29).say("Beth",
                                       "You should audition too. It'll be fun, and they always "
                                       "need more people."),
                            at(30).say("player", "Me? On a stage? I don't know..."),
                            at(31).say("story", "You sit down at their table and open your books."),
                            at(32).say("player", "So which part are you going for, Peter?"),
                            at(33).say("Peter",
                                       "The hero, obviously. Though if you think about it, "
                                       "everyone is playing a part already."),
                            at(34).say("player", "What do you mean?"),
                            at(35).say("Peter",
                                       "In front of other people, we all act. The stage just makes "
                                       "it honest."),
                            at(36).say("player", "That's surprisingly deep, Peter."),
                            at(37).say("Peter", "I have my moments."),
                            at(38).say("player",
                                       "Well, knock them dead, both of you. I need to study."),
                            at(39).say("Beth", "Think about the audition. Promise?"),
                            at(40).say("player",
                                       "Fine, I'll think about it. Now let me study before Peter "
                                       "starts another monologue."),
                            at(41).say("story",
                                       "You study for hours, until the words swim on the page and "
                                       "you're too tired to go on."),
                        }),

                at(42)
                    .backdrop(4)
                    .music("bgm_beautiful_mystery")
                    .say("story", "That night you fall into a deep sleep, and the dreams come."),
                at(43).say("story",
                           "You're in an exam hall and you have no pencil. Everyone else is "
                           "already writing."),
                at(44).say("story",
                           "Then you're back at the dorm party, in Jacob's dark room, and he is "
                           "lying on the floor, barely breathing."),
                at(45).say("story",
                           "Headlights. Sophia screaming. The car spins off the road into the "
                           "snow, and everything goes white."),
                at(46).say("story",
                           "The old mine shaft at the ski resort yawns open below your feet."),
                at(47).say(
                    "story",
                    "The fortune teller at the mall leans close and whispers her warning again."),
                at(48).say("story",
                           "Then everything turns bright. You're standing in a sunny field, warm "
                           "and calm."),
                at(49).say("story",
                           "Sophia is there, ten years old again. She runs laughing into the brush "
                           "and calls for you to come and find her."),
                at(50).say("story",
                           "You follow her in. The air turns foggy and cold, and you can't see "
                           "your own hands."),
                at(51).say("story", "Somewhere ahead of you, you hear her voice."),
                at(52).say("Sophia", "Help me! Please, somebody help me!"),
                at(53).end_chapter(),
                at(54).open("myroom_chapter_28"),
            },
        .timer =
            {
                at(8).by_code("player", {"I'd love to. I haven't been to the club in ages.",
                                         "I wish I could, but I really have to study tonight."}),
            },
        .on_create = {settle_dating},
    };
    // As in chapter_25, the same static object is handed out on each call, so the tests made by
    // at_club_with, with the names they own, live as long as the table does. Nothing about a
    // particular player is stored in it: the tests read the store they are given, and
    // settle_dating, registered under on_create, changes the store and not the chapter. Order
    // still matters inside the table. Step 15 adds 700 followers before step 17 shows the
    // {followers} count, so a player who arrives at 15 with 300 has 1000 after it; swapping the
    // two would show the count without the article's gain.
    return chapter;
}

}  // namespace bw
