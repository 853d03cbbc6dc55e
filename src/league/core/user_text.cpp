#include "league/core/user_text.h"

#include "league/save/save_format.h"

namespace pennantry {

namespace {

bool IsCodeChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string FilterNameText(std::string_view text)
{
    std::string out;
    save::AppendCleanText(out, text);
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
