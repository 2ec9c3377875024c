// Chapter 18, Happy Holidays: the drive home through a blizzard, a night stuck in
// a ditch with Sophia, and Christmas morning at home.
#include "story/story.h"

namespace bw {

// Creates the table for frames 0 to 65 once and returns it by reference. Three choices, at 21, 26
// and 45, each have their first reaction in .timer one number later, at 22, 27 and 46. The first
// two change only wording: whichever answer is given, the truck appears at 24 and the car is in
// the ditch at 28. The third selects between two if_code sets that both cover frames 47 to 50, the
// one place where numbers repeat, and the paths join again at 51.
const Chapter& chapter_18() {
    // Each by_code frame has to come before the next choice: 22 and 23 answer the choice at 21, so
    // 23 cannot move past 26. For the night, suppose the player picks Hold Sophia, code 1, with
    // sophia_love at 0. Frame 46 shows the hug, then 47 of the second set writes 0 to temp_choice,
    // so 48 to 50 come from the first set, with the sweaters and socks. With sophia_love at 1 the
    // code stays 1 and the kiss follows. Sophia's line at 47 must suit both outcomes, and both
    // sets need the same frame numbers for the switch to land.
    static const Chapter chapter{
        .number = 18,
        .title = "Happy Holidays",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(8).say("story",
                                      "The next morning you get ready for the drive home. Light "
                                      "snow drifts past the window."),
                at(1).backdrop(7).say(
                    "Sophia", "All packed. And look: no blizzard. Alyssa worries too much."),
                at(2).say("player", "Let's go before it changes its mind."),

                at(3).backdrop(6).say(
                    "story",
                    "In the parking garage you load the car until the hatch barely closes."),
                at(4).say("player", "Gas and coffee first. Then nothing but highway."),
                at(5).say("Sophia",
                          "A whole day on the road, and my mom's Christmas Eve lasagna at the end "
                          "of it."),
                at(6).say("player",
                          "Road trip. You're on music, and nothing sad. It's almost Christmas."),

                at(7).backdrop(2).say("story",
                                      "You leave Hartridge behind on the open highway. Soon the "
                                      "snow starts to pick up."),
                at(8).say("Sophia",
                          "I keep thinking about what Anna told us. Do you think Lily really "
                          "doesn't remember?"),
                at(9).say("player", "I don't know. And I can't decide which would be worse."),
                at(10).say("Sophia",
                           "Happier topic: Cory and William. That was all you, you know. They're "
                           "so cute together."),
                at(11).say("player", "What can I say? I have a gift."),
                at(12).say("Sophia",
                           "Do Peter next. He talks to girls like he's defending a thesis."),
                at(13).say("player", "One miracle at a time."),
                at(14).say("Sophia",
                           "You don't think this storm is what Madam Estella meant, do you? The "
                           "tragic thing?"),
                at(15).say("story", "The wipers squeak back and forth against the snow."),
                at(16).say("player",
                           "Come on. It's just snow. She made that stuff up for the money."),
                at(17).say("story",
                           "Hours pass. The snow falls harder and harder until the road is almost "
                           "impossible to see."),
                at(18)
                    .music("bgm_beautiful_mystery")
                    .say("story",
                         "Up ahead, lights flash through the storm. A vehicle lies on its side by "
                         "the road."),
                at(19).say("player", "There must have been a wreck. I hope everyone's okay."),
                at(20).say("Sophia",
                           "This is getting scary. Maybe we should wait out the storm at the next "
                           "rest area."),
                at(21).choice(
                    "story",
                    "Sophia wants to stop and wait, but it will be dark soon. What do you do?",
                    {"Pull Over", "Keep Going"}),
                at(23).by_code(
                    "Sophia",
                    {"Thank you. I'd feel so much better. I can barely see past the hood.",
                     "Okay, fine. But go slow, please. I can barely see past the hood."}),
                at(24).say(
                    "story",
                    "Suddenly a blinding light fills the windshield, right in front of you."),
                at(25).say("story",
                           "A semi-truck is coming straight at you in your lane, only yards away. "
                           "You both scream."),
                at(26).choice("story", "No time to think. Go with your gut!",
                              {"Sharp turn", "Slam breaks"}),

                at(28).say("story",
                           "The car spins off the road and slides into a ditch full of snow. Then "
                           "everything goes still."),
                at(29).say("player", "Sophia! Are you okay? Are you hurt?"),
                at(30).say("Sophia", "I... I think I'm okay. Are you?"),
                at(31).say("player", "I'm fine. Just shaking. Where did the truck go?"),
                at(32).say("Sophia", "It kept driving. It didn't even stop!"),
                at(33).say("player", "All right. Let's try to get out of here."),
                at(34).say("story",
                           "The wheels spin uselessly. You get out and push, but the car won't "
                           "move an inch. You're stuck."),
                at(35).say("Sophia", "I have no service. None at all."),
                at(36).say("story", "You check your phone too. No bars."),
                at(37).say("player", "Someone will come by. They have to."),
                at(38).say(
                    "Sophia",
                    "Our families are going to freak out when we miss Christmas Eve dinner."),
                at(39).say("Sophia", "My mom is probably already calling everyone she knows."),
                at(40).say("player", "We'll get home. I promise."),

                at(41).backdrop(31).say("story",
                                        "The afternoon turns to evening, and then to dark."),
                at(42).say("Sophia", "I'm so hungry. Why didn't we buy more snacks?"),
                at(43).say("player",
                           "Not a single car has passed in hours. They must have closed the road."),
                at(44).say("story",
                           "Night falls completely. The heater is off to save gas, and Sophia "
                           "starts to shiver."),
                at(45).choice("story", "Sophia is freezing. What do you do?",
                              {"Try to sleep", "Hold Sophia"}),

                // Two versions of the night. A hug without the spark falls back to the
                // sleepless one (frame 47 of the second set switches it).
                if_code(0,
                        {
                            at(47).say("story",
                                       "You both sit back in your seats, too cold to sleep, "
                                       "watching your breath fog the windows."),
                            at(48).say("story",
                                       "Then you remember the bag of clothes in the back. You dig "
                                       "it out and you both pile on sweaters and socks."),
                            at(49).say("Sophia",
                                       "If I have to be stuck in a ditch, I'm glad it's with you."),
                            at(50).say("story",
                                       "A little warmer now, you both finally drift off to sleep."),
                        }),
                if_code(
                    1,
                    {
                        at(47)
                            .act_if(at_most(&Store::sophia_love, 0),
                                    [](ChapterEnv& e) { e.store.temp_choice = 0; })
                            .say("Sophia", "Thank you. It's so cold."),
                        at(48).say("story",
                                   "Sophia looks up at you, and for once she doesn't make a "
                                   "joke. Slowly, she kisses you."),
                        at(49).say("story",
                                   "You kiss her back. The windows fog over, and the cold is the "
                                   "last thing on your mind."),
                        at(50).say("story", "Eventually you fall asleep in each other's arms."),
                    }),

                at(51)
                    .music("bgm_calm_night")
                    .say("story",
                         "You wake up a few hours later. It's still dark, but it's Christmas "
                         "morning. Sophia is still asleep."),
                at(52).say("story",
                           "The snow has stopped. You start the engine and let the car warm up."),
                at(53).say("story",
                           "You ease the car forward one more time, and slowly the tires find "
                           "traction. You're out of the ditch!"),
                at(54).backdrop(2).say("Sophia", "We're... moving? We're actually on the road!"),
                at(55).say("player",
                           "Morning. You slept through the great escape. Next stop, home for "
                           "Christmas."),
                at(56).say("story", "With the storm gone, the rest of the drive is easy."),
                at(57).say("story",
                           "A few hours later the outskirts of your hometown appear through the "
                           "windshield."),
                at(58).say("Sophia", "Merry Christmas, you. Next year, we take a plane."),
                at(59).say("player", "Same to you, Sophia. Best Christmas ever, ditch included."),

                at(60).backdrop(0).say("story",
                                       "You drop Sophia at her door first. At home your family "
                                       "rushes out to meet you, overjoyed, and listens wide-eyed "
                                       "to the story of your drive."),
                at(61).say("story",
                           "Later you lie down in your old room. Nothing has changed, and that "
                           "feels perfect."),
                at(62).say("story",
                           "Downstairs someone is wrapping the last presents, badly. It's good to "
                           "be home."),
                at(63).say("story", "Merry Christmas, and happy holidays!"),
                at(64).end_chapter(),
                at(65).open("myroom_chapter_19"),
            },
        .timer =
            {
                at(22).by_code(
                    "player",
                    {"You're right. There's a rest area a few miles ahead. Let's stop there.",
                     "If we stop now we'll be stuck in the dark. Let's keep going while we can "
                     "still see."}),
                at(27).by_code("story",
                               {"You yank the wheel hard to the right. The truck roars past, "
                                "missing you by inches, and the car slides on the ice.",
                                "You slam on the brakes. The truck roars past, missing you by "
                                "inches, and the car skids across the ice."}),
                at(46).by_code(
                    "story", {"You're freezing too. You curl up in your seat and try to rest.",
                              "You pull Sophia close. You hold each other tight, both shivering."}),
            },
    };
    // The table is const and shared, so the lambda at frame 47 captures nothing and changes the
    // store it reaches through its ChapterEnv argument, not the chapter; starting the chapter
    // again finds the table unchanged. That write belongs at 47 and no earlier, since frame 46
    // still needs code 1 to show the hug. From 51 on no frame looks at the choice, so the morning
    // and the homecoming must read well after either night. The track changes at 18 and again at
    // 51, and the chapter ends without going back to bgm_possible. End_chapter at 64 comes before
    // open at 65.
    return chapter;
}

}  // namespace bw
