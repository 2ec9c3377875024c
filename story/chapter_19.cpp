// Chapter 19, Back to School: the drive back to the dorm with Sophia, two new
// faces on the floor, and the first frat party of the spring semester.
#include "story/story.h"

namespace bw {

// Builds one chapter as a table of numbered frames and hands the same table to each caller. Frames
// 0 to 58 are split over two lists: tap holds the main run, while timer holds 35, 42 and 48, which
// answer the choices at 34, 41 and 47. Choices feed later frames through a code, read by by_code,
// if_code and code_is, so a reply must stay between its own choice and the next one. Affection is
// tested separately, through Store fields. The last two steps close the chapter and then open the
// room for chapter 20.
const Chapter& chapter_19() {
    // Answer order is the contract here. At frame 27 "Going" is 0 and "Not Going" is 1, and the
    // text pairs at 31 and 32 follow that order, so swapping the buttons means swapping both
    // pairs. At 41, 0 is Sophia and 1 is Chris; each party block fills frames 43 to 47, so both
    // meet again at 48, and a line added to one needs a partner in the other. Frame 48 isn't a
    // plain answer index: 0 and 1 are the simple toasts to Sophia and Chris, 3 and 4 the flirting
    // ones, and 2 has no line.
    static const Chapter chapter{
        .number = 19,
        .title = "Back to School",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(0).say("story",
                                      "A few weeks later you wake up in your childhood bedroom. "
                                      "Sunlight creeps across the old posters on the wall."),
                at(1).say("story",
                          "Winter break went by far too fast: Christmas at home, then New Year's "
                          "at a ski resort, where you and Sophia solved the case of a boy who "
                          "went missing in its old mine decades ago."),
                at(2).say("story",
                          "You're sad to leave and glad to go back, both at once. You hug your "
                          "family goodbye at the door."),
                at(3).say("story",
                          "You load the car, wave one last time and drive across town to pick up "
                          "Sophia."),

                at(4).backdrop(2).say("Sophia",
                                      "Road trip, part two. Look at all that fresh snow. Please "
                                      "tell me we're staying on the road this time."),
                at(5).say("player", "On the road, out of the ditches. That's the whole plan."),
                at(6).say(
                    "Sophia",
                    "I can live with that. No semi-trucks, no blizzards, and twice the snacks."),

                at(7).backdrop(6).say("story",
                                      "Hours of quiet, uneventful driving later, you pull into the "
                                      "dorm parking garage just as the sun goes down."),
                at(8).say("Sophia", "We made it! And in one piece. I'm calling that a win."),

                at(9).backdrop(12).say("story",
                                       "You haul your bags up to your floor. A shy girl you've "
                                       "never seen before is fumbling with a key by the stairs."),
                at(10).say("player",
                           "I don't think we've met. I'm {name}, from down the hall. Did you just "
                           "move in?"),
                at(11).say("Beth",
                           "Hi... I'm Beth. The pipes froze on the floor below us, so they moved "
                           "me up here."),
                at(12).say("Beth", "I hope that's okay. I'm very quiet. I mostly just study."),
                at(13).say("player",
                           "Welcome to the floor, Beth. Knock if you ever need anything."),
                at(14).say("story",
                           "Further down the hall, friends spill out of their rooms to greet you "
                           "with hugs and stories from the break."),
                at(15).say("Sophia",
                           "It's so good to see everyone. It finally feels like home again."),
                at(16).say("story",
                           "Adam strolls over with a tall, pale, thin guy. He wears a small fixed "
                           "smile and stares at Sophia without blinking."),
                at(17).say("Adam",
                           "Just who I was looking for! This is Sid. He just moved in too. Sid, "
                           "meet Sophia and {name}."),
                at(18).say("Sophia", "Oh. Um, hi, Sid. Nice to meet you."),
                at(19).say("Sid", "Your eyes. They are very pretty. Like the sky. I noticed."),
                at(20).say(
                    "story",
                    "Sophia forces a smile and takes a small step behind you. Sid keeps staring."),
                at(21).say("Anna",
                           "Don't mind him. He's my cousin. Sid's a little weird, but he's "
                           "harmless. Mostly."),
                at(22).say("player",
                           "Nice to meet you, Sid. Fair warning: this floor never sleeps."),
                at(23).say("Sid", "Thank you. I like it here. I like the people here."),
                at(24).say("Sophia",
                           "Right. Well. These bags are heavy, so I'm going. Bye, everyone."),
                at(25).say("story",
                           "Sophia hurries off down the hall before anyone can say another word."),
                at(26).say("Anna",
                           "There's a frat party tonight to kick off the semester. Everyone's "
                           "going. You coming?"),
                at(27).choice("story", "Anna is waiting for an answer. Are you going to the party?",
                              {"Going", "Not Going"}),

                // The press has already moved on to this frame, so it shows at once.
                at(28).backdrop(7).say(
                    "Sophia", "Home sweet suite. I missed this couch so much. Don't tell my mom."),
                at(29).say("player",
                           "So, lots of new people on the floor. Beth seems sweet, at least."),
                at(30).say("Sophia",
                           "Beth, sure. But that Sid guy gives me the creeps. Did you see the way "
                           "he looked at me?"),
                at(31).by_code("Sophia",
                               {"Anyway, forget him. We have a party to get ready for.",
                                "Anna texted me that you said no. Since when do you skip a "
                                "party? Are you feeling okay?"}),
                at(32).by_code(
                    "player",
                    {"Give me a minute. I'll dig something to wear out of these bags.",
                     "Blame the drive. All that snow wore me out. Fine, you win. I'll go."}),
                at(33).say("story",
                           "You unpack, grab a quick dinner together and start getting ready for "
                           "the night."),
                at(34).choice("player", "Hmm, what should I wear tonight?",
                              {"Casual", "Provocative"}),
                at(36)
                    .say_if(at_most(&Store::sophia_love, 0), "Sophia",
                            "You look good. Come on, it's time to go.")
                    .say_if(above(&Store::sophia_love, 0), "Sophia",
                            "Wow. You look absolutely stunning. Are you ready?"),
                at(37)
                    .backdrop(15)
                    .music("bgm_party", false)
                    .say("story",
                         "The frat house is packed from the porch to the back stairs. The music is "
                         "so loud you can feel it in your chest."),
                at(38).say("player",
                           "I can barely move in here! Where did all these people come from?"),
                at(39).say("Sophia",
                           "I want to find Anna and Lily. They have to be here somewhere."),
                at(40).say(
                    "story",
                    "Across the room you spot Chris leaning against a wall, holding a drink."),
                at(41).choice("story",
                              "Sophia is heading off to look for the girls. Do you go with her, or "
                              "talk to Chris?",
                              {"Sophia", "Chris"}),

                // The party follows the companion chosen at frame 41.
                if_code(
                    0,
                    {
                        at(43).say("player",
                                   "Look, a keg. Want a drink? I think we've earned one."),
                        at(44).say("Sophia",
                                   "Yes, please. A big one. The drive is still in my bones."),
                        at(45).say("player",
                                   "I'm glad we came. Even if I don't know half these people."),
                        at(46).say("story",
                                   "You stand together with your drinks in a sea of strangers, "
                                   "shoulder to shoulder."),
                        at(47).choice(
                            "story",
                            "Sophia looks a little nervous in the crowd. She stays close to you.",
                            {"Cheers!", "Flirt"}),
                    }),
                if_code(
                    1,
                    {
                        at(43).say("player",
                                   "Happy new semester, Chris. Hiding from the crowd already?"),
                        at(44).say("Chris",
                                   "I was starting to think you'd skip this one. You look good, "
                                   "by the way."),
                        at(45).say(
                            "player",
                            "Thanks. So how's your night going? Is this even your kind of party?"),
                        at(46).say("story",
                                   "You and Chris catch up on the break, shouting over the music "
                                   "and laughing."),
                        at(47).choice("story",
                                      "Chris slips away and comes back with a drink for you.",
                                      {"Cheers!", "Flirt"}),
                    }),

                at(49).say("story",
                           "Later everyone ends up in the main room. Anna and Lily are dancing "
                           "with Adam and his friends from the football team."),
                at(50).say("Anna", "Finally! Where did you two disappear to?"),
                at(51).say(
                    "Sophia",
                    "Disappear? I've looked for you two in every room. This place is a maze."),
                at(52).say("Lily",
                           "Yay, you came! Best party ever, right? I say that every time, but this "
                           "time it's true."),
                at(53).say("Sid", "Hello again, Sophia. Your eyes still look like the sky."),
                at(54).say("Lily", "Oookay, Sid. Go get yourself a drink or something."),
                at(55).say(
                    "Adam",
                    "A shot in every hand! We're going to the championship, baby! To the team!"),
                at(56).say("story",
                           "The shots keep coming. Somewhere after the third one, your memory "
                           "stops taking notes."),
                at(57).end_chapter(),
                at(58).open("myroom_chapter_20"),
            },
        .timer =
            {
                at(35).say("player", "Done. Three outfits on the bed, and this one won. Verdict?"),
                at(42).by_code(
                    "player",
                    {"I'm coming with you. There's a kitchen back there, and kitchens have snacks.",
                     "Go find the girls. I'll catch up once I've said hi to Chris."}),
                at(48)
                    .say_if(code_is(0), "player",
                            "Cheers, Sophia. Now come on, arm in arm. Let's see who else survived "
                            "the break.")
                    .say_if(code_is(1), "player",
                            "Cheers, Chris. Come on, let's do a lap and see who else made it back "
                            "from the break.")
                    .say_if(code_is(3), "player",
                            "Cheers. Here, take my hand so this crowd can't steal you. That's my "
                            "excuse, anyway.")
                    .say_if(code_is(4), "player",
                            "Cheers. Give me your hand, so I don't lose you in here. Or so I get "
                            "to hold it. Your pick."),
            },
    };
    // The static local is built on the first call and lives until the program ends, so the
    // returned reference stays valid and later calls cost no rebuilding. Since C++11 that first
    // build is also guarded against two threads entering at once. Sharing one table works because
    // frame 36 stores conditions, not results: &Store::sophia_love is a pointer to a member and
    // has no value until a Store is supplied. With 0 or less the "You look good" line applies,
    // with 1 the "absolutely stunning" one, and the two tests leave no gap or overlap.
    return chapter;
}

}  // namespace bw
