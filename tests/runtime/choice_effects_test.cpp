// The choice-effect table against an independent copy of the design's rows,
// and the look-ups the answer buttons use.
#include "runtime/choice_effects.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace bw {
namespace {

// One row a line: chapter | frame | answer | caption | changes | code | notice.
// "20 timer" marks a frame offered by the timer handler, "b, code 0" a row that
// applies only under that code, "follower gain" a call of the follower gain.
constexpr std::string_view kExpectedRows = R"(
1 | 11 | a | So Awesome! | sophia_friend +1 | none | Sophia Friend +1
1 | 11 | b | So Lame! | sophia_friend -1 | none | Sophia Friend -1
1 | 19 | a | Pizza! | none | none | none
1 | 19 | b | Ice Cream! | none | none | none
1 | 19 | c | Salad! | fitness +1 | none | none
1 | 20 timer | a | Clean Cut | none | none | none
1 | 20 timer | b | Rough & Tough | none | none | none
1 | 20 timer | c | Emo & Dark | none | none | none
1 | 21 timer | a | Partying! | popularity +1 | none | none
1 | 21 timer | b | Studying! | brains +1 | none | none
1 | 21 timer | c | Sleeping! | fitness -1 | none | none
1 | 22 timer | a | Find Love | none | none | none
1 | 22 timer | b | Become Rich | brains +1 | none | none
1 | 22 timer | c | Become Famous | popularity +1 | none | none
2 | 11 | a | Friendly | chris_friend +1 | 0 | Chris Friend +1
2 | 11 | b | Rude | chris_friend -1 | 1 | Chris Friend -1
2 | 11 | c | Flirt | chris_love +1 | 2 | Chris Love +1
2 | 25 | a | Totally! | none | none | none
2 | 25 | b | What? | none | none | none
3 | 4 | a | Compliment | sophia_friend +1 | 0 | Sophia Friend +1
3 | 4 | b | Complain | sophia_love -1 | 1 | Sophia Love -1
3 | 4 | c | Flirt | sophia_love +1 | 2 | Sophia Love +1
4 | 18 | a | Go out! | popularity +1 | 0 | Popularity +1
4 | 18 | b | Stay in and study. | brains +1 | 1 | Brains +1
4 | 41 | a | Hell yeah! | chandra_love +1 | none | Chandra Love +1
4 | 41 | b | Let's get a drink | chandra_friend +1 | none | Chandra Friend +1
6 | 8 | a | Yeah, totally! | isaac_friend +1, gpa -0.02 | 0 | Isaac Friend +1
6 | 8 | b | Can't talk now | none | 1 | none
7 | 6 | a | I'd love to! | chris_love +1 | 0 | Chris Love +1
7 | 6 | b | I have plans. | none | 1 | none
8 | 10 | a | Sit in Front. | none | 0 | none
8 | 10 | b | Sit in Back. | none | 1 | none
9 | 18 | a | Stunning! | sophia_love +1 | none | Sophia Love +1
9 | 18 | b | Good, let's go! | sophia_friend +1 | none | Sophia Friend +1
10 | 8 | a | Go in! | none | 0 | none
10 | 8 | b | Let's Knock. | none | 1 | none
11 | 7 | a | Hug Isaac. | isaac_friend +1 | 0 | Isaac Friend +1
11 | 7 | b | Kiss Isaac. | isaac_love +1 | 1 | Isaac Love +1
12 | 3 | a | First Exam. | follower gain | none | none
12 | 3 | b | Pep Rally. | follower gain | none | none
12 | 3 | c | Gossip. | follower gain | none | none
12 | 9 | a | Study tonight. | brains +1 | 0 | Brains +1
12 | 9 | b | Go to Pep rally. | popularity +1 | 1 | Popularity +1
13 | 3 | a | Chris | chris_friend +1 | 0 | Chris Friend +1
13 | 3 | b | Isaac | isaac_friend +1 | 1 | Isaac Friend +1
13 | 3 | c | Chandra | chandra_friend +1 | 2 | Chandra Friend +1
14 | 19 | a | Shopping | popularity +2 | 0 | Popularity +2
14 | 19 | b | Party | popularity +2 | 1 | Popularity +2
15 | 4 | a | Black Friday | none | none | none
15 | 4 | b | Thanksgiving | none | none | none
15 | 26 | a | Bathing Beauty | none | 0 | none
15 | 26 | b | Virginia's Mystery | none | 1 | none
15 | 26 | c | House O' Candy | none | 2 | none
16 | 6 | a | Study | brains +1 | none | Brains +1
16 | 6 | b | Hang out | popularity +2 | none | Popularity +2
16 | 9 | a | Study | brains +1 | none | Brains +1
16 | 9 | b | Hang out | popularity +2 | none | Popularity +2
16 | 13 | a | Study | brains +1 | none | Brains +1
16 | 13 | b | Hang out | popularity +2 | none | Popularity +2
16 | 19 | a | Study | brains +1 | none | Brains +1
16 | 19 | b | Movies | popularity +2 | none | Popularity +2
17 | 3 | a | Holidays | none | none | none
17 | 3 | b | School's Out | none | none | none
18 | 21 | a | Pull Over | none | 0 | none
18 | 21 | b | Keep Going | none | 1 | none
18 | 26 | a | Sharp turn | none | 0 | none
18 | 26 | b | Slam breaks | none | 1 | none
18 | 45 | a | Try to sleep | none | 0 | none
18 | 45 | b | Hold Sophia | none | 1 | none
19 | 27 | a | Going | popularity +2 | 0 | Popularity +2
19 | 27 | b | Not Going | none | 1 | none
19 | 34 | a | Casual | popularity +1 | 0 | Popularity +1
19 | 34 | b | Provocative | popularity +2 | none | Popularity +2
19 | 41 | a | Sophia | sophia_friend +1 | 0 | Sophia Friend +1
19 | 41 | b | Chris | chris_friend +1 | 1 | Chris Friend +1
19 | 47 | a | Cheers! | none | none | none
19 | 47 | b, code 0 | Flirt | sophia_love +1 | 3 | Sophia Love +1
19 | 47 | b, code 1 | Flirt | chris_love +1 | 4 | Chris Love +1
21 | 3 | a | School | none | none | none
21 | 3 | b | Football | none | none | none
21 | 3 | c | Gossip | none | none | none
21 | 18 | a | Comfort | alyssa_friend +1 | 0 | Alyssa Friend +1
21 | 18 | b | Flirt | alyssa_love +1 | 1 | Alyssa love +1
22 | 16 | a | Go in | none | 0 | none
22 | 16 | b | Wait | none | 1 | none
23 | 4 | a | Anna's | anna_friend +2 | none | Anna Friend +2
23 | 4 | b | Lily's | lily_friend +2 | none | Lily Friend +2
23 | 4 | c | Neither | popularity +1 | none | Popularity +1
23 | 25 | a | Entertain | anna_friend +1 | 0 | Anna Friend +1
23 | 25 | b | Flirt | anna_love +1 | 1 | Anna Love +1
23 | 55 | a | Nervous System | brains +1 | none | Brains +1
23 | 55 | b | Skin System | brains +2 | none | Brains +2
23 | 55 | c | Muscle System | brains +1 | none | Brains +1
24 | 6 | a | School | none | 0 | none
24 | 6 | b | Love | popularity +1 | 1 | Popularity +1
24 | 6 | c | Latte | popularity +1 | 2 | Popularity +1
24 | 61 | a | Comfort | lily_friend +1 | 0 | Lily Friend +1
24 | 61 | b | Flirt | lily_love +1 | 1 | Lily Love +1
25 | 15 | a | Friendly | sophia_friend +1 | 0 | Sophia Friend +1
25 | 15 | b | Flirty | sophia_love +1 | 1 | Sophia Love +1
25 | 40 | a | Iced Tea | none | 0 | none
25 | 40 | b | Mocha Latte | none | 1 | none
25 | 40 | c | Hot Cocoa | none | 2 | none
26 | 9 | a | Love V-day | none | 0 | none
26 | 9 | b | Hate V-day | none | 1 | none
26 | 13 | a | Chris | none | 0 | none
26 | 13 | b | Sophia | none | 1 | none
26 | 13 | c | Myself | none | 2 | none
26 | 47 | a | Love Notes | none | 0 | none
26 | 47 | b | Gunners | none | 1 | none
26 | 47 | c | Dead Eve | none | 2 | none
26 | 66 | a | Goodnight | none | 0 | none
26 | 66 | b | Invite in... | none | 1 | none
27 | 7 | a | Go out | popularity +1 | 0 | Popularity +1
27 | 7 | b | Study | brains +1 | 1 | Brains +1
28 | 12 | a | Classes | none | 0 | none
28 | 12 | b | Gossip | none | 1 | none
28 | 12 | c | Coffee | none | 2 | none
29 | 38 | a | Childhood | none | 0 | none
29 | 38 | b | Stalking | none | 1 | none
29 | 38 | c | Gifts | none | 2 | none
29 | 47 | a | Play Along | none | 0 | none
29 | 47 | b | Scream | none | 1 | none
30 | 40 | a | Play Along | none | 0 | none
30 | 40 | b | Scream | none | 1 | none
31 | 26 | a | The Same | none | 0 | none
31 | 26 | b | Hot Tea | none | 1 | none
31 | 26 | c | Coffee | none | 2 | none
32 | 2 | a | By Jacob | jacob_friend +1 | 0 | Jacob Friend +1
32 | 2 | b | By Alyssa | alyssa_friend +1 | 1 | Alyssa Friend +1
32 | 2 | c | Alone | popularity -1 | 2 | Popularity -1
32 | 19 | a | Go Play | popularity +3, chris_friend +1 | 0 | Chris Friend +1
32 | 19 | b | Study | brains +1 | 1 | Brains +1
33 | 34 | a | Sure | lily_friend +1 | 0 | Lily Friend +1
33 | 34 | b | No room | lily_friend -1 | 1 | Lily Friend -1
33 | 45 | a | Tap Brew | none | 0 | none
33 | 45 | b | Napalm Shot | none | 1 | none
33 | 45 | c | Water | none | 2 | none
34 | 23 | a | Compliment | sophia_friend +1 | 0 | Sophia Friend +1
34 | 23 | b | Flirt | sophia_love +1 | 1 | Sophia Love +1
34 | 23 | c | Mean | sophia_friend -1 | 2 | Sophia Friend -1
34 | 51 | a | Upstairs | none | 0 | none
34 | 51 | b | Downstairs | none | 1 | none
34 | 51 | c | Outside | none | 2 | none
35 | 10 | a | No | none | 0 | none
35 | 10 | b | Yes | none | 1 | Cory Friend -1
36 | 16 | a | Mocha Latte | none | 0 | none
36 | 16 | b | Ice Tea | none | 1 | none
36 | 16 | c | Coffee | none | 2 | none
36 | 61 | a | Friendly | jacob_friend +1 | 0 | Jacob Friend +1
36 | 61 | b | Flirt | jacob_love +1 | 1 | Jacob Love +1
37 | 15 | a | Paper | brains +1 | 0 | Brains +1
37 | 15 | b | VoriRovo | popularity +2 | 1 | Popularity +2
38 | 22 | a | Sure | chris_friend +1 | 0 | Chris Friend +1
38 | 22 | b | I'm busy | chris_friend -1 | 1 | Chris Friend -1
38 | 36 | a | Hi! | anna_friend +1 | 0 | Anna Friend +1
38 | 36 | b | Ignore | anna_friend -1 | 1 | Anna Friend -1
38 | 68 | a | Friendly | none | 0 | Peter Friend +1
38 | 68 | b | Mean | none | 1 | Peter Friend -1
39 | 22 | a | Friendly | sophia_friend +1 | 0 | Sophia Friend +1
39 | 22 | b | Kiss | sophia_love +1 | 1 | Sophia love +1
39 | 46 | a | Summer | popularity +3 | 0 | Popularity +3
39 | 46 | b | Music | popularity +2 | 1 | Popularity +2
39 | 46 | c | School | popularity +1 | 2 | Popularity +1
40 | 2 | a | Summer | none | 0 | none
40 | 2 | b | School | none | 1 | none
40 | 2 | c | Stalkers | none | 2 | none
40 | 30 | a | Anatomy | brains +1 | 0 | Brains +1
40 | 30 | b | Biology | brains +3 | 1 | Brains +3
40 | 30 | c | Thermodynamics | brains +1 | 2 | Brains +1
41 | 2 | a | Talk | none | 0 | none
41 | 2 | b | Hide | none | 1 | none
42 | 16 | a | Mocha Latte | none | 0 | none
42 | 16 | b | Ice Tea | none | 1 | none
42 | 16 | c | Coffee | none | 2 | none
43 | 12 | a | Bubble Club | none | 0 | none
43 | 12 | b | Frat House | none | 1 | none
300 | 13 | a | Sure | none | 0 | none
300 | 13 | b | No thanks | none | 1 | none
)";

// Turns the names in the changes column into members of Store. The rows compare these member
// pointers, so a change aimed at the wrong person or trait fails even when its amount is right. A
// new name in the expected rows needs an entry here first.
const std::map<std::string, NumberField, std::less<>> kFields = {
    {"sophia_friend", &Store::sophia_friend},
    {"sophia_love", &Store::sophia_love},
    {"chris_friend", &Store::chris_friend},
    {"chris_love", &Store::chris_love},
    {"chandra_friend", &Store::chandra_friend},
    {"chandra_love", &Store::chandra_love},
    {"isaac_friend", &Store::isaac_friend},
    {"isaac_love", &Store::isaac_love},
    {"alyssa_friend", &Store::alyssa_friend},
    {"alyssa_love", &Store::alyssa_love},
    {"anna_friend", &Store::anna_friend},
    {"anna_love", &Store::anna_love},
    {"lily_friend", &Store::lily_friend},
    {"lily_love", &Store::lily_love},
    {"jacob_friend", &Store::jacob_friend},
    {"jacob_love", &Store::jacob_love},
    {"fitness", &Store::fitness},
    {"brains", &Store::brains},
    {"popularity", &Store::popularity},
    {"gpa", &Store::gpa},
};

// Cuts text at sep and trims blanks from both ends of each part, so "1 | 11 | a" gives "1", "11"
// and "a". An empty part in the middle is kept as "", which holds the columns in place. A
// separator at the very end adds no part.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    // The braces matter: with parentheses this line would declare a function named in, not a
    // stream.
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, sep)) {
        // A part made of blanks alone has no first character to find. It must be caught before
        // substr, which throws when its start is past the end.
        const auto first = part.find_first_not_of(' ');
        const auto last = part.find_last_not_of(' ');
        // Both ends are included, hence the + 1: in " So Awesome! " first is 1 and last is 11,
        // which gives 11 characters. The blank inside the caption stays.
        parts.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
    }
    return parts;
}

// Builds an expected row from the seven columns of one line. For example "19 | 47 | b, code 0 |
// Flirt | sophia_love +1 | 3 | Sophia Love +1" becomes answer b under code 0, with one change of
// +1, the new code 3 and the notice.
EffectRow parse_row(const std::string& line) {
    const std::vector<std::string> c = split(line, '|');
    // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot be
    // used in a function that returns a row.
    EXPECT_EQ(c.size(), 7u) << line;
    // A column that says "none" leaves its field at the default set here, and the comparison then
    // expects that same default from the real table.
    EffectRow row{};
    row.chapter = std::stoi(c[0]);
    // stoi stops at the first character that is not a digit, so "20 timer" still gives 20; the
    // next line picks up the word after it.
    row.frame = std::stoi(c[1]);
    row.from_timer = c[1].ends_with(" timer");
    // Only the first letter counts, so "b, code 0" is filed under b like a plain row.
    row.answer = c[2][0];
    // The prefix "b, code " is eight characters long, so substr(8) leaves just the number. Rows
    // without it keep the default and apply under any code.
    if (c[2].starts_with("b, code ")) row.when_code = std::stoi(c[2].substr(8));
    row.caption = c[3];
    // Has to be tested before the general case: "follower" is no name in kFields, and looking it
    // up would throw.
    if (c[4] == "follower gain") {
        row.follower_gain = true;
    } else if (c[4] != "none") {
        // A cell may hold more than one change: "isaac_friend +1, gpa -0.02" gives two. Their
        // order is kept, because the test compares them by position.
        for (const std::string& change : split(c[4], ',')) {
            // split has already trimmed the blank after the comma. If it were still there, the
            // first word would be empty and the name would come second.
            const std::vector<std::string> words = split(change, ' ');
            // at() throws on a name that is not in kFields, so a misspelt row stops the test
            // instead of losing its change. stod reads the sign as well, so "+1" is 1.
            row.changes.push_back({kFields.at(words[0]), std::stod(words[1])});
        }
    }
    // "none" and 0 are different things here: 0 is a real code, given for instance by the first
    // answer of 2/11.
    if (c[5] != "none") row.code = std::stoi(c[5]);
    // The notice is taken letter for letter, with the small l of "Alyssa love +1". It is not
    // worked out from the changes: 35/10 b has a notice but changes nothing.
    if (c[6] != "none") row.notice = c[6];
    return row;
}

// Keeps the rows in the order of the text, which is the order the real table must have.
std::vector<EffectRow> expected_rows() {
    std::vector<EffectRow> rows;
    for (const std::string& line : split(kExpectedRows, '\n')) {
        // The raw string opens with a line break, so its first part is empty and has no columns to
        // parse.
        if (!line.empty()) rows.push_back(parse_row(line));
    }
    return rows;
}

// Short label for messages, such as "19/47/b". It is not unique, since the two b rows of that
// frame share it.
std::string describe(const EffectRow& row) {
    return std::to_string(row.chapter) + "/" + std::to_string(row.frame) + "/" + row.answer;
}

// Compares by position, so a row that is right but in the wrong place fails as well. Adding a row
// to the table means adding the same row at the same place in kExpectedRows.
TEST(ChoiceEffects, TableMatchesTheDesignRowForRow) {
    const std::vector<EffectRow> expected = expected_rows();
    const std::span<const EffectRow> actual = choice_effect_rows();
    // Stops here when the counts differ, since the loop would otherwise read past the end of the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const EffectRow& want = expected[i];
        const EffectRow& got = actual[i];
        // The index is part of the trace because the label alone cannot tell apart two rows with
        // the same key.
        SCOPED_TRACE("row " + std::to_string(i) + ", expected " + describe(want));
        EXPECT_EQ(got.chapter, want.chapter);
        EXPECT_EQ(got.frame, want.frame);
        EXPECT_EQ(got.answer, want.answer);
        EXPECT_EQ(got.caption, want.caption);
        // Must hold before the loop below, which indexes both lists by the same k.
        ASSERT_EQ(got.changes.size(), want.changes.size());
        for (size_t k = 0; k < want.changes.size(); ++k) {
            EXPECT_EQ(got.changes[k].field, want.changes[k].field) << "change " << k;
            // A delta such as -0.02 has no exact binary form, so the two are compared within a few
            // rounding steps and not bit by bit.
            EXPECT_DOUBLE_EQ(got.changes[k].delta, want.changes[k].delta) << "change " << k;
        }
        EXPECT_EQ(got.code, want.code);
        EXPECT_EQ(got.notice, want.notice);
        EXPECT_EQ(got.follower_gain, want.follower_gain);
        EXPECT_EQ(got.from_timer, want.from_timer);
        EXPECT_EQ(got.when_code, want.when_code);
    }
}

// Lists the choices a second time by key and number of answers, which catches a frame or answer
// missing from both the table and the expected rows.
TEST(ChoiceEffects, EveryKeyHasItsNumberOfAnswers) {
    // chapter, frame, number of answers
    const std::vector<std::tuple<int, int, int>> keys = {
        {1, 11, 2},  {1, 19, 3},  {1, 20, 3},  {1, 21, 3},  {1, 22, 3},   {2, 11, 3},  {2, 25, 2},
        {3, 4, 3},   {4, 18, 2},  {4, 41, 2},  {6, 8, 2},   {7, 6, 2},    {8, 10, 2},  {9, 18, 2},
        {10, 8, 2},  {11, 7, 2},  {12, 3, 3},  {12, 9, 2},  {13, 3, 3},   {14, 19, 2}, {15, 4, 2},
        {15, 26, 3}, {16, 6, 2},  {16, 9, 2},  {16, 13, 2}, {16, 19, 2},  {17, 3, 2},  {18, 21, 2},
        {18, 26, 2}, {18, 45, 2}, {19, 27, 2}, {19, 34, 2}, {19, 41, 2},  {19, 47, 2}, {21, 3, 3},
        {21, 18, 2}, {22, 16, 2}, {23, 4, 3},  {23, 25, 2}, {23, 55, 3},  {24, 6, 3},  {24, 61, 2},
        {25, 15, 2}, {25, 40, 3}, {26, 9, 2},  {26, 13, 3}, {26, 47, 3},  {26, 66, 2}, {27, 7, 2},
        {28, 12, 3}, {29, 38, 3}, {29, 47, 2}, {30, 40, 2}, {31, 26, 3},  {32, 2, 3},  {32, 19, 2},
        {33, 34, 2}, {33, 45, 3}, {34, 23, 3}, {34, 51, 3}, {35, 10, 2},  {36, 16, 3}, {36, 61, 2},
        {37, 15, 2}, {38, 22, 2}, {38, 36, 2}, {38, 68, 2}, {39, 22, 2},  {39, 46, 3}, {40, 2, 3},
        {40, 30, 3}, {41, 2, 2},  {42, 16, 3}, {43, 12, 2}, {300, 13, 2},
    };
    // A set holds each letter once, so the three rows of 19/47, one a and two b, count as two
    // answers.
    std::map<std::pair<int, int>, std::set<char>> answers;
    for (const EffectRow& row : choice_effect_rows()) {
        answers[{row.chapter, row.frame}].insert(row.answer);
    }
    // Must come before the loop: operator[] there adds an empty entry for a key it does not find,
    // and the size would then grow. Equal sizes, with each listed key found below, leave no room
    // for other keys.
    EXPECT_EQ(answers.size(), keys.size()) << "the table holds keys outside the lists";
    for (const auto& [chapter, frame, count] : keys) {
        // A key missing from the table gives an empty set here, which matches neither of the
        // wanted ones.
        const std::set<char>& got = answers[{chapter, frame}];
        // Answers run from a without a gap, so the count alone tells which letters to expect: 2
        // means a and b, 3 means a, b and c.
        const std::set<char> want =
            count == 3 ? std::set<char>{'a', 'b', 'c'} : std::set<char>{'a', 'b'};
        EXPECT_EQ(got, want) << "chapter " << chapter << " frame " << frame;
        // The captions are counted by answer and not by row, so 19/47 has to give two.
        EXPECT_EQ(choice_captions(chapter, frame).size(), static_cast<size_t>(count))
            << "chapter " << chapter << " frame " << frame;
    }
}

// Checks which chapters each answer button reacts to at all, whatever the frame.
TEST(ChoiceEffects, ButtonsHaveBlocksForTheirChapters) {
    // Chapters 1 to 43 without 5 and 20, and the separate chapter 300, make 42 chapters. Buttons a
    // and b share this set, because no choice has fewer than two answers.
    std::set<int> ab = {300};
    for (int chapter = 1; chapter <= 43; ++chapter) {
        if (chapter != 5 && chapter != 20) ab.insert(chapter);
    }
    // A chapter belongs here as soon as one of its frames has a third answer: 25 is in because of
    // frame 40, although frame 15 offers only two.
    const std::set<int> c = {1,  2,  3,  12, 13, 15, 21, 23, 24, 25, 26,
                             28, 29, 31, 32, 33, 34, 36, 39, 40, 42};
    // The range goes past both ends and through the gaps, so chapters such as 0, 5, 20, 44 to 299
    // and 301 must be refused too.
    for (int chapter = -1; chapter <= 301; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        EXPECT_EQ(button_has_chapter('a', chapter), ab.contains(chapter));
        EXPECT_EQ(button_has_chapter('b', chapter), ab.contains(chapter));
        EXPECT_EQ(button_has_chapter('c', chapter), c.contains(chapter));
    }
}

// The only key where one answer has two rows, so the look-up needs the current code to choose
// between them.
TEST(ChoiceEffects, FlirtAtTheFirstPartyFollowsTheCompanionsCode) {
    // The last argument is the code as it stands before the press. In the rows of 19/41 the answer
    // Sophia carries code 0 and Chris code 1, and these are the two values tried here.
    const EffectRow* with_sophia = find_effect(19, 47, 'b', 0);
    // Ends the test on null, since the lines below read through the pointer.
    ASSERT_NE(with_sophia, nullptr);
    EXPECT_EQ(with_sophia->code, 3);
    // Exactly one change: the press must not raise the love of both companions.
    ASSERT_EQ(with_sophia->changes.size(), 1u);
    EXPECT_EQ(with_sophia->changes[0].field, &Store::sophia_love);
    EXPECT_EQ(with_sophia->notice, "Sophia Love +1");

    // Same key and same letter as above; only the code differs, and with it the field, the new
    // code and the notice.
    const EffectRow* with_chris = find_effect(19, 47, 'b', 1);
    ASSERT_NE(with_chris, nullptr);
    EXPECT_EQ(with_chris->code, 4);
    ASSERT_EQ(with_chris->changes.size(), 1u);
    EXPECT_EQ(with_chris->changes[0].field, &Store::chris_love);
    EXPECT_EQ(with_chris->notice, "Chris Love +1");

    // A code already turned into 3 matches neither row: one press, one change.
    EXPECT_EQ(find_effect(19, 47, 'b', 3), nullptr);
    // "Cheers!" applies whatever the code.
    EXPECT_NE(find_effect(19, 47, 'a', 3), nullptr);

    // No code is passed here, and the two b rows still give a single "Flirt".
    EXPECT_EQ(choice_captions(19, 47), (std::vector<std::string>{"Cheers!", "Flirt"}));
}

// Each miss lies near a real row, so a look-up that ignores part of the key would find something.
// 21/18 c, for example, has a chapter with a third answer, but at frame 3.
TEST(ChoiceEffects, LookupsOutsideTheTableFindNothing) {
    // chapter, frame, answer
    const std::vector<std::tuple<int, int, char>> misses = {
        {5, 1, 'a'},     // a chapter without choices
        {2, 12, 'a'},    // the response frame after a choice
        {21, 18, 'c'},   // a two-way choice has no third answer
        {44, 1, 'a'},    // the unfinished chapter
        {0, 11, 'a'},    // a chapter key moved the chapter out of range
        {300, 14, 'b'},  // the bonus chapter after its choice
    };
    // The code is 0 throughout, so rows that apply under any code or under code 0 could match if
    // their key did.
    for (const auto& [chapter, frame, answer] : misses) {
        EXPECT_EQ(find_effect(chapter, frame, answer, 0), nullptr)
            << chapter << "/" << frame << "/" << answer;
    }
    // A frame without a choice gives an empty list.
    EXPECT_TRUE(choice_captions(5, 1).empty());
    // A known frame is read as well, to show that the look-up can succeed. The captions must come
    // in the order a, b, c.
    EXPECT_EQ(choice_captions(2, 11), (std::vector<std::string>{"Friendly", "Rude", "Flirt"}));
}

}  // namespace
}  // namespace bw
