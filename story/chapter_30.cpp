// Chapter 30, Deliverance: the search for Sophia with Alyssa and Anna, the cabin
// where Sid holds her, and the police rescue while Sid escapes.
#include "story/story.h"

namespace bw {

// Carries the search and the captivity forward in turns until they meet at the cabin. Steps run
// from 0 to 81, with 41 held in the timer list as Sophia's spoken answer to the choice at 40. Up
// to 53 a change of place comes with a new backdrop, but from there to the end the backdrop is not
// set again, and the text alone moves the reader between the car and the cabin. Sirens link the
// two sides: the sound plays on the road and at the cabin, and Sid hears it at 66. The two threads
// join once the officers let the player inside at 72.
const Chapter& chapter_30() {
    // After 53 the narrator's "you" changes person with no visual cue, so certain lines must stay
    // in place. Step 54 names the cabin before Sid speaks at 55, 66 says "You are Sophia again",
    // and 70 says "You are yourself again"; without them the reader would lose track of whose eyes
    // these are. The choice at 40 pairs with two texts each at 41 and 42, then rejoins at 43. For
    // Scream, Sid only threatens to use the tape, so Sophia can still speak at 56, 58 and 61 on
    // either path. Gagging her at 42 would break those lines.
    static const Chapter chapter{
        .number = 30,
        .title = "  Deliverance",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(7).say("story",
                                      "You hurry back to the suite. It's dark and silent."),
                at(1).say("player", "Sophia? Sophia, are you home?"),
                at(2).say("story", "Her bedroom is empty. Her bed hasn't been touched."),
                at(3).say("story", "In your pocket, Sophia's phone buzzes. Then it buzzes again."),
                at(4).say("story",
                          "You unlock it. Under your own unanswered texts are dozens more, every "
                          "one from Sid: Why won't you "
                          "answer me? We need to talk. I'm always watching out for you."),
                at(5).say("player",
                          "What is this? Sophia, why didn't you tell me it was this bad?"),
                at(6).say("story",
                          "He has been sending them for days, morning and night. Sophia never "
                          "answered a single one."),
                at(7).say("story", "You're certain now. Sid is behind this."),

                at(8).backdrop(12).say("story", "You run down the hall to Sid's room."),
                at(9).say("player", "Sid! Open the door!"),
                at(10)
                    .sound("sfx_thud")
                    .say("story", "You pound on the door. No answer, and no light shows under it."),
                at(11).say("Alyssa", "What's all the noise? It's the middle of the night..."),
                at(12).say("player",
                           "Alyssa! Sophia's missing. She never showed up to meet me tonight."),
                at(13).say("Alyssa", "Missing? Are you sure she isn't just out somewhere?"),
                at(14).say("player",
                           "I found her phone lying in the park. Look at these messages from Sid."),
                at(15).say("story",
                           "Alyssa scrolls through the messages, and her sleepy face goes pale."),
                at(16).say(
                    "player",
                    "He's been after her since the day he moved in. Now she's gone, and so is he."),
                at(17).say("Alyssa",
                           "This looks bad, I know. But let's not jump to conclusions yet."),
                at(18).say("player", "Then where is she, Alyssa?"),
                at(19).say(
                    "story",
                    "A door clicks open. Anna steps into the hallway, pulling on a sweater."),
                at(20).say("Alyssa", "Anna, sorry we woke you. Sophia is missing."),
                at(21).say("Anna", "Missing? And you think Sid has something to do with it."),
                at(22).say("Alyssa", "We don't know. Do you have any idea where he could be?"),
                at(23).say("Anna", "Maybe. I might know exactly where he'd go."),

                at(24)
                    .backdrop(31)
                    .music("bgm_drama")
                    .say("story",
                         "Now you are Sophia again. Far from town, Sid stops the van in front of "
                         "an old cabin in the woods."),
                at(25).say("Sid", "We're here. Scream if you like. Nobody will hear you out here."),
                at(26).say("story",
                           "He cuts the rope around your feet and peels the tape from your mouth."),
                at(27).say("player_sophia",
                           "Please, Sid. Please just let me go. I won't tell anyone."),
                at(28).say("Sid", "Let you go? I only just found you again. Come on."),
                at(29).say("story", "He drags you, sobbing, toward the dark cabin."),

                at(30).backdrop(12).say("Anna",
                                        "My family has a hunting cabin about an hour from campus. "
                                        "Sid spent a lot of time there when we were kids."),
                at(31).say("player", "You think he took her there?"),
                at(32).say("Anna",
                           "If he wanted to hide somewhere, that's where he'd go. There's nobody "
                           "around for miles."),
                at(33).say("Alyssa", "That's it. I'm calling the police."),
                at(34).say("story",
                           "Alyssa dials with shaking hands and tells the dispatcher everything."),
                at(35).say("Anna",
                           "I hate saying it, but this is Sid. I was always afraid he'd do "
                           "something like this one day."),
                at(36).say("player", "Then we have to find her. Fast."),
                at(37).say("Anna", "I know the way. I'll take you there."),

                at(38)
                    .backdrop(31)
                    .music("bgm_drama")
                    .say("story",
                         "Moonlight spills over the cabin. Inside, back in Sophia's shoes, you "
                         "watch Sid light an old lantern. He turns to you."),
                at(39).say(
                    "Sid",
                    "Look around, Sophia. Could you make a home of this? For the two of us?"),
                at(40).choice("story", "How does Sophia answer?", {"Play Along", "Scream"}),
                at(42).by_code("Sid", {"Really? You mean it? You're not just saying that?",
                                       "Keep screaming and I'll tape your mouth shut again."}),
                at(43).say("Sid", "Just so you know, running away would be a very bad idea."),
                at(44).say(
                    "story",
                    "He pulls out a long hunting knife and lays it on the table between you."),
                at(45).say("story", "You can't stop staring at the blade."),
                at(46).say("Sid", "I don't expect any trouble from you. Understand?"),

                at(47)
                    .backdrop(12)
                    .sound("sfx_sirens")
                    .say("story",
                         "Sirens wail outside the dorm. Police officers hurry up to your floor."),
                at(48).say(
                    "story",
                    "They question you, Anna and Alyssa. Anna agrees to guide them to the cabin."),
                at(49).backdrop(6).say(
                    "story", "You and Anna run down to the garage and jump into your car."),
                at(50)
                    .sound("sfx_sirens")
                    .say("player", "The police are right behind us. Anna, which way?"),
                at(51).backdrop(18).say("story",
                                        "You speed through downtown, Anna giving directions and "
                                        "the police cars close behind."),
                at(52).say("Anna", "Left at the next light. I just hope I'm right about this."),
                at(53)
                    .backdrop(31)
                    .sound("sfx_sirens")
                    .say("story",
                         "The city lights fall away behind you. The road into the countryside is "
                         "pitch black."),
                at(54).say("story",
                           "You check the dashboard clock: four minutes, and it feels like forty. "
                           "Somewhere out in that dark, in a cabin, Sophia is alone with Sid."),

                at(55).say("Sid", "Tonight is special, Sophia. Tonight, we're getting married."),
                at(56).say("player_sophia", "Married? No. No, Sid, I'm not marrying you."),
                at(57).say("story", "Sid's smile vanishes."),
                at(58).say("player_sophia", "Please, I just want to go home. Please take me home."),
                at(59).say("story", "Sid steps toward you, his face twisted with hurt and anger."),
                at(60).say("story", "You back away until you hit the cabin wall."),
                at(61).say("player_sophia", "Stay away from me!"),
                at(62).say(
                    "Sid",
                    "Why can't you see it? I love you. Nobody will ever love you the way I do."),
                at(63).say("story",
                           "He stands right up against you. You can feel his breath on your face."),
                at(64)
                    .sound("sfx_sirens")
                    .say("Anna", "There! Up ahead, through the trees. That's the cabin."),
                at(65).say("player", "And that's Sid's van. He's here."),
                at(66).say("story",
                           "In the cabin, Sid freezes. You are Sophia again, and you hear it too: "
                           "sirens, getting closer."),
                at(67).say("Sid", "Stay quiet. I'll deal with this."),
                at(68)
                    .sound("sfx_sirens")
                    .say("story",
                         "He gags you again and goes to the door. Spotlights sweep across the "
                         "cabin windows."),
                at(69).say("story", "A heavy knock at the door. Then the officers break it in."),
                at(70).say("story",
                           "You are yourself again, waiting by your car with Anna while the "
                           "officers search every room. They find Sophia tied up and alone. There "
                           "is no one else in the cabin."),
                at(71)
                    .sound("sfx_sirens")
                    .say("story", "More police cars pull up, and officers fan out into the woods."),
                at(72).say("story", "At last, an officer lets you and Anna inside."),
                at(73).say("player", "Sophia! Oh, Sophia. Let me see you."),
                at(74).say("story", "You throw your arms around each other, both of you in tears."),
                at(75).say("Sophia", "I knew you'd come. I knew it."),
                at(76).say("player", "I'm here. You're safe now. I've got you."),
                at(77).say("Sophia", "Where is he? Where's Sid?"),
                at(78).say("Anna",
                           "He ran off into the woods on foot before the police got in. They're "
                           "searching, but he's gone."),
                at(79).say("Sophia", "Then I'm never sleeping again."),
                at(80).end_chapter(),
                at(81).open("myroom_chapter_31"),
            },
        .timer =
            {
                at(41).by_code("player_sophia",
                               {"It's... cozy. I suppose I could get used to it.",
                                "I don't want a home with you! Help! Can anyone hear me?"}),
            },
    };
    // The speaker key follows the viewpoint here too: Sophia speaks as player_sophia while the
    // reader is in her place, and as Sophia from 75, once the reader is the player again. A line
    // moved across the switch at 70 needs its key changed as well. The table sets no has_exam, and
    // neither does chapter 29, so that member keeps its default; neither script has an exam or
    // grade step. The final step names the next room scene in a plain string, "myroom_chapter_31",
    // which the compiler can't check, so renumbering chapters means changing these strings by hand
    // along with the number fields.
    return chapter;
}

}  // namespace bw
