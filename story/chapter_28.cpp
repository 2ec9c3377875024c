// Chapter 28, Monsters: spring-break plans and a pop quiz, then the day seen as
// Lily, cast off by Adam, and the night seen as Sophia, taken by Sid.
#include "story/story.h"

namespace bw {

// Builds one chapter's script as a constant table and hands out a reference to it. Steps are
// numbered 0 to 54 across two lists: the tap list holds them all except 13, and the timer list
// supplies 13, the line that follows the choice at 12. Viewpoint is carried by the speaker key and
// the second-person text: the lead speaks as player in the morning and the exam, as player_lily in
// the scene that starts at 21, and as player_sophia in the one that starts at 39. The narration
// announces each switch. The last two steps close the chapter and open the room scene for chapter
// 29.
const Chapter& chapter_28() {
    // Designated initializers must follow the order in which Chapter declares its members. The
    // has_exam flag accompanies the exam at 18; grading at 19 needs that score, and 20 shows the
    // GPA after grading, so these three keep their order. The grade bands leave a gap: 90 is over
    // 89, 86 is under 87, and 88 is neither. The texts at 13 run in the order of the options at
    // 12, so Gossip, the second option, pairs with the second text. Adjacent string literals join,
    // so a lost comma between two texts would merge them and leave two texts for three options.
    static const Chapter chapter{
        .number = 28,
        .title = "   Monsters",
        .music = "bgm_possible",
        .has_exam = true,
        .tap =
            {
                at(0).backdrop(8).say(
                    "story", "The next morning you're up before the sun has cleared the rooftops."),
                at(1).say(
                    "story",
                    "You shower, get dressed and pack your bag, one clean sock short of a pair."),
                at(2).backdrop(7).say("player", "Morning, Sophia. Is that coffee I smell?"),
                at(3).say("Sophia",
                          "A fresh pot, all yours. Now sit. We're planning spring break, and it "
                          "can't wait."),
                at(4).say("player", "Spring break already? Where are you thinking?"),
                at(5).say("Sophia",
                          "Somewhere warm, with sand. And we need to decide who to take along."),
                at(6).say("player",
                          "That could get tricky. Adam, Anna and Lily aren't exactly getting along "
                          "right now."),
                at(7).say("Sophia", "True. What about Chandra and Isaac? They'd be fun."),
                at(8).say("player",
                          "Good call. Chandra would pack a surfboard before she packed socks."),
                at(9).say("Sophia",
                          "Meet me at the Cafe tonight and we'll plan everything. Now I'm late for "
                          "class."),
                at(10).say("player", "See you tonight. Bring a map. Or at least snacks."),
                at(11).say("story", "Alone with your coffee, you scroll through VoriRovo."),
                at(12).choice("story", "What do you post about?", {"Classes", "Gossip", "Coffee"}),
                at(14).backdrop(12).gain_followers().say(
                    "story",
                    "You pocket your phone and head out. In the hallway you spot Anna, Adam and "
                    "Lily together. That can't be good."),

                at(15).backdrop(10).say("player",
                                        "Made it, with a minute to spare. On time for once: "
                                        "somebody mark the calendar."),
                at(16).say("langley", "Phones down, notes away. Pop quiz."),
                at(17).say("langley",
                           "Twenty questions. You have until the end of the hour. Begin."),
                at(18)
                    .exam({.base = 75, .random_per_brain = 1})
                    .say("story",
                         "Question one: which chamber of the heart pumps blood to the lungs? You "
                         "know this. You're almost sure you know this."),
                at(19)
                    .grade({over(89, 0.03), under(87, -0.03)})
                    .say("story",
                         "Langley posts the scores before lunch. Between classes your phone "
                         "buzzes: {score}% on the pop quiz."),
                at(20).say("story", "Your GPA is now {gpa}."),

                at(21)
                    .backdrop(12)
                    .music("bgm_calm_night")
                    .say("story",
                         "Across the dorm, you are Lily now, dressed in your nicest outfit to go "
                         "and see Adam."),
                at(22).say("Chandra", "Lily, wow. Someone's dressed to impress."),
                at(23).say("player_lily",
                           "Thanks, Chandra! I'm going to check on Adam. I baked him cookies. "
                           "Chocolate chip, his favorite."),
                at(24).say(
                    "story",
                    "You walk down the hall to Adam's room, the plate of cookies in your hands."),
                at(25)
                    .sound("sfx_thud")
                    .say("player_lily", "Adam? It's me, Lily. I brought you something."),
                at(26).say("story", "No answer. You can hear voices inside, low and hushed."),
                at(27).say("player_lily", "Adam? I know you're in there. I can hear you."),
                at(28)
                    .music("bgm_drama")
                    .say("story", "At last the door swings open. Anna is standing in Adam's room."),
                at(29).say("player_lily", "Anna? What are you doing here?"),
                at(30).say("Adam",
                           "Lily... look. The lake house, and all those nights you sat with me "
                           "after the hospital. They didn't mean anything. Not really."),
                at(31).say("player_lily", "What? You said... you said you cared about me."),
                at(32).say("story", "Anna laughs and drapes an arm around Adam's shoulders."),
                at(33).say("Anna", "Oh, sweetie. Did you really think he'd pick you?"),
                at(34).say("player_lily", "Adam, say something. Please."),
                at(35).say("story", "Adam looks away and says nothing at all."),
                at(36).say("Anna",
                           "You heard him. Run along, Lily. Close the door on your way out."),
                at(37).say("story",
                           "Tears blur your eyes. The plate of cookies shakes in your hands."),
                at(38).say("player_lily", "You're a monster, Adam. You're both monsters."),

                at(39)
                    .backdrop(11)
                    .music("bgm_calm_night")
                    .say("story",
                         "Now you are Sophia. Your evening lab is finally over, and you set out "
                         "into the night."),
                at(40).backdrop(31).say(
                    "player_sophia",
                    "Brr. It's freezing. The Cafe had better have hot chocolate tonight."),
                at(41).say("story",
                           "You walk from campus toward the Cafe downtown, where {name} is waiting "
                           "for you."),
                at(42).backdrop(18).say(
                    "player_sophia",
                    "I need a car of my own. Walking downtown at night is no fun."),
                at(43)
                    .music("bgm_beautiful_mystery")
                    .say("story",
                         "Near the Cafe the street goes quiet. You get the strange feeling that "
                         "someone is watching you."),
                at(44).backdrop(31).say("player_sophia", "Hello? Is someone there?"),
                at(45).say("player_sophia", "Listen to me. I'm scaring myself silly."),
                at(46).say("story",
                           "To save time, you take the shortcut across the field near the park."),
                at(47).say("story",
                           "Out of the corner of your eye, a shadow moves between the trees."),
                at(48).say("player_sophia", "Who's there? This isn't funny!"),
                at(49).say("story",
                           "Suddenly a tall figure is standing right beside you. You know that "
                           "face. It's Sid."),
                at(50).say("player_sophia", "Sid? What are you doing out here?"),
                at(51).say("story", "Something hits the back of your head. The world goes black."),
                at(52).say("Sid", "Shh. Don't worry, Sophia. We're going to be together now."),
                at(53).end_chapter(),
                at(54).open("myroom_chapter_29"),
            },
        .timer =
            {
                at(13).by_code("story", {"You post about the pressure of classes, and how badly "
                                         "everyone needs spring break.",
                                         "You post a juicy bit of gossip you overheard Cory "
                                         "telling William at the Cafe.",
                                         "A photo of Sophia's morning coffee goes up. It looks a "
                                         "lot better than it tastes."}),
            },
    };
    // The table is a function-local static, so it is built on the first call, and later calls
    // return the same object without building it again. If two threads make the first call
    // together, one builds and the other waits; if building throws, the next call tries again. The
    // reference stays valid until static objects are destroyed at program exit, so a caller may
    // keep it but must not delete it. It is const, so a caller can't write play state, such as the
    // option picked or the exam score, into the script through it.
    return chapter;
}

}  // namespace bw
