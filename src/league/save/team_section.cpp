/*
 * Converts teams to and from their text records. Writing goes straight from the live Team through
 * a FieldWriter into the output, while reading stops at a TeamImage, which points at its live team
 * but changes nothing in it. Fields are matched by position, so WriteTeam and ReadTeam must handle
 * them in the same order. ReadTeam checks a single record, and ReadTeams adds the checks that span
 * records.
 */
#include "league/save/team_section.h"

#include <set>

#include "league/core/league_limits.h"
#include "league/save/player_record.h"
#include "league/save/save_format.h"
#include "league/core/user_text.h"
#include "league/team/team.h"

namespace pennantry::save {

namespace {

// Nine fields up to run_differential, three colours of three channels, then customTeam and
// ogLocCode: 9 + 9 + 2 = 20. A field added to WriteTeam and ReadTeam must be counted here too.
constexpr size_t kTeamFields = 20;

void WriteColor(FieldWriter& w, const engine::Color32& c) { w.Int(c.r).Int(c.g).Int(c.b); }

engine::Color32 ReadColor(FieldReader& r, const char* red, const char* green, const char* blue)
{
    engine::Color32 c;
    // The range check comes before the cast; without it 256 would wrap to 0 in a uint8_t.
    c.r = static_cast<uint8_t>(r.IntIn(red, 0, 255));
    c.g = static_cast<uint8_t>(r.IntIn(green, 0, 255));
    c.b = static_cast<uint8_t>(r.IntIn(blue, 0, 255));
    // WriteColor leaves alpha out of the record, so a colour read back is opaque.
    c.a = 255;
    return c;
}

// The fixed code stands last in the record; name the record by it when it can be found.
std::string RecordName(size_t number, std::string_view fields)
{
    std::string name = "team " + std::to_string(number);
    const size_t comma = fields.rfind(',');
    if (comma != std::string_view::npos) {
        // This runs before the record has been checked, so at most 8 characters are quoted. A
        // third record ending in ",ABC" is named "team 3 (ABC)"; without a comma it is just "team
        // 3".
        name += " (" + std::string(fields.substr(comma + 1, 8)) + ")";
    }
    return name;
}

}  // namespace

std::string SavedTeamCode(const Team& team)
{
    std::string code = FilterTeamCode(team.location_code);
    return code.empty() ? team.ogLocCode : code;
}

void WriteTeam(std::string& out, const Team& t)
{
    FieldWriter w(out);
    w.Bool(t.is_user_controlled).Text(t.location).Text(SavedTeamCode(t)).Int(t.payroll).Int(t.wins).Int(t.losses)
        .Int(t.runs_scored).Int(t.runs_allowed).Int(t.run_differential);
    WriteColor(w, t.editPrimary);
    WriteColor(w, t.editSecondary);
    WriteColor(w, t.editAlternate);
    w.Bool(t.customTeam).Text(t.ogLocCode);
    out += kPlayersSep;
    // The team's members: its roster, then the injured who stand outside it.
    std::vector<PlayerPtr> members = t.players;
    // The injured are appended to the copy, so saving does not grow the live roster.
    for (const PlayerPtr& p : t.SidelinedPlayers()) {
        members.push_back(p);
    }
    WritePlayerList(out, members);
}

void WriteTeams(std::string& out, const std::vector<Team*>& teams)
{
    ListWriter list(out, kTeamSep);
    for (const Team* team : teams) {
        list.Next();
        WriteTeam(out, *team);
    }
}

TeamImage ReadTeam(std::string_view record, const TeamIndex& index, const SavePlace& place)
{
    using limits::kMaxSeasonCount;
    const size_t split = record.find(kPlayersSep);
    if (split == std::string_view::npos) {
        throw SaveFormatError(place, "has no \"|PLAYERS|\" before its players");
    }
    // Only the text before the separator goes to the field reader; the player records after it
    // have their own reader.
    FieldReader r(record.substr(0, split), place, kTeamFields);
    TeamImage image;
    image.is_user_controlled = r.Bool("is_user_controlled");
    image.location = r.Text("location");
    image.location_code = r.Text("location_code");
    if (!IsValidTeamCode(image.location_code)) {
        throw SaveFormatError(r.PlaceOf("location_code"),
                              "'" + image.location_code.substr(0, 40) + "' is not 1 to 4 letters or digits");
    }
    image.payroll = r.IntIn("payroll", 0, limits::kMaxPayroll);
    image.wins = r.IntIn("wins", 0, kMaxSeasonCount);
    image.losses = r.IntIn("losses", 0, kMaxSeasonCount);
    image.runs_scored = r.IntIn("runs_scored", 0, kMaxSeasonCount);
    image.runs_allowed = r.IntIn("runs_allowed", 0, kMaxSeasonCount);
    image.run_differential = r.IntIn("run_differential", -kMaxSeasonCount, kMaxSeasonCount);
    image.editPrimary = ReadColor(r, "editPrimary red", "editPrimary green", "editPrimary blue");
    image.editSecondary = ReadColor(r, "editSecondary red", "editSecondary green", "editSecondary blue");
    image.editAlternate = ReadColor(r, "editAlternate red", "editAlternate green", "editAlternate blue");
    image.customTeam = r.Bool("customTeam");
    // The team is found by its fixed code, since location_code can be edited and need not match
    // the index.
    image.team = &index.Require(r.Raw("ogLocCode"), place, "ogLocCode");
    image.players = ReadPlayerList(record.substr(split + kPlayersSep.size()), place);
    // The limit applies to the whole list, sidelined players included.
    if (image.players.size() > static_cast<size_t>(limits::kMaxRoster)) {
        throw SaveFormatError(place, "has " + std::to_string(image.players.size()) + " players, at most " +
                                         std::to_string(limits::kMaxRoster));
    }
    return image;
}

std::vector<TeamImage> ReadTeams(std::string_view section, const TeamIndex& index)
{
    const SavePlace sectionPlace = SectionPlace(kTeamsSection);
    const auto records = SplitItems(section, kTeamSep);
    // An equal count, a known code in each record and no repeated team together prove that every
    // indexed team is present, so no separate search for missing teams is needed.
    if (records.size() != index.size()) {
        throw SaveFormatError(sectionPlace, "has " + std::to_string(records.size()) + " team records, needs " +
                                                std::to_string(index.size()));
    }
    std::vector<TeamImage> images;
    images.reserve(records.size());
    std::set<const Team*> seen;
    int userTeams = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        SavePlace place = sectionPlace;
        // If the separator is missing, find gives npos and the whole record is used for the name;
        // ReadTeam then rejects that record.
        place.record = RecordName(i + 1, records[i].substr(0, records[i].find(kPlayersSep)));
        TeamImage image = ReadTeam(records[i], index, place);
        if (!seen.insert(image.team).second) {
            place.field = "ogLocCode";
            throw SaveFormatError(place, "team " + image.team->ogLocCode + " has a second record");
        }
        userTeams += image.is_user_controlled ? 1 : 0;
        images.push_back(std::move(image));
    }
    if (userTeams != 1) {
        throw SaveFormatError(sectionPlace, std::to_string(userTeams) + " teams are the user's, needs exactly 1");
    }
    return images;
}

}  // namespace pennantry::save
