/*
 * Runs validation, replacement and dropping over one table of byte strings, where each maximal
 * broken part counts as one error: \xC0\xAF gives two U+FFFD, but the cut-off \xE2\x82 gives one.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

struct Case {
    const char* what;
    std::string bytes;
    bool valid;
    std::string replaced;
};

TEST(Utf8, ValidatesAndReplacesMaximalSubparts) {
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"ascii", "Sophia", true, "Sophia"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true,
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"stray continuation", "a\x80z", false, "a" + r + "z"},
        {"overlong slash", "\xC0\xAF", false, r + r},
        {"overlong three-byte", "\xE0\x80\xAF", false, r + r + r},
        {"surrogate", "\xED\xA0\x80", false, r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, r + r + r + r},
        {"F5 lead", "\xF5\x80", false, r + r},
        {"cut-off at the end", "ok\xE2\x82", false, "ok" + r},
        {"cut-off before ascii", "\xF0\x9F\x98x", false, r + "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.what;
        EXPECT_EQ(replace_invalid_utf8(c.bytes), c.replaced) << c.what;
        // Holds for the valid rows too; what exactly remains after dropping is checked once below.
        EXPECT_TRUE(is_valid_utf8(drop_invalid_utf8(c.bytes))) << c.what;
    }
    // Dropped bytes leave no mark behind. The literal is split because b and c are hex digits and
    // would join the escape before them.
    EXPECT_EQ(drop_invalid_utf8("a\xC0\xAF"
                                "b\xED\xA0\x80"
                                "c"),
              "abc");
}

}  // namespace
}  // namespace bw
