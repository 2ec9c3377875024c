/*
 * Turns script lines into engine input, steps and reports. The commands that act on the game (tap,
 * press, key, type, cancel) first queue an input or answer the prompt and then run one engine
 * step, because queued input is handled inside a step. State and screenshot run no step, but state
 * does empty the lists of started sounds and opened links. A script is executed line by line until
 * a bad line, the end of the game or the end of the input.
 */
#include "platform/automation.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "platform/engine.h"
#include "platform/screenshots.h"
#include "platform/utf8.h"

namespace bw {

namespace {

// Close to two days of play: more than any script needs, and a mistyped count still returns.
constexpr long long kMaxStepCount = 10'000'000;

// Carriage returns count as blanks, so scripts with Windows line ends work. The result is a view
// into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool parse_number(std::string_view s, double& out) {
    s = trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, so "12px" is refused although 12 was read, and out may then
    // already be changed. from_chars accepts "inf" and "nan", hence the finite check.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool parse_count(std::string_view s, long long& out) {
    s = trim(s);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // "1.5" fails because reading stops at the point, "-3" because it is negative, and a number
    // too large for long long by its error code. 0 is accepted.
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// Texts from a save file, the settings or a script can hold any bytes; the state line must
// still be JSON, so each string that is not UTF-8 is shown with U+FFFD for the bad bytes.
void make_utf8(nlohmann::json& j) {
    if (j.is_string()) {
        auto& text = j.get_ref<std::string&>();
        if (!is_valid_utf8(text)) text = replace_invalid_utf8(text);
    } else if (j.is_array()) {
        for (auto& item : j) make_utf8(item);
    } else if (j.is_object()) {
        // Keys of a JSON object cannot be changed in place, so the object is rebuilt. Two bad keys
        // that become equal after the replacement end up as one, holding the later value.
        nlohmann::json fixed = nlohmann::json::object();
        for (auto it = j.begin(); it != j.end(); ++it) {
            make_utf8(it.value());
            const std::string& key = it.key();
            fixed[is_valid_utf8(key) ? key : replace_invalid_utf8(key)] = std::move(it.value());
        }
        j = std::move(fixed);
    }
}

// Splits at spaces alone, and runs of them yield no empty words: "3  4" gives "3" and "4". The
// words are views into s.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

nlohmann::json Automation::state() {
    using nlohmann::json;
    json s;
    s["step"] = engine_.steps();
    s["screen"] = engine_.screen();
    // Null placeholders keep these two fields in the line even when no provider fills them in.
    s["store"] = nullptr;
    s["chapter"] = nullptr;
    s["backdrop"] = engine_.backdrop() ? json(*engine_.backdrop()) : json(nullptr);
    auto music = engine_.audio().music();
    s["music"] = music ? json(*music) : json(nullptr);
    s["music_loops"] = engine_.audio().music_loops();
    // Taking empties the list, so of two state calls with no step between them the second shows no
    // sounds. The links below work the same way.
    s["sounds"] = engine_.audio().take_started();
    json names = json::array();
    // Instances are listed in the order they were adopted, without those already marked as
    // removed.
    for (Instance* i : engine_.live()) names.push_back(i->object());
    s["instances"] = names;
    s["notifications"] = engine_.count("notification");
    if (engine_.prompt().is_open())
        s["prompt"] = {{"caption", engine_.prompt().caption()}, {"text", engine_.prompt().text()}};
    else
        s["prompt"] = nullptr;
    const Ads& ads = engine_.ads();
    s["ads"] = {{"initialised", ads.initialised() ? json(ads.unit_id()) : json(nullptr)},
                {"prepared", ads.prepare_calls()},
                {"shown", ads.shown()},
                {"covering", ads.covering()}};
    s["links"] = engine_.links().take_opened();
    s["master_gain"] = engine_.audio().master_gain();
    // The providers run last, in the order they were added, so they can overwrite any field set
    // above.
    for (auto& p : providers_) p(engine_, s);
    return s;
}

Automation::Automation(Engine& engine) : engine_(engine) {}
// Defined here, where Screenshots is a complete type, as the unique_ptr member needs to delete it.
Automation::~Automation() = default;

Automation::Result Automation::execute(std::string_view raw, std::ostream& out,
                                       std::string& error) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') return Result::ok;
    // Only a space ends the command word; "step" and "5" joined by a tab are read as one unknown
    // command. Without a space the position is npos and the whole line is the command.
    std::size_t sp = line.find(' ');
    std::string_view cmd = line.substr(0, sp);
    std::string_view rest = sp == std::string_view::npos ? std::string_view{} : line.substr(sp + 1);
    auto args = words(rest);

    // While the text prompt is open such a step handles input for the prompt alone, and the
    // engine's step count stands still.
    auto step_once = [&] {
        engine_.run_step();
        return engine_.ended() ? Result::ended : Result::ok;
    };

    if (cmd == "step") {
        long long n = 0;
        if (args.size() != 1 || !parse_count(args[0], n)) {
            error = "step needs a whole number of steps";
            return Result::error;
        }
        if (n > kMaxStepCount) {
            error = "step takes at most " + std::to_string(kMaxStepCount) + " steps";
            return Result::error;
        }
        // The game may end partway, and the remaining steps are then dropped.
        for (long long i = 0; i < n; ++i)
            if (step_once() == Result::ended) return Result::ended;
        return Result::ok;
    }
    if (cmd == "tap") {
        if (args.empty()) {
            // A bare tap reaches the tap handlers without pressing any instance. With X and Y, the
            // topmost pressable instance at that point is pressed first.
            engine_.queue_tap();
        } else {
            double x = 0, y = 0;
            if (args.size() != 2 || !parse_number(args[0], x) || !parse_number(args[1], y)) {
                error = "tap needs no arguments or two numbers X Y";
                return Result::error;
            }
            engine_.queue_press(x, y);
        }
        return step_once();
    }
    if (cmd == "press") {
        if (args.size() != 1) {
            error = "press needs one object name";
            return Result::error;
        }
        // With several live instances of that name, the earliest adopted one is taken.
        Instance* target = engine_.find(args[0]);
        if (!target) {
            error = "no live instance of " + std::string(args[0]);
            return Result::error;
        }
        // An open prompt ignores a press aimed at an instance, so without this check the command
        // would do nothing and still report success. An ad card does swallow the press without an
        // error.
        if (engine_.prompt().is_open()) {
            error = "the text prompt is open (use type or cancel)";
            return Result::error;
        }
        // The target gets its press wherever it lies, with no hit test. Timers run earlier in the
        // same step; if one removes the target, only the general tap is delivered.
        engine_.queue_press_on(*target);
        return step_once();
    }
    if (cmd == "key") {
        if (args.empty()) {
            error = "key needs a key name";
            return Result::error;
        }
        // SDL key names may hold blanks ("left shift").
        std::string name(trim(rest));
        // Names are compared in lower case, as with "return" in the prompt, so "Left Shift" must
        // become "left shift". The unsigned char cast is needed because tolower is undefined for
        // negative values.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        engine_.queue_key(name);
        return step_once();
    }
    if (cmd == "type" || cmd == "cancel") {
        if (!engine_.prompt().is_open()) {
            error = "no text prompt is open";
            return Result::error;
        }
        if (cmd == "cancel") {
            if (!rest.empty()) {
                error = "cancel takes no arguments";
                return Result::error;
            }
            engine_.prompt().cancel();
        } else {
            // The text is the rest of the raw line, blanks and all.
            std::size_t at = raw.find("type");
            // The raw line is used because the trimmed one has lost its trailing blanks. Just
            // blanks can stand before the command, so the first "type" is the command itself, 4
            // characters long. One separating space is dropped: "type  Bo " gives " Bo ".
            std::string_view text = raw.substr(at + 4);
            if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.remove_suffix(1);
            engine_.prompt().set_text(text);
            engine_.prompt().ok();
        }
        return step_once();
    }
    if (cmd == "state") {
        if (!args.empty()) {
            error = "state takes no arguments";
            return Result::error;
        }
        nlohmann::json line = state();
        // Must come before dump, which throws on a string that is not valid UTF-8.
        make_utf8(line);
        out << line.dump() << '\n';
        // Lets a program reading through a pipe see the answer before it sends the next command.
        out.flush();
        return Result::ok;
    }
    if (cmd == "screenshot") {
        if (rest.empty()) {
            error = "screenshot needs a file name";
            return Result::error;
        }
        std::string why;
        if (!screenshots_) screenshots_ = std::make_unique<Screenshots>(engine_);
        // The name is the rest of the line, so it may hold blanks.
        if (!screenshots_->save(std::string(trim(rest)), why)) {
            error = "cannot write screenshot: " + why;
            return Result::error;
        }
        return Result::ok;
    }
    error = "unknown command '" + std::string(cmd) + "'";
    return Result::error;
}

int Automation::run(std::istream& in, const std::string& name, std::ostream& out,
                    std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines and comments are counted too, so the number in a message matches the line in
        // the script, starting from 1.
        ++number;
        std::string error;
        Result r = execute(line, out, error);
        if (r == Result::error) {
            err << name << ':' << number << ": " << error << '\n';
            // Nothing after a bad line is run, while the effects of the lines before it stand.
            return 2;
        }
        if (r == Result::ended) return 0;
    }
    return 0;
}

}  // namespace bw
