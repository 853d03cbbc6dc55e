#include "league/save/picks_section.h"

#include <memory>

#include "league/save/save_format.h"
#include "league/team/team.h"

namespace pennantry::save {

namespace {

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
    const auto records = SplitItems(section, kListSep);
    for (size_t i = 0; i < records.size(); ++i) {
        SavePlace place = SectionPlace(kPicksSection);
        place.record = "pick " + std::to_string(i + 1);
        FieldReader r(records[i], place, 3);
        PickImage pick;
        pick.originalTeamOwner = &index.Require(r.Raw("originalTeamOwner"), r.PlaceOf("originalTeamOwner"));
        pick.currentTeamOwner = &index.Require(r.Raw("currentTeamOwner"), r.PlaceOf("currentTeamOwner"));
        pick.round = r.IntIn("Round", 1, 3);
        picks.push_back(pick);
    }
    return picks;
}

void ApplyPicks(const std::vector<PickImage>& picks, const std::vector<Team*>& teams)
{
    for (Team* team : teams) {
        team->picks.clear();
    }
    for (const PickImage& pick : picks) {
        pick.currentTeamOwner->picks.push_back(
            std::make_shared<DraftPick>(pick.originalTeamOwner, pick.currentTeamOwner, pick.round));
    }
}

}  // namespace pennantry::save
