#pragma once
// Opening web links. Only https addresses with a host and no blank or control
// byte are opened; in headless runs they are recorded and never opened.
// Nothing is reported either way.
#include <string>
#include <vector>

namespace bw {

class Links {
public:
    explicit Links(bool headless) : headless_(headless) {}
    void open(const std::string& url);
    // Addresses opened since the last call.
    std::vector<std::string> take_opened();
    const std::vector<std::string>& all_opened() const { return all_; }

private:
    bool headless_;
    std::vector<std::string> recent_, all_;
};

}  // namespace bw
