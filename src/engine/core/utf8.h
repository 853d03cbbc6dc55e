#pragma once

#include <string_view>

namespace engine {

// Decodes the code point at byte `i` of UTF-8 text and moves `i` past it;
// a broken byte comes back as U+FFFD and is skipped by one.
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace engine
