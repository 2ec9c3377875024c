/*
 * Holds one editable text and hands the result to a callback when the prompt closes. Text from
 * open, type and set_text passes through append, which filters and limits it. ok and cancel both
 * end in close, which does nothing unless the prompt is open.
 */
#include "platform/prompt.h"

#include "platform/utf8.h"

namespace bw {

namespace {

// The text is kept valid UTF-8, so every lead byte starts one character.
std::size_t count_chars(const std::string& s) {
    // Counts the bytes that are not continuation bytes (10xxxxxx).
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

void Prompt::open(std::string caption, std::string default_text, Done done) {
    open_ = true;
    caption_ = std::move(caption);
    default_ = std::move(default_text);
    text_.clear();
    append(default_);
    selected_ = !text_.empty();
    done_ = std::move(done);
}

void Prompt::type(std::string_view utf8) {
    if (selected_) {
        text_.clear();
        selected_ = false;
    }
    append(utf8);
}

void Prompt::append(std::string_view utf8) {
    std::size_t chars = count_chars(text_);
    for (std::size_t i = 0; i < utf8.size() && chars < kPromptMaxChars;) {
        const std::size_t len = utf8_sequence(utf8, i);
        if (len == 0) {
            ++i;  // not UTF-8: dropped byte by byte
            continue;
        }
        const auto c = static_cast<unsigned char>(utf8[i]);
        bool control = c < 0x20 || c == 0x7F;
        // C1 controls arrive as U+0080..U+009F (0xC2 0x80..0x9F).
        if (len == 2 && c == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) control = true;
        if (!control) {
            text_.append(utf8.substr(i, len));
            ++chars;
        }
        i += len;
    }
}

void Prompt::backspace() {
    if (selected_) {
        text_.clear();
        selected_ = false;
    }
    if (text_.empty()) return;
    // Steps back over continuation bytes, so a character of several bytes goes as a whole.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
}

void Prompt::ok() {
    close(text_);
}
void Prompt::cancel() {
    close(default_);
}

void Prompt::close(const std::string& result) {
    if (!open_) return;
    open_ = false;
    // The state is reset before the callback runs, so the callback may open the prompt again and
    // its new one is kept. result refers to text_ or default_, which open overwrites, hence the
    // copy.
    Done done = std::move(done_);
    done_ = nullptr;
    std::string value = result;
    if (done) done(value);
}

}  // namespace bw
