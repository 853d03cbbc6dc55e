/*
 * Turns the draft picks the teams hold into the section's text and back. Writing walks each team's
 * own list, and both list writers share one helper, so their records look the same. Reading
 * resolves team codes to live teams through the index but changes no team; ApplyPicks does that
 * afterwards, from the finished records.
 */
#include "league/save/picks_section.h"

#include <memory>

#include "league/save/save_format.h"
#include "league/team/team.h"

namespace pennantry::save {

namespace {

// The caller owns the list writer, so separators run on from team to team and a team without picks
// leaves no gap.
void WriteHeldPicks(std::string& out, ListWriter& list, const Team& team)
{
    for (const DraftPickPtr& pick : team.picks) {
        list.Next();
        // The holder is the team the pick is listed under: that is where it belongs.
        WritePick(out, *pick, team);
    }
}

}  // namespace

void WritePick(std::string& out, const DraftPick& pick, const Team& holder)
{
    // A pick without an original owner is written as the holder's own, and reads back with the
    // holder as its original owner.
    const Team* original = pick.originalTeamOwner != nullptr ? pick.originalTeamOwner : &holder;
    FieldWriter(out).Text(original->ogLocCode).Text(holder.ogLocCode).Int(pick.Round);
}

void WritePicks(std::string& out, const std::vector<Team*>& teams)
{
    ListWriter list(out, kListSep);
    for (const Team* team : teams) {
        WriteHeldPicks(out, list, *team);
    }
}

void WriteTeamPicks(std::string& out, const Team& team)
{
    ListWriter list(out, kListSep);
    WriteHeldPicks(out, list, team);
}

std::vector<PickImage> ReadPicks(std::string_view section, const TeamIndex& index)
{
    std::vector<PickImage> picks;
    if (section.empty()) {
        return picks;
    }
    const SavePlace sectionPlace = SectionPlace(kPicksSection);
    Pieces records(section, kListSep);
    size_t number = 0;
    for (std::string_view record; records.Next(record);) {
        const PlaceRef place(sectionPlace, "pick", ++number);
        FieldReader r(record, place, 3);
        PickImage pick;
        // Same order as WritePick: codes A, B and round 2 mean A's second-round pick, now held by
        // B.
        pick.originalTeamOwner = &index.Require(r.Raw("originalTeamOwner"), place, "originalTeamOwner");
        pick.currentTeamOwner = &index.Require(r.Raw("currentTeamOwner"), place, "currentTeamOwner");
        pick.round = r.IntIn("Round", 1, 3);
        picks.push_back(pick);
    }
    return picks;
}

void ApplyPicks(const std::vector<PickImage>& picks, const std::vector<Team*>& teams)
{
    // All lists are emptied before any pick is handed out; clearing and filling team by team could
    // drop a traded pick already given.
    for (Team* team : teams) {
        team->picks.clear();
    }
    for (const PickImage& pick : picks) {
        pick.currentTeamOwner->picks.push_back(
            std::make_shared<DraftPick>(pick.originalTeamOwner, pick.currentTeamOwner, pick.round));
    }
}

}  // namespace pennantry::save
