// The choice-effect table and its look-ups. The rows are data only: the
// answer buttons apply them (code, changes, notice, follower gain, in that order).
#include "runtime/choice_effects.h"

#include <algorithm>

namespace bw {
namespace {

using S = Store;
// std::nullopt converts to both std::optional<int> and std::optional<std::string>, so this one
// word can fill the code column and the notice column alike. It is not the same as code 0: none
// means that the row carries no code, while 0 is a real code that other rows and scripts can
// compare with.
constexpr std::nullopt_t none = std::nullopt;

// The three quiz questions that chapter 1's timer handler offers.
EffectRow from_timer(EffectRow row) {
    // The rows below stop their braces at the notice column, so the later members keep the
    // defaults from the header. Setting the flag by name here spares those rows from spelling out
    // follower_gain just to reach from_timer. The row comes in by value, so the edit touches a
    // private copy that is then handed back.
    row.from_timer = true;
    return row;
}

// Marks a row whose press also brings the random follower gain. The three rows that use it,
// chapter 12 frame 3, have no changes, code or notice, so this flag is the whole effect of those
// answers.
EffectRow with_follower_gain(EffectRow row) {
    row.follower_gain = true;
    return row;
}

// A row that applies only while temp_choice holds `code`.
EffectRow when_code(int code, EffectRow row) {
    // This makes the optional engaged even for code 0, and find_effect tests whether it is
    // engaged, not whether the number is non-zero. A row wrapped in when_code(0, ...) is therefore
    // conditional, whereas an unwrapped row applies for whatever code is current.
    row.when_code = code;
    return row;
}

// Builds the table on the first call and keeps it for the rest of the program. As a local static
// it is ready whenever another file's start-up code asks for it. Nothing changes the vector
// afterwards, so the spans and row pointers handed out below stay valid. Row order matters where
// one chapter, frame and answer has several rows, because the look-ups take the first that fits. A
// notice is text of its own, not built from the changes: in chapter 6 frame 8, answer 'a' also
// lowers gpa by 0.02 while its notice names only the friend point. Edit the two together.
const std::vector<EffectRow>& rows() {
    // chapter, frame, answer, caption, changes, code, notice
    static const std::vector<EffectRow> table = {
        // clang-format off
        {1, 11, 'a', "So Awesome!", {{&S::sophia_friend, 1}}, none, "Sophia Friend +1"},
        {1, 11, 'b', "So Lame!", {{&S::sophia_friend, -1}}, none, "Sophia Friend -1"},
        {1, 19, 'a', "Pizza!", {}, none, none},
        {1, 19, 'b', "Ice Cream!", {}, none, none},
        {1, 19, 'c', "Salad!", {{&S::fitness, 1}}, none, none},
        from_timer({1, 20, 'a', "Clean Cut", {}, none, none}),
        from_timer({1, 20, 'b', "Rough & Tough", {}, none, none}),
        from_timer({1, 20, 'c', "Emo & Dark", {}, none, none}),
        from_timer({1, 21, 'a', "Partying!", {{&S::popularity, 1}}, none, none}),
        from_timer({1, 21, 'b', "Studying!", {{&S::brains, 1}}, none, none}),
        from_timer({1, 21, 'c', "Sleeping!", {{&S::fitness, -1}}, none, none}),
        from_timer({1, 22, 'a', "Find Love", {}, none, none}),
        from_timer({1, 22, 'b', "Become Rich", {{&S::brains, 1}}, none, none}),
        from_timer({1, 22, 'c', "Become Famous", {{&S::popularity, 1}}, none, none}),

        {2, 11, 'a', "Friendly", {{&S::chris_friend, 1}}, 0, "Chris Friend +1"},
        {2, 11, 'b', "Rude", {{&S::chris_friend, -1}}, 1, "Chris Friend -1"},
        {2, 11, 'c', "Flirt", {{&S::chris_love, 1}}, 2, "Chris Love +1"},
        {2, 25, 'a', "Totally!", {}, none, none},
        {2, 25, 'b', "What?", {}, none, none},

        {3, 4, 'a', "Compliment", {{&S::sophia_friend, 1}}, 0, "Sophia Friend +1"},
        {3, 4, 'b', "Complain", {{&S::sophia_love, -1}}, 1, "Sophia Love -1"},
        {3, 4, 'c', "Flirt", {{&S::sophia_love, 1}}, 2, "Sophia Love +1"},

        {4, 18, 'a', "Go out!", {{&S::popularity, 1}}, 0, "Popularity +1"},
        {4, 18, 'b', "Stay in and study.", {{&S::brains, 1}}, 1, "Brains +1"},
        {4, 41, 'a', "Hell yeah!", {{&S::chandra_love, 1}}, none, "Chandra Love +1"},
        {4, 41, 'b', "Let's get a drink", {{&S::chandra_friend, 1}}, none, "Chandra Friend +1"},

        {6, 8, 'a', "Yeah, totally!", {{&S::isaac_friend, 1}, {&S::gpa, -0.02}}, 0,
         "Isaac Friend +1"},
        {6, 8, 'b', "Can't talk now", {}, 1, none},

        {7, 6, 'a', "I'd love to!", {{&S::chris_love, 1}}, 0, "Chris Love +1"},
        {7, 6, 'b', "I have plans.", {}, 1, none},

        {8, 10, 'a', "Sit in Front.", {}, 0, none},
        {8, 10, 'b', "Sit in Back.", {}, 1, none},

        {9, 18, 'a', "Stunning!", {{&S::sophia_love, 1}}, none, "Sophia Love +1"},
        {9, 18, 'b', "Good, let's go!", {{&S::sophia_friend, 1}}, none, "Sophia Friend +1"},

        {10, 8, 'a', "Go in!", {}, 0, none},
        {10, 8, 'b', "Let's Knock.", {}, 1, none},

        {11, 7, 'a', "Hug Isaac.", {{&S::isaac_friend, 1}}, 0, "Isaac Friend +1"},
        {11, 7, 'b', "Kiss Isaac.", {{&S::isaac_love, 1}}, 1, "Isaac Love +1"},

        with_follower_gain({12, 3, 'a', "First Exam.", {}, none, none}),
        with_follower_gain({12, 3, 'b', "Pep Rally.", {}, none, none}),
        with_follower_gain({12, 3, 'c', "Gossip.", {}, none, none}),
        {12, 9, 'a', "Study tonight.", {{&S::brains, 1}}, 0, "Brains +1"},
        {12, 9, 'b', "Go to Pep rally.", {{&S::popularity, 1}}, 1, "Popularity +1"},

        {13, 3, 'a', "Chris", {{&S::chris_friend, 1}}, 0, "Chris Friend +1"},
        {13, 3, 'b', "Isaac", {{&S::isaac_friend, 1}}, 1, "Isaac Friend +1"},
        {13, 3, 'c', "Chandra", {{&S::chandra_friend, 1}}, 2, "Chandra Friend +1"},

        {14, 19, 'a', "Shopping", {{&S::popularity, 2}}, 0, "Popularity +2"},
        {14, 19, 'b', "Party", {{&S::popularity, 2}}, 1, "Popularity +2"},

        {15, 4, 'a', "Black Friday", {}, none, none},
        {15, 4, 'b', "Thanksgiving", {}, none, none},
        {15, 26, 'a', "Bathing Beauty", {}, 0, none},
        {15, 26, 'b', "Virginia's Mystery", {}, 1, none},
        {15, 26, 'c', "House O' Candy", {}, 2, none},

        {16, 6, 'a', "Study", {{&S::brains, 1}}, none, "Brains +1"},
        {16, 6, 'b', "Hang out", {{&S::popularity, 2}}, none, "Popularity +2"},
        {16, 9, 'a', "Study", {{&S::brains, 1}}, none, "Brains +1"},
        {16, 9, 'b', "Hang out", {{&S::popularity, 2}}, none, "Popularity +2"},
        {16, 13, 'a', "Study", {{&S::brains, 1}}, none, "Brains +1"},
        {16, 13, 'b', "Hang out", {{&S::popularity, 2}}, none, "Popularity +2"},
        {16, 19, 'a', "Study", {{&S::brains, 1}}, none, "Brains +1"},
        {16, 19, 'b', "Movies", {{&S::popularity, 2}}, none, "Popularity +2"},

        {17, 3, 'a', "Holidays", {}, none, none},
        {17, 3, 'b', "School's Out", {}, none, none},

        {18, 21, 'a', "Pull Over", {}, 0, none},
        {18, 21, 'b', "Keep Going", {}, 1, none},
        {18, 26, 'a', "Sharp turn", {}, 0, none},
        {18, 26, 'b', "Slam breaks", {}, 1, none},
        {18, 45, 'a', "Try to sleep", {}, 0, none},
        {18, 45, 'b', "Hold Sophia", {}, 1, none},

        {19, 27, 'a', "Going", {{&S::popularity, 2}}, 0, "Popularity +2"},
        {19, 27, 'b', "Not Going", {}, 1, none},
        {19, 34, 'a', "Casual", {{&S::popularity, 1}}, 0, "Popularity +1"},
        {19, 34, 'b', "Provocative", {{&S::popularity, 2}}, none, "Popularity +2"},
        {19, 41, 'a', "Sophia", {{&S::sophia_friend, 1}}, 0, "Sophia Friend +1"},
        {19, 41, 'b', "Chris", {{&S::chris_friend, 1}}, 1, "Chris Friend +1"},
        {19, 47, 'a', "Cheers!", {}, none, none},
        when_code(0, {19, 47, 'b', "Flirt", {{&S::sophia_love, 1}}, 3, "Sophia Love +1"}),
        when_code(1, {19, 47, 'b', "Flirt", {{&S::chris_love, 1}}, 4, "Chris Love +1"}),

        {21, 3, 'a', "School", {}, none, none},
        {21, 3, 'b', "Football", {}, none, none},
        {21, 3, 'c', "Gossip", {}, none, none},
        {21, 18, 'a', "Comfort", {{&S::alyssa_friend, 1}}, 0, "Alyssa Friend +1"},
        {21, 18, 'b', "Flirt", {{&S::alyssa_love, 1}}, 1, "Alyssa love +1"},

        {22, 16, 'a', "Go in", {}, 0, none},
        {22, 16, 'b', "Wait", {}, 1, none},

        {23, 4, 'a', "Anna's", {{&S::anna_friend, 2}}, none, "Anna Friend +2"},
        {23, 4, 'b', "Lily's", {{&S::lily_friend, 2}}, none, "Lily Friend +2"},
        {23, 4, 'c', "Neither", {{&S::popularity, 1}}, none, "Popularity +1"},
        {23, 25, 'a', "Entertain", {{&S::anna_friend, 1}}, 0, "Anna Friend +1"},
        {23, 25, 'b', "Flirt", {{&S::anna_love, 1}}, 1, "Anna Love +1"},
        {23, 55, 'a', "Nervous System", {{&S::brains, 1}}, none, "Brains +1"},
        {23, 55, 'b', "Skin System", {{&S::brains, 2}}, none, "Brains +2"},
        {23, 55, 'c', "Muscle System", {{&S::brains, 1}}, none, "Brains +1"},

        {24, 6, 'a', "School", {}, 0, none},
        {24, 6, 'b', "Love", {{&S::popularity, 1}}, 1, "Popularity +1"},
        {24, 6, 'c', "Latte", {{&S::popularity, 1}}, 2, "Popularity +1"},
        {24, 61, 'a', "Comfort", {{&S::lily_friend, 1}}, 0, "Lily Friend +1"},
        {24, 61, 'b', "Flirt", {{&S::lily_love, 1}}, 1, "Lily Love +1"},

        {25, 15, 'a', "Friendly", {{&S::sophia_friend, 1}}, 0, "Sophia Friend +1"},
        {25, 15, 'b', "Flirty", {{&S::sophia_love, 1}}, 1, "Sophia Love +1"},
        {25, 40, 'a', "Iced Tea", {}, 0, none},
        {25, 40, 'b', "Mocha Latte", {}, 1, none},
        {25, 40, 'c', "Hot Cocoa", {}, 2, none},

        {26, 9, 'a', "Love V-day", {}, 0, none},
        {26, 9, 'b', "Hate V-day", {}, 1, none},
        {26, 13, 'a', "Chris", {}, 0, none},
        {26, 13, 'b', "Sophia", {}, 1, none},
        {26, 13, 'c', "Myself", {}, 2, none},
        {26, 47, 'a', "Love Notes", {}, 0, none},
        {26, 47, 'b', "Gunners", {}, 1, none},
        {26, 47, 'c', "Dead Eve", {}, 2, none},
        {26, 66, 'a', "Goodnight", {}, 0, none},
        {26, 66, 'b', "Invite in...", {}, 1, none},

        {27, 7, 'a', "Go out", {{&S::popularity, 1}}, 0, "Popularity +1"},
        {27, 7, 'b', "Study", {{&S::brains, 1}}, 1, "Brains +1"},

        {28, 12, 'a', "Classes", {}, 0, none},
        {28, 12, 'b', "Gossip", {}, 1, none},
        {28, 12, 'c', "Coffee", {}, 2, none},

        {29, 38, 'a', "Childhood", {}, 0, none},
        {29, 38, 'b', "Stalking", {}, 1, none},
        {29, 38, 'c', "Gifts", {}, 2, none},
        {29, 47, 'a', "Play Along", {}, 0, none},
        {29, 47, 'b', "Scream", {}, 1, none},

        {30, 40, 'a', "Play Along", {}, 0, none},
        {30, 40, 'b', "Scream", {}, 1, none},

        {31, 26, 'a', "The Same", {}, 0, none},
        {31, 26, 'b', "Hot Tea", {}, 1, none},
        {31, 26, 'c', "Coffee", {}, 2, none},

        {32, 2, 'a', "By Jacob", {{&S::jacob_friend, 1}}, 0, "Jacob Friend +1"},
        {32, 2, 'b', "By Alyssa", {{&S::alyssa_friend, 1}}, 1, "Alyssa Friend +1"},
        {32, 2, 'c', "Alone", {{&S::popularity, -1}}, 2, "Popularity -1"},
        {32, 19, 'a', "Go Play", {{&S::popularity, 3}, {&S::chris_friend, 1}}, 0,
         "Chris Friend +1"},
        {32, 19, 'b', "Study", {{&S::brains, 1}}, 1, "Brains +1"},

        {33, 34, 'a', "Sure", {{&S::lily_friend, 1}}, 0, "Lily Friend +1"},
        {33, 34, 'b', "No room", {{&S::lily_friend, -1}}, 1, "Lily Friend -1"},
        {33, 45, 'a', "Tap Brew", {}, 0, none},
        {33, 45, 'b', "Napalm Shot", {}, 1, none},
        {33, 45, 'c', "Water", {}, 2, none},

        {34, 23, 'a', "Compliment", {{&S::sophia_friend, 1}}, 0, "Sophia Friend +1"},
        {34, 23, 'b', "Flirt", {{&S::sophia_love, 1}}, 1, "Sophia Love +1"},
        {34, 23, 'c', "Mean", {{&S::sophia_friend, -1}}, 2, "Sophia Friend -1"},
        {34, 51, 'a', "Upstairs", {}, 0, none},
        {34, 51, 'b', "Downstairs", {}, 1, none},
        {34, 51, 'c', "Outside", {}, 2, none},

        {35, 10, 'a', "No", {}, 0, none},
        {35, 10, 'b', "Yes", {}, 1, "Cory Friend -1"},

        {36, 16, 'a', "Mocha Latte", {}, 0, none},
        {36, 16, 'b', "Ice Tea", {}, 1, none},
        {36, 16, 'c', "Coffee", {}, 2, none},
        {36, 61, 'a', "Friendly", {{&S::jacob_friend, 1}}, 0, "Jacob Friend +1"},
        {36, 61, 'b', "Flirt", {{&S::jacob_love, 1}}, 1, "Jacob Love +1"},

        {37, 15, 'a', "Paper", {{&S::brains, 1}}, 0, "Brains +1"},
        {37, 15, 'b', "VoriRovo", {{&S::popularity, 2}}, 1, "Popularity +2"},

        {38, 22, 'a', "Sure", {{&S::chris_friend, 1}}, 0, "Chris Friend +1"},
        {38, 22, 'b', "I'm busy", {{&S::chris_friend, -1}}, 1, "Chris Friend -1"},
        {38, 36, 'a', "Hi!", {{&S::anna_friend, 1}}, 0, "Anna Friend +1"},
        {38, 36, 'b', "Ignore", {{&S::anna_friend, -1}}, 1, "Anna Friend -1"},
        {38, 68, 'a', "Friendly", {}, 0, "Peter Friend +1"},
        {38, 68, 'b', "Mean", {}, 1, "Peter Friend -1"},

        {39, 22, 'a', "Friendly", {{&S::sophia_friend, 1}}, 0, "Sophia Friend +1"},
        {39, 22, 'b', "Kiss", {{&S::sophia_love, 1}}, 1, "Sophia love +1"},
        {39, 46, 'a', "Summer", {{&S::popularity, 3}}, 0, "Popularity +3"},
        {39, 46, 'b', "Music", {{&S::popularity, 2}}, 1, "Popularity +2"},
        {39, 46, 'c', "School", {{&S::popularity, 1}}, 2, "Popularity +1"},

        {40, 2, 'a', "Summer", {}, 0, none},
        {40, 2, 'b', "School", {}, 1, none},
        {40, 2, 'c', "Stalkers", {}, 2, none},
        {40, 30, 'a', "Anatomy", {{&S::brains, 1}}, 0, "Brains +1"},
        {40, 30, 'b', "Biology", {{&S::brains, 3}}, 1, "Brains +3"},
        {40, 30, 'c', "Thermodynamics", {{&S::brains, 1}}, 2, "Brains +1"},

        {41, 2, 'a', "Talk", {}, 0, none},
        {41, 2, 'b', "Hide", {}, 1, none},

        {42, 16, 'a', "Mocha Latte", {}, 0, none},
        {42, 16, 'b', "Ice Tea", {}, 1, none},
        {42, 16, 'c', "Coffee", {}, 2, none},

        {43, 12, 'a', "Bubble Club", {}, 0, none},
        {43, 12, 'b', "Frat House", {}, 1, none},

        // The bonus chapter.
        {300, 13, 'a', "Sure", {}, 0, none},
        {300, 13, 'b', "No thanks", {}, 1, none},
        // clang-format on
    };
    // Returned by reference, so the look-ups scan the one shared table and can give out addresses
    // inside it; a returned copy would leave those pointers dangling.
    return table;
}

}  // namespace

// The span only views the static table and owns nothing. Callers may keep it, but can't change
// rows through it, since its elements are const.
std::span<const EffectRow> choice_effect_rows() {
    return rows();
}

// Looks at chapter and answer only, leaving frame and when_code aside, and stops at the first hit.
// In chapter 4 'c' gives false, as frames 18 and 41 offer just 'a' and 'b'. In chapter 12 'c'
// gives true because of frame 3, although frame 9 has no 'c'. A true result thus doesn't promise
// that find_effect will find a row for the current frame.
bool button_has_chapter(char answer, int chapter) {
    return std::ranges::any_of(rows(), [&](const EffectRow& row) {
        return row.chapter == chapter && row.answer == answer;
    });
}

// Walks the table from the top and returns the first row that fits. Chapter 19 frame 47 answer 'b'
// shows the conditional case: temp_choice 0 gives the Sophia row, 1 gives the Chris row, and 2
// gives nullptr. Those two values are also the codes of the answers at frame 41. Look the row up
// before writing its own code: the Sophia row carries code 3, and once temp_choice is 3 the same
// query matches neither row.
const EffectRow* find_effect(int chapter, int frame, char answer, double temp_choice) {
    for (const EffectRow& row : rows()) {
        // All three keys must agree. Frame numbers repeat between chapters (frame 3 is a choice
        // frame in chapters 12, 13, 17 and 21), so a frame alone doesn't identify a choice.
        if (row.chapter != chapter || row.frame != frame || row.answer != answer) continue;
        // A row without when_code passes here whatever temp_choice holds, so an unconditional row
        // placed above a conditional one with the same three keys would hide it. The store's
        // number is a double and the code is widened to match; small whole numbers are exact in a
        // double, so plain equality is enough, and a fractional value such as 0.5 matches no code.
        if (row.when_code && static_cast<double>(*row.when_code) != temp_choice) continue;
        return &row;
    }
    // Reached when the frame offers no such answer, and also when its rows exist but their codes
    // all differ from temp_choice. The caller must test for it before reading the row.
    return nullptr;
}

// Collects at most three captions, one for each answer that has a row. Since temp_choice isn't a
// parameter, the result is the same whatever code is current. Chapter 19 frame 47 has three rows
// but yields two captions, "Cheers!" and "Flirt".
std::vector<std::string> choice_captions(int chapter, int frame) {
    std::vector<std::string> captions;
    // The order of the result comes from this list of letters, not from the order of rows in the
    // table. A fourth answer letter would have to be added here as well, or its caption would be
    // left out.
    for (char answer : {'a', 'b', 'c'}) {
        // The first row of an answer carries its caption; a second row of the
        // same answer (chosen by code) repeats it.
        auto it = std::ranges::find_if(rows(), [&](const EffectRow& row) {
            // when_code is deliberately absent from this test, so rows that share an answer must
            // also share a caption: a different text on the second one would not be returned.
            return row.chapter == chapter && row.frame == frame && row.answer == answer;
        });
        // An answer without a row is skipped, not filled with an empty string, so the size of the
        // result is the number of answers. Index 0, 1, 2 stands for 'a', 'b', 'c' only while a
        // frame uses its letters without a gap, as the rows above do; a frame with just 'a' and
        // 'c' would put the caption of 'c' at index 1.
        if (it != rows().end()) captions.push_back(it->caption);
    }
    // Empty when the chapter and frame have no rows, as for any frame of chapter 5. The strings
    // are copies, so the caller may alter them without touching the table.
    return captions;
}

}  // namespace bw
