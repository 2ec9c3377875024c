// Chapter 14, Making Moves: a pop quiz, follower envy at the Cafe, and playing
// matchmaker for Cory and William.
#include "story/story.h"

namespace bw {

// Lays out a mostly linear chapter as constant data, with one small fork. The exam and its grade
// come at frames 7 and 8, ahead of the only choice, so no answer in this chapter can affect the
// score. The choice at frame 19 changes just two lines, the question at 20 and Lily's reply at 21,
// after which everyone follows the same frames to the end. Because the fork is a single line on
// each side, by_code picks the text directly and no if_code branch is needed. Followers are gained
// at frame 53, well after frame 18 has shown the count.
const Chapter& chapter_14() {
    // The exam must come before the grade, and the grade before the text at frame 9 that shows
    // {gpa}, or the player would read a value from before the quiz. The exam has a base of 85 and
    // no bonus condition. The two grade rules leave a gap in the middle: a score of 95 raises the
    // average by 0.03, 80 lowers it by 0.03, and 87 matches neither rule. Words in braces, such as
    // {name} and {followers}, are placeholders inside constant text, so they have to be filled in
    // when a line is shown and must keep their exact spelling.
    static const Chapter chapter{
        .number = 14,
        .title = "Making Moves",
        .music = "bgm_possible",
        .has_exam = true,
        .tap =
            {
                at(0).backdrop(10).say(
                    "story",
                    "Monday morning. The first snow fell overnight, and by the time you reach the "
                    "lecture hall your thin jacket has given up. You need a real coat."),
                at(1).say("langley", "Good morning, everyone. I hope you all enjoyed the snow."),
                at(2).say("langley",
                          "Books closed, please. We're having a pop quiz on the latest chapter."),
                at(3).say("Adam", "A pop quiz? On a Monday? That should be illegal."),
                at(4).say("Peter",
                          "I've kept flash cards in my coat pocket since September for exactly "
                          "this moment."),
                at(5).say("story",
                          "Luckily, you've kept up with the reading. You take out a pencil and try "
                          "to stay calm."),
                at(6).say("langley", "You have sixty minutes. Your time starts now."),
                at(7)
                    .exam({.base = 85})
                    .say("story",
                         "Question one asks for the twelve cranial nerves, in order. You mouth the "
                         "silly rhyme Sophia taught you and start at the top."),
                at(8)
                    .grade({over(90, 0.03), under(85, -0.03)})
                    .say("story",
                         "The answer sheets go through the scanner by the door, and the scores "
                         "are posted before the bell. Yours: {score}%."),
                at(9).say("story", "Your GPA is now {gpa}."),

                at(10).backdrop(20).say(
                    "story",
                    "That evening you and Sophia walk downtown to your favorite spot, the Cafe, "
                    "the fresh snow squeaking under your shoes."),
                at(11).say(
                    "story",
                    "Anna and Lily are sitting by the front windows, both glued to their phones."),
                at(12).say("player", "Can we crash your table by the window?"),
                at(13).say("Lily", "{name}! Sit, sit. We're settling something important."),
                at(14).say("Sophia", "Important? You're both staring at VoriRovo."),
                at(15).say("Anna", "Exactly. I hit 1,240 followers this morning. Beat that."),
                at(16).say("Lily", "Ugh, I'm only at 980. It's not fair."),
                at(17).say("Sophia", "Don't look at me. I've got 415, and I'm happy with that."),
                at(18).say("story",
                           "You glance at your own profile: {followers} followers. You decide to "
                           "keep that number to yourself."),
                at(19).choice("story", "Time to change the subject. What do you bring up?",
                              {"Shopping", "Party"}),
                at(21).by_code("Lily",
                               {"Virginia's Mystery, at the mall. Their winter coats are cute and "
                                "actually warm, which never happens.",
                                "After what happened to Jacob at the last one, I want a party "
                                "where everybody gets home fine. But yes, I'm going."}),

                at(22).say("Sophia", "Could you get our drinks? The usual for me, please."),
                at(23).say("story",
                           "Behind the counter, in an apron two sizes too big, stands Cory. He's "
                           "the new barista."),
                at(24).say("player", "Cory! You work here now?"),
                at(25).say(
                    "Cory",
                    "Second shift ever. The job hunt is officially over. What can I get you?"),
                at(26).say("Cory", "Two lattes, one with... um... with..."),
                at(27).say("story",
                           "Cory freezes mid-sentence, gazing across the room at William, who sits "
                           "alone at a table with his laptop."),
                at(28).say("Sophia", "Is everything okay over there? I'm dying of thirst!"),
                at(29).say(
                    "Cory",
                    "Sorry! Two lattes, and the extra foam goes to the one who's dying of thirst."),
                at(30).say("story", "You follow Cory's eyes back to William and smile."),
                at(31).say("player", "You like him, don't you?"),
                at(32).say("story",
                           "Cory drops a cup. It bounces, unbroken, and he stares very hard at the "
                           "espresso machine."),
                at(33).say("Cory",
                           "Is it that obvious? It doesn't matter anyway. I'm pretty sure he's not "
                           "into guys."),
                at(34).say("player", "Want me to find out for you?"),
                at(35).say("Cory", "You would do that? Without making it weird?"),
                at(36).say("player", "Promise. And if he is, you ask him out. Deal?"),
                at(37).say("Cory", "Deal. Oh no, what did I just agree to?"),

                at(38).say("story",
                           "Sophia takes the drinks over to Anna and Lily, and you wander over to "
                           "William's table."),
                at(39).say("player", "William. What are you building tonight?"),
                at(40).say("William",
                           "A circuit simulator for my computer engineering class. It's due "
                           "Friday, and it still thinks two plus two is five."),
                at(41).say("player", "Do you ever take a break? Are you dating anyone?"),
                at(42).say("William", "Dating? I barely have time to sleep."),
                at(43).say("player", "Well, there's a certain barista here who likes you. A lot."),
                at(44).say("story", "William looks up from his screen toward the counter."),
                at(45).say("William", "Cory? Seriously?"),
                at(46).say("player", "Seriously. He's been staring at you all night."),
                at(47).say("story", "William slowly closes his laptop."),
                at(48).say("William", "I guess I could make a little time."),
                at(49).say("player", "Then go say hi. Before he drops another one."),
                at(50).say("story", "William straightens his shirt and walks up to the counter."),
                at(51).say("William", "Thanks, {name}. If this goes badly, I'm blaming you."),
                at(52).say("story",
                           "Cory's face lights up the moment William speaks. You feel like a "
                           "professional matchmaker."),
                at(53).gain_followers().say(
                    "story",
                    "Back at the table you tell the others everything, then post a blurry photo of "
                    "the two of them at the counter, heads close together. Anna's 1,240 had better "
                    "watch out."),
                at(54).say("story",
                           "Watching Cory and William laugh together, you wonder whether it's time "
                           "you found someone for real, not just for a night out."),
                at(55).end_chapter(),
                at(56).open("myroom_chapter_15"),
            },
        .timer =
            {
                at(20).by_code("player",
                               {"This snow goes straight through my jacket. Where do I buy a real "
                                "coat around here?",
                                "Alyssa says there's another dorm party soon. Are you two going?"}),
            },
    };
    // The question at frame 20 is in the timer list and its reply at 21 is in the tap list, so the
    // pair must be edited together even though they stand far apart. Both by_code lists hold two
    // lines in the order of the answers at frame 19: "Shopping" is code 0 and gives the coat
    // question and the shop reply, while "Party" is code 1 and gives the second line of each. A
    // third answer would need a third line in both lists. The chapter closes at frame 55 before
    // frame 56 opens myroom_chapter_15, and frames added earlier must keep those two last.
    return chapter;
}

}  // namespace bw
