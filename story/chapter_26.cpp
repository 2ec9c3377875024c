// Chapter 26, Valentines Day: a bad dream, a post about the holiday, and the day
// spent with the partner the player picks, or alone.
#include "story/story.h"

namespace bw {

namespace {

// Makes an action that records who the day is spent with. Calling this function changes nothing
// yet; it returns a lambda that writes the name into the store when it is run. Frame 14 attaches
// three of these, each behind its own code_is test, so a pick of Sophia (code 1) runs the one
// holding "Sophia". The name has to match the text compared in chapter_26 letter for letter, since
// the later scenes are selected by that comparison. A misspelt name would still be stored, but
// none of the three groups would then match.
Action date(const char* partner) {
    // The pointer is captured by value, because the parameter itself is gone once this function
    // returns and a reference to it would dangle. The characters are not captured, so they must
    // outlive the action; the string literals passed at frame 14 do, as they last for the whole
    // program. Pass a literal here, not the c_str() of a temporary string. The environment comes
    // in by reference when the action runs, so the write goes to the store of that run and not to
    // one fixed when the chapter was built.
    return [partner](ChapterEnv& e) { e.store.dating = partner; };
}

}  // namespace

// Builds a script that splits in three and rejoins twice. The question at 13 sets a code, frame 14
// turns it into a name in dating, and the groups test that name: 15 to 21 hold the invitation or
// the quiet morning, 22 to 36 are shared, and from 37 the evening splits again. Both dates run on
// to 68, while the evening alone finishes at 52 and jumps to 69, where all three meet for the
// ending. The name is needed because the code cannot carry the branch: the film question at 47 has
// codes 0 to 2 of its own, and so would overlap with the partner codes.
const Chapter& chapter_26() {
    // Guards the two Chris groups, 15 to 21 and 37 to 68. The test is given a pointer to the Store
    // member and not a value, since dating gets its name at frame 14, long after this line has
    // run. The three groups reuse the same frame numbers, so these tests decide which frame 15 or
    // 37 is meant; they must stay mutually exclusive, which they are because dating holds one text
    // at a time. Declared before the chapter because its initialiser uses them.
    static const Test with_chris = text_is(&Store::dating, "Chris");
    // Guards the Sophia groups, which use the same numbers as the Chris ones: questions at 47 and
    // 66, replies from the timer table at 48 and 67. Those replies are written once for both
    // partners, so the options must keep the same order in both groups. With Sophia, picking
    // Gunners at 47 gives code 1 and the second text at 48; picking "Invite in..." at 66 gives
    // code 1 again, then the second text at 67 and Sophia's own second text at 68. Changing the
    // film list in one group alone would pair the wrong reply with a title.
    static const Test with_sophia = text_is(&Store::dating, "Sophia");
    // Matches the stored word "Single", not the menu label "Myself" that leads to it: the label is
    // the third option at 13, its code is 2, and the action for code 2 stores "Single". Rewording
    // the label is harmless, but changing the stored word must be done here and at frame 14
    // together. Besides guarding its two groups, the test is used negated on the timer's frame 48,
    // because this evening has a tap frame with that number, Cory's line about the flowers.
    // Without the negation both tables would offer a frame 48 to a player who is alone.
    static const Test single = text_is(&Store::dating, "Single");
    // Initialised after the three tests, and in one expression, so the tables are complete before
    // a caller sees them. Frame numbers link separate places and have to be changed together: the
    // timer's 10, 14, 48 and 67 each follow a question at 9, 13, 47 and 66, and jump(69) names the
    // closing frame directly. That jump carries the evening alone past 53 to 68, for which its
    // group has no frames, and also past the timer's 67, which has no guard. The answer given at 9
    // is used twice, at 10 and again at 12, so "Hate V-day" (code 1) selects the second text in
    // both.
    static const Chapter chapter{
        .number = 26,
        .title = "Valentines Day",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(4).say("story",
                                      "You wake in the dark, hours before dawn, your heart "
                                      "pounding from a dream."),
                at(1).say("story",
                          "In the dream you were stranded with Sophia on a frozen roadside, and "
                          "Chris came to help."),
                at(2).say("story",
                          "Anna and Lily drove right past you with Adam, and none of them slowed "
                          "down."),
                at(3).say("story",
                          "Then Sid stepped out of the trees and dragged Sophia away into the "
                          "woods."),
                at(4).say("story",
                          "It was only a dream. You roll over, pull the blanket up and drift back "
                          "to sleep."),
                at(5)
                    .backdrop(8)
                    .music("bgm_possible")
                    .say("story", "Your alarm rings. It's February the fourteenth: Valentine's "
                                  "Day."),
                at(6).say("story",
                          "You open VoriRovo. Cory and William are posting photos from a road "
                          "trip together."),
                at(7).say("story",
                          "Chandra and Isaac are at the Bubble Club, a couple in everything but "
                          "name."),
                at(8).say("story",
                          "Hearts and roses everywhere. Everyone has an opinion about "
                          "Valentine's Day."),
                at(9).choice("story", "You start a post about the day. What do you say?",
                             {"Love V-day", "Hate V-day"}),
                at(11).gain_followers().say(
                    "story", "You send the post. The likes and comments start to roll in."),
                at(12).by_code("story",
                               {"Maybe it's time to find someone to date. And what better day "
                                "to start than Valentine's Day?",
                                "Spending this day alone is half of why you hate it. Maybe it's "
                                "time to start dating someone."}),
                at(13).choice("story", "Who do you want to spend the day with?",
                              {"Chris", "Sophia", "Myself"}),

                group(with_chris,
                      {
                          at(15).say("story", "You pick up your phone and call Chris. He "
                                              "answers on the second ring."),
                          at(16).say("Chris", "Hey, {name}! Happy Valentine's Day. What's up?"),
                          at(17).say("player",
                                     "I was wondering... would you like to go out with me "
                                     "tonight?"),
                          at(18).say("Chris", "Oh. Um. Tonight? You mean like... a date?"),
                          at(19).say("player", "Yes. A date. If you want to."),
                          at(20).say("story", "There's a long, nervous pause on the line."),
                          at(21).say("Chris",
                                     "I'd love to. I'll come by your place later, okay?"),
                      }),
                group(with_sophia,
                      {
                          at(15).say("story",
                                     "You call Sophia into your room. She leans in the doorway, "
                                     "still in her pyjamas."),
                          at(16).say("Sophia",
                                     "Morning, {name}! Happy Valentine's Day. What's up?"),
                          at(17).say("player",
                                     "I was wondering... would you go out with me tonight? Just "
                                     "the two of us?"),
                          at(18).say("Sophia", "Wait. Are you asking me out? On a real date?"),
                          at(19).say("player", "Yes. A real date. If you want to."),
                          at(20).say("story",
                                     "Sophia is quiet for a moment, and you hold your breath."),
                          at(21).say("Sophia",
                                     "Yes! Of course, yes. Okay, I need to go get ready. Like, "
                                     "now."),
                      }),
                group(single,
                      {
                          at(15).say("story",
                                     "Sophia pokes her head into your room, her bag over her "
                                     "shoulder."),
                          at(16).say("Sophia",
                                     "I'm off to the library to study. Any big plans for today?"),
                          at(17).say("player", "Not really. I think I'll just do my own thing."),
                          at(18).say("Sophia", "Good for you. Treat yourself! See you later."),
                          at(19).say("player", "Maybe I'll catch a movie downtown. Just me."),
                          at(20).say("story", "Sophia waves and heads out. The suite goes quiet."),
                          at(21).say("story",
                                     "A film downtown, all by yourself. You start getting ready."),
                      }),

                at(22).backdrop(12).say("story", "Later, you carry your laundry down the hall."),
                at(23).say("story",
                           "Peter and Beth are sitting on the bench by the laundry room, both "
                           "staring at their phones."),
                at(24).say("player", "Hey, you two. Happy Valentine's Day! Any big plans?"),
                at(25).say("Beth",
                           "Hi, {name}! We're going to the planetarium show tonight. Peter "
                           "planned it."),
                at(26).say("Peter",
                           "A night under the stars. Well, under a dome of projected stars. Close "
                           "enough."),
                at(27).say("Beth",
                           "If he can stop playing Brevanth long enough to get there. He still "
                           "can't beat my high score."),
                at(28).say("player", "Brevanth? What's that?"),
                at(29).say("Beth",
                           "The newest game from the studio Vellmora. You launch a cat as far as "
                           "it'll fly, past all kinds of obstacles."),
                at(30).say("Peter",
                           "It's way harder than it sounds. You have to try it. Seriously, "
                           "download it tonight."),
                at(31).say("player",
                           "Launching a cat as far as it'll fly? Okay, I'm intrigued."),
                at(32).say("Beth", "Careful, it's addictive. Just ask my boyfriend."),
                at(33).say("Peter", "Boyfriend, huh? I like the sound of that."),
                at(34).say("story",
                           "Beth grins and plants a kiss on Peter's cheek. He turns bright red."),
                at(35).say("player", "You two are adorable. Have fun tonight!"),
                at(36).backdrop(7).say("story",
                                       "Later, you're back in the suite, getting ready for the "
                                       "night."),

                group(with_chris,
                      {
                          at(37)
                              .sound("sfx_thud")
                              .say("story", "There's a knock at the door. Chris is right on time."),
                          at(38).say("Chris", "Wow. You look amazing tonight."),
                          at(39).say("player", "Thanks! You clean up pretty well yourself."),
                          at(40).say("Chris",
                                     "I thought we could catch a movie downtown, then grab "
                                     "dinner afterwards. Sound good?"),
                          at(41).say("player", "That sounds perfect. Let's go."),
                          at(42).backdrop(6).say("story",
                                                 "Down in the garage, Chris opens the passenger "
                                                 "door of his car for you."),
                          at(43).say("player", "A real gentleman. Should I be worried?"),
                          at(44).say("Chris", "Only about my driving. Buckle up."),
                          at(45).say("story",
                                     "You both laugh. He takes your hand, and you share a soft "
                                     "kiss before he starts the car."),
                          at(46).backdrop(17).say("Chris",
                                                  "Okay, here we are. So, what are we "
                                                  "watching?"),
                          at(47).choice("story", "Which film do you pick?",
                                        {"Love Notes", "Gunners", "Dead Eve"}),
                          at(49).say("story",
                                     "You settle into your seats and sit close together as the "
                                     "lights go down."),
                          at(50).say("story",
                                     "Whispering through the film, you find out you like a lot "
                                     "of the same things."),
                          at(51).say("story",
                                     "When the credits roll, you head out into the night "
                                     "together."),
                          at(52).say("player", "That twist at the end! I did not see that coming."),
                          at(53).say("Chris",
                                     "Me neither. Best twist I've seen in years. Ready for "
                                     "dinner?"),
                          at(54).say("player", "Starving. Lead the way."),
                          at(55).backdrop(20).say("story",
                                                  "At the Cafe you share dinner and a bottle of "
                                                  "wine at a quiet corner table."),
                          at(56).say("Chris",
                                     "Do you think Sid will show up here again? After last "
                                     "time..."),
                          at(57).say("player",
                                     "Let's not talk about Sid tonight. I'd rather talk about "
                                     "us."),
                          at(58).say("story", "So you do. You talk and laugh, and an hour flies "
                                              "by."),
                          at(59).say("story",
                                     "Before you know it, the staff are stacking chairs around "
                                     "you."),
                          at(60).say("Chris", "It's getting late. Can I take you home?"),
                          at(61).say("player", "Yes, please. And thanks for being my Valentine, "
                                               "Chris."),
                          at(62).backdrop(12).say("story",
                                                  "Chris walks you all the way to the door of "
                                                  "your dorm suite."),
                          at(63).say("Chris",
                                     "I had a really great time tonight. Can we do this again "
                                     "sometime?"),
                          at(64).say("player", "I'd like that. A lot."),
                          at(65).say("story",
                                     "He leans in, and you kiss under the hallway light."),
                          at(66).choice("story", "How does the night end?",
                                        {"Goodnight", "Invite in..."}),
                          at(68).by_code("story",
                                         {"One more kiss, and Chris heads back down the hall to "
                                          "his place. The day turned out better than you ever "
                                          "hoped.",
                                          "Chris smiles. The two of you slip into your bedroom "
                                          "and close the door behind you."}),
                      }),
                group(with_sophia,
                      {
                          at(37).say("story",
                                     "Sophia's bedroom door opens, and she steps out into the "
                                     "living room."),
                          at(38).say("player", "Wow, Sophia. You look amazing."),
                          at(39).say("Sophia", "Thanks! You look pretty great yourself."),
                          at(40).say("player",
                                     "I thought we could catch a movie downtown and have dinner "
                                     "afterwards. What do you say?"),
                          at(41).say("Sophia", "I say let's go!"),
                          at(42).backdrop(6).say("story",
                                                 "Down in the garage, you both climb into your "
                                                 "car."),
                          at(43).say("player", "Finally, just the two of us."),
                          at(44).say("Sophia",
                                     "Technically, we live together. But I like this better."),
                          at(45).say("story",
                                     "You hold hands over the gearshift and share a soft kiss "
                                     "before you drive off."),
                          at(46).backdrop(17).say("Sophia",
                                                  "So many films! What are we watching?"),
                          at(47).choice("story", "Which film do you pick?",
                                        {"Love Notes", "Gunners", "Dead Eve"}),
                          at(49).say("story",
                                     "You settle into your seats. Sophia holds your hand as the "
                                     "lights go down."),
                          at(50).say("story",
                                     "Halfway through, she rests her head on your shoulder. You "
                                     "like all the same scenes."),
                          at(51).say("story",
                                     "When the credits roll, you head out into the night "
                                     "together."),
                          at(52).say("player", "That twist at the end! I did not see that coming."),
                          at(53).say("Sophia",
                                     "Neither did I! I'm still thinking about it. Dinner?"),
                          at(54).say("player", "Definitely. I'm starving."),
                          at(55).backdrop(20).say("story",
                                                  "At the Cafe you share dinner and a bottle of "
                                                  "wine at a quiet corner table."),
                          at(56).say("Sophia",
                                     "Do you think Sid will show up here again? I keep watching "
                                     "the door."),
                          at(57).say("player", "Forget Sid tonight. I'd rather talk about us."),
                          at(58).say("story", "So you do. You talk and laugh, and an hour flies "
                                              "by."),
                          at(59).say("story",
                                     "Before you know it, the staff are stacking chairs around "
                                     "you."),
                          at(60).say("player", "It's getting late. Let me take you home."),
                          at(61).say("Sophia", "Okay. And thank you for being my Valentine."),
                          at(62).backdrop(7).say("story",
                                                 "Back in the living room of your suite, Sophia "
                                                 "lingers by her door."),
                          at(63).say("Sophia",
                                     "Tonight was perfect. Can we do it again sometime?"),
                          at(64).say("player", "I'd love that."),
                          at(65).say("story", "She steps close, and you kiss in the soft "
                                              "lamplight."),
                          at(66).choice("story", "How does the night end?",
                                        {"Goodnight", "Invite in..."}),
                          at(68).by_code("story",
                                         {"One more kiss, and Sophia slips off to her own room. "
                                          "The day turned out better than you ever hoped.",
                                          "Sophia takes your hand, and the two of you disappear "
                                          "into your bedroom for the night."}),
                      }),
                group(single,
                      {
                          at(37).backdrop(6).say("story",
                                                 "Down in the garage, you get into your car "
                                                 "alone."),
                          at(38).say("story",
                                     "You put on a playlist from your phone and drive downtown."),
                          at(39).backdrop(17).say("story",
                                                  "At the cinema you pick a film at random. Any "
                                                  "film will do tonight."),
                          at(40).say("story",
                                     "Everywhere you look, couples are sharing popcorn and "
                                     "holding hands."),
                          at(41).say("story", "You feel a little envious, watching them."),
                          at(42).say("story",
                                     "But you're sure of one thing: the right person will come "
                                     "along when the time is right."),
                          at(43).backdrop(20).say("story",
                                                  "After the film you stop at the Cafe. It's "
                                                  "full of couples too."),
                          at(44).say("story", "You find a small table by the window and settle "
                                              "in."),
                          at(45).say("Cory", "Hey! Just you tonight? What can I get you?"),
                          at(46).say("story",
                                     "Cory brings your drink and, since it's quiet, sits down "
                                     "across from you for a moment."),
                          at(47).say("player", "So, any Valentine's plans of your own, Cory?"),
                          at(48).say("Cory",
                                     "William came by while I was working. He brought me "
                                     "flowers. Can you believe it?"),
                          at(49).say("player", "That's so sweet! I'm really happy for you two."),
                          at(50).say("Cory",
                                     "I owe you for that. Thanks for bringing us together. "
                                     "Anyway, back to work!"),
                          at(51).say("story", "Cory heads back to the counter with a smile."),
                          at(52).jump(69).say("story",
                                              "You finish your drink and walk out into the cool "
                                              "night, content with a day all your own."),
                      }),

                at(69).end_chapter(),
                at(70).open("myroom_chapter_27"),
            },
        .timer =
            {
                at(10).by_code("player",
                               {"Happy Valentine's Day, everyone! I love a day that's all about "
                                "romance.",
                                "Unpopular opinion: I hate Valentine's Day. Love shouldn't need a "
                                "special date on the calendar."}),
                at(14)
                    .act_if(code_is(0), date("Chris"))
                    .act_if(code_is(1), date("Sophia"))
                    .act_if(code_is(2), date("Single"))
                    .by_code("story", {"You decide to give Chris a chance.",
                                       "You decide to give Sophia a chance.",
                                       "No. Today belongs to you, and you alone."}),
                // Only a date reaches the film choice, so only a date waits for this
                // response; the single evening's own frame 48 is a tap.
                at(48)
                    .when(negate(single))
                    .by_code("player", {"Love Notes! I've heard the writer of the story is "
                                        "brilliant.",
                                        "Gunners! I've wanted to see that one for ages.",
                                        "Dead Eve. Nothing starts a night like a good horror "
                                        "film."}),
                at(67).by_code("player", {"Goodnight. I'd better get some sleep.",
                                          "Do you want to come in? Stay the night?"}),
            },
    };
    // The same object is returned on each call, along with whatever its groups hold.
    // Initialisation of function statics is thread-safe, so callers arriving at once wait for the
    // first to finish; if building were to throw, the next call would try again. The statics are
    // destroyed in reverse order of construction, so the chapter goes before the tests declared
    // above it. As the object is const and shared, the partner picked at 14 lives in the store,
    // and replaying the question replaces that name without touching the script: a later "Myself"
    // stores "Single" and the groups for the evening alone match instead.
    return chapter;
}

}  // namespace bw
