/*
 * Cleans typed names and team codes by deciding character by character what stays. CleanTypedName
 * reads code points and sorts them with Space and Dropped; AcceptsNameChar uses Dropped too, so
 * entry and cleaning refuse the same characters. Codes are tested byte by byte with IsCodeChar.
 * FilterNameText leaves its work to the save format's own cleaning.
 */
#include "league/core/user_text.h"

#include "engine/core/utf8.h"
#include "league/save/save_format.h"

namespace pennantry {

namespace {

// Fixed ASCII ranges, whatever the locale; no byte of a multi-byte UTF-8 character falls in them.
bool IsCodeChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Characters a font draws as nothing, which would make a name look empty or
// two equal-looking names differ.
bool Invisible(char32_t c)
{
    return c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

bool Space(char32_t c)
{
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

bool Dropped(char32_t c)
{
    return c == ',' || c == '|' || c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD || Invisible(c);
}

void Trim(std::string& s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
        s.clear();
        return;
    }
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string FilterNameText(std::string_view text)
{
    std::string out;
    save::AppendCleanText(out, text);
    return out;
}

bool AcceptsNameChar(char32_t c) { return !Dropped(c); }

std::string CleanTypedName(std::string_view text, size_t maxLength)
{
    std::string kept;
    for (size_t i = 0; i < text.size();) {
        // NextCodePoint moves `i` past the character, so `begin` to `i` spans its source bytes,
        // which are copied whole.
        const size_t begin = i;
        const char32_t c = engine::NextCodePoint(text, i);
        if (Space(c)) {
            kept += ' ';
        } else if (!Dropped(c)) {
            kept.append(text.substr(begin, i - begin));
        }
    }
    // Trimmed before the count, so leading spaces use up none of the length.
    Trim(kept);
    std::string out;
    size_t count = 0;
    // `count` runs in characters and `i` in bytes, so the cut does not split a character.
    for (size_t i = 0; i < kept.size() && count < maxLength; ++count) {
        const size_t begin = i;
        engine::NextCodePoint(kept, i);
        out.append(kept, begin, i - begin);
    }
    // The cut can end on a space: "Ana Maria" cut to 4 is "Ana ", returned as "Ana".
    Trim(out);
    return out;
}

std::string FilterTeamCode(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (out.size() == kMaxTeamCodeLength) {
            break;
        }
        if (IsCodeChar(c)) {
            out += c;
        }
    }
    return out;
}

bool IsValidTeamCode(std::string_view code)
{
    // Refuses rather than shortens: "ABCDE" fails here, while FilterTeamCode makes it "ABCD".
    if (code.empty() || code.size() > kMaxTeamCodeLength) {
        return false;
    }
    for (const char c : code) {
        if (!IsCodeChar(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace pennantry
