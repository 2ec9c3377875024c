#pragma once
// The modal text prompt: a caption, an editable text, OK and Cancel. While it
// is open the engine holds the game's steps. Cancel returns the default text.
#include <functional>
#include <optional>
#include <string>

#include "platform/types.h"

namespace bw {

inline constexpr int kPromptMaxChars = 24;

class Prompt {
public:
    using Done = std::function<void(const std::string&)>;

    void open(std::string caption, std::string default_text, Done done);
    bool is_open() const { return open_; }
    const std::string& caption() const { return caption_; }
    const std::string& text() const { return text_; }

    // Editing: typed text is appended, control characters and bytes that are
    // not valid UTF-8 dropped, and the whole kept to kPromptMaxChars characters. The default text
    // starts out selected: the first key typed replaces it, Backspace clears it.
    void type(std::string_view utf8);
    void backspace();
    void set_text(std::string_view utf8) {
        text_.clear();
        selected_ = false;
        type(utf8);
    }
    bool selected() const { return selected_; }
    void ok();
    void cancel();

    // Layout, in logical coordinates, for drawing and hit-testing.
    static constexpr Rect kBox{150, 200, 500, 200};
    static constexpr Rect kField{170, 270, 460, 44};
    static constexpr Rect kOk{380, 340, 120, 44};
    static constexpr Rect kCancel{510, 340, 120, 44};

private:
    void close(const std::string& result);
    void append(std::string_view utf8);
    bool open_ = false;
    bool selected_ = false;
    std::string caption_, default_, text_;
    Done done_;
};

}  // namespace bw
