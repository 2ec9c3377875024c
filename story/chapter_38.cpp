// Chapter 38, Mourning: a rainy Saturday after William's death, Chris's app or
// a talk with Alyssa and Lily, a letter with no sender, and Sid's picture.
#include "story/story.h"

namespace bw {

// Builds the step table for chapter 38 once and returns a reference to it. The script asks three
// questions, at steps 22, 36 and 68, and they shape it in different ways. The first opens one of
// two separate scenes, ten steps each, through if_code. The other two keep a single line of steps
// and only swap the wording of the next two lines through by_code, so the story is common again
// from 39 and from 71. No answer here changes the follower count, and the message from Sid at 79
// is reached on every path.
const Chapter& chapter_38() {
    static const Chapter chapter{
        .number = 38,
        .title = "  Mourning",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(7).say("story",
                                      "The dorm has been quiet and somber since William died. "
                                      "Nobody laughs in the hallways anymore."),
                at(1).say("story",
                          "Early on Saturday morning rain drums on the windows. The door opens and "
                          "Sophia comes in, soaked to the bone."),
                at(2).say("Sophia",
                          "It's pouring out there. I ran across the street for bagels and got "
                          "drenched both ways."),
                at(3).say("player", "Sit down. I'll make you some coffee."),
                at(4).say("Sophia",
                          "Thanks. William's parents are down the hall. They came to clear out his "
                          "room."),
                at(5).say("player",
                          "I saw them earlier. I wanted to say something, but I didn't know what."),
                at(6).say("Sophia", "Me neither. What do you even say to someone after that?"),
                at(7).say("player", "I don't think there's anything that would help."),
                at(8).say("Sophia",
                          "Let's talk about something else. Did you finish that research paper?"),
                at(9).say("player", "I did. Turned it in yesterday. I'm just glad it's over."),
                at(10).say(
                    "Sophia",
                    "Can you believe the first year is over in a month? It went by so fast."),
                at(11).say(
                    "player",
                    "I know. It feels like we moved in last week. What are you doing this summer?"),
                at(12).say("story", "Sophia blows on her coffee and thinks it over."),
                at(13).say(
                    "Sophia",
                    "A few days at home, I guess. Then I need a summer job. I'm totally broke."),
                at(14).say("player", "Same here. Maybe we could find something together?"),
                at(15).say("Sophia",
                           "Ooh, the mall. They're always hiring for summer, and I already know "
                           "where everything is."),
                at(16).say("story",
                           "Sophia glances out into the hallway as footsteps pass the door."),
                at(17).say("Sophia", "William's parents are leaving. They look so tired."),
                at(18).say("player", "I should get my laundry done while it's still early."),
                at(19).say("story", "You grab your basket and step out into the hallway."),
                at(20).backdrop(12).say("story",
                                        "You pass William's door. It's open, and the room is "
                                        "empty. You feel guilty for not speaking to his parents."),
                at(21).say("Chris", "Got a minute, {name}? There's something I want to show you."),
                at(22).choice("story", "Do you spend a few minutes with Chris?",
                              {"Sure", "I'm busy"}),
                if_code(
                    0,
                    {
                        at(23).say("Chris",
                                   "Okay, I guess. Keeping busy. Come in. I built something, and "
                                   "you're the first to see it."),
                        at(24).say("player", "You built something? What is it?"),
                        at(25).say("Chris",
                                   "An app. It pulls all your social feeds into one place. "
                                   "VoriRovo, everything. It's almost working."),
                        at(26).say("player",
                                   "You wrote all of this yourself? I knew you coded, but this is "
                                   "a real app."),
                        at(27).say("Chris",
                                   "It's a hobby. Mostly late nights and a lot of coffee."),
                        at(28).say("player", "What's it called?"),
                        at(29).say("Chris", "It doesn't have a name yet. I'm open to suggestions."),
                        at(30).say("player",
                                   "This is amazing, Chris. I'd delete four apps off my phone for "
                                   "this one. You should be proud."),
                        at(31).say("Chris", "Thanks. Don't let me keep you from your laundry."),
                        at(32).say("story",
                                   "You spend a while testing the app with him before heading down "
                                   "to do your laundry."),
                    }),
                if_code(
                    1,
                    {
                        at(23).say("Chris", "No worries. Another time. I'll be around."),
                        at(24).say(
                            "story",
                            "Down the hallway, you run into Alyssa and Lily walking hand in hand."),
                        at(25).say("Alyssa", "Morning. Laundry day for you too?"),
                        at(26).say("player",
                                   "Yeah. I'd rather do anything than sit in my room today."),
                        at(27).say("Lily", "Did you see William's parents?"),
                        at(28).say("player",
                                   "From a distance. I couldn't make my feet walk over there."),
                        at(29).say("Alyssa",
                                   "I let them into his room this morning. They were completely "
                                   "heartbroken."),
                        at(30).say("Alyssa", "His mom kept folding the same shirt over and over."),
                        at(31).say("Lily",
                                   "Life is so fragile. One minute someone's here, and then "
                                   "they're just... not."),
                        at(32).say("story",
                                   "After a quiet moment together, you head downstairs to do your "
                                   "laundry."),
                    }),
                at(33).backdrop(3).say("story",
                                       "That afternoon, you go down to check your mail before "
                                       "heading to the Cafe to do homework."),
                at(34).say("Anna", "Oh. Hi. Didn't expect to see anyone down here."),
                at(35).say("story",
                           "Anna is alone at the mailboxes, without her usual crowd. She looks "
                           "smaller somehow."),
                at(36).choice("story", "How do you respond to Anna?", {"Hi!", "Ignore"}),
                at(38).by_code("Anna", {"I've been better. I just wish I knew what Adam really "
                                        "wants. I don't think he knows either.",
                                        "Fine. I was only trying to be nice. Whatever."}),
                at(39).say("story", "Anna grabs her mail and heads upstairs."),
                at(40).say("story",
                           "You flip through your own mail. Junk, junk, a coupon, more junk."),
                at(41).say("story",
                           "At the bottom is an envelope with only your name on it. No stamp, no "
                           "return address. You push it into your bag for later, and there it "
                           "stays."),
                at(42).backdrop(20).say("story",
                                        "The Cafe is unusually quiet for a Saturday afternoon."),
                at(43).say("story",
                           "Cory isn't behind the counter. He almost always works weekends."),
                at(44).say(
                    "story",
                    "Sophia is at your usual booth, typing furiously. You sneak up behind her."),
                at(45).say("player", "Boo!"),
                at(46).say("story", "Sophia nearly knocks her drink over."),
                at(47).say("Sophia", "Don't do that! I nearly wore my latte."),
                at(48).say("player", "Sorry, I couldn't resist. How's the paper going?"),
                at(49).say("Sophia",
                           "Three pages done. Only seventeen more to go. Whoever invented social "
                           "studies owes me a weekend."),
                at(50).say("player", "Twenty pages? Yikes. At least summer break is coming."),
                at(51).say("Sophia",
                           "Summer break, and summer jobs. If we work at the mall, I'll spend my "
                           "whole paycheck there."),
                at(52).say("player", "Probably. Have you noticed Cory isn't working?"),
                at(53).say("player", "Some new guy is making the lattes. Badly."),
                at(54).say("Sophia", "I noticed. He must be taking William's death hard."),
                at(55).say("player", "I hope he's okay. I'll text him later."),
                at(56).say("story",
                           "The two of you work in silence for twenty minutes. Then Sophia slams "
                           "her laptop shut."),
                at(57).say("Sophia",
                           "That's it. I can't look at this anymore. Let's go to the mall."),
                at(58).say(
                    "player",
                    "Sold. I just typed the same sentence twice, and I liked it both times."),
                at(59).say("story", "You pack up your things and head out together."),
                at(60).say("Sophia", "Let's go see if anyone is hiring. And maybe buy some shoes."),
                at(61)
                    .backdrop(22)
                    .music("bgm_possible")
                    .say("story", "The mall is packed with weekend shoppers escaping the rain."),
                at(62).say("Sophia",
                           "There's a movie at six we could see. But first, the shoe store at the "
                           "east end."),
                at(63).say("player",
                           "Good idea. I need new jogging shoes. Mine are falling apart."),
                at(64).say("Sophia", "Since when do you jog?"),
                at(65).say("player", "Since I decided to buy new jogging shoes."),
                at(66).say("Peter", "Over here! You have to see this!"),
                at(67).say("story",
                           "Peter waves at you from a bargain bin in the doorway of a game store."),
                at(68).choice("story", "How do you greet Peter?", {"Friendly", "Mean"}),
                at(70).by_code("Peter", {"Look what I found. Tindlemarsh, from the Vellmora "
                                         "studio, for three dollars! It's a classic.",
                                         "Yeah, yeah. I found Tindlemarsh, from the Vellmora "
                                         "studio. It's a classic, not that you'd care."}),
                at(71).say("Sophia", "That's great, Peter. We have to keep moving, though."),
                at(72).say("Peter", "Fine. But when I beat it, you're both playing it with me."),
                at(73).say("story",
                           "At the east end you look for Madam Estella's dim little shop. The "
                           "windows are papered over, and a sign says For Lease."),
                at(74).music("bgm_drama").say("Sophia", "Oh no. No, no, no..."),
                at(75).say("story",
                           "Sophia has stopped in the middle of the walkway, staring at her phone. "
                           "She holds it out to you, her hand shaking."),
                at(76).say("player", "What is it? What's wrong?"),
                at(77).say("Sophia", "Look at the picture. Look where it was taken."),
                at(78).say("story",
                           "It's a picture of the two of you, standing right here in this mall, "
                           "posted only minutes ago."),
                at(79).say(
                    "story",
                    "Under it, a new message from Sid: I miss you, Sophia. I'll see you soon."),
                at(80).end_chapter(),
                at(81).open("myroom_chapter_39"),
            },
        .timer =
            {
                // Chris's reply comes on the next tap.
                at(23)
                    .by_code("player", {"Sure, I've got time. How are you doing, Chris?",
                                        "Sorry, Chris. I have too much to do today. Rain check?"})
                    .stay(),
                at(37).by_code("story",
                               {"You smile and say hello, and ask Anna how things are going.",
                                "You pretend not to see her and walk straight past."}),
                at(69).by_code("player",
                               {"Good to see you, Peter. Finding any good games?",
                                "Oh great, it's the nerd. Finding any good games in there?"}),
            },
    };
    return chapter;
}

}  // namespace bw
