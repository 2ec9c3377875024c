/*
 * Turns a double into text: words for non-finite values, no decimals for whole numbers below 1e15
 * in size, otherwise two.
 */
#include "platform/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace bw {

std::string number_text(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{:.2f}", value);
}

}  // namespace bw
