/*
 * Splits the picture into prefix, number pattern and suffix, counts the digits the pattern asks
 * for, then rounds the value as one scaled whole number and cuts its digits apart again. Rounding
 * before the cut lets a carry reach the integer part: 9.99 with "0.0" becomes 100, then "10.0".
 */
#include "engine/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace eng {

std::string FormatNumber(double value, std::string_view picture) {
    auto isPic = [](char c) { return c == '0' || c == '#' || c == ',' || c == '.'; };
    size_t b = 0;
    while (b < picture.size() && !isPic(picture[b])) ++b;
    // Only the first run of pattern characters counts; later ones stay in the suffix as plain
    // text.
    size_t e = b;
    while (e < picture.size() && isPic(picture[e])) ++e;
    std::string_view prefix = picture.substr(0, b), pic = picture.substr(b, e - b),
                     suffix = picture.substr(e);

    size_t dot = pic.find('.');
    std::string_view intPart = pic.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : pic.substr(dot + 1);
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool group = false;
    for (char c : intPart) {
        if (c == '0') ++minInt;
        if (c == ',') group = true;
    }
    for (char c : fracPart) {
        if (c == '0') ++minFrac, ++maxFrac;
        if (c == '#') ++maxFrac;
    }
    if (pic.empty()) minInt = 1;

    if (!std::isfinite(value)) return std::string(prefix) + (std::isnan(value) ? "NaN" : "Infinity") +
                                      std::string(suffix);
    double scale = std::pow(10.0, maxFrac);
    // Half away from zero; the small nudge keeps 0.5-steps that binary cannot hold exactly (2.675) on the upper side.
    double scaled = std::round(std::fabs(value) * scale * (1 + 1e-12));
    // Tested after rounding, so -0.4 with "0" shows "0" and not "-0".
    bool negative = value < 0 && scaled != 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", scaled);
    std::string digits = buf;
    // Keeps at least one integer digit for the cut: 0.05 with "0.00" gives "5", padded to "005"
    // and split into "0" and "05".
    if (static_cast<int>(digits.size()) <= maxFrac) digits.insert(0, maxFrac - digits.size() + 1, '0');
    std::string ip = digits.substr(0, digits.size() - maxFrac);
    std::string fp = digits.substr(digits.size() - maxFrac);
    while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
    // Without a "0" before the point the lone zero goes: 0.5 with "#.##" shows ".5".
    if (ip == "0" && minInt == 0 && !fp.empty()) ip.clear();
    while (static_cast<int>(ip.size()) < minInt) ip.insert(0, 1, '0');
    // Works from the right so that the positions still to come stay valid: 1234567 gets a comma at
    // 4, then at 1.
    if (group && ip.size() > 3)
        for (int i = static_cast<int>(ip.size()) - 3; i > 0; i -= 3) ip.insert(static_cast<size_t>(i), 1, ',');

    std::string out(prefix);
    if (negative) out += '-';
    out += ip.empty() && fp.empty() ? "0" : ip;
    if (!fp.empty()) out += "." + fp;
    out += suffix;
    return out;
}

}  // namespace eng
