// Chapter 3, Friends & Foes: Sophia's makeup, the first floor meeting with
// everyone's introductions, and off to the mall with Lily.
#include "story/story.h"

namespace bw {

// Builds the script of chapter 3, which has a single choice and is otherwise a straight run of
// lines. The tap list covers steps 0 to 41 without 5; that number belongs to the timer list, which
// gives the player's reply to the question asked at step 4. Step 6 is written to fit after every
// reply, so the story rejoins at once and nothing later in this table looks at the answer. The
// long middle part is a round of introductions held together by its speaking order, and the
// chapter closes by ending itself and opening myroom_chapter_04.
const Chapter& chapter_03() {
    // The three replies at step 5 follow the order of the options at step 4: Complain is the
    // second option, so code 1 gives "Isn't that a bit much?". Several lines depend on their
    // neighbours, so steps can't be shuffled freely. Alyssa calls on Peter at 13, Jacob at 15 and
    // Chandra at 18, each just before that person speaks, and 27 announces Adam as the last one.
    // Someone new has to be introduced before step 27. When a step is inserted, the later numbers
    // in this list shift, and the timer entry must still land directly after its choice.
    static const Chapter chapter{
        .number = 3,
        .title = "Friends & Foes",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(7).say(
                    "player", "Sophia, come on! The dorm meeting started five minutes ago."),
                at(1).say("story",
                          "The bathroom door finally opens. Sophia steps out wearing more makeup "
                          "than you have ever seen on her."),
                at(2).say("Sophia", "Relax. Nobody shows up on time to these things."),
                at(3).say("Sophia", "Now be honest. How do I look?"),
                at(4).choice("story", "How do you answer Sophia?",
                             {"Compliment", "Complain", "Flirt"}),
                at(6).say(
                    "story",
                    "Sophia tilts her head, one eyebrow raised, and you can't tell what she's "
                    "thinking."),
                at(7).say("player",
                          "Anyway. We should get down to the common room before they send a search "
                          "party."),
                at(8).backdrop(3).say(
                    "story", "The common room is already packed with the residents of your floor."),
                at(9).say("Alyssa",
                          "Ah, our last two! You must be {name}. And Sophia, right? Come on in."),
                at(10).say("story",
                           "Every head in the room turns your way as you squeeze in by the wall."),
                at(11).say("player", "Sorry we're late, everyone."),
                at(12).say("Alyssa",
                           "I'm Alyssa, the resident advisor for this floor. If you need anything "
                           "at all this year, come find me."),
                at(13).say(
                    "Alyssa",
                    "Let's go around the room and introduce ourselves. Peter, you're first."),
                at(14).say("Peter",
                           "I'm Peter. Computer science, and yes, I built my own PC. Twice."),
                at(15).say("Alyssa", "Thanks, Peter. Jacob, you're next."),
                at(16).say("Jacob", "Jacob. Music. That's it."),
                at(17).say(
                    "William",
                    "William. Computer engineering. I'm on a schedule, so I'll keep this short."),
                at(18).say("Alyssa", "Great. Chandra, how about you?"),
                at(19).say("Chandra", "I'm Chandra, and I'm only here for the free pizza."),
                at(20).say("story", "The whole room bursts out laughing."),
                at(21).say("Chandra",
                           "Kidding! Mostly. I love traveling, climbing and trying anything once."),
                at(22).say("Anna", "Anna. You've probably seen me around already. Everyone has."),
                at(23).say("Isaac",
                           "Isaac. I play guitar in a band, so if you hear music at night, that's "
                           "me. Sorry in advance."),
                at(24).say("Lily", "Um, hi! I'm Lily. I'm so excited to meet everyone."),
                at(25).say("Cory",
                           "I'm Cory. I drink too much coffee, and I'm looking for a job. Ideally "
                           "one with free coffee."),
                at(26).say("Chris", "Chris. I code, I game, and apparently I return lost jewelry."),
                at(27).say("Alyssa", "And last but not least, Adam."),
                at(28).say("Adam", "Adam, starting wide receiver. Come to the games, people!"),
                at(29).say("Alyssa",
                           "Now the boring part: the dorm rules. Quiet hours after eleven, no "
                           "candles, and guests sign in at the front desk."),
                at(30).say("story",
                           "Alyssa works through the rest of the list while half the room checks "
                           "their phones."),
                at(31).say("Alyssa", "That's it! Welcome to the floor, everyone. Meeting closed."),
                at(32).say("story", "Everyone drifts out of the common room in twos and threes."),
                at(33).say("Sophia", "So, what did you think of everyone?"),
                at(34).say(
                    "player",
                    "Chandra's my favorite so far. And all that talk of pizza has me starving."),
                at(35).say("Sophia", "Same. The campus cafeteria, or the food court at the mall?"),
                at(36).say("player", "The mall. Definitely the mall."),
                at(37).say("Sophia", "Good. I need to look at shoes anyway."),
                at(38).say("Lily", "Are you going to the mall? Me too! Can I come along?"),
                at(39).say("player",
                           "Of course. Sophia needs someone else to agree with her about shoes."),
                at(40).end_chapter(),
                at(41).open("myroom_chapter_04"),
            },
        .timer =
            {
                at(5).by_code("player",
                              {"You look incredible. Everyone in that room is going to stare.",
                               "Isn't that a bit much? It's a dorm meeting, not the red carpet.",
                               "Wow. If I didn't know you, I'd be asking for your number."}),
            },
    };
    // No step here sets music, so the track named at the top of the table serves the whole
    // chapter. The joke about lost jewelry at step 26 leans on chapter 2, where Chris brings back
    // the bracelet whichever answer the player picks, so the line holds for each path through that
    // chapter. Returning by reference avoids copying the long step lists on each call.
    return chapter;
}

}  // namespace bw
