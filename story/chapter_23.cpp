// Chapter 23, Bookworms: the fight between Anna and Lily spills onto VoriRovo,
// Anna comes to the player to talk, and an evening of study with Peter and Beth.
#include "story/story.h"

namespace bw {

// Supplies the quiz-eve chapter as a constant script, built once and shared between calls. Three
// choices, at steps 4, 25 and 55, are each followed by a timer step with the next number, and the
// tap list picks up again one number later. Two of those choices lead to the same text whatever
// the answer, while the one at step 25 changes the next three steps before the paths meet again.
// Backdrop and music are set on the step where a scene begins, so the move to the library happens
// in full at step 33. The script ends by opening the room screen for chapter 24.
const Chapter& chapter_23() {
    // The timer list holds steps 5, 26 and 56, the very numbers missing from tap, so a shift in
    // one list must be matched in the other. Steps 5 and 56 use plain say, so "Anna's", "Lily's"
    // and "Neither" all produce one reply, and the three study topics all produce one hour of
    // work; options can be added there without touching the text that follows. Steps 26 to 28 use
    // by_code and need one line per option. Answering "Flirt", code 1, gives the compliment at 26,
    // Anna's "Nobody's said anything that nice" at 27 and the kiss at 28. Step 29 then has to make
    // sense after either path.
    static const Chapter chapter{
        .number = 23,
        .title = "  Bookworms",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(10).say("langley",
                                       "Your first quiz of the semester is tomorrow, everyone. "
                                       "Come prepared, and come awake."),
                at(1).say(
                    "story",
                    "A quiz already? You've barely opened a book since the semester started."),
                at(2).say("langley",
                          "Now, turn to chapter eight, where the organ systems start working "
                          "together..."),
                at(3).say("story",
                          "The lecture drones on. Under your desk you scroll through VoriRovo, "
                          "where Anna and Lily are fighting over Adam in public."),
                at(4).choice("story", "Whose side do you agree with most?",
                             {"Anna's", "Lily's", "Neither"}),
                at(6).gain_followers().say(
                    "langley",
                    "We'll stop there. Review tonight, and I'll see you at the quiz tomorrow."),

                at(7).backdrop(8).say(
                    "story", "Hours later you're relaxing in your dorm room with your music on."),
                at(8).say("Sophia", "Delivery for you. Not pizza, sadly. A visitor."),
                at(9).say("player", "A visitor? Who is it?"),
                at(10).say("Anna", "It's me. Do you have a minute?"),
                at(11).say("player", "Of course. Come in, sit down."),
                at(12).say("Sophia", "I'm off to my lab. You two behave."),
                at(13).say("story",
                           "Sophia grabs her bag and heads out, leaving you alone with Anna."),
                at(14).say("player", "You look exhausted, Anna. When did you last sleep?"),
                at(15).say("Anna", "Sleep? I vaguely remember it. Not since the hospital."),
                at(16).say("story", "Anna curls up at the end of your bed."),
                at(17).say("Anna",
                           "I read your post. I wanted to talk to someone, and I can't exactly "
                           "talk to Lily right now."),
                at(18).say("player", "I'm glad you came. How's Adam doing?"),
                at(19).say("Anna",
                           "Better. They're letting him out of the hospital in a few days. We're "
                           "not really talking, though."),
                at(20).say("player",
                           "That makes sense. Nobody should have big talks on painkillers."),
                at(21).say("Anna",
                           "I've known about the lake house for years. But she lied to my face the "
                           "whole time, and now he says he loves her. Loves her."),
                at(22).say("player", "Then let's forget about both of them for an hour. Just one."),
                at(23).say("story", "Anna nods, but her eyes are still far away."),
                at(24).say("Anna", "I'd love that. Take my mind off it. Please."),
                at(25).choice("story", "How do you take Anna's mind off Lily and Adam?",
                              {"Entertain", "Flirt"}),
                at(27).by_code("Anna",
                               {"Give it here. I bet mine is someone famous and incredibly loyal.",
                                "Nobody's said anything that nice to me in a long time."}),
                at(28).by_code(
                    "story",
                    {"The two of you lie on the floor and read through the whole magazine, "
                     "laughing at every page.",
                     "Anna smiles and moves closer. You lean in and kiss her, slowly and gently."}),
                at(29).say("player", "Feeling a little better?"),
                at(30).say("Anna", "Much better. Thank you, {name}. I mean it."),
                at(31).say(
                    "player",
                    "Anytime. But I have to go study. That quiz is tomorrow, and I know nothing."),
                at(32).say("Anna", "Go. Ace it, and I'll tell everyone I was your lucky charm."),

                at(33)
                    .backdrop(14)
                    .music("bgm_calm_night")
                    .say("story",
                         "Light snow falls as you walk across campus to the library. Inside it's "
                         "warm and quiet."),
                at(34).say("player", "Peter? I didn't expect to see you here on chess club night."),
                at(35).say("Peter", "Chess club can survive one evening without its champion."),
                at(36).say("player", "Then what brings you to the library at this hour?"),
                at(37).say("Peter",
                           "Beth comes here every evening at seven. Exactly seven. I've done the "
                           "research."),
                at(38).say("player", "That's either very sweet or a little creepy, Peter."),
                at(39).say("Peter", "Sweet. Definitely sweet. Anyway, what are you studying?"),
                at(40).say("player",
                           "The organ systems. I lost track of them somewhere around the kidneys."),
                at(41).say(
                    "Peter",
                    "Easy. Start with the big picture. Every system has one main job, and..."),
                at(42).say("Peter", "...and... oh no. She's here."),
                at(43).say("story",
                           "Beth walks into the library and sets her bag down at a table."),
                at(44).say("story",
                           "Peter freezes with his pencil in the air. He doesn't even blink."),
                at(45).say("player", "Well? This is your moment. Go talk to her."),
                at(46).say("story", "Peter shakes his head. He looks terrified."),
                at(47).say("Peter",
                           "I can talk to her about bees for an hour. Ask her out? My mouth just "
                           "stops working."),
                at(48).say("player", "Fine. Then I'll do it for you. Beth! Over here!"),
                at(49).say("Peter", "What are you doing? Put your arm down. Put it down!"),
                at(50).say("story", "Beth smiles and walks over to your table."),
                at(51).say("Peter", "H-hi, Beth. Hello. Good evening."),
                at(52).say("Beth", "Hi, Peter! I was hoping I'd run into you."),
                at(53).say("story", "Peter lets out a high, nervous laugh."),
                at(54).say("player", "I'll go find a quiet table over there. You two have fun."),
                at(55).choice("story", "Peter is no help to anyone now. What do you study?",
                              {"Nervous System", "Skin System", "Muscle System"}),
                at(57).say("story",
                           "In a far corner, Peter and Beth sit shoulder to shoulder over one open "
                           "book, laughing. Neither of them is reading it."),
                at(58).say("player",
                           "Look at that. Peter found his voice. All it took was a week of bee "
                           "facts and one ambush."),
                at(59).end_chapter(),
                at(60).open("myroom_chapter_24"),
            },
        .timer =
            {
                at(5).say("story",
                          "You thumb out a reply with your take on the whole mess, read it twice "
                          "and hit post before you can change your mind."),
                at(26).by_code("player",
                               {"Look what I found: a quiz in this magazine. Which celebrity is "
                                "your soulmate? Let's find out.",
                                "You know what? You're the sharpest person on this floor, and you "
                                "look good even with no sleep. Don't let them have your week."}),
                at(56).say("story",
                           "You study hard for a whole hour. When your eyes start to blur, you "
                           "pack up your books."),
            },
    };
    // What goes back is a const reference to shared script data, so a caller can't record progress
    // in it through this reference. The player's answers, followers and name aren't stored in the
    // table: it holds both versions of steps 26 to 28 side by side, and step 30 keeps {name} as a
    // placeholder in its text. That is what lets one copy, built on the first call, serve a replay
    // or a different answer. Writing a particular player's name or answer into the initializer
    // would fix it for the rest of the run.
    return chapter;
}

}  // namespace bw
