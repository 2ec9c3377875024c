#pragma once
// Stand-in for the phone's interstitial ad service. Showing a prepared ad
// covers the game with an "Advertisement" card for a number of steps, during
// which presses are swallowed; the game's own steps go on beneath.
#include <algorithm>
#include <cmath>
#include <string>

namespace bw {

inline constexpr int kDefaultAdSteps = 90;
inline constexpr int kMaxAdSteps = 600;  // ten seconds

// The card's length from a settings value: bounded before it becomes an int, as converting a
// double outside int's range is undefined; not a number gives the default.
inline int ad_steps_from(double value) {
    if (std::isnan(value)) return kDefaultAdSteps;
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(kMaxAdSteps)));
}

class Ads {
public:
    explicit Ads(int show_steps = kDefaultAdSteps) : show_steps_(show_steps) {}

    void initialise(std::string unit_id) {
        unit_id_ = std::move(unit_id);
        ++initialised_;
    }
    void prepare() {
        prepared_ = true;
        ++prepare_calls_;
    }
    // With an ad prepared: shows it and uses it up. With none: nothing.
    void show() {
        ++show_calls_;
        if (!prepared_) return;
        prepared_ = false;
        ++shown_;
        remaining_ = show_steps_;
    }
    // Called once per engine step.
    void tick() {
        if (remaining_ > 0) --remaining_;
    }
    bool covering() const { return remaining_ > 0; }

    const std::string& unit_id() const { return unit_id_; }
    int initialised() const { return initialised_; }
    bool prepared() const { return prepared_; }
    int prepare_calls() const { return prepare_calls_; }
    int show_calls() const { return show_calls_; }
    int shown() const { return shown_; }
    int show_steps() const { return show_steps_; }
    void set_show_steps(int s) { show_steps_ = s < 0 ? 0 : s; }

private:
    std::string unit_id_;
    int initialised_ = 0;
    bool prepared_ = false;
    int prepare_calls_ = 0, show_calls_ = 0, shown_ = 0;
    int show_steps_;
    int remaining_ = 0;
};

}  // namespace bw
