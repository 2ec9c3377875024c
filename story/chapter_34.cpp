// Chapter 34, After Party: last call at the club, Jacob's van, a night at a
// frat house spent upstairs, downstairs or outside, and the walk home at dawn.
#include "story/story.h"

namespace bw {

// Builds the chapter's script once, on the first call, and hands out the same read-only object
// afterwards. The script is a table of numbered frames split over two lists: tap holds nearly
// every frame, timer holds the player's spoken answers after a choice. A choice lists its options,
// and later by_code lists and if_code blocks pick their text by the option's position, counted
// from 0. Frames run 0 to 67; after the question at 51, three if_code blocks each cover 52 to 59
// and the shared story resumes at 60. The last frame opens myroom_chapter_35.
const Chapter& chapter_34() {
    // Designated initializers must follow the order of Chapter's members, so tap stays before
    // timer although frame 24 plays between 23 and 25. Option order is the key: Flirt at 23 gives
    // 1, so 24 and 25 both use their second line, and reordering the options means reordering both
    // lists. Outside at 51 gives 2: timer 52 speaks the third line, stay holds the frame number,
    // and the next tap plays 52 of block 2. That block sets backdrop 31 and the calm music itself,
    // yet 60 sets them again because the other blocks leave backdrop 15 and bgm_party running.
    static const Chapter chapter{
        .number = 34,
        .title = " After Party",
        .music = "bgm_party",
        .tap =
            {
                at(0).backdrop(19).say("story",
                                       "The DJ calls last call, and the house lights flood the "
                                       "dance floor. The crowd starts drifting toward the doors."),
                at(1).say("Chandra",
                          "Don't even think about calling a cab. We've got a ride to the party. "
                          "You're coming with us."),
                at(2).say("player", "Lead the way. I'm not ready for this night to end."),
                at(3)
                    .backdrop(18)
                    .music("bgm_calm_night")
                    .say("story",
                         "Outside, the street is cool and quiet after the noise of the club. Your "
                         "ears are still ringing."),
                at(4).say("story",
                          "A van covered in spray paint rolls up to the curb, bass thumping. "
                          "Jacob, stone-cold sober as always, is at the wheel."),
                at(5).say(
                    "Jacob",
                    "Somebody order a ride? Get in. There's room for everyone, more or less."),
                at(6).say(
                    "Isaac",
                    "Mind the cables in the back. And the drum. And that box. Just squeeze in."),
                at(7)
                    .music("bgm_rapbeat")
                    .say("story",
                         "Everyone piles in. Jacob turns up the stereo and the van pulls away from "
                         "the curb."),
                at(8).say("Chandra",
                          "So, tell them about the summer. Tell them what you two are planning."),
                at(9).say("Jacob",
                          "We're going on tour. A real one. Every city that will have us, all "
                          "summer long."),
                at(10).say("Jacob", "Isaac booked half of it already. In this van."),
                at(11).say("Alyssa", "A whole summer in this van? Is that even legal?"),
                at(12).say("Isaac", "Legal enough. It has seats. Mostly."),
                at(13).say("Alyssa", "Well, I think it's wonderful. Send us pictures."),
                at(14).say("Chandra", "I'm going too, so expect lots of pictures."),
                at(15).say("Isaac", "Next stop, the after-party. You're going to love this place."),
                at(16).say("Jacob",
                           "It's that frat house on the hill. The one with the wild parties."),
                at(17).say("Chandra", "The one where the couch ended up on the roof last fall?"),
                at(18).say("Jacob", "That's the one. The couch is still up there."),
                at(19).say("Lily", "Oh no. Oh, I love it already!"),
                at(20).say("Isaac", "Just don't drink anything blue. Trust me on that."),
                at(21).say("Isaac", "Actually, don't drink anything that glows, either."),
                at(22).say("Sophia",
                           "{name}, quick poll. Is this outfit frat-party material? I dressed for "
                           "the club."),
                at(23).choice("story", "What do you tell Sophia?", {"Compliment", "Flirt", "Mean"}),
                at(25).by_code("Sophia", {"Phew, thank you. I was starting to panic back there.",
                                          "Oh, stop it. Actually, don't stop. Keep going.",
                                          "Thanks a lot. I'll keep my jacket on all night, then."}),
                at(26).say("story", "Jacob reaches for the stereo and skips ahead to a new track."),
                at(27).say("Jacob",
                           "This one's new. I recorded it last week. Tell me what you think."),
                at(28).say("story",
                           "In the dim light of the van you notice Lily and Alyssa holding hands "
                           "in the back seat."),
                at(29).say("story",
                           "The van swings into a driveway and parks in front of a house shaking "
                           "with music."),
                at(30)
                    .backdrop(15)
                    .music("bgm_party")
                    .say("story",
                         "Inside, bodies fill every inch from the kitchen to the stairs. Red cups "
                         "everywhere, music everywhere."),
                at(31).say("story",
                           "Across the room, Anna and Adam are holding court in a crowd of "
                           "football players."),
                at(32).say("Lily",
                           "Ugh, Anna and Adam are here. Alyssa, let's go up to the roof before "
                           "they see us."),
                at(33).say("Alyssa", "The roof with the couch? After you."),
                at(34).say("story",
                           "Lily and Alyssa slip away up the stairs just as Anna spots the rest of "
                           "your group."),
                at(35).say(
                    "Anna",
                    "The beach crowd, tan lines and all. Welcome to the best party in Hartridge."),
                at(36).say("Sophia", "Hi, Anna. Nice place. Very... loud."),
                at(37).say("Anna", "Adam's friends throw it every year. You're welcome."),
                at(38).say("Adam",
                           "Jacob! That music video is you? Dude, you live down the hall from me!"),
                at(39).say("story",
                           "Jacob freezes. They've shared a floor since September, and Adam has "
                           "never once asked him about his music."),
                at(40).say("Adam",
                           "It's sick. The whole team has it on repeat in the locker room. You're "
                           "a legend."),
                at(41).say("Jacob", "Uh... thanks. I guess."),
                at(42).say("Chandra", "Drinks first. Before the football team finds them."),
                at(43).say("Isaac", "I'm finding the speakers. This playlist is a crime."),
                at(44).say("Anna", "Adam, come on. You promised me a dance."),
                at(45).say("Adam", "Later, Jacob! We should hang out!"),
                at(46).say(
                    "story",
                    "The group scatters into the party, and suddenly it's just you and Sophia."),
                at(47).say("Sophia",
                           "Picture time. Our first party back needs proof. Squeeze in and smile."),
                at(48).say("player", "Fine, fine. Get my good side this time."),
                at(49).gain_followers().say("story",
                                            "You pose together and post the picture on VoriRovo: "
                                            "two sunburned faces and one very tall red cup."),
                at(50).say("Sophia", "So, where to? It's packed down here."),
                at(51).choice("story", "Where do you want to go?",
                              {"Upstairs", "Downstairs", "Outside"}),
                if_code(
                    0,
                    {
                        at(52).say("story",
                                   "Upstairs is calmer. The roof door is locked, so Alyssa and "
                                   "Lily have claimed a bedroom floor and a deck of cards."),
                        at(53).say(
                            "Alyssa",
                            "You two! We're about to start a drinking game. Sit down and join us."),
                        at(54).say("Sophia", "I love card games. How do you play?"),
                        at(55).say("Lily",
                                   "Red card, you pick who drinks. Black card, you drink. That's "
                                   "the whole rulebook."),
                        at(56).say("Alyssa", "{name}, you go first. Draw a card."),
                        at(57).say(
                            "story",
                            "You pull a card from the pile. The queen of spades. Everyone cheers."),
                        at(58).say("Lily", "Black card! Bottoms up!"),
                        at(59).say("story",
                                   "The four of you play for almost an hour, laughing until your "
                                   "sides hurt."),
                    }),
                if_code(
                    1,
                    {
                        at(52).say(
                            "story",
                            "Downstairs, a crowd surrounds a long table lined with plastic cups."),
                        at(53).say("Chandra", "Flip cup! We need two more players. Get over here!"),
                        at(54).say("Sophia", "I've never played this. Is it hard?"),
                        at(55).say("Anna",
                                   "Drink your cup, set it on the edge, flip it upside down. First "
                                   "team to finish wins. Simple."),
                        at(56).say("Adam", "{name}, you're on my team. Don't let me down."),
                        at(57).say("story",
                                   "Your first flip sends the cup tumbling to the floor. The "
                                   "second one lands perfectly."),
                        at(58).say("Chandra", "Yes! Natural talent! Again, again!"),
                        at(59).say("story",
                                   "Game after game goes by, and the next time you check your "
                                   "phone, nearly an hour has passed."),
                    }),
                if_code(
                    2,
                    {
                        at(52)
                            .backdrop(31)
                            .music("bgm_calm_night")
                            .say("story",
                                 "Out front, the music drops to a dull thump. Sophia spots a "
                                 "friend from her lab and stops to chat."),
                        at(53).say("story",
                                   "You wander over to the porch, where Isaac and Jacob are "
                                   "sitting on the steps."),
                        at(54).say("player",
                                   "Room on those steps for one more? It's a zoo in there."),
                        at(55).say("Isaac",
                                   "Pull up a step. I'm going to go find Chandra before she starts "
                                   "another flip cup war."),
                        at(56).say("player",
                                   "Jacob, everybody in there is singing your song. Every word."),
                        at(57).say("Jacob",
                                   "Funny thing is, that song makes fun of frat guys. I don't "
                                   "think they noticed."),
                        at(58).say("player", "That's the best part."),
                        at(59).say("story",
                                   "You talk under the porch light for nearly an hour, about music "
                                   "and everything else."),
                    }),
                at(60)
                    .backdrop(31)
                    .music("bgm_calm_night")
                    .say("story",
                         "By the early morning the party winds down, and everyone spills out of "
                         "the frat house together."),
                at(61).say("Lily", "That was the best night ever. The whole sky is spinning."),
                at(62).say("Alyssa", "Easy there. Hold on to my hand, okay? I've got you."),
                at(63).say("Sophia", "Look, the sun's almost up. When did that happen?"),
                at(64).say("Chandra",
                           "And that's spring break, officially over. Worth every minute. The next "
                           "two days are for sleeping."),
                at(65).say("story",
                           "Together, the group walks back to the dorms as the sky turns gray."),
                at(66).end_chapter(),
                at(67).open("myroom_chapter_35"),
            },
        .timer =
            {
                at(24).by_code(
                    "player",
                    {"It's perfect. You'll fit right in, and you'll be the only one who can dance.",
                     "Are you kidding? Nobody else at that party stands a chance tonight.",
                     "It doesn't match. The top and the shoes are fighting, and the shoes are "
                     "winning."}),
                // The place's first line comes on the next tap.
                at(52)
                    .by_code(
                        "player",
                        {"Let's go upstairs. It has to be quieter up there.",
                         "Let's go downstairs. That's where all the noise is coming from.",
                         "Let's go outside. It's so crowded in here I can't hear myself think."})
                    .stay(),
            },
    };
    // The reference stays valid after the return because the object has static storage and lives
    // until the program shuts down; a plain local here would leave it dangling. Callers share this
    // one object, so nothing about a playthrough, such as the current frame or the last choice,
    // can be kept in it, and const enforces that. Calls after the first skip the whole initializer
    // and cost little more than a check. The text is plain data: {name} stays as written in the
    // script, since no code in this function fills it in.
    return chapter;
}

}  // namespace bw
