/*
 * Builds the short strings that screens and tools share, each from its arguments alone. The player
 * and team helpers turn null into an empty string, while the manager helpers take a reference and
 * drop whichever name part is empty.
 */
#include "league/views/view_text.h"

#include "league/player/player.h"
#include "league/season/general_manager.h"
#include "league/team/team.h"

namespace pennantry {

std::string RecordText(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

std::string FullName(const Player* p) { return p != nullptr ? p->fname + " " + p->lname : std::string(); }

std::string Initial(const std::string& name)
{
    if (name.empty()) {
        return {};
    }
    size_t n = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut falls after the whole of
    // it: "Élan" with a precomposed É yields two bytes, "Jo" one.
    while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) {
        ++n;
    }
    return name.substr(0, n);
}

std::string ShortName(const Player* p) { return p != nullptr ? Initial(p->fname) + ". " + p->lname : std::string(); }
namespace {
std::string JoinNonEmpty(const std::string& a, const std::string& b)
{
    // With either part empty, a + b is just the other part, so no stray space appears. Two empty
    // parts give an empty string, which ManagerLine tests for.
    return a.empty() || b.empty() ? a + b : a + " " + b;
}
}  // namespace

std::string ManagerLine(const GeneralManager& gm, int year)
{
    const std::string name = JoinNonEmpty(Initial(gm.fname), gm.lname);
    const std::string yearText = std::to_string(year);
    return name.empty() ? yearText : name + " - " + yearText;
}

std::string ManagerName(const GeneralManager& gm) { return JoinNonEmpty(gm.fname, gm.lname); }

std::string ShownCode(const Team* t) { return t != nullptr ? t->location_code : std::string(); }

std::string ResignQuote(int cost, int rise, bool affordable)
{
    return "It will cost " + std::to_string(cost) + " Bytes to re-sign this player, and their salary will increase by $" +
           std::to_string(rise) +
           (affordable ? "M. Do you want to re-sign them?" : "M. Unfortunately, you cannot afford to re-sign this player.");
}

}  // namespace pennantry
