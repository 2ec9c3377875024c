// The book reads as one: house spelling, and no stock phrase used twice. The
// lists are the habits that crept in when chapters were written apart; a new
// line that brings one back fails here before an editor has to find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/chapter.h"
#include "story/story.h"

namespace bw {
namespace {

// Names a line's place for failure messages. The frame is that of the block holding the line, so
// several lines of one block share the same place.
struct Where {
    int chapter;
    int frame;
};

// Every distinct line of the book, lower-cased, with the first place it stands.
// A line repeated word for word (chapter 44 opens with chapter 43's lines) counts once.
std::map<std::string, Where> book_lines() {
    // Keyed by text, so tests that walk the map meet lines in alphabetical order, not story order,
    // and list the places they find in that order.
    std::map<std::string, Where> lines;
    for (const Chapter* c : story_chapters())
        for (const auto* list : {&c->tap.list, &c->timer.list})
            for (const Block& b : *list)
                for (const Line& l : b.lines) {
                    std::string text = l.text;
                    // The lambda takes unsigned char because std::tolower is undefined for a
                    // negative char, which a non-ASCII byte can be. Phrase lists compared with
                    // this text must therefore be lower-case themselves.
                    std::transform(text.begin(), text.end(), text.begin(),
                                   [](unsigned char ch) { return std::tolower(ch); });
                    // emplace leaves an existing entry alone, so a repeated line keeps its first
                    // place: by the order of story_chapters(), then the tap list before the timer
                    // list. Assigning through operator[] would report the last place instead.
                    lines.emplace(text, Where{c->number, b.frame});
                }
    return lines;
}

// Only letters belong to a word; digits, spaces, hyphens and apostrophes end one. So "mum's" still
// counts as "mum", while "maximum" does not.
bool is_word_char(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whole-word (or whole-phrase) occurrences of `what` in `text`.
int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    // Moving on by one character rather than by the phrase's length lets matches overlap: "knock
    // knock" is found at 0 and at 6 in "knock knock knock" and counts twice. A match rejected at
    // its edges also hides no later one.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        // The test for position 0 must come first, since text[at - 1] has nothing to read at the
        // start of the line.
        const bool starts = at == 0 || !is_word_char(text[at - 1]);
        const std::size_t end = at + what.size();
        // For "tyre" in "tyres", end is 4 and text[4] is 's', so the match is dropped. That is why
        // a plural needs its own entry in a word list.
        const bool ends = end >= text.size() || !is_word_char(text[end]);
        if (starts && ends) ++n;
    }
    return n;
}

TEST(HouseStyle, AmericanSpellingThroughout) {
    // Entries must be lower-case and are matched as whole words or phrases, so each inflected form
    // to be caught is spelled out. An entry with spaces or a hyphen matches only with exactly
    // those characters between its words.
    const char* british[] = {"colour",        "colours",
                             "coloured",      "favourite",
                             "favourites",    "neighbour",
                             "neighbours",    "jewellery",
                             "travelling",    "travelled",
                             "behaviour",     "grey",
                             "pyjamas",       "theatre",
                             "theatres",      "tyres",
                             "tyre",          "sombre",
                             "towards",       "cosy",
                             "recognise",     "recognised",
                             "realise",       "realised",
                             "apologise",     "apologised",
                             "organise",      "organised",
                             "centre",        "honour",
                             "humour",        "defence",
                             "licence",       "practise",
                             "learnt",        "whilst",
                             "amongst",       "mum",
                             "programme",     "cheque",
                             "make-up",       "open mic night",
                             "type casting",  "properly impressive",
                             "in first year", "in second year",
                             "in third year", "in fourth year",
                             "sit an",        "february the",
                             "half past",     "shoe shop",
                             "game shop",     "goodnight"};
    for (const auto& [text, where] : book_lines())
        for (const char* word : british)
            EXPECT_EQ(count_of(text, word), 0) << "\"" << word << "\" in chapter " << where.chapter
                                               << " frame " << where.frame << ": " << text;
}

TEST(HouseStyle, EveryStockPhraseAtMostOnceInTheBook) {
    // The limit applies to each entry by itself: "take a deep breath" and "takes a deep breath"
    // may stand once each. Forms that should share one allowance belong in a Habit of the next
    // test.
    const char* stock[] = {
        "coming right up", "speaking of", "take a deep breath", "takes a deep breath",
        "how are you holding up", "likes start rolling in", "knock, knock", "knock knock",
        "see this coming", "see that coming", "before you know it", "i owe you one",
        "you two are adorable", "still out there", "lifesaver", "only just beginning",
        "everything in between", "a night to remember", "oh my god",
        "you don't have to ask me twice", "like his life depends on it", "heart attack",
        "hit me with your best shot", "don't forget about us little people", "you had one job",
        "say no more", "read you like a book", "burning daylight", "home sweet home",
        "fancy meeting you here", "bright and early", "hall of fame", "where's the fire",
        "welcome to the madhouse", "born ready", "you clean up nice", "well, well", "fall flat",
        "most beautiful girl", "only they understand", "thought you'd never ask",
        // set lines that were written twice
        "rain streams down", "through the scanner", "brain is full", "people would pay"};
    // Built once before the loop, because every phrase searches the whole book.
    const auto lines = book_lines();
    for (const char* phrase : stock) {
        // Holds one entry per occurrence, not per line: a phrase standing twice in a single line
        // adds the same place twice and fails the limit of one.
        std::vector<std::string> places;
        for (const auto& [text, where] : lines)
            for (int i = count_of(text, phrase); i > 0; --i)
                places.push_back("chapter " + std::to_string(where.chapter) + " frame " +
                                 std::to_string(where.frame));
        std::string all;
        for (const auto& p : places) all += "\n  " + p;
        EXPECT_LE(places.size(), 1u)
            << "\"" << phrase << "\" stands " << places.size() << " times:" << all;
    }
}

// Places of a phrase in the book: whole words, or anywhere for punctuation.
std::vector<std::string> places_of(const std::map<std::string, Where>& lines,
                                   const std::string& phrase, bool opener) {
    std::vector<std::string> places;
    // The first character decides how the phrase is searched, so the phrase must not be empty.
    // "?!" and "!!" take the punctuation branch, since they often follow a letter directly and the
    // whole-word test would reject them there.
    const bool words = is_word_char(phrase.front());
    for (const auto& [text, where] : lines) {
        int n = 0;
        if (opener) {
            // The bool becomes 0 or 1, so a line counts at most once as an opener. With "deal",
            // the lines "deal." and "deal" count, but "dealing with it" does not, and neither does
            // "it's a deal".
            n = text.starts_with(phrase) &&
                (text.size() == phrase.size() || !is_word_char(text[phrase.size()]));
        } else if (words) {
            n = count_of(text, phrase);
        } else {
            // Skips the whole match, unlike count_of, so a run of marks isn't counted at every
            // offset: "!!!" holds one "!!" and "!!!!" holds two.
            for (std::size_t at = text.find(phrase); at != std::string::npos;
                 at = text.find(phrase, at + phrase.size()))
                ++n;
        }
        for (; n > 0; --n)
            places.push_back("chapter " + std::to_string(where.chapter) + " frame " +
                             std::to_string(where.frame));
    }
    return places;
}

// The book's habits: each may stand once or twice, never as a refrain.
TEST(HouseStyle, EveryHabitAtMostTwiceInTheBook) {
    // All phrases of one habit share a single allowance of two. They are searched separately and
    // their places added up, so a phrase that contains another as whole words would count the same
    // spot twice.
    struct Habit {
        const char* name;
        std::vector<std::string> phrases;
        bool opener = false;  // only a line that opens with it counts
    };
    const Habit habits[] = {
        {"honestly", {"honestly"}},
        {"a familiar face", {"familiar face"}},
        {"whoa as an opener", {"whoa"}, true},
        {"without a word", {"without a word", "without another word"}},
        {"blushing", {"blush", "blushes", "blushing", "bright red", "turns red", "goes red"}},
        {"?!", {"?!"}},
        {"!!", {"!!"}},
        {"way too", {"way too"}},
        {"look who", {"look who"}},
        {"there you are", {"there you are", "there you two are"}},
        {"posting a photo", {"you post a photo", "you post a picture"}},
        {"catch a movie", {"catch a movie"}},
        {"takes your hand", {"takes your hand"}},
        {"the rest of the night", {"the rest of the night"}},
        {"dragging out of bed", {"drag yourself", "drag sophia"}},
        {"wall to wall", {"wall to wall"}},
        {"shots for everyone", {"shots for everyone"}},
        {"ready to go", {"ready to go"}},
        {"elevator doors", {"elevator doors"}},
        {"more than anyone", {"more than anyone"}},
        {"wouldn't miss it", {"wouldn't miss it"}},
        {"room for two", {"room for two"}},
        {"a crowd that explodes", {"explodes", "erupts"}},
        {"i promise", {"i promise", "i promised"}},
        {"wait as an opener", {"wait"}, true},
        {"deal as a reply", {"deal"}, true},
        {"stalking for weeks", {"for weeks"}},
        {"neighbor as a greeting", {"neighbor", "neighbors"}},
    };
    const auto lines = book_lines();
    for (const Habit& h : habits) {
        std::vector<std::string> places;
        for (const std::string& phrase : h.phrases)
            for (std::string& p : places_of(lines, phrase, h.opener))
                places.push_back(std::move(p));
        std::string all;
        for (const auto& p : places) all += "\n  " + p;
        // With "blush" once, "blushing" once and "turns red" once, the habit stands at three and
        // fails, though each form appears only once.
        EXPECT_LE(places.size(), 2u) << h.name << " stands " << places.size() << " times:" << all;
    }
}

// "!" is kept for a real surprise: no voice shouts through a good share of its lines.
TEST(HouseStyle, ExclamationMarksStayRare) {
    // The share is the largest part of a speaker's lines that may contain "!". This test walks the
    // chapters directly instead of using book_lines(), which drops the speaker and merges repeated
    // lines; here each repetition counts.
    struct Cap {
        const char* speaker;
        double share;
    };
    for (const Cap cap : {Cap{"Sophia", 0.15}, Cap{"player", 0.10}}) {
        int lines = 0, loud = 0;
        std::string all;
        for (const Chapter* c : story_chapters())
            for (const auto* list : {&c->tap.list, &c->timer.list})
                for (const Block& b : *list)
                    for (const Line& l : b.lines) {
                        if (l.speaker != cap.speaker) continue;
                        ++lines;
                        // A line is loud or not, however many marks it has, so "no!!" weighs the
                        // same as "no!" and "?!" counts too.
                        if (l.text.find('!') == std::string::npos) continue;
                        ++loud;
                        all += "\n  chapter " + std::to_string(c->number) + " frame " +
                               std::to_string(b.frame) + ": " + l.text;
                    }
        // Without this, a speaker name that matches no line would pass the next check as 0 out of
        // 0.
        ASSERT_GT(lines, 0) << cap.speaker;
        // The product stays a double, so nothing is rounded: at 0.15, 210 lines allow 31.5, which
        // lets 31 loud lines pass and fails 32.
        EXPECT_LE(loud, cap.share * lines)
            << cap.speaker << ": " << loud << " of " << lines << " lines with \"!\":" << all;
    }
}

// About 200 characters is what four lines of the box hold with room to spare.
TEST(HouseStyle, NoLineOverTwoHundredCharacters) {
    // The limit is inclusive, and size() counts bytes: a character stored as several bytes uses up
    // that many of the 200.
    for (const auto& [text, where] : book_lines())
        EXPECT_LE(text.size(), 200u)
            << "chapter " << where.chapter << " frame " << where.frame << ": " << text;
}

}  // namespace
}  // namespace bw
