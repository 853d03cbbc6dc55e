#include "engine/core/checksum.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr uint64_t kStep = 0x9E3779B97F4A7C15ULL;  // odd, so multiplying by it is a bijection
constexpr uint64_t kFinish = 0xBF58476D1CE4E5B9ULL;

uint64_t LittleEndianWord(const char* bytes)
{
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

// For a fixed word a bijection of h, and for a fixed h a bijection of the word.
uint64_t Step(uint64_t h, uint64_t word) { return std::rotl(h ^ word, 29) * kStep; }

}  // namespace

uint64_t Checksum(std::string_view bytes)
{
    uint64_t h = Step(0x243F6A8885A308D3ULL, bytes.size());
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        h = Step(h, LittleEndianWord(bytes.data() + i));
    }
    if (i < bytes.size()) {
        char tail[8] = {};
        std::memcpy(tail, bytes.data() + i, bytes.size() - i);
        h = Step(h, LittleEndianWord(tail));
    }
    h ^= h >> 31;
    h *= kFinish;
    h ^= h >> 29;
    return h;
}

std::string ChecksumText(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    uint64_t h = Checksum(bytes);
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<size_t>(i)] = kDigits[h & 0xF];
        h >>= 4;
    }
    return text;
}

}  // namespace engine
