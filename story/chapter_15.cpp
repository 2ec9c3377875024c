// Chapter 15, Black Friday: a dawn shopping trip with Sophia, and a psychic's
// warning that the player can't shake.
#include "story/story.h"

namespace bw {

namespace {

// One visit line per shop, in the order of the captions; the second visit of
// the trip is the next shop round this cycle.
constexpr const char* shop_visits[] = {
    "Bathing Beauty smells like a hundred flowers at once. You test lotions until your hands shine "
    "and pick out a vanilla candle.",
    "At Virginia's Mystery you find it: a thick winter coat, warm enough for any snowstorm and "
    "half off.",
    "House O' Candy is a sugar wonderland. You ride the little candy train around the store and "
    "leave with a bag of fudge.",
};

}  // namespace

// Builds the chapter as one constant table on the first call and hands out the same object from
// then on. The story is a run of numbered frames, 0 to 71, split over two lists: the frame right
// after each choice (5 and 27) sits in .timer, the others in .tap. Between the lists each number
// occurs once, so inserting a frame means renumbering the later ones in both. Of the two choices,
// the post at frame 4 gets the same reply whichever caption is picked, while the shop picked at 26
// shapes the four by_code frames 27, 29, 30 and 31.
const Chapter& chapter_15() {
    // The by_code lists must keep the caption order of frame 26, and no other choice may come
    // between 26 and 31, since those frames all depend on that one answer. Picking Virginia's
    // Mystery, index 1, gives the winter coat reply at 27, shop_visits[1] at 29, Sophia's line
    // naming House O' Candy at 30 and shop_visits[2] at 31. Picking House O' Candy, index 2, wraps
    // round to shop_visits[0]. Reordering the shops therefore means changing the captions, the
    // shop_visits array, the replies and Sophia's lines together, or she will announce one shop
    // and the story will visit another.
    static const Chapter chapter{
        .number = 15,
        .title = "Black Friday",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(4).say("player",
                                      "Thanks again for the care package, Mom. Tell everyone I "
                                      "said hi. Love you. Bye."),
                at(1).say("story",
                          "You spent Thanksgiving on campus with your new friends. It wasn't home, "
                          "but it came close."),
                at(2).say("story",
                          "Tomorrow you and Sophia are going to the mall for Black Friday. You set "
                          "the alarm for four-thirty, then a second one to be safe."),
                at(3).say("story",
                          "Lying in bed, you scroll through VoriRovo and decide to write a post "
                          "before you sleep."),
                at(4).choice("story", "What do you write about?", {"Black Friday", "Thanksgiving"}),

                at(6).backdrop(8).say(
                    "story", "Black Friday morning. No classes today, and the deals won't wait."),
                at(7).say("story",
                          "You pull the blanket off Sophia, ignore the groaning, and get dressed "
                          "while it's still dark outside."),

                at(8).backdrop(12).say("story",
                                       "Even at this hour, music is coming from the hallway. Jacob "
                                       "is rapping, low and fast, to a beat from Isaac's speaker."),
                at(9).say("Sophia",
                          "Since when can you two do that? And why am I the last to know?"),
                at(10).say("Isaac", "I make the beats. Jacob does the hard part."),
                at(11).say("player", "Jacob, that was seriously good."),
                at(12).say("Jacob",
                           "Thanks. It's just something I mess around with. It's no big deal."),
                at(13).say("player", "No big deal? People would pay to hear that."),
                at(14).say(
                    "Sophia",
                    "The Cafe has an open-mic night on Saturdays. You two should totally perform."),
                at(15).say("player",
                           "She's right. Saturday nights there are half empty. You two would own "
                           "that stage."),
                at(16).say("Jacob", "I don't know. Getting up in front of people isn't really me."),
                at(17).say("Sophia", "Isaac, back us up here."),
                at(18).say(
                    "Isaac",
                    "It's Jacob's call. The lyrics are what make the songs. I just push buttons."),
                at(19).say("player",
                           "Well, if you ever do it, I'll be in the front row. Count on it."),

                at(20).backdrop(6).say("story",
                                       "The parking garage is freezing. You let the car warm up "
                                       "while Sophia blows into her hands."),
                at(21).say("Sophia",
                           "So... Isaac couldn't stop looking at you back there. I'm only "
                           "reporting the facts."),
                at(22).say("player",
                           "He was not. You're on snack duty, passenger. No more opinions."),

                at(23).backdrop(22).say(
                    "story",
                    "You reach the mall just after seven. It's already packed with shoppers."),
                at(24).say("Sophia", "Where do we start? We need a plan."),
                at(25).say("story", "You find the mall directory and look over the list of shops."),
                at(26).choice("story", "Where do you want to shop first?",
                              {"Bathing Beauty", "Virginia's Mystery", "House O' Candy"}),
                at(28).say("Sophia", "Sounds good to me. Lead the way."),
                at(29).by_code("story", {shop_visits[0], shop_visits[1], shop_visits[2]}),
                at(30).by_code("Sophia",
                               {"I got the best body scrub ever. Virginia's Mystery next? We both "
                                "need real coats.",
                                "I found gloves to match your coat. Next stop, House O' Candy. I "
                                "need sugar.",
                                "I got enough chocolate for a month. Now Bathing Beauty. I want "
                                "to smell like a flower garden."}),
                at(31).by_code("story", {shop_visits[1], shop_visits[2], shop_visits[0]}),

                at(32).say("Sophia", "Food court next. I'm starving."),
                at(33).say("story",
                           "On the way you pass a shop with no bright lights at all, lit only by "
                           "flickers from a back room."),
                at(34)
                    .music("bgm_beautiful_mystery")
                    .say("story",
                         "A hand-painted sign hangs over the door: Madam Estella, Psychic. Your "
                         "future revealed."),
                at(35).say("Sophia", "Oh, we have to go in. We absolutely have to."),
                at(36).say("player", "You know I don't believe in this stuff."),
                at(37).say("Sophia", "That's what makes it fun. Come on, humor me."),
                at(38).say("story",
                           "Sophia pulls you through the curtain into the dim little shop."),

                at(39).say("Estella", "Welcome, welcome. I have been expecting you both."),
                at(40).say("Sophia", "Expecting us? We only just decided to come in."),
                at(41).say("Estella", "Of course you did, Sophia. And you, {name}. Please, sit."),
                at(42).say("story", "Neither of you told her your names."),
                at(43).say("player", "How do you know who we are?"),
                at(44).say(
                    "Estella",
                    "I have lived more than ninety years, child. I know a great many things."),
                at(45).say("Estella",
                           "I found my gift when I was a little girl. I saw my grandmother's death "
                           "a week before it came."),
                at(46).say("story", "A shiver runs down your back. Sophia squeezes your arm."),
                at(47).say("Sophia", "Can you tell us about our future?"),
                at(48).say("Estella", "I can. But the future is not free, my dears."),
                at(49).say("Estella", "Twenty dollars each, and I shall read your palms."),
                at(50).say("story",
                           "You glance at each other, giggle, and hand over the money anyway."),

                at(51).say("Estella", "You first, Sophia. Give me your hand."),
                at(52).say("story",
                           "For ten minutes she traces the lines of Sophia's palm, murmuring about "
                           "love and long journeys."),
                at(53).say(
                    "story",
                    "Then she reaches for your hand. Her smile fades, and she falls silent."),

                at(54).say("Estella", "{name}... there is much warmth in you. You care deeply."),
                at(55).say("Estella", "Ambition, too. You will not settle for a small life."),
                at(56).say(
                    "Estella",
                    "You are shy with strangers, and yet there is a wild side in you, waiting."),
                at(57).say("Estella",
                           "But there is something else. A tragic event, coming soon. It cannot be "
                           "avoided."),
                at(58).say("player", "What? What kind of tragic event?"),
                at(59).say("Estella", "I have said what I can say. No more."),
                at(60).say("player", "You can't just tell me that and stop!"),
                at(61).say("Estella", "Fate does not ask our permission, child. It only arrives."),
                at(62).say("player", "Please! What did you see?"),
                at(63).say(
                    "story",
                    "Madam Estella lets go of your hand, rises and disappears into the back room."),
                at(64).say("Sophia",
                           "That was creepy. Forget her. It's all for show. Let's get ice cream."),

                at(65).backdrop(4).say("story",
                                       "That night you lie awake, staring at the ceiling."),
                at(66).say("story",
                           "You don't believe in psychics. Still, her words keep echoing in your "
                           "head: coming soon."),

                at(67)
                    .backdrop(10)
                    .music("bgm_possible")
                    .say("story",
                         "All weekend you check the locks twice and look both ways three times. "
                         "On Monday morning you shuffle into class on almost no sleep."),
                at(68).say("langley", "Welcome back. I trust the turkey was worth it."),
                at(69).say("langley",
                           "Today we start preparing for the final exam. It will be the biggest "
                           "part of your grade."),
                at(70).end_chapter(),
                at(71).open("myroom_chapter_16"),
            },
        .timer =
            {
                at(5).gain_followers().say("story",
                                           "You post it and switch off the lamp. Four-thirty is "
                                           "going to hurt."),
                at(27).by_code(
                    "player",
                    {"Bathing Beauty first. I want new lotions, and maybe a candle for the suite.",
                     "Virginia's Mystery. I still need a real winter coat before the next snow.",
                     "House O' Candy, obviously. Breakfast can be chocolate today."}),
            },
    };
    // The reference stays valid after the call because the table is a function-local static, which
    // C++ initialises once even if several threads call at the same time. The shop_visits entries
    // it uses point to string literals, which last as long as the program. Near the end, frame 67
    // names bgm_possible again because frame 34 changed the track for the psychic's shop. The
    // closing pair is ordered too: end_chapter at 70 comes before open at 71, whose name carries
    // this chapter's number plus one, 15 + 1 = 16. It is a plain string, so a misspelling would
    // still compile.
    return chapter;
}

}  // namespace bw
