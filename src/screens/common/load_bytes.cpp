/*
 * Turns the league's Bytes balance into one character per slot and writes them to the counter's
 * texts.
 */
#include "screens/common/load_bytes.h"

#include <stdexcept>

#include "engine/ui/text.h"
#include "league/core/pennantry.h"

namespace pennantry {

std::array<std::string, LoadBytes::kSlots> LoadBytes::Digits(long long balance)
{
    std::array<std::string, kSlots> out;
    out.fill("0");
    const bool negative = balance < 0;
    // A negative balance keeps seven digits, which leaves the top slot free for the sign.
    const long long limit = negative ? 9999999LL : 99999999LL;
    // Negating in unsigned arithmetic keeps the lowest long long value from overflowing.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(balance)
                                            : static_cast<unsigned long long>(balance);
    if (magnitude > static_cast<unsigned long long>(limit)) {
        magnitude = static_cast<unsigned long long>(limit);
    }
    const std::string s = std::to_string(magnitude);
    const size_t n = s.size();
    // Copies from the last character backwards: 1234 puts "4" in slot 0 and "1" in slot 3, and
    // slots 4 to 7 keep their "0". A balance of -25 reads "-0000025" from slot 7 down.
    for (size_t j = 0; j < n; ++j) {
        out[j] = std::string(1, s[n - 1 - j]);
    }
    if (negative) {
        out[kSlots - 1] = "-";
    }
    return out;
}

void LoadBytes::Start()
{
    Instance.Publish(this);
    loadBytes();
}

void LoadBytes::loadBytes()
{
    if (pny == nullptr) {
        throw std::runtime_error("LoadBytes has no league");
    }
    const auto digits = Digits(pny->bytes.bytes);
    for (int j = 0; j < kSlots; ++j) {
        if (bits[static_cast<size_t>(j)] == nullptr) {
            throw std::runtime_error("LoadBytes has no slot " + std::to_string(j));
        }
        bits[static_cast<size_t>(j)]->text = digits[static_cast<size_t>(j)];
    }
}

}  // namespace pennantry
