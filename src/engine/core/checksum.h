#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A 64-bit checksum of a whole text, to tell a file that changed on disk after
// it was written from the one that was written. It is fast (eight bytes a
// step) and catches damage, not tampering: every step is a bijection, so a
// change within any one eight-byte word always changes the result. The same
// bytes give the same value on every machine.
uint64_t Checksum(std::string_view bytes);

// The checksum as 16 lower-case hex digits.
std::string ChecksumText(std::string_view bytes);

}  // namespace engine
