#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/save/team_index.h"
#include "league/season/tournament.h"

// Section 12: the round, the champion's fixed code and the entries of the five
// bracket lists, the three parts joined by "|?|", the entries ("CODE,seed,alive")
// by "|". A bracket without a champion yet writes an empty champion, read back
// as none. The league writes the section while it has a bracket, from the
// post-season until the rollover; otherwise the section is empty.
namespace pennantry::save {

struct BracketImage {
    // None for an empty section, which keeps the round.
    std::optional<Round> round;
    // False for an empty section: the champion stays and the lists stay empty.
    bool hasChampion = false;
    Team* champion = nullptr;
    std::vector<TournamentEntryPtr> EVRQuarterFinals;
    std::vector<TournamentEntryPtr> EVRSemiFinals;
    std::vector<TournamentEntryPtr> WVRQuarterFinals;
    std::vector<TournamentEntryPtr> WVRSemiFinals;
    std::vector<TournamentEntryPtr> finals;
};

void WriteBracket(std::string& out, const Tournament& bracket);
void WriteEntry(std::string& out, const TournamentEntry& entry);
// An empty section, or the three parts with a known round; the entries are
// none at all (a bracket not built yet) or exactly the round's.
BracketImage ReadBracket(std::string_view section, const TeamIndex& index);
// Five new lists, then the image's round, champion and entries.
void ApplyBracket(const BracketImage& image, Tournament& bracket);

}  // namespace pennantry::save
