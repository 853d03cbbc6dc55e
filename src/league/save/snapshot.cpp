/*
 * Turns the league's live objects into text values, one per name, and puts them back. Writing
 * takes the names from SnapshotNames, gets each text from SnapshotValue and stores them all in one
 * transaction. Restoring has two phases: stored values are first parsed into a SnapshotImage, and
 * only when all of them have been read are they applied, teams first, then the root, then the
 * state objects. SnapshotValue also serves the restore, which compares its text with the stored
 * one to pass over objects that have not changed. Each writer here has a reader that takes the
 * same parts in the same order, so the two must be changed together.
 */
#include "league/save/snapshot.h"

#include <stdexcept>

#include "engine/core/kv_store.h"
#include "engine/core/log.h"
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/player_record.h"
#include "league/save/save_format.h"
#include "league/save/save_slots.h"

namespace pennantry::save {

namespace {

// The names of the single state objects, after the root and the teams.
struct StateKey {
    std::string_view name;
    // With -1 the name needs a branch of its own in both SnapshotValue and RestoreSnapshot.
    int section;  // the section whose text the value is, or -1
};
// SnapshotNames lists the state keys in this order. A name added here must also go into
// kRestoreOrder, or it is written but never read back.
constexpr StateKey kStateKeys[] = {
    {"settings", kSettingsSection},   {"GM", kManagerSection},
    {"bytes", kCurrencySection},      {"franchiseManager", kFranchiseSection},
    {"schedule", kScheduleSection},   {"achievements", kAchievementsSection},
    {"freeAgents", kFreeAgentsSection}, {"draftFreeAgents", -1},
    {"morale", kMoraleSection},       {"fanbase", kFanbaseSection},
    {"owner", kOwnerSection},         {"playoffs", -1},
    {"matchup", -1},                  {"evr", -1},
    {"wvr", -1},
};
// The order the focus handler reads them back in (after the teams and the root).
constexpr std::string_view kRestoreOrder[] = {
    "matchup", "settings", "GM",     "bytes",  "franchiseManager", "schedule", "achievements", "freeAgents",
    "draftFreeAgents", "morale", "fanbase", "owner", "playoffs", "evr", "wvr",
};

// The place of a fault in a stored value; the error names the key before it.
SavePlace KeyPlace()
{
    SavePlace place;
    place.record = "value";
    return place;
}

// Writes each subset player as a position in members, matching the pointer and not the player's
// data. With members A, B, C and the subset C, A the fields are 2 and 0. A player who is not in
// members adds no field.
void WriteIndices(std::string& out, const std::vector<PlayerPtr>& members, const std::vector<PlayerPtr>& subset)
{
    FieldWriter w(out);
    for (const PlayerPtr& p : subset) {
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i] == p) {
                w.Int(static_cast<long long>(i));
            }
        }
    }
}

// The reverse of WriteIndices. The positions mean something only if members stands in the order it
// had when they were written. With 25 members, 24 is the last valid index and 25 throws.
std::vector<PlayerPtr> ReadIndices(std::string_view text, const std::vector<PlayerPtr>& members, SavePlace place)
{
    std::vector<PlayerPtr> subset;
    place.field = "player index";
    for (const std::string_view item : SplitItems(text, kFieldSep)) {
        const int i = ParseInt(item, place);
        if (i < 0 || static_cast<size_t>(i) >= members.size()) {
            throw SaveFormatError(place, std::to_string(i) + " is not one of the team's players");
        }
        subset.push_back(members[static_cast<size_t>(i)]);
    }
    return subset;
}

// The player numbering of a team value: the players first, then the sidelined ones. With 26
// players the first sidelined one has index 26. ReadTeamValue looks the numbers up in the record's
// player list, so that list has to keep this same order.
std::vector<PlayerPtr> Members(const Team& team)
{
    std::vector<PlayerPtr> members = team.players;
    for (const PlayerPtr& p : team.SidelinedPlayers()) {
        members.push_back(p);
    }
    return members;
}

// A team: its save record, its picks, and the offseason lists by player number.
std::string TeamValue(const Team& team)
{
    // Four parts in the order ReadTeamValue expects them. The separators are written even when a
    // list has no players, so the number of parts stays the same.
    std::string out;
    WriteTeam(out, team);
    out += kSectionSep;
    WriteTeamPicks(out, team);
    const auto members = Members(team);
    out += kSectionSep;
    WriteIndices(out, members, team.retiringPlayers);
    out += kSectionSep;
    WriteIndices(out, members, team.freeAgents);
    return out;
}

// One team's value after parsing, held back until every other key has been read too.
struct TeamSnap {
    TeamImage record;
    std::vector<PickImage> picks;
    // This list and the next share their player objects with record.players, since ReadIndices
    // picks them from there.
    std::vector<PlayerPtr> retiringPlayers;
    std::vector<PlayerPtr> freeAgents;
};

// Parses a team's value without changing the team, whose address only serves to check that the
// record and the picks belong to it. A value that does not fit throws SaveFormatError.
TeamSnap ReadTeamValue(std::string_view value, Team& team, const TeamIndex& index, const SavePlace& place)
{
    const auto parts = Split(value, kSectionSep);
    // The exact count is what makes parts[0] to parts[3] valid below.
    if (parts.size() != 4) {
        throw SaveFormatError(place, "has " + std::to_string(parts.size()) + " parts, needs 4");
    }
    TeamSnap snap;
    snap.record = ReadTeam(parts[0], index, place);
    // The record names its own team, so a value stored under another team's key is refused here,
    // before it could overwrite the wrong roster.
    if (snap.record.team != &team) {
        throw SaveFormatError(place, "holds the team " + snap.record.team->ogLocCode);
    }
    snap.picks = ReadPicks(parts[1], index);
    for (const PickImage& pick : snap.picks) {
        // Picks are stored with their current owner. The original owner may be another team, as
        // with a traded pick, and is not checked.
        if (pick.currentTeamOwner != &team) {
            throw SaveFormatError(place, "holds a pick of another team");
        }
    }
    snap.retiringPlayers = ReadIndices(parts[2], snap.record.players, place);
    snap.freeAgents = ReadIndices(parts[3], snap.record.players, place);
    return snap;
}

void ApplyTeamValue(const TeamSnap& snap, Team& team)
{
    team.is_user_controlled = snap.record.is_user_controlled;
    ApplyTeamRecord(snap.record, team, false);
    for (const PickImage& pick : snap.picks) {
        team.picks.push_back(std::make_shared<DraftPick>(pick.originalTeamOwner, pick.currentTeamOwner, pick.round));
    }
    team.retiringPlayers = snap.retiringPlayers;
    team.freeAgents = snap.freeAgents;
}

std::string RootValue(const Pennantry& pny)
{
    std::string out;
    FieldWriter(out).Int(pny.saveNumber).Text(pny.currentSave).Text(pny.userTeam != nullptr ? pny.userTeam->ogLocCode : "");
    return out;
}

// The root's fields that are restored. The user team's code is in the text but is not kept.
struct RootSnap {
    int saveNumber = 0;
    std::string currentSave;
};

// A save number outside 1 to kSaveSlotCount is refused, so the number applied later names an
// existing slot.
RootSnap ReadRootValue(std::string_view value, const SavePlace& place)
{
    FieldReader r(value, place, 3);
    RootSnap snap;
    snap.saveNumber = r.IntIn("saveNumber", 1, kSaveSlotCount);
    snap.currentSave = r.Text("currentSave");
    r.Raw("userTeam");  // found again from the teams' flags
    return snap;
}

// Each inning is a small record of hits, runs and errors, in that order. An inning with 2 hits, 1
// run and no errors has the fields 2, 1, 0. The records are joined by kDaySep, one level below the
// kListSep that parts the home innings from the away innings.
void WriteInnings(std::string& out, const std::vector<Inning>& innings)
{
    ListWriter list(out, kDaySep);
    for (const Inning& inning : innings) {
        list.Next();
        FieldWriter(out).Int(inning.hits).Int(inning.runs).Int(inning.errors);
    }
}

std::vector<Inning> ReadInnings(std::string_view text, const SavePlace& place)
{
    std::vector<Inning> innings;
    for (const std::string_view item : SplitItems(text, kDaySep)) {
        FieldReader r(item, place, 3);
        Inning inning;
        inning.hits = r.Int("hits");
        inning.runs = r.Int("runs");
        inning.errors = r.Int("errors");
        innings.push_back(inning);
    }
    return innings;
}

// The view points into the team's own string and copies nothing, so it must be used before that
// string changes.
std::string_view CodeOf(const Team* team) { return team != nullptr ? std::string_view(team->ogLocCode) : ""; }

// The game record's plain values and line score; its per-player lines and the
// uniforms refer to objects and stay as they are.
std::string MatchupValue(const Matchup& m)
{
    // Three parts joined by kListSep: the plain fields, the home innings and the away innings.
    std::string out;
    // Twelve fields, the count and order ReadMatchupValue relies on.
    FieldWriter(out)
        .Text(CodeOf(m.homeTeam)).Text(CodeOf(m.awayTeam)).Text(CodeOf(m.cpuTeam)).Bool(m.cpuGame)
        .Int(m.homelineupIndex).Int(m.awaylineupIndex).Bool(m.derby).Bool(m.saveOpportunity).Int(m.homeRuns)
        .Int(m.awayRuns).Int(m.derbyHomeRuns).Int(m.derbyAwayRuns);
    out += kListSep;
    WriteInnings(out, m.homeInnings);
    out += kListSep;
    WriteInnings(out, m.awayInnings);
    return out;
}

// Read over a copy of the live record, whose other parts stay as they are.
void ReadMatchupValue(std::string_view value, const TeamIndex& index, const SavePlace& place, Matchup& m)
{
    // Fields go into m one by one, so an error partway leaves m partly filled. That is why the
    // caller passes the copy in its image and not the league's own record.
    const auto parts = Split(value, kListSep);
    if (parts.size() != 3) {
        throw SaveFormatError(place, "has " + std::to_string(parts.size()) + " parts, needs 3");
    }
    FieldReader r(parts[0], place, 12);
    // An empty code stands for no team. Any other code has to be one the index knows, and an error
    // names the field it came from.
    auto team = [&](const char* field) -> Team* {
        const std::string_view code = r.Raw(field);
        return code.empty() ? nullptr : &index.Require(code, r.PlaceOf(field));
    };
    m.homeTeam = team("homeTeam");
    m.awayTeam = team("awayTeam");
    m.cpuTeam = team("cpuTeam");
    m.cpuGame = r.Bool("cpuGame");
    // Lineup places count from 0, so the nine places are 0 to 8.
    m.homelineupIndex = r.IntIn("homelineupIndex", 0, 8);
    m.awaylineupIndex = r.IntIn("awaylineupIndex", 0, 8);
    m.derby = r.Bool("derby");
    m.saveOpportunity = r.Bool("saveOpportunity");
    m.homeRuns = r.Int("homeRuns");
    m.awayRuns = r.Int("awayRuns");
    m.derbyHomeRuns = r.Int("derbyHomeRuns");
    m.derbyAwayRuns = r.Int("derbyAwayRuns");
    m.homeInnings = ReadInnings(parts[1], place);
    m.awayInnings = ReadInnings(parts[2], place);
}

// A league: its flag, then each division's.
std::string LeagueValue(const League& league)
{
    std::string out;
    FieldWriter w(out);
    w.Bool(league.isUserLeague);
    for (const Division* d : league.divisions) {
        w.Bool(d->isUserDivison);
    }
    return out;
}

// Gives the league's flag at index 0 and division i's flag at i + 1. The number of fields expected
// comes from the live league, so the text has to match its present number of divisions.
std::vector<bool> ReadLeagueValue(std::string_view value, const League& league, const SavePlace& place)
{
    FieldReader r(value, place, league.divisions.size() + 1);
    std::vector<bool> flags;
    flags.push_back(r.Bool("isUserLeague"));
    for (size_t i = 0; i < league.divisions.size(); ++i) {
        flags.push_back(r.Bool("isUserDivison"));
    }
    return flags;
}

// Needs one flag more than there are divisions, as ReadLeagueValue returns them. With three
// divisions, flags[1] to flags[3] go to divisions 0 to 2.
void ApplyLeagueFlags(const std::vector<bool>& flags, League& league)
{
    league.isUserLeague = flags[0];
    for (size_t i = 0; i < league.divisions.size(); ++i) {
        league.divisions[i]->isUserDivison = flags[i + 1];
    }
}

// Gives nullptr when no team has the code, which SnapshotValue turns into an unknown name.
const Team* TeamNamed(const Pennantry& pny, std::string_view name)
{
    for (const Team* team : pny.teams) {
        if (team->ogLocCode == name) {
            return team;
        }
    }
    return nullptr;
}

// Everything read from the store, not yet applied.
struct SnapshotImage {
    // Only the teams whose stored text differs from their present one.
    std::vector<std::pair<Team*, TeamSnap>> teams;
    // Empty when the store has no root key. The root is not compared with the live one, so a
    // stored root is always applied.
    std::optional<RootSnap> root;
    std::optional<Matchup> matchup;
    // Shared by all the names that have a save section: each ParseSection call adds its part, and
    // ApplySection later takes it from here.
    LeagueImage sections;
    std::vector<std::string> presentStates;  // names of the state keys found, in restore order
    // This and the fields below count only if their name is in presentStates. Otherwise they are
    // just empty defaults and must not be applied.
    std::vector<PlayerPtr> draftClass;
    BracketImage playoffs;
    std::vector<bool> evr;
    std::vector<bool> wvr;
};

}  // namespace

std::string SnapshotKey(int slot, std::string_view name) { return std::to_string(slot) + "_" + std::string(name); }

std::vector<std::string> SnapshotNames(const Pennantry& pny)
{
    std::vector<std::string> names{"pennantry"};
    for (const Team* team : pny.teams) {
        names.push_back(team->ogLocCode);
    }
    for (const StateKey& key : kStateKeys) {
        names.emplace_back(key.name);
    }
    return names;
}

std::optional<std::string> SnapshotValue(const Pennantry& pny, std::string_view name)
{
    if (name == "pennantry") {
        return RootValue(pny);
    }
    // The fixed names are tried before the team codes, so a fixed name wins over a team with the
    // same code.
    for (const StateKey& key : kStateKeys) {
        if (key.name != name) {
            continue;
        }
        if (key.section >= 0) {
            return WriteSection(pny, key.section);
        }
        std::string out;
        if (name == "draftFreeAgents") {
            WritePlayerList(out, pny.draftFreeAgents.players);
        } else if (name == "playoffs") {
            WriteBracket(out, pny.playoffs);  // whatever the state: the whole object
        } else if (name == "matchup") {
            out = MatchupValue(pny.matchup);
        } else {
            // Only evr and wvr are left at this point. A new key with section -1 needs its own
            // branch above, or it would be given the WVR league's value.
            out = LeagueValue(name == "evr" ? pny.EVR : pny.WVR);
        }
        return out;
    }
    if (const Team* team = TeamNamed(pny, name)) {
        return TeamValue(*team);
    }
    return std::nullopt;
}

void WriteSnapshotKey(const Pennantry& pny, int slot, std::string_view name, engine::KvStore& store)
{
    const auto value = SnapshotValue(pny, name);
    if (!value) {
        throw std::invalid_argument("no snapshot object named '" + std::string(name) + "'");
    }
    store.Set(SnapshotKey(slot, name), *value);
}

void WriteSnapshot(const Pennantry& pny, int slot, engine::KvStore& store)
{
    // Built before the transaction opens, so that the store is held only for the writes.
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& name : SnapshotNames(pny)) {
        // The dereference needs no check: each name comes from SnapshotNames, and SnapshotValue
        // finds every one of them in the same table or the same list of teams.
        values.emplace_back(SnapshotKey(slot, name), *SnapshotValue(pny, name));
    }
    store.Transaction([&] {
        for (const auto& [key, value] : values) {
            store.Set(key, value);
        }
    });
}

std::optional<std::string> RestoreSnapshot(Pennantry& pny, int slot, const engine::KvStore& store)
{
    const TeamIndex index(pny.teams);
    SnapshotImage image;
    image.sections = StartImage(pny);
    std::string reading;  // the key being read, for the error
    // Notes the key before fetching it, so that an error thrown while its value is parsed is
    // reported under the right name.
    auto stored = [&](std::string_view name) {
        reading = SnapshotKey(slot, name);
        return store.Get(reading);
    };
    // Writes the live object out again and compares the texts, so equal means equal in everything
    // the value stores.
    auto unchanged = [&](std::string_view name, const std::string& value) { return SnapshotValue(pny, name) == value; };
    try {
        for (Team* team : pny.teams) {
            const auto value = stored(team->ogLocCode);
            if (value && !unchanged(team->ogLocCode, *value)) {
                image.teams.emplace_back(team, ReadTeamValue(*value, *team, index, KeyPlace()));
            }
        }
        // The user team is settled before any state key is parsed, because ParseSection is given
        // image.sections. The live flags come first, then the changed teams' stored flags override
        // them: if A is the user's team now and the stored value of B has the flag, B is used.
        for (Team* team : pny.teams) {
            if (team->is_user_controlled) {
                image.sections.userTeam = team;
            }
        }
        for (const auto& [team, snap] : image.teams) {
            if (snap.record.is_user_controlled) {
                image.sections.userTeam = team;
            }
        }
        if (const auto value = stored("pennantry")) {
            image.root = ReadRootValue(*value, KeyPlace());
        }
        for (const std::string_view name : kRestoreOrder) {
            // A missing key and an unchanged value are treated alike: the name stays out of
            // presentStates, so the second phase leaves the object alone.
            const auto value = stored(name);
            if (!value || unchanged(name, *value)) {
                continue;
            }
            const SavePlace place = KeyPlace();
            if (name == "matchup") {
                image.matchup = pny.matchup;
                ReadMatchupValue(*value, index, place, *image.matchup);
            } else if (name == "draftFreeAgents") {
                image.draftClass = ReadPlayerList(*value, place);
            } else if (name == "playoffs") {
                image.playoffs = ReadBracket(*value, index);
            } else if (name == "evr" || name == "wvr") {
                (name == "evr" ? image.evr : image.wvr) = ReadLeagueValue(*value, name == "evr" ? pny.EVR : pny.WVR, place);
            } else {
                // The names with section -1 were all handled above, so key.section is a real
                // section here.
                for (const StateKey& key : kStateKeys) {
                    if (key.name == name) {
                        ParseSection(key.section, *value, pny, image.sections);
                    }
                }
            }
            // Reached only after the value has been parsed without an error.
            image.presentStates.emplace_back(name);
        }
    } catch (const SaveFormatError& e) {
        // Only format errors become a returned text; other exceptions pass on to the caller.
        // Either way the league has not been written to yet, since applying starts below.
        return "snapshot key " + reading + ": " + e.what();
    }

    // Everything read: put it into the league, teams first.
    for (auto& [team, snap] : image.teams) {
        ApplyTeamValue(snap, *team);
        pny.teamsDict[team->ogLocCode] = team;
    }
    if (image.root) {
        engine::Log("HERE PENNANTRY");
        pny.saveNumber = image.root->saveNumber;
        // The file name is taken only if it belongs to the restored slot. With save number 2 and a
        // name that belongs to slot 3, the number becomes 2 and the current name stays.
        if (SlotOfFileName(image.root->currentSave) == image.root->saveNumber) {
            pny.currentSave = image.root->currentSave;
        }
        // These two run after the teams have been applied, so the user team is looked up with the
        // restored flags.
        pny.LoadTeamsDict();
        pny.FindUserTeam();
    }
    for (const std::string& name : image.presentStates) {
        if (name == "matchup") {
            // The optional is filled whenever "matchup" is in presentStates, so this dereference
            // is valid.
            pny.matchup = *image.matchup;
        } else if (name == "draftFreeAgents") {
            pny.draftFreeAgents.players = image.draftClass;
        } else if (name == "playoffs") {
            ApplyBracket(image.playoffs, pny.playoffs);
        } else if (name == "evr") {
            ApplyLeagueFlags(image.evr, pny.EVR);
        } else if (name == "wvr") {
            ApplyLeagueFlags(image.wvr, pny.WVR);
        } else {
            for (const StateKey& key : kStateKeys) {
                if (key.name == name) {
                    ApplySection(key.section, image.sections, pny, ApplyMode::kReplaceAll);
                }
            }
        }
    }
    return std::nullopt;
}

bool RestoreDraftClass(Pennantry& pny, int slot, const engine::KvStore& store)
{
    const std::string key = SnapshotKey(slot, "draftFreeAgents");
    const auto value = store.Get(key);
    if (!value) {
        return false;
    }
    // The list is read in full before the assignment, so a throw leaves the old class in place.
    // Unlike RestoreSnapshot, this lets the SaveFormatError reach the caller.
    pny.draftFreeAgents.players = ReadPlayerList(*value, KeyPlace());
    return true;
}

}  // namespace pennantry::save
