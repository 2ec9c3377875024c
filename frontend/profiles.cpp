// The profiles screen: one character at a time, paged forward and back.
#include "frontend/profiles.h"

#include <array>
#include <string>
#include <vector>

#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"

namespace bw {

namespace {

// Holds the table of profiles and builds the screen that pages through it. The card's sub-image is
// the one piece of state: it picks both the picture drawn and the table row whose texts are shown.
// The paging buttons find the card by its object name and move that index, and the card copies the
// row's texts again at its next step. The figure's frames are made from the same table in the same
// order, which is what keeps face and text together.
constexpr std::array<Profile, 14> kProfiles{{
    {"Name: Sophia", "spr_npc_sophia", "Age: 19 years old", "Zodiak: Capricorn",
     "Bio: Your lifelong best friend, nearly always in a sunny mood. She loves going out. She "
     "tries anything new."},
    {"Name: Chris", "spr_npc_chris", "Age: 21 years old", "Zodiak: Scorpio",
     "Bio: A gamer through and through, who writes software on the side. He is a little "
     "introverted, though."},
    {"Name: Peter", "spr_npc_peter", "Age: 19 years old", "Zodiak: Gemini",
     "Bio: A proud geek, and a clever one too. He has a comeback ready before you have "
     "finished."},
    {"Name: Beth", "spr_npc_beth", "Age: 18 years old", "Zodiak: Libra",
     "Bio: A studious top student, always found at the library. She's got a crush on Peter."},
    {"Name: Isaac", "spr_npc_isaac", "Age: 23 years old", "Zodiak: Leo",
     "Bio: A creative musician, and a bit of a rebel. He never says no to a good party!"},
    {"Name: Chandra", "spr_npc_chandra", "Age: 22 years old", "Zodiak: Cancer",
     "Bio: An adventurous free spirit who goes wherever the day takes her. She likes her "
     "relationships open and her options wide."},
    {"Name: Adam", "spr_npc_adam", "Age: 24 years old", "Zodiak: Taurus",
     "Bio: The star of the football team. Every party wants him there. He's something of a "
     "womaniser, so be careful."},
    {"Name: Anna", "spr_npc_anna", "Age: 22 years old", "Zodiak: Aries",
     "Bio: Popular and a good student too, she hates losing at anything. She lives for gossip "
     "and attention."},
    {"Name: Lily", "spr_npc_lily", "Age: 22 years old", "Zodiak: Gemini",
     "Bio: Outgoing yet shy at times, and very interested in boys. She's young for her age."},
    {"Name: Jacob", "spr_npc_jacob", "Age: 21 years old", "Zodiak: Capricorn",
     "Bio: Withdrawn, and close to despair, he keeps to himself. A gifted musician, headed for "
     "stardom."},
    {"Name: Alyssa", "spr_npc_alyssa", "Age: 24 years old", "Zodiak: Virgo",
     "Bio: The dorm's resident advisor, who keeps the building running. She sets a good example "
     "for all. Things at home are harder than she shows."},
    {"Name: Cory", "spr_npc_cory", "Age: 20 years old", "Zodiak: Aquarius",
     "Bio: Shy, and he keeps his orientation to himself at first. He works at the Cafe on "
     "campus and later ends up running it."},
    {"Name: William", "spr_npc_william", "Age: 21 years old", "Zodiak: Sagittarius",
     "Bio: Smart, focused, and a little awkward, he is always busy. He acts as if his time is "
     "running out."},
    {"Name: Sid", "spr_npc_sid", "Age: 25 years old", "Zodiak: Taurus",
     "Bio: Socially awkward, and something about him makes people feel uneasy the moment he "
     "walks in. He's the threat Sophia will come to fear most of all."},
}};

// Cast to int because page() works with negative numbers, which an unsigned count would turn into
// huge ones. The array's 14 must change along with its rows: with fewer rows the last entries
// would hold null pointers, and these are read into strings below.
constexpr int kCount = static_cast<int>(kProfiles.size());
constexpr Pulse kPagingPulse{.lower = 0.95, .upper = 1.0, .scale = 1.0};
// Yellow shading to orange.
constexpr Corners kCardColours{rgb(0xFFFF00), rgb(0xFFA040), rgb(0xFFFF00), rgb(0xFFA040)};

// The figure stands on the card's bottom edge, its waist cut along it, in the card's middle.
constexpr double kCardCentre = kProfileCard.x + kProfileCard.w / 2;
// 70 + 518 = 588.
constexpr double kCardBottom = kProfileCard.y + kProfileCard.h;
// The height is cast to int for the sprite, so keep it a whole number. The origin is measured down
// from the figure's top.
constexpr double kFigureHeight = 300, kFigureOriginY = 170;

// The card's sub-image is the profile shown; only the buttons change it.
class ProfileCard : public Instance {
public:
    // The paging buttons look the card up by this object name, so the two must stay the same.
    ProfileCard() : Instance("npc_bios") {
        sprite = "spr_npc_bios";
        x = kCardCentre;
        // 588 - 300 + 170 = 458. The origin lies 170 below the figure's top, so the figure runs
        // from 288 down to 588, the card's edge.
        y = kCardBottom - kFigureHeight + kFigureOriginY;
        depth = kDepthPicture;
    }
    // Fills the texts at once, so that they do not wait for the first step.
    void on_create(Engine&) override { take_texts(); }
    // Set every step, so the texts always belong to the picture shown.
    void on_step(Engine&) override { take_texts(); }
    void on_draw(Engine&, DrawList& list) override {
        draw_picture(list, sprite, sub_image, x, y);
        draw_text(list, 114, 100, name, kCardColours);
        draw_text(list, 114, 130, age, kCardColours);
        draw_text(list, 114, 160, zodiak, kCardColours);
        // A width of 600 from x 114 ends the bio at 714, the right side of the texts' column.
        draw_text(list, 114, 190, bio, kCardColours, 600, 28);
    }
    // The remainder is taken twice because % keeps the sign in C++. Back from the first profile,
    // -1 % 14 is -1, and adding 14 gives 13, the last one. Forward from 13, 14 % 14 is 0, and
    // adding 14 changes nothing after the second remainder.
    void page(int by) { sub_image = ((sub_image + by) % kCount + kCount) % kCount; }

    std::string name, age, zodiak, bio;

private:
    void take_texts() {
        // The index is not checked here. It relies on page() keeping the sub-image between 0 and
        // 13, so other code that sets it must keep to that range too.
        const Profile& p = kProfiles[sub_image];
        name = p.name;
        age = p.age;
        zodiak = p.zodiak;
        bio = p.bio;
    }
};

// `object` also gives the sprite's name, so it must match a panel defined in install_profiles.
// `by` is copied into the action, which runs long after this call has returned.
void paging_button(Engine& engine, const char* object, double x, int by) {
    engine.create<Button>(ButtonSpec{.object = object,
                                     .sprite = std::string("spr_") + object,
                                     .x = x,
                                     .y = 470,  // beside the figure, in the card's lower half
                                     .fade_rate = 0.07,
                                     .pulse = kPagingPulse,
                                     .action = [by](Engine& e) {
                                         // Looked up at each press instead of holding a pointer to
                                         // the card; if no card is found, the press does nothing.
                                         if (auto* card = e.find_as<ProfileCard>("npc_bios"))
                                             card->page(by);
                                     }});
}

}  // namespace

// A view of the table itself, not a copy. The table lasts as long as the program, so the span may
// be kept.
std::span<const Profile> profiles() {
    return kProfiles;
}

void install_profiles(Engine& engine) {
    Assets& assets = engine.assets();
    // One figure per profile: the character's own portrait at three quarters
    // of its size, between the paging buttons, below the longest bio.
    std::vector<std::string> portraits;
    // Table order becomes frame order: Beth is entry 3, so her portrait is frame 3. Reordering the
    // rows moves pictures and texts together.
    for (const Profile& p : kProfiles) portraits.emplace_back(p.portrait);
    assets.define_sprite("spr_npc_bios", SpriteSpec{.w = 180,
                                                    .h = static_cast<int>(kFigureHeight),
                                                    .frames = kCount,
                                                    .ox = 90,
                                                    .oy = kFigureOriginY,
                                                    .from = portraits});
    define_picture(assets, "spr_bios_card", SpriteKind::picture, "", kScreenWidth, kScreenHeight);
    // Both panels are given the largest size of the same pulse that paging_button passes to the
    // buttons, so a change to kPagingPulse reaches both.
    define_panel(assets, "spr_button_character_back", "< Previous", 180, 56, 1,
                 kPagingPulse.largest());
    define_panel(assets, "spr_button_character_next", "Next >", 180, 56, 1, kPagingPulse.largest());

    engine.add_screen(kBiosScreen, [](Engine& e) {
        e.create<Picture>("bios_card", "spr_bios_card", kScreenWidth / 2.0, kScreenHeight / 2.0);
        e.create<ProfileCard>();
        // The buttons stand at x 194 and 634, either side of the figure, which is 180 wide and
        // covers 324 to 504.
        paging_button(e, "button_character_back", kCardCentre - 220, -1);
        paging_button(e, "button_character_next", kCardCentre + 220, 1);
        create_back_button(e);
    });
}

}  // namespace bw
