#pragma once
// Strict UTF-8: the one decoder every text check uses (the prompt, the state
// line, drawing). Overlong forms, surrogates, code points above U+10FFFF and
// cut-off sequences are all invalid.
#include <cstddef>
#include <string>
#include <string_view>

namespace bw {

// The byte length of the valid sequence that starts at s[i], or 0 when the
// bytes there are not valid UTF-8.
std::size_t utf8_sequence(std::string_view s, std::size_t i);

bool is_valid_utf8(std::string_view s);

// Every invalid stretch becomes one U+FFFD per maximal invalid subpart, the
// way browsers and most decoders do it.
std::string replace_invalid_utf8(std::string_view s);

// Only the valid sequences, invalid bytes dropped.
std::string drop_invalid_utf8(std::string_view s);

}  // namespace bw
