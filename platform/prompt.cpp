#include "platform/prompt.h"

namespace bw {

namespace {

// Length in bytes of the UTF-8 sequence that starts with byte c (1 for stray bytes).
std::size_t sequence_length(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2) return 2;
    return 1;
}

std::size_t count_chars(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += sequence_length(static_cast<unsigned char>(s[i])))
        ++n;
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
        auto c = static_cast<unsigned char>(utf8[i]);
        std::size_t len = sequence_length(c);
        if (i + len > utf8.size()) break;
        bool control = c < 0x20 || c == 0x7F;
        // C1 controls arrive as U+0080..U+009F (0xC2 0x80..0x9F).
        if (len == 2 && c == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) control = true;
        bool valid = len == 1 ? c < 0x80 : true;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) valid = false;
        if (valid && !control) {
            text_.append(utf8.substr(i, len));
            ++chars;
        }
        i += valid ? len : 1;
    }
}

void Prompt::backspace() {
    if (selected_) {
        text_.clear();
        selected_ = false;
    }
    if (text_.empty()) return;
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
    Done done = std::move(done_);
    done_ = nullptr;
    std::string value = result;
    if (done) done(value);
}

}  // namespace bw
