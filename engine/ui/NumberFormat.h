#pragma once
// Numbers as the labels show them, from a small picture of the result:
// "0" a whole number, "00" at least two digits, "0.0" one decimal,
// "#,0" thousands separated by commas; text around the picture is kept
// ("0%", "x0"). Rounding is half away from zero, as number pictures round
// (2.5 shows "3"), unlike Mathf::Round.
#include <string>
#include <string_view>

namespace eng {

std::string FormatNumber(double value, std::string_view picture);

}  // namespace eng
