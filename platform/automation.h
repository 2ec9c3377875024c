#pragma once
// Headless automation: the real game driven by a script of commands, one per
// line, with a JSON state line on request. See README.md for the commands.
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Engine;
class Screenshots;

class Automation {
public:
    explicit Automation(Engine& engine);
    ~Automation();

    // Subsystems add their own fields to the state line.
    using StateProvider = std::function<void(Engine&, nlohmann::json&)>;
    void add_state_provider(StateProvider provider) { providers_.push_back(std::move(provider)); }

    enum class Result { ok, error, ended };
    // Runs one command line. State lines go to `out`; on error `error` says what is wrong.
    Result execute(std::string_view line, std::ostream& out, std::string& error);
    // Runs a whole script: 0 when it ran through or the game ended, 2 on a bad line
    // (reported as "NAME:LINE: what is wrong" on err).
    int run(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err);

    nlohmann::json state();

private:
    Engine& engine_;
    std::vector<StateProvider> providers_;
    std::unique_ptr<Screenshots> screenshots_;  // made at the first screenshot
};

}  // namespace bw
