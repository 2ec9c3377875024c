// Chapter 43, Let's Party: a last film with Chris and Sophia, then the last
// night out with every friend before graduation, at the club or the frat house.
#include "story/story.h"

namespace bw {

// Builds the chapter as one constant table of numbered frames and hands out a reference to it. The
// tap table runs from frame 0 to frame 59, and the timer table supplies the one number it skips,
// 13, the player's answer to the choice in frame 12. That choice sets a code which picks the line
// in frame 13 and one of two versions of frame 18, one per venue. The other frames are shared, so
// their lines must fit both places. Frame 58 ends the chapter and frame 59 opens the stay-tuned
// screen.
const Chapter& chapter_43() {
    // The order of the two options in frame 12 is the link between the branches: the first gives
    // code 0, the second code 1. Picking "Frat House" gives 1, so frame 13 takes the second line
    // of its list and frame 18 comes from if_code(1) with backdrop 15, where code 0 would give
    // backdrop 19. Swapping or adding an option means changing the by_code list and the if_code
    // blocks in step. Long lines are adjacent literals that the compiler joins as they are, so
    // each piece needs its own space at the break.
    static const Chapter chapter{
        .number = 43,
        .title = " Let's Party",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(17).say("story",
                                       "On Saturday afternoon, the day before graduation, you meet "
                                       "Chris and Sophia at the mall's movie theater."),
                at(1).say("Sophia",
                          "I've been waiting two years for this movie. Two whole years. If it's "
                          "bad, I'm going to cry."),
                at(2).say("player", "Shh, it's starting. Pass the popcorn."),
                at(3).say("Chris", "No talking during the movie. That's the rule."),
                at(4).say("Sophia", "You're no fun. Fine. Shh."),
                at(5).say("story",
                          "For the next two hours the three of you sit glued to the screen, "
                          "gasping at every twist."),
                at(6).say("story",
                          "When the credits roll, the whole theater bursts into applause."),
                at(7).say("player",
                          "Two years of waiting, and it actually delivered. Sophia, you can stop "
                          "crying now."),
                at(8).say("player",
                          "I'm glad we got one last movie in before graduation. Ours, anyway. "
                          "Chris skipped his and got rich."),
                at(9).say(
                    "Chris",
                    "Rich-ish. So what are we doing tonight? It's your last night as students."),
                at(10).say("Sophia",
                           "We could go to the Bubble Club. Or there's the end-of-year party at "
                           "the frat house."),
                at(11).say("Chris", "I can't decide. {name}, you pick."),
                at(12).choice("story", "Where do you want to party tonight?",
                              {"Bubble Club", "Frat House"}),
                at(14).say("Sophia",
                           "Deal. And tonight we stay until somebody turns the lights on."),
                at(15).backdrop(18).say("story",
                                        "That evening the three of you take a cab downtown. "
                                        "Tonight, nobody is driving home."),
                at(16).say("player", "Is everyone else coming tonight?"),
                at(17).say("Sophia",
                           "Everyone who can. Peter and Beth have an engagement dinner with her "
                           "parents, so they want pictures of everything."),
                if_code(0,
                        {
                            at(18).backdrop(19).say("story",
                                                    "You arrive at the Bubble Club. There's "
                                                    "barely room to stand."),
                        }),
                if_code(
                    1,
                    {
                        at(18).backdrop(15).say(
                            "story", "You arrive at the frat house. Music is shaking the windows."),
                    }),
                at(19)
                    .music("bgm_rapbeat")
                    .say("player", "I don't think I've ever seen this many people in one place."),
                at(20).say("Anna",
                           "Make room, everyone. The party can officially start now: I'm here."),
                at(21).say("story",
                           "Adam is right behind Anna, and Lily follows them, one hand resting on "
                           "her round belly."),
                at(22).say("Sophia", "Lily, you're glowing. How are you feeling?"),
                at(23).say("player",
                           "Congratulations, Lily. A boy. We're all going to spoil him rotten."),
                at(24).say("Lily", "Thank you. I'm huge and tired all the time, but I'm so happy."),
                at(25).say("Adam", "That's my boy in there. Future quarterback."),
                at(26).say("story",
                           "Anna's smile goes tight. She takes Adam by the arm and steers him away "
                           "toward the bar."),
                at(27).say("Anna",
                           "Come on, Adam. You can tell me all about your future quarterback over "
                           "a drink."),
                at(28).say("story", "Lily watches them go with a little sigh."),
                at(29).say("Chris", "You all right, Lily?"),
                at(30).say("Lily", "I'm fine. Anna can have him for now."),
                at(31).say(
                    "Lily",
                    "Once the baby comes, Adam will see that he belongs with us. You'll see."),
                at(32).say("story",
                           "A cheer rises near the door. Isaac, Chandra and Jacob have arrived, "
                           "and people are already pointing."),
                at(33).say("Isaac", "Sorry we're late. We had to sneak past a few fans."),
                at(34).say(
                    "story",
                    "Within seconds, a line forms. Everyone wants an autograph or a picture."),
                at(35).say("Lily", "Can you sign my belly? Is that weird? That's weird."),
                at(36).say("Jacob", "That's a little weird. But sure."),
                at(37).say("Chandra", "This is the life. Rock stars at last."),
                at(38).say("story", "You laugh and head toward the bar to get a drink."),
                at(39).say("story",
                           "Behind the bar, someone in a borrowed apron grins at you. It's Cory, "
                           "helping out for the night."),
                at(40).say("player", "Cory? What are you doing back there?"),
                at(41).say("Cory",
                           "A friend asked me to help with the drinks. Running the Cafe has made "
                           "me quick with a shaker."),
                at(42).say("Cory",
                           "I still can't believe my name is over the door. My Cafe. I say it "
                           "every morning, just to hear it."),
                at(43).say("player",
                           "I'm happy for you, Cory. Is it weird that I'm sad college is ending "
                           "and excited at the same time?"),
                at(44).say("Chris", "Not weird. I left my sophomore year, and I still miss it."),
                at(45).say("Adam",
                           "Cory! Line up the shots, one for everybody here. This round's on me!"),
                at(46).say("Isaac", "Now that's the Adam I know."),
                at(47).say("Alyssa", "Did somebody say shots? I made it!"),
                at(48).say(
                    "Sophia",
                    "That's everyone, then. Everyone not stuck at an engagement dinner, anyway."),
                at(49).say("story",
                           "Across the group, Alyssa's eyes meet Lily's. It has been years since "
                           "they went their separate ways, and the look lasts a little too long."),
                at(50).say("Alyssa", "Hi, Lily. You look beautiful."),
                at(51)
                    .music("bgm_calm_night", false)
                    .say("story",
                         "Glasses go around: shots for most, a cola for Jacob, a ginger ale for "
                         "Lily. The music softens, and the whole group gathers close."),
                at(52).say("Chandra", "One last toast before we graduate. Somebody say something!"),
                at(53).say("player",
                           "To William, who should be here tonight. And to all of you: four years "
                           "I wouldn't trade for anything. To us."),
                at(54).say("Adam", "To us!"),
                at(55).say("story", "Everyone cheers and drinks together."),
                at(56).say(
                    "story",
                    "After that, the night blurs into laughter, dancing and one more round."),
                at(57).say("story",
                           "Tomorrow is graduation. Tonight, you're exactly where you want to be."),
                at(58).end_chapter(),
                at(59).open("myroom_staytuned"),
            },
        .timer =
            {
                at(13).by_code("player", {"Let's go to the Bubble Club. For old times' sake.",
                                          "Let's go to the frat house. One last frat party, for "
                                          "the full college experience."}),
            },
    };
    // The table is a function-local static: it is built on the first call, once even if several
    // threads call at the same time, and every later call returns the same object. The reference
    // stays good until the program ends, which suits story_chapters(), whose list holds plain
    // pointers to chapters. It is const and shared, so progress such as the current frame or the
    // chosen code can't be kept in it. The designated initialisers above must follow the order in
    // which Chapter declares its fields, or the file doesn't compile.
    return chapter;
}

}  // namespace bw
