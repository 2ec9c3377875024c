// The text prompt's editing: only valid UTF-8 and no control characters get in, and the text
// keeps to 24 characters, however many bytes they take.
#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

TEST(Prompt, TypedTextKeepsOnlyValidPrintableUtf8) {
    const struct {
        std::string typed;
        std::string text;
    } cases[] = {
        {"Alex", "Alex"},
        {"Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xb2",
         "Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xb2"},
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF, the last code point
        {"A\xc0\xaf"
         "B\xc1\xbf"
         "C",
         "ABC"},  // overlong two-byte forms
        {"A\xe0\x80\xaf"
         "B\xf0\x80\x80\xaf"
         "C",
         "ABC"},  // overlong three- and four-byte
        {"A\xed\xa0\x80"
         "B\xed\xbf\xbf"
         "C",
         "ABC"},  // surrogates
        {"A\xf4\x90\x80\x80"
         "B\xf5\x80\x80\x80"
         "C",
         "ABC"},  // above U+10FFFF
        {"A\xff\xfe"
         "B\x80"
         "C",
         "ABC"},  // stray bytes
        {"A\xe6\x97"
         "B\xf0\x9f\x8e",
         "AB"},  // cut-off sequences
        {"A\x01\x1f\x7f"
         "B\n\t"
         "C",
         "ABC"},  // C0 controls and DEL
        {"A\xc2\x80"
         "B\xc2\x9f"
         "C\xc2\xa0",
         "ABC\xc2\xa0"},  // C1 controls; NBSP is text
    };
    for (const auto& c : cases) {
        Prompt prompt;
        prompt.open("Name?", "", nullptr);
        prompt.type(c.typed);
        EXPECT_EQ(prompt.text(), c.text) << c.typed;
    }
}

TEST(Prompt, KeepsToTwentyFourCharactersAndBackspaceTakesAWholeOne) {
    const std::string snow = "\xe2\x9d\x84";  // three bytes
    Prompt prompt;
    prompt.open("Name?", "", nullptr);
    std::string typed;
    for (int i = 0; i < 30; ++i) typed += i % 2 ? snow : std::string("\xff") + "a";
    prompt.type(typed);
    std::string expected;
    for (int i = 0; i < 24; ++i) expected += i % 2 ? snow : "a";
    EXPECT_EQ(prompt.text(), expected);
    prompt.backspace();
    EXPECT_EQ(prompt.text(), expected.substr(0, expected.size() - snow.size()));
}

TEST(Prompt, ADefaultThatIsNotUtf8IsEditedCleanAndCancelGivesItBackWhole) {
    const std::string saved = "Al\xffx";
    std::string result;
    Prompt prompt;
    prompt.open("Name?", saved, [&](const std::string& text) { result = text; });
    EXPECT_EQ(prompt.text(), "Alx");
    prompt.cancel();
    EXPECT_EQ(result, saved);
}

}  // namespace
}  // namespace bw
