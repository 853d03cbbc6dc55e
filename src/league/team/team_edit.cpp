/*
 * Checks a typed team name and code, then applies them and saves the league. The check changes
 * nothing and returns an edit, which the apply step writes to the team without looking at
 * `problem`, so a caller must test that first. During a season, failures to rename or save are
 * caught, logged and returned as text.
 */
#include "league/team/team_edit.h"

#include <cctype>
#include <exception>

#include "engine/core/log.h"
#include "league/core/pennantry.h"
#include "league/core/user_text.h"

namespace pennantry {

namespace {

bool SameCode(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: toupper is undefined for a negative char, which a byte above 127 can
        // be.
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Returns a view into the caller's text, so that text must outlive the result. Only spaces are
// removed, not tabs.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

TeamIdentityEdit CheckTeamIdentity(const Pennantry& pny, const Team& team, std::string_view typedName,
                                   std::string_view typedCode)
{
    TeamIdentityEdit edit;
    // Filled before the code is checked, so a refused edit still carries the cleaned name.
    edit.location = CleanTypedName(typedName, kMaxTeamNameLength);
    const std::string_view code = Trimmed(typedCode);
    if (code.empty()) {
        return edit;
    }
    if (code.size() < kMinTeamCodeLength || !IsValidTeamCode(code)) {
        edit.problem = "A team code is 2 to 4 letters or digits.";
        return edit;
    }
    for (const Team* other : pny.teams) {
        // The team itself is skipped so that it can keep its own code or change its case; for
        // others, "ab" clashes with "AB".
        if (other != &team && SameCode(other->location_code, code)) {
            edit.problem = std::string(code) + " is already the code of " + other->location + ".";
            return edit;
        }
    }
    edit.location_code = std::string(code);
    return edit;
}

void ApplyTeamIdentity(Pennantry& pny, Team& team, const TeamIdentityEdit& edit)
{
    team.customTeam = true;
    if (!edit.location.empty()) {
        team.location = edit.location;
    }
    if (!edit.location_code.empty()) {
        team.location_code = edit.location_code;
    }
    pny.LoadTeamsDict();
}

std::string SaveTeamIdentityInSeason(Pennantry& pny, Team& team, const TeamIdentityEdit& edit)
{
    // Kept before the edit overwrites it, both to detect a change and to undo it.
    const std::string oldCode = team.location_code;
    ApplyTeamIdentity(pny, team, edit);
    std::string told;
    if (&team == pny.userTeam && team.location_code != oldCode) {
        try {
            pny.UpdateFileName();
        } catch (const std::exception& e) {
            engine::Log(std::string("team editor: the save was not renamed: ") + e.what());
            // Only the code goes back; a new name stays and is still saved below.
            team.location_code = oldCode;
            told = "The save could not be renamed (" + std::string(e.what()) + "), so the code stays " + oldCode + ".";
        }
    }
    try {
        pny.SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("team editor: the league was not saved: ") + e.what());
        told += (told.empty() ? "" : " ") + std::string("The league could not be saved: ") + e.what();
    }
    return told;
}

}  // namespace pennantry
