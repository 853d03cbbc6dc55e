/*
 * Turns real numbers into text by two routes. The fixed route writes out the exact decimal digits
 * and rounds that string by hand, so no binary rounding comes in between; the shortest route
 * leaves the digits to std::to_chars. Both turn NaN and the infinities into words before any digit
 * work.
 */
#include "engine/core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {
std::string NonFinite(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// The exact decimal expansion of |value|: a double is an integer times 2^e,
// so it has exactly max(0, -e) fractional digits, never more than 1074.
std::string ExactDigits(double magnitude)
{
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // frexp scales the magnitude into [0.5, 1), so the lowest of its 53 bits is worth 2^(exponent
    // - 53). 0.0625 has exponent -3 and gets 56 digits, more than it needs.
    const int fractionDigits = std::max(0, std::min(1074, 53 - exponent));
    // The 400 covers the point and the integer part, at most 309 digits for a double.
    std::string out(400 + static_cast<size_t>(fractionDigits), '\0');
    const auto [end, ec] =
        std::to_chars(out.data(), out.data() + out.size(), magnitude, std::chars_format::fixed, fractionDigits);
    if (ec != std::errc{}) {
        throw std::logic_error("FormatFixed: no room for the exact digits");
    }
    out.resize(static_cast<size_t>(end - out.data()));
    // With no fraction digits to_chars writes no point, but FormatFixed counts its positions from
    // one.
    if (out.find('.') == std::string::npos) {
        out += '.';
    }
    return out;
}

template <typename T>
std::string Shortest(T value)
{
    if (!std::isfinite(value)) {
        return NonFinite(static_cast<double>(value));
    }
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) {
        throw std::logic_error("FormatReal: no room for the digits");
    }
    return std::string(buffer, end);
}
}  // namespace

std::string FormatFixed(double value, int decimals)
{
    if (decimals < 0 || decimals > 9) {
        throw std::invalid_argument("FormatFixed: " + std::to_string(decimals) + " decimals (0 to 9 allowed)");
    }
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    std::string digits = ExactDigits(std::fabs(value));
    const size_t point = digits.find('.');
    digits.append(static_cast<size_t>(decimals) + 1, '0');  // room for the rounding digit
    const size_t keep = point + 1 + static_cast<size_t>(decimals);
    // The digits are exact: the first one dropped decides, 5 and up away from zero.
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        // The carry walks left and steps over the point. 9.96 to one decimal keeps "9.9", turns it
        // into "0.0" with a carry left over, and the inserted 1 makes "10.0".
        size_t i = digits.size();
        bool carry = true;
        while (carry && i > 0) {
            --i;
            if (digits[i] == '.') {
                continue;
            }
            carry = digits[i] == '9';
            digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
        }
        if (carry) {
            digits.insert(digits.begin(), '1');
        }
    }
    if (decimals == 0) {
        digits.pop_back();  // the point
    }
    // The sign is settled after rounding, so -0.04 to one decimal gives "0.0".
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !zero ? "-" + digits : digits;
}

std::string FormatReal(float value) { return Shortest(value); }

std::string FormatReal(double value) { return Shortest(value); }

}  // namespace engine
