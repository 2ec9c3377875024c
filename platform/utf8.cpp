/*
 * Checks UTF-8 strictly and repairs text that fails. utf8_sequence() judges one position, and both
 * the validity check and the repair walk the text with it. Where it returns 0, repaired() asks
 * invalid_run() how many bytes to skip, and the two public repair functions differ only in what
 * they put in that place.
 */
#include "platform/utf8.h"

namespace bw {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// How many bytes of a sequence starting at s[i] are a valid prefix: the
// "maximal subpart" that one replacement character stands for.
std::size_t invalid_run(std::string_view s, std::size_t i) {
    auto lead = static_cast<unsigned char>(s[i]);
    std::size_t need = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    // F5 to FF pass the E0 test above and would count as three bytes; they can start nothing, so
    // each is a run of its own.
    if (lead >= 0xF5 || need == 1) return 1;
    std::size_t n = 1;
    while (n < need && i + n < s.size()) {
        auto c = static_cast<unsigned char>(s[i + n]);
        unsigned char lo = 0x80, hi = 0xBF;
        // Only the second byte has a narrower range. E0 80 stops at one byte, and the 80 then
        // becomes a run of its own, while E2 82 followed by "A" is one run of two and keeps the
        // "A".
        if (n == 1) {
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;
        }
        if (c < lo || c > hi) break;
        ++n;
    }
    return n;
}

}  // namespace

std::size_t utf8_sequence(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    // Stray continuation bytes (80 to BF), C0 and C1, which could only start overlong forms, and
    // F5 upwards get 0.
    std::size_t need = lead >= 0xF0 && lead <= 0xF4   ? 4
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                                                      : 0;
    // The length check comes before the bytes are read, so a sequence cut off by the end of the
    // text is invalid and never read past.
    if (need == 0 || i + need > s.size()) return 0;
    for (std::size_t k = 1; k < need; ++k)
        if (!continuation(static_cast<unsigned char>(s[i + k]))) return 0;
    auto second = static_cast<unsigned char>(s[i + 1]);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // surrogates
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // above U+10FFFF
    return need;
}

bool is_valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = utf8_sequence(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

namespace {

// The valid sequences of s, each invalid stretch swapped for `stand_in`.
std::string repaired(std::string_view s, std::string_view stand_in) {
    std::string out;
    // Only a starting size: a single bad byte can grow into the three bytes of U+FFFD.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (std::size_t n = utf8_sequence(s, i)) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out.append(stand_in);
            // invalid_run() returns at least 1, so the loop always advances.
            i += invalid_run(s, i);
        }
    }
    return out;
}

}  // namespace

std::string replace_invalid_utf8(std::string_view s) {
    return repaired(s, kReplacement);
}

std::string drop_invalid_utf8(std::string_view s) {
    // Only whole valid sequences are kept, so the pieces joined by a removal cannot form a broken
    // one: "a", FF, "b" becomes "ab".
    return repaired(s, {});
}

}  // namespace bw
