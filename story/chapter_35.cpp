// Chapter 35, Daydreams: the first class day after spring break, whether to
// tell William what Cory did, and a dream in a dull lecture.
#include "story/story.h"

namespace bw {

// Supplies a fixed script of frames 0 to 52, built on the first call and shared by later ones. It
// has a single branch: the question at 10 sets the code, timer frame 11 speaks the matching line
// for the player, and one of two if_code blocks plays 12 to 14 before both paths meet at 15. From
// there on no frame looks at the code again, so the lecture, the dream and the waking scene are
// the same for both answers. A backdrop or music call sits on the frame where the new scene
// begins, and the final frame opens myroom_chapter_36.
const Chapter& chapter_35() {
    // The options are listed No first, so No is code 0 and Yes is code 1. With Yes, frame 11 takes
    // its second string and the if_code(1) block opens with William's disbelief; swapping the
    // options alone would make Yes ask about his break instead. Frame 11 stands only in timer and
    // needs no stay, because the next tap entry is 12. Both blocks use the same numbers, 12 to 14,
    // so neither path has a gap before 15. Frame 16 changes only the backdrop, but 24 changes the
    // music too, so 47 restores both backdrop 10 and bgm_possible when the dream ends.
    static const Chapter chapter{
        .number = 35,
        .title = " Daydreams",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(8).say("story",
                                      "Your phone alarm goes off far too early. It's Monday "
                                      "morning, and spring break is officially over."),
                at(1).say("story",
                          "You hit snooze and pull the blanket over your head. Five more minutes."),
                at(2).say("story",
                          "The alarm rings again. With a groan, you roll out of bed and get ready "
                          "for class."),
                at(3)
                    .backdrop(9)
                    .music("bgm_possible")
                    .say("story",
                         "The campus is busy with students heading to their first classes of the "
                         "week."),
                at(4).say("story",
                          "Near the classroom building you spot William, and your stomach drops. "
                          "You still haven't told him what Cory did over the break."),
                at(5).say("player",
                          "He deserves to know. No more waiting for a good moment. There isn't "
                          "going to be one."),
                at(6).say("William", "Oh, good morning. Crazy how fast a week goes, right?"),
                at(7).say("player", "Morning, William. Have you seen Cory since we got back?"),
                at(8).say("William",
                          "Barely. He's been strange lately. I'm going to surprise him at the Cafe "
                          "tonight."),
                at(9).say("story",
                          "William smiles, clearly looking forward to it. The words are right "
                          "there on your tongue."),
                at(10).choice("story", "Do you tell William that Cory cheated on him?",
                              {"No", "Yes"}),
                if_code(0,
                        {
                            at(12).say("William",
                                       "Busy. That last-minute internship turned out to be real "
                                       "work, at a big tech company downtown."),
                            at(13).say("player", "Better than a sunburn, I bet. Was it fun?"),
                            at(14).say("William",
                                       "Mostly coffee runs and spreadsheets. But I learned a lot. "
                                       "Anyway, I'd better get to class."),
                        }),
                if_code(1,
                        {
                            at(12).say("William", "What? No. That can't be true. Cory wouldn't."),
                            at(13).say("player",
                                       "I'm sorry, William. It happened at the beach house. I "
                                       "thought you should hear it from a friend."),
                            at(14).say("William",
                                       "I need to talk to him. Right now. Sorry, I have to go."),
                        }),
                at(15).say("story",
                           "William walks off across the lawn. Class starts in a few minutes."),
                at(16).backdrop(10).say(
                    "story", "The lecture hall fills up slowly. You take a seat in the middle."),
                at(17).say("story",
                           "Peter and Beth sit in the front row, notebooks open. Adam and Isaac "
                           "slouch at the very back."),
                at(18).say("story",
                           "Professor Langley arrives, plugs in a laptop and starts the lecture "
                           "with no greeting at all."),
                at(19).say("story",
                           "Ten minutes in, the slides are a blur of charts. You start doodling in "
                           "the margins of your notes."),
                at(20).say("langley",
                           "As you can see on this graph, resting heart rates remain consistent "
                           "across all three trials."),
                at(21).say(
                    "story",
                    "Your head nods forward. You jerk awake and look around. Nobody noticed."),
                at(22).say("langley",
                           "Now, turning to the next chapter, let us consider the implications in "
                           "more detail."),
                at(23).say("story",
                           "Your eyelids grow heavier and heavier. The professor's voice fades "
                           "away, and you begin to dream."),
                at(24)
                    .backdrop(12)
                    .music("bgm_beautiful_mystery")
                    .say("story",
                         "You are standing in the dorm hallway. But something is wrong. It "
                         "stretches on and on, with no end in sight."),
                at(25).say("story",
                           "You walk and walk. The doors around you change color, then shape. "
                           "Lockers appear along the walls."),
                at(26).say("story",
                           "This is your old high school. The bell rings, and students pour out of "
                           "the classrooms."),
                at(27).say(
                    "story",
                    "Somehow every one of them is a friend from college, looking years younger."),
                at(28).say("Lily",
                           "I'm trying out for cheerleading this year! Adam is the captain of the "
                           "football team, you know. He's so dreamy."),
                at(29).say("Anna", "In your dreams, Lily. Cheerleading is my thing."),
                at(30).say("Adam", "Ladies, ladies. Party at my place Friday. Everyone's invited."),
                at(31).say("Lily", "Really? Even me?"),
                at(32).say("Anna", "Don't get your hopes up."),
                at(33).say("story",
                           "Down the hallway, Peter shows off something shiny to a small crowd."),
                at(34).say("Peter",
                           "Behold. A first-edition holographic card. There are only ten of these "
                           "in the world."),
                at(35).say("Jacob", "How much does a thing like that even cost?"),
                at(36).say("Jacob", "Never mind. I could never afford it anyway."),
                at(37).say("Isaac",
                           "Forget the card, Jacob. Come over to my house after school. I got a "
                           "new guitar."),
                at(38).say("story",
                           "The hallway twists around you. The lockers melt away, and the walls "
                           "turn into a room you know by heart."),
                at(39).backdrop(0).say(
                    "player",
                    "My old bedroom... Mom? Can you call the school and tell them I'm sick today?"),
                at(40).say("story",
                           "There is no answer. Through the floor you hear your parents arguing, "
                           "the way they did that last year at home, too busy to hear you."),
                at(41).say("Sophia", "Your door was open. Can I come in?"),
                at(42).say("story",
                           "Sophia sits on the edge of your childhood bed. She looks sad, and a "
                           "little lost."),
                at(43).say("player", "Sophia? What are you doing here? What's wrong?"),
                at(44).say(
                    "Sophia",
                    "I don't know. Everything is changing so fast. Are we going to be okay?"),
                at(45).say("player", "Of course we are. Why wouldn't we be?"),
                at(46).say("Sophia",
                           "Because the research paper... is due... at the end of this week..."),
                at(47)
                    .backdrop(10)
                    .music("bgm_possible")
                    .say("langley",
                         "That concludes today's lecture. Remember, the research paper is due at "
                         "the end of this week."),
                at(48).say("langley", "No extensions. I mean it this time."),
                at(49).say("story",
                           "You jolt awake. All around you, students are packing up their bags."),
                at(50).say(
                    "player",
                    "What a weird dream. I need to start sleeping at night, not in lectures."),
                at(51).end_chapter(),
                at(52).open("myroom_chapter_36"),
            },
        .timer =
            {
                at(11).by_code("player", {"So, how was your spring break?",
                                          "William, there's something you should know. Cory "
                                          "cheated on you over the break."}),
            },
    };
    // A function-local static is initialized by exactly one thread; others that call at the same
    // moment wait until it is done, so no lock is needed for the first build. If building the
    // script throws, for example because memory runs out, the object counts as not built, the
    // exception reaches the caller, and the next call tries again from the start. Once this line
    // has been reached, later calls return the finished object without rebuilding a single frame.
    return chapter;
}

}  // namespace bw
