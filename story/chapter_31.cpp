// Chapter 31, Rainy Days: the midterm is announced, Sophia talks about therapy at
// the Cafe, and the spring-break trip starts to fill up.
#include "story/story.h"

namespace bw {

// Builds a chapter as a table of numbered steps and hands it out by reference. Steps 0 to 63 form
// a single line with no branches, and a backdrop call opens each scene, at steps 0, 7, 40 and 55.
// The one question, at step 26, steers nothing in this chapter: Cory's reply at step 27 and the
// steps after it are the same for all three drinks. Step 59 brings in followers, then step 62
// closes the chapter and step 63 opens the next screen by name, so those two belong at the end and
// in that order.
const Chapter& chapter_31() {
    // The table is built once, on the first call; later calls go straight to the return, and the
    // language guards the first build if several threads arrive together. Designated fields have
    // to follow the order in which Chapter declares them, so has_timer must stay ahead of tap. It
    // is false here because no timer list is filled in. The steps run from 0 to 63 without a gap
    // or a repeat, so a line put in the middle means renumbering what follows: a new step 27 would
    // push Cory's reply to 28 and the final open to 64.
    static const Chapter chapter{
        .number = 31,
        .title = " Rainy Days",
        .music = "bgm_calm_night",
        // The drink order's reply is a tap block: it shows with the press itself.
        .has_timer = false,
        .tap =
            {
                at(0).backdrop(10).say(
                    "story", "Monday morning. Rain streams down the windows of the lecture hall."),
                at(1).say("langley",
                          "Settle down, please. Spring break is two weeks away, as some of you "
                          "keep reminding me."),
                at(2).say("story", "A cheer goes up from the back rows."),
                at(3).say("langley",
                          "But first comes your midterm exam, and it is an important one. Plan "
                          "accordingly."),
                at(4).say("story", "The cheers turn into boos."),
                at(5).say("langley",
                          "Yes, yes. Study hard, and you'll enjoy your break all the more."),
                at(6).say("story",
                          "You're still shaken from last week. But the midterm won't care about "
                          "that, so the studying can't wait."),

                at(7).backdrop(20).say("story",
                                       "After class you run through the rain to the Cafe. Sophia "
                                       "is already at your usual table."),
                at(8).say("Sophia",
                          "You look like you swam here. Sit down before you drip on everything."),
                at(9).say("player",
                          "You're here early again. You practically live at the Cafe these days."),
                at(10).say("story", "Sophia smiles, wrapping her hands around a warm mug."),
                at(11).say("player", "How are you doing? Really?"),
                at(12).say("Sophia", "I've started seeing a therapist. Twice a week."),
                at(13).say("player", "That's good, Sophia. I'm proud of you."),
                at(14).say("Sophia", "She gave me some pills for the anxiety. They help me sleep."),
                at(15).say("Sophia", "I'm fine. Really. You don't have to look at me like that."),
                at(16).say("story",
                           "You want to say more, but she's already reaching for her phone."),
                at(17).say("player", "If you say so."),
                at(18).say("Sophia", "I do say so. Now: spring break. We need a plan."),
                at(19).say("Sophia", "Beaches, sunshine and no Sid. That's all I ask."),
                at(20).say("story",
                           "Cory comes over to your table, drying his hands on his apron."),
                at(21).say("player", "They've got you on the morning shift now, Cory?"),
                at(22).say("Cory",
                           "Morning, you two. Drinks are on the house today. You've earned them."),
                at(23).say("Sophia", "Cory, you're the best. A hot chocolate for me, please."),
                at(24).say("Cory", "One hot chocolate. And for you?"),
                at(25).say("Sophia", "Get something fancy. Free tastes better."),
                at(26).choice("story", "You look up at Cory and order...",
                              {"The Same", "Hot Tea", "Coffee"}),
                at(27).say(
                    "Cory",
                    "Good choice. I'll make it the slow way, the way it's supposed to taste."),
                at(28).say("story", "While Cory makes the drinks, you have an idea."),
                at(29).say("player",
                           "We should ask Cory and William to come along on spring break."),
                at(30).say("Sophia",
                           "Oh, yes. William hasn't looked up from his laptop since September."),
                at(31).say("story", "Cory comes back with a tray and sets down your drinks."),
                at(32).say("Cory", "Here you go, {name}. And one hot chocolate for Sophia."),
                at(33).say("Cory", "So, what are you two plotting over here?"),
                at(34).say("player", "Spring break. You and William should come with us."),
                at(35).say("Sophia", "Please say yes. Every beach needs a barista."),
                at(36).say("Cory", "A beach, with you two? I'll ask William tonight."),
                at(37).say("story",
                           "Sophia claps her hands and starts listing places you could go."),
                at(38).say("Cory", "Let me know the dates, and I'll get the time off."),
                at(39).say("story",
                           "Watching Sophia chatter away, you're glad to see her busy with "
                           "something happy."),

                at(40).backdrop(12).say("story",
                                        "Back at the dorm, Isaac is waiting in the hallway."),
                at(41).say("Isaac", "Sophia! Come here, you. How are you feeling?"),
                at(42).say("story", "He pulls Sophia into a careful hug."),
                at(43).say("Sophia", "Better, thanks. Why is it so quiet up here?"),
                at(44).say("player",
                           "Half the floor must be at the library. Midterm panic spreads fast."),
                at(45).say("Isaac",
                           "Jacob's locked in our room, studying, so I'm out here. Chandra's out "
                           "picking up a surprise dinner."),
                at(46).say("player", "A surprise dinner? Lucky you."),
                at(47).say("Isaac", "I know, right? I don't even know what it is yet."),
                at(48).say("Sophia",
                           "Isaac, we're planning a trip for spring break. Do you and Chandra want "
                           "to come?"),
                at(49).say("Isaac", "A trip? Where to?"),
                at(50).say("Sophia",
                           "Somewhere warm. A beach house, if we can find one cheap enough."),
                at(51).say("player", "It'll be fun. Say yes."),
                at(52).say("Isaac", "I'm in, if Chandra is. I'll ask her tonight."),
                at(53).say("story", "Down the hall, the elevator dings."),
                at(54).say("Isaac",
                           "That'll be her now. Whatever's in the bag, I'm acting surprised."),

                at(55).backdrop(4).say(
                    "story",
                    "That night you lie in bed, listening to the rain against the window."),
                at(56).say("story",
                           "You think about Sophia, and how hard she's trying to be okay."),
                at(57).say("story",
                           "You think about Sid, somewhere out beyond the rain, and you get up to "
                           "check the lock twice."),
                at(58).say(
                    "story",
                    "Then about the midterm, and the beach, and how far away both of them feel."),
                at(59).gain_followers().say(
                    "story", "You write a short VoriRovo post about rainy days and good friends."),
                at(60).say("story",
                           "Someone replies with a picture of a soggy cat. You laugh, and your "
                           "eyes grow heavy."),
                at(61).say("story",
                           "The rain keeps drumming on the window until you can't tell it from "
                           "your own breathing, and you sleep."),
                at(62).end_chapter(),
                at(63).open("myroom_chapter_32"),
            },
    };
    // The chapter is static, so this reference stays valid after the call, until the program
    // destroys its statics at exit; a plain local would leave the caller with a dangling
    // reference. Callers share one const object, so whatever differs from one playthrough to the
    // next has to be kept outside it. That is why step 32 holds the token {name} and not a name:
    // the text is fixed when the table is built and can only be filled in when the line is shown.
    return chapter;
}

}  // namespace bw
