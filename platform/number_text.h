#pragma once
// The text form of numbers joined into lines: whole numbers without decimals,
// other reals with two decimals (3.5 shows "3.50").
#include <string>

namespace bw {
std::string number_text(double value);
}
