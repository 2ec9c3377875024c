// Chapter 25, Boiling Point: Peter's first kiss with Beth in the lab,
// Adam home from the hospital, Jacob's rap at the Cafe, and Sophia sending Sid away.
#include "story/story.h"

namespace bw {

// Builds the whole chapter as a numbered script in two lists. The tap list runs from 0 to 80 but
// leaves out 16 and 41, and the timer list supplies exactly those two, each being the reply right
// after a choice. The lines given to by_code stand in the same order as the options: "Flirty" is
// second at step 15, so the second line at 16 and the second at 17 belong to it. Step 17 must
// therefore stay ahead of the next choice at 40, whose three drinks match the three lines at 41. A
// step inserted anywhere shifts the numbers in both lists.
const Chapter& chapter_25() {
    static const Chapter chapter{
        .number = 25,
        .title = "Boiling Point",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(11).say(
                    "story",
                    "You are Peter. It's the end of a long week, and the life-science lab has "
                    "moved on to chemistry. You're at the bench right next to Beth."),
                at(1).say("story",
                          "Professor Vicky is lecturing, but you hear almost none of it. You can't "
                          "stop looking at Beth."),
                at(2).say("Vicky",
                          "The boiling point of a liquid depends on the pressure around it. Raise "
                          "the pressure, and it takes more heat to make it boil."),
                at(3).say("story",
                          "You nod along as if you were taking notes. Your page is blank."),
                at(4).say("Vicky",
                          "Right. Split into your lab groups and set up your burners. Carefully, "
                          "please."),
                at(5).say("Beth",
                          "Peter, could you pass me the beaker and the thermometer? Peter? Hello?"),
                at(6).say("player_peter",
                          "Sorry. Here. Beth, can I ask you something? Is love real, or is it all "
                          "just chemistry?"),
                at(7).say("Beth",
                          "Chemistry, obviously. Dopamine, oxytocin, a few hormones that make you "
                          "feel all warm and..."),
                at(8).say("story", "Before she can finish, you lean over and kiss her."),
                at(9).say("story",
                          "The burner hisses between you. For a second nothing in the lab moves "
                          "but the flame."),
                at(10).say("Beth", "Peter! What was that for?"),
                at(11).say("player_peter",
                           "Sorry! I don't know what came over me. I mean, I do know. It just "
                           "wasn't in the lab plan."),
                at(12).say("story",
                           "Beth smiles and finds your hand under the lab bench. Your very first "
                           "kiss, and it smells of burner gas."),

                at(13)
                    .backdrop(7)
                    .music("bgm_possible")
                    .say("story",
                         "That evening, back in your own shoes and your own suite, you and Sophia "
                         "get dressed for Jacob and Isaac's show at the Cafe."),
                at(14).say("Sophia",
                           "New top, new hair. Tell me the truth, and don't you dare be polite."),
                at(15).choice("story", "How do you answer Sophia?", {"Friendly", "Flirty"}),
                at(17).by_code("Sophia",
                               {"Thank you. That was exactly the right answer. Now I'm ready.",
                                "Tempting... Show first. Ask me again when we get home."}),
                at(18).say("player", "Time to go, or we'll miss the start."),

                at(19).backdrop(12).say("story",
                                        "In the hallway you find Adam in a wheelchair, surrounded "
                                        "by his football friends. Lily stands beside him."),
                at(20).say("Sophia",
                           "Nice wheels, Adam. Did they give you that chair for good behavior?"),
                at(21).say("Adam",
                           "Ha ha. They let me out this morning. Still in one piece, mostly."),
                at(22).say("Lily",
                           "The doctors say he needs the chair for a while, until his ribs heal "
                           "and the dizziness stops."),
                at(23)
                    .say_if(at_most(&Store::lily_love, 0), "story",
                            "You smile at Lily, but something puzzles you. Why isn't Anna the one "
                            "looking after Adam?")
                    .say("story",
                         "While nobody is looking, Lily catches your eye and gives you a sly "
                         "little wink."),
                at(24).say(
                    "player",
                    "We're heading to the Cafe to see Jacob and Isaac play. You two should come."),
                at(25).say("Adam", "Thanks, but I'm beat. I think I need to rest tonight."),
                at(26).say("story",
                           "A door opens down the hall. Anna steps out and stops dead when she "
                           "sees Lily beside Adam."),
                at(27).say("Anna", "Oh. Lily. Of course you're here."),
                at(28).say("Adam", "Come on, Anna. She just brought me home from the hospital."),
                at(29).say("Anna", "Great. Then she can take care of you. I have to study."),
                at(30).say("story",
                           "Anna turns on her heel and stalks off toward the stairs, her books "
                           "hugged tight to her chest."),
                at(31).say("Sophia", "That was cold, even for Anna."),
                at(32).say("Lily",
                           "She told me to stay away from him, and then she called and asked me to "
                           "fetch him from the hospital. She said she was too busy."),
                at(33).say("Adam", "Thanks again, Lily. You've been my whole recovery team."),

                at(34).backdrop(20).say("story",
                                        "The Cafe is packed tonight. You and Sophia squeeze in at "
                                        "a table with Chris, Chandra and Alyssa."),
                at(35).say("story",
                           "Behind the counter, Cory is chatting with William between orders."),
                at(36).say("Alyssa",
                           "I can't remember the last time I was here. Being the RA eats every "
                           "free evening I have."),
                at(37).say(
                    "Chris",
                    "Same. Between classes and my code, I live at my monitor. My chair has a "
                    "dent shaped like me."),
                at(38).say(
                    "Chandra",
                    "You two have been missing out. Open-mic night has the best music in town."),
                at(39).say("Cory", "Evening, everyone. What can I get you?"),
                at(40).choice("story", "What do you order?",
                              {"Iced Tea", "Mocha Latte", "Hot Cocoa"}),
                at(42).say(
                    "Sophia",
                    "Two of those, Cory. I refuse to sit here and watch someone else enjoy one."),

                at(43)
                    .music("bgm_rapbeat")
                    .say("story",
                         "The lights dim. Jacob and Isaac take the stage, Isaac behind his beat "
                         "machine and Jacob at the microphone."),
                at(44).say("Jacob",
                           "This next one comes from a hard time in my life. If you're going "
                           "through something right now, this one's for you."),
                at(45).say("story", "Isaac drops the beat, and Jacob starts to rap."),
                at(46).say("Jacob",
                           "They told me I was lost, that I'd never be found, but I kept my feet "
                           "moving and my eyes off the ground."),
                at(47).say("Chris", "He's good. Like, record-deal good."),
                at(48).say("Jacob",
                           "Every scar is a lesson, every fall is a start; you can break every "
                           "bone, but you won't break this heart."),
                at(49).say("Alyssa", "I had no idea Jacob could do this. I've got chills."),
                at(50).say("Jacob",
                           "So if it's dark where you are, just hold on through the night, 'cause "
                           "the sun never asks before it brings back the light."),
                at(51).say("story",
                           "For one second the Cafe is silent. Then the whole crowd is on its "
                           "feet, clapping and stamping."),

                at(52)
                    .music("bgm_calm_night")
                    .say("Jacob",
                         "Thank you, everyone. Really. And give it up for Isaac on the beats!"),
                at(53).say("Isaac",
                           "Thanks, thanks! You've been a great crowd. We'll be back soon."),
                at(54).say("player",
                           "I heard Jacob rap in the hallway on Black Friday, but that? That was "
                           "another level."),
                at(55).say("Sophia",
                           "Right? I'd buy the album tonight. Oh no. Don't look now, but Sid just "
                           "walked in."),
                at(56).say("Alyssa", "Sid? What's wrong with Sid?"),
                at(57).say("player",
                           "He's been stalking Sophia for weeks. Following her, sending her "
                           "things, showing up everywhere she goes."),
                at(58).say(
                    "Alyssa",
                    "What? Sophia, why didn't you tell me? I'm your RA. I could have helped."),
                at(59).say("Sophia", "It's not a big deal. He's a little intense, that's all."),
                at(60).say("Isaac", "So? Give it to me straight. What did you think?"),
                at(61).say("Chris", "That was awesome, man. Seriously, you two killed it."),
                at(62).say("Chandra", "You were incredible up there. Let me buy you a drink."),
                at(63).say(
                    "story",
                    "Chandra takes Isaac's hand, and they walk off to the counter together."),
                at(64).say("Alyssa", "Are those two a couple? Since when?"),
                at(65).say("player", "No idea. Apparently we're the last to know."),

                at(66)
                    .music("bgm_drama")
                    .say("story",
                         "Sid walks straight over to your table and sits down in Chandra's empty "
                         "chair."),
                at(67).say("Sid", "Sophia. You haven't called. You haven't written. Why?"),
                at(68).say("Sophia",
                           "Because I don't want to, Sid. And please stop sending me gifts. I "
                           "don't want them."),
                at(69).say("Sophia", "I need you to stay away from me. Please."),
                at(70).say("Sid", "You don't mean that. We have a bond. You know we do."),
                at(71).say("Sophia", "There's no bond, Sid. There's nothing between us."),
                at(72).say("Sid", "There is. You just can't see it yet."),
                at(73).say("player", "That's enough, Sid. She asked you to leave. Go."),
                at(74).say("Sid", "Is that what you want, Sophia? Tell me."),
                at(75).say("Sophia", "Yes. I want you to go."),
                at(76).say("story", "Sid's face darkens. His hands curl into fists on the table."),
                at(77).say("Sid", "Fine. But I won't give up on you. Not ever."),
                at(78).say(
                    "story",
                    "He stands and walks out. For a long time nobody at the table says a word."),
                at(79).end_chapter(),
                at(80).open("myroom_chapter_26"),
            },
        .timer =
            {
                at(16).by_code("player",
                               {"You look great, Sophia. That haircut suits you. It's very you.",
                                "You look so good I'd rather skip the show and keep you here all "
                                "to myself tonight."}),
                at(41).by_code(
                    "Cory",
                    {"Iced Tea, in January? Brave. I'll go easy on the ice.",
                     "A Mocha Latte. I'll use the good chocolate. Don't tell the manager.",
                     "Hot Cocoa, extra marshmallows. The right call on a night like this."}),
            },
    };
    // The chapter is a function-local static, so the table is built on the first call and each
    // later call returns a reference to that same object. The language runs this initialization
    // once even if first calls overlap, and the reference stays valid until static objects are
    // destroyed at program exit. Because the table is built only once, whatever depends on the
    // player has to be a test that runs against the store later, as at step 23: there the line for
    // lily_love at 0 or below comes first, and the plain line after it serves the other case.
    return chapter;
}

}  // namespace bw
