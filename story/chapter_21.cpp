// Chapter 21, The Big Game: a Saturday with Alyssa and Chris in the dorm, then
// the championship game, won on Adam's catch and the hit that follows it.
#include "story/story.h"

namespace bw {

// Assembles a chapter that splits in two different ways and then runs straight to its end. The
// talk with Alyssa branches on the answer just given, while the talk with Chris branches on
// chris_love, a value kept in the Store and not chosen here. Both branches of a split reuse the
// same frame numbers, so the script joins again at 23 and at 30, and no later line needs to know
// which was taken. Frames 4 and 19 sit in the timer list because they follow the choices at 3 and
// 18. From frame 30 to 77 there are no further conditions.
const Chapter& chapter_21() {
    // At frame 18 "Comfort" is 0 and "Flirt" is 1, and that order is used twice: by the two texts
    // at 19 and by the if_code blocks at 20 to 22. Reordering the buttons alone would pair a kiss
    // with the comforting answer. The choice at 3 differs: its three topics share one reply at 4,
    // which also calls gain_followers, so renaming a topic touches no other line. Chris's two
    // groups must both stay four frames long, 26 to 29. A chris_love of 0 gives the spaceship
    // talk, and 1 gives the closed door.
    static const Chapter chapter{
        .number = 21,
        .title = "The Big Game",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(8).say("story",
                                      "Saturday morning. The first week of the semester was busy, "
                                      "and you're ready to do absolutely nothing."),
                at(1).say(
                    "story",
                    "The whole campus is buzzing about the championship bowl tonight. In front "
                    "of thousands, Adam will be the hero or the guy who dropped the ball."),
                at(2).say(
                    "story",
                    "You grab your phone and decide to write a VoriRovo post about your week."),
                at(3).choice("story", "What do you post about?", {"School", "Football", "Gossip"}),

                at(5).backdrop(7).say("story",
                                      "Sophia is at the library studying for a quiz, so you have "
                                      "the whole suite to yourself."),
                at(6).backdrop(12).say(
                    "story",
                    "After an hour of television you head out to check the mail. In the hallway, "
                    "Alyssa is wrestling a huge chair through her door."),
                at(7).say("player", "That chair is bigger than you are. Need a hand?"),
                at(8).say("Alyssa", "Yes, please! I thought it would fit. It did not fit."),
                at(9).say("player",
                          "You take that end. I've got this one. One, two, three... push!"),
                at(10).say("story",
                           "With a lot of grunting and a little swearing, the chair finally pops "
                           "through the door."),
                at(11).say(
                    "Alyssa",
                    "Thank you so much. Sit down, try it out. How's your semester going so far?"),
                at(12).say("player", "Good, I think. Busy already. How about yours?"),
                at(13).say("Alyssa",
                           "Not great, actually. My parents sat me down over the break. They're "
                           "getting a divorce."),
                at(14).say("player", "Oh, Alyssa. I'm so sorry. And right at Christmas."),
                at(15).say(
                    "story",
                    "Alyssa sinks into the chair and keeps talking. The words pour out of her."),
                at(16).say("player", "It's okay. I'm listening. Take all the time you need."),
                at(17).say("story",
                           "She tells you about the fights, a Christmas dinner where nobody spoke, "
                           "and how she already dreads next year's holidays in two houses."),
                at(18).choice("story",
                              "Alyssa looks lonely and vulnerable right now. What do you do?",
                              {"Comfort", "Flirt"}),

                if_code(
                    0,
                    {
                        at(20).say("Alyssa",
                                   "Thank you. I'm lucky to have a friend like you on this floor."),
                        at(21).say("player",
                                   "Anytime you want to talk, my door is open. I mean it."),
                        at(22).say(
                            "story",
                            "You give Alyssa a long hug. When you let go, she's smiling again."),
                    }),
                if_code(
                    1,
                    {
                        at(20).say("Alyssa", "Do you... really think I'm beautiful?"),
                        at(21).say("player", "I really do. I have since the day I moved in."),
                        at(22).say("story", "Alyssa leans in, and you share a light, gentle kiss."),
                    }),

                at(23).say("story",
                           "Further down the hall Chris's door is open. He's stretched out on his "
                           "bed with a book."),
                at(24).say(
                    "player",
                    "A paper book? No screen, no controller? I'm going to need a photo of this."),
                at(25).say("story", "Chris smiles up at you from his book."),

                // The chat at Chris's door follows how close the two are.
                group(
                    at_most(&Store::chris_love, 0),
                    {
                        at(26).say("Chris",
                                   "Everyone's going to the game tonight, but I'm staying in with "
                                   "this. Spaceships, betrayal, three hundred pages to go."),
                        at(27).say(
                            "player",
                            "I might check the game out later. Someone has to cheer for Adam."),
                        at(28).say("Chris",
                                   "Bring a shovel. I think it's been snowing since Thanksgiving."),
                        at(29).say("player", "Noted. Enjoy your spaceships, Chris."),
                    }),
                group(
                    above(&Store::chris_love, 0),
                    {
                        at(26).say("Chris",
                                   "You. I've barely seen you all week, and I missed you. This "
                                   "book is a poor substitute. Come here."),
                        at(27).say("player", "I missed you too. Scoot over."),
                        at(28).say("Chris",
                                   "Maybe close the door first? I'd rather not give the whole "
                                   "floor a show."),
                        at(29).say("story",
                                   "You shut the door and lie down next to him. The game, the snow "
                                   "and the rest of the world can wait."),
                    }),

                at(30).backdrop(7).say(
                    "story", "Later you're back in the suite. Sophia is still at the library."),
                at(31).say("story",
                           "You decide to go to the game after all, and bundle up for the walk "
                           "through the snow."),
                at(32).backdrop(13).say("story",
                                        "It's a long, cold walk to the stadium. Your toes are numb "
                                        "by the time you get there."),
                at(33).say("story",
                           "The bleachers are packed with fans in the school colors, stomping and "
                           "shouting."),
                at(34).say(
                    "Anna",
                    "Up here! I've defended this seat from three very determined sophomores."),
                at(35).say(
                    "story",
                    "You squeeze your way up to Anna and Lily. The home team is already losing."),
                at(36).say("player", "It doesn't look good down there, does it?"),
                at(37).say("Lily", "It's awful. We can't hold on to the ball at all."),
                at(38).say("Anna",
                           "That's because the quarterback never throws to Adam! He's wide open "
                           "every single time!"),

                at(39).say("story",
                           "At halftime the scoreboard reads 10-21. The home team is 11 points "
                           "down, and the crowd groans."),
                at(40).say("Lily", "Look, Sophia's here! Over here, Sophia!"),
                at(41).say("story", "Sophia climbs up the bleachers, red-cheeked and grumpy."),
                at(42).say("player", "You made it. I thought you were studying all day?"),
                at(43).say("Sophia",
                           "I was supposed to. I went to ask Peter for help, and he spent the "
                           "whole time talking to Beth instead."),
                at(44).say("player", "Peter and Beth? Good for Peter."),
                at(45).say("Sophia",
                           "Good for Peter, bad for my quiz grade. An hour of bees, and he still "
                           "never asked for her number."),
                at(46).say("Anna", "Bees? Wow. Those two deserve each other."),
                at(47).say("Lily", "I think it's sweet. Nerd love is still love."),
                at(48).say("player", "If Peter can find someone, there's hope for all of us."),
                at(49).say("Lily",
                           "Ooh, Sophia, is it true you got roses from Sid? A whole dozen?"),
                at(50).say("Sophia",
                           "Please don't remind me. And Anna, sorry. I know he's your cousin."),
                at(51).say("Anna",
                           "Don't be sorry. Sid had a crush on me for most of our childhood. It "
                           "was a nightmare."),
                at(52).say("player", "On his own cousin? That's... a lot."),
                at(53).say("Lily",
                           "Oh, I remember! He used to leave love notes in her lunchbox. Every "
                           "single day."),
                at(54).say("Sophia", "Great. I'm officially even more creeped out now. Thanks."),

                at(55).say(
                    "story",
                    "A third-quarter touchdown and the extra point make it 17-21. Then, on the "
                    "first play of the last quarter, the home team throws an interception."),
                at(56).say("Anna", "No, no, no! Who was he even throwing to?"),
                at(57).say("story",
                           "The visitors march down the field until the home defense finally holds "
                           "them at the ten."),
                at(58).say("story",
                           "They kick a field goal. 17-24: the home team is 7 points down."),
                at(59).say("Lily", "Come on, Adam! You can do this!"),
                at(60).say("story",
                           "Lily is cheering for Adam even louder than Anna. You think of the lake "
                           "house, and look away."),
                at(61).say("Sophia", "Defense! Defense! Hold them!"),
                at(62).say("story",
                           "The home defense stops them cold, and the ball comes back with two "
                           "minutes left."),
                at(63).say("story",
                           "A long drive down the field. In the red zone the quarterback throws to "
                           "Adam, and the pass sails just over his hands."),
                at(64).say("Anna", "He was open! He was so open!"),
                at(65).say("story",
                           "With seconds left the home team scores a touchdown. 23-24: they're 1 "
                           "point down."),
                at(66).say("player", "They're not kicking for the tie? They're going for two!"),
                at(67).say("Anna", "No overtime. Win or lose, right here. I can't watch."),
                at(68).say("story", "The whole stadium rises to its feet. The ball is snapped."),
                at(69).say("story",
                           "The quarterback rolls out and looks for Adam in the end zone."),
                at(70).say("player", "Catch it, Adam! Catch it!"),
                at(71).say("story",
                           "Adam leaps and catches the ball. Two points: 25-24. The game is won!"),
                at(72).say("story",
                           "In the same moment a defender hits him at full speed and throws him "
                           "hard onto his back."),
                at(73).say(
                    "story",
                    "Champions! The noise is deafening, and fans pour over the railings onto the "
                    "field."),
                at(74).say("Anna", "Adam? Adam, get up..."),
                at(75).say("story", "But Adam doesn't get up."),
                at(76).end_chapter(),
                at(77).open("myroom_chapter_22"),
            },
        .timer =
            {
                at(4).gain_followers().say("player",
                                           "Posted. That should do it. Time to get out of bed."),
                at(19).by_code(
                    "player",
                    {"Life can be so rough sometimes. I'm glad you felt you could talk to me.",
                     "Listen to me. You're smart, you're kind, and you're beautiful. Don't forget "
                     "that."}),
            },
    };
    // The score is plain text, so changing one number means reworking those after it. Halftime is
    // 10-21, 11 behind. A touchdown (6) and extra point (1) make 17-21, and the visitors' field
    // goal (3) makes 17-24, 7 behind. The late touchdown gives 23-24, where a kick would only tie
    // at 24-24; that is why frame 66 remarks on going for two. Adam's catch adds 2 for 25-24. The
    // hit at 72 has to come after the catch at 71, so that the points count and the chapter can
    // close on him lying still.
    return chapter;
}

}  // namespace bw
