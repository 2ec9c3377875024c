// Chapter 7, Date for three?: Chris asks the player out on the evening promised
// to Sophia; the answer decides whose night it becomes.
#include "story/story.h"

namespace bw {

// Builds the script of chapter 7, the most branched of these tables. The choice at step 6 is
// answered by the timer list at 7, steps 8 and 9 are shared, and then two if_code blocks each
// supply their own steps 10 to 20: code 0 plays the date with Chris, code 1 the evening with
// Sophia. Inside the second block, two tests on a stored score pick between a romantic and a
// friendly wording. Both evenings meet again at step 21 for the bedtime scene, the follower gain
// and the opening of myroom_chapter_08.
const Chapter& chapter_07() {
    // Holds when sophia_love is strictly above zero, so a score of 1 passes and 0 does not. The
    // pointer to member names the field and not a value: no Store exists at this point, so the
    // score has to be read later from whichever Store the test is applied to. The test is declared
    // ahead of the table because the table's initializer uses it at steps 13, 19 and 20.
    static const Test sophia_warm = above(&Store::sophia_love, 0);
    // Exact opposite of the test above: 0 and negative scores pass here, 1 and up pass there. The
    // steps that use the pair have no plain fallback line, so the two must keep covering every
    // score without overlap. If one threshold moves, the other has to move with it; raising the
    // first to "above 2" alone would leave scores of 1 and 2 with no line from Sophia.
    static const Test sophia_cool = at_most(&Store::sophia_love, 0);
    static const Chapter chapter{
        .number = 7,
        .title = "Date for three?",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(3).say("story",
                                      "Your last class of the day lets out and you head back to "
                                      "the dorm, your bag heavy with brand-new textbooks."),
                at(1).say("story",
                          "In the common room you find Chris, hanging up his phone. He smiles when "
                          "he sees you."),
                at(2).say("player", "Did your classes go okay, Chris? Mine went by in a blur."),
                at(3).say("Chris", "Not bad. Two lectures, one lab, zero disasters. I'll take it."),
                at(4).say("player",
                          "Sophia says thanks again for the bracelet. She's checked the clasp "
                          "about fifty times since."),
                at(5).say("Chris",
                          "{name}, this might come out of nowhere, but... would you want to see a "
                          "movie with me tonight?"),
                at(6).choice("story",
                             "Chris just asked you out. But only a few hours ago you told Sophia "
                             "yes for tonight...",
                             {"I'd love to!", "I have plans."}),
                at(8).backdrop(8).say("story",
                                      "Back in your room you take a short nap, then get up and "
                                      "start getting ready for the evening."),
                at(9).backdrop(7).say(
                    "Sophia", "Well, somebody made an effort. So, where are we going tonight?"),
                // The date with Chris.
                if_code(
                    0,
                    {
                        at(10)
                            .add(&Store::sophia_friend, -1)
                            .notice("Sophia Friend -1")
                            .say("player",
                                 "About that... Chris asked me to a movie tonight, and I said yes. "
                                 "I'm so sorry, Sophia."),
                        at(11).say("Sophia",
                                   "Are you kidding me? You said yes to me today! You don't ditch "
                                   "your best friend for the first guy who asks."),
                        at(12).say("player",
                                   "I know, I know. I'll make it up to you. Dinner's on me, any "
                                   "night you want."),
                        at(13)
                            .sound("sfx_thud")
                            .say("story", "Before Sophia can answer, there's a knock at the door."),
                        at(14).say("player", "That must be him. Please don't be mad at me..."),
                        at(15)
                            .music("bgm_calm_night")
                            .say("story",
                                 "You open the door to find Chris standing there, while Sophia "
                                 "watches from the couch with her arms folded."),
                        at(16).say("Chris", "Oh. Uh, good evening, Sophia. So... shall we?"),
                        at(17).backdrop(18).say("story",
                                                "Chris drives you downtown. Neon signs glow over "
                                                "sidewalks busy with people out for the night."),
                        at(18).backdrop(17).say("Chris",
                                                "I hope you like horror movies. I heard this one "
                                                "is so scary people walk out halfway through."),
                        at(19).say(
                            "player",
                            "I can handle it... probably. You might have to hold my hand, though."),
                        at(20).say("story",
                                   "Halfway through the film you jump out of your seat, and Chris "
                                   "quietly laces his fingers through yours. When the lights come "
                                   "up, he kisses you. The date couldn't have gone better."),
                    }),
                // The evening with Sophia, romantic only if she already feels that way.
                if_code(
                    1,
                    {
                        at(10).say("player",
                                   "I was thinking we go downtown, grab dinner at the Cafe, and "
                                   "then walk around the city."),
                        at(11).say("Sophia",
                                   "Dinner and a walk? Who knew my best friend was secretly such a "
                                   "romantic?"),
                        at(12).say("player",
                                   "Somebody has to plan our nights out. Left to you, we'd end up "
                                   "at a karaoke bar again."),
                        at(13)
                            .say_if(sophia_warm, "Sophia",
                                    "I'd go anywhere with you, you know that. Come on, let's go "
                                    "before I say something embarrassing.")
                            .say_if(sophia_cool, "Sophia",
                                    "Fair point. The Cafe it is. Let me grab my jacket and we're "
                                    "out of here."),
                        at(14)
                            .backdrop(18)
                            .music("bgm_calm_night")
                            .say("story",
                                 "The two of you walk downtown, a short stroll from campus, "
                                 "through streets lit up for the evening."),
                        at(15).backdrop(20).say("player",
                                                "Here it is, the Cafe. It smells like cinnamon and "
                                                "burnt sugar in here."),
                        at(16).say("Sophia",
                                   "Grab that table by the window. I'm ordering one of everything, "
                                   "and you're not allowed to judge me."),
                        at(17).say(
                            "story",
                            "Over dinner and a couple of drinks you laugh about home, Professor "
                            "Langley and everyone on your floor. The hours slip by."),
                        at(18).backdrop(21).say(
                            "player",
                            "Let's walk it off. The park by the lake is down the street, and the "
                            "water looks beautiful at night."),
                        at(19)
                            .say_if(sophia_warm, "Sophia",
                                    "Being here with you feels right. Sometimes I wonder why I "
                                    "ever look anywhere else.")
                            .say_if(sophia_cool, "Sophia",
                                    "Do you think we'll each find someone special some day? "
                                    "Someone who gets us the way we get each other?"),
                        at(20)
                            .say_if(sophia_warm, "story",
                                    "Sophia leans in and kisses you under the lamplight by the "
                                    "water. It's a perfect night.")
                            .say_if(sophia_cool, "story",
                                    "You both dissolve into giggles at how serious you got, then "
                                    "walk arm in arm back to the dorms."),
                    }),
                at(21).backdrop(4).say("story",
                                       "Later, lying in bed, you think back over your first day of "
                                       "classes and everything that came after."),
                at(22).say("story", "Too wired to sleep, you thumb open VoriRovo."),
                at(23).gain_followers().say(
                    "story",
                    "You post a few lines about surviving day one and keep the best part of the "
                    "night to yourself. Your phone starts buzzing."),
                at(24).say("story",
                           "{followers}: your VoriRovo follower count. A few of them aren't even "
                           "related to you."),
                at(25).say("story",
                           "You plug in your phone and fall asleep before the screen goes dark."),
                at(26).end_chapter(),
                at(27).open("myroom_chapter_08"),
            },
        .timer =
            {
                at(7).by_code(
                    "player",
                    {"Yes! I mean, sure, that sounds fun. Give me about an hour to get ready?",
                     "Sorry, Chris, I already have plans. Sophia has me for the whole evening."}),
            },
    };
    // Step 21 sets its backdrop again because the two evenings finish on different ones, 17 with
    // Chris and 21 with Sophia. The bedtime lines keep to what fits both, such as "the best part
    // of the night". Step 24 uses the {followers} placeholder where chapter 2 has a typed number,
    // and it follows gain_followers at 23 so that the count it talks about includes the new gain.
    // The two tests are finished before the table, and local statics are destroyed in reverse
    // order, so they outlive the table that was built from them.
    return chapter;
}

}  // namespace bw
