/*
 * Writes each of the league's single state objects as a line of fields and reads it back with
 * range checks. A writer chains its fields without names, and its reader takes them by position,
 * so a field added or moved in one must be added or moved in the other, along with the reader's
 * field count. The readers fill the object they are given directly, so an error partway leaves the
 * earlier fields already changed. The franchise is the exception: ReadFranchise only fills an
 * image, and ApplyFranchise later decides which state and substate the manager resumes in.
 */
#include "league/save/state_sections.h"

#include "league/core/league_limits.h"
#include "league/save/save_format.h"
#include "league/save/save_names.h"

namespace pennantry::save {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// The number of fields WriteManager chains, from fname to bb; the result lines are not counted.
constexpr size_t kManagerFields = 20;

// A counter that only grows, a little each game or season, for a whole career.
int Count(FieldReader& r, const char* field) { return r.IntIn(field, 0, limits::kMaxCareerCount); }

// Used for the morale of the team, the fanbase and the owner, which share one scale from 0 to
// kMaxMeter.
int Meter(FieldReader& r, const char* field) { return r.IntIn(field, 0, limits::kMaxMeter); }

}  // namespace

// The two enums are written as names from their tables and not as numbers, so the text does not
// depend on the order of the enum's values.
void WriteSettings(std::string& out, const PennantrySettings& s)
{
    FieldWriter(out)
        .Name(EnumName(s.leagueType, kLeagueTypeNames)).Int(s.Innings).Bool(s.Injuries).Bool(s.Sound).Bool(s.Music)
        .Name(EnumName(s.difficulty, kDifficultyNames)).Bool(s.tradesAllowed).Bool(s.quickCounts)
        .Bool(s.commissionerMode);
}

// The object passed in must already hold usable settings, since its league type and difficulty
// serve as the fallback.
void ReadSettings(std::string_view section, PennantrySettings& s)
{
    FieldReader r(section, SectionPlace(kSettingsSection), 9);
    // Unknown names keep the setting as it was.
    s.leagueType = EnumFromName<PennantrySettings::LeagueType>(r.Raw("leagueType"), kLeagueTypeNames).value_or(s.leagueType);
    // Only the exact text "6" gives six innings. Anything else, such as "7", becomes 9 and raises
    // no error.
    s.Innings = r.Raw("Innings") == "6" ? 6 : 9;
    s.Injuries = r.Bool("Injuries");
    s.Sound = r.Bool("Sound");
    s.Music = r.Bool("Music");
    s.difficulty = EnumFromName<PennantrySettings::Difficulty>(r.Raw("difficulty"), kDifficultyNames).value_or(s.difficulty);
    s.tradesAllowed = r.Bool("tradesAllowed");
    s.quickCounts = r.Bool("quickCounts");
    s.commissionerMode = r.Bool("commissionerMode");
}

void WriteManager(std::string& out, const GeneralManager& gm)
{
    FieldWriter(out)
        .Text(gm.fname).Text(gm.lname).Int(gm.wins).Int(gm.losses).Int(gm.championships).Int(gm.playoffs)
        .Int(gm.runDif).Int(gm.gamesPlayed).Int(gm.simmedGames).Int(gm.seasons).Int(gm.RS).Int(gm.RA).Int(gm.hits)
        .Int(gm.walks).Int(gm.homers).Int(gm.atbats).Int(gm.sb).Int(gm.doubles).Int(gm.triples).Int(gm.bb);
    // Without results the section is the fields alone, with no separator, and ReadManager takes
    // the missing separator as no lines.
    if (gm.gameResults.empty()) {
        return;
    }
    // The fields' last "," stays when result lines follow.
    out += kFieldSep;
    out += kGmSep;
    // The lines are joined by the same separator as the fields. This works because ReadManager
    // cuts the section at kGmSep before it splits either half.
    ListWriter lines(out, kFieldSep);
    for (const std::string& line : gm.gameResults) {
        lines.Next();
        AppendCleanText(out, line);
    }
}

// Splits the section at the first kGmSep into the fields and the result lines. The old results are
// cleared only after every field has been read.
void ReadManager(std::string_view section, GeneralManager& gm)
{
    const size_t cut = section.find(kGmSep);
    // When there is no separator, cut is npos and substr returns the whole section, so the fields
    // need no case of their own.
    std::string_view fields = section.substr(0, cut);
    const bool hasLines = cut != std::string_view::npos;
    SavePlace place = SectionPlace(kManagerSection);
    if (hasLines) {
        if (!fields.ends_with(kFieldSep)) {
            throw SaveFormatError(place, "needs a \",\" before \"|GM_SEP|\"");
        }
        // The last "," would otherwise leave an empty 21st field behind the 20 that are expected:
        // "...,7," has to become "...,7".
        fields.remove_suffix(kFieldSep.size());
    }
    FieldReader r(fields, place, kManagerFields);
    using limits::kMaxCareerCount;
    gm.fname = r.Text("fname");
    gm.lname = r.Text("lname");
    gm.wins = Count(r, "wins");
    gm.losses = Count(r, "losses");
    gm.championships = Count(r, "championships");
    gm.playoffs = Count(r, "playoffs");
    // The one total here that may be negative, so its range reaches equally far below 0.
    gm.runDif = r.IntIn("runDif", -kMaxCareerCount, kMaxCareerCount);
    gm.gamesPlayed = Count(r, "gamesPlayed");
    gm.simmedGames = Count(r, "simmedGames");
    gm.seasons = Count(r, "seasons");
    gm.RS = Count(r, "RS");
    gm.RA = Count(r, "RA");
    gm.hits = Count(r, "hits");
    gm.walks = Count(r, "walks");
    gm.homers = Count(r, "homers");
    gm.atbats = Count(r, "atbats");
    gm.sb = Count(r, "sb");
    gm.doubles = Count(r, "doubles");
    gm.triples = Count(r, "triples");
    gm.bb = Count(r, "bb");
    // Cleared even when the section has no lines, so results from before the load do not stay.
    gm.gameResults.clear();
    if (hasLines) {
        for (const std::string_view line : Split(section.substr(cut + kGmSep.size()), kFieldSep)) {
            // The empty string is added first and then filled in place with the cleaned line.
            gm.gameResults.emplace_back();
            AppendCleanText(gm.gameResults.back(), line);
        }
    }
}

void WriteCurrency(std::string& out, const Bytes& b)
{
    FieldWriter(out).Int(b.bytes).Int(b.bytesEarned).Int(b.bytesSpent).Int(b.bytesPurchased);
}

void ReadCurrency(std::string_view section, Bytes& b)
{
    FieldReader r(section, SectionPlace(kCurrencySection), 4);
    // Spending is allowed only up to the balance, so it is never below 0.
    b.bytes = r.IntIn("bytes", 0, limits::kMaxBytes);
    b.bytesEarned = r.IntIn("bytesEarned", 0, limits::kMaxBytes);
    b.bytesSpent = r.IntIn("bytesSpent", 0, limits::kMaxBytes);
    b.bytesPurchased = r.IntIn("bytesPurchased", 0, limits::kMaxBytes);
}

// The state and substate are written by name; Restore turns the names back into values.
void WriteFranchise(std::string& out, const FranchiseManager& fm)
{
    FieldWriter(out)
        .Bool(fm.tradeDeadline).Int(fm.year).Int(fm.currentDay).Name(FranchiseManager::StateName(fm.state))
        .Name(FranchiseManager::SubStateName(fm.substate));
}

// The two names stay plain text here and an unknown one is no error. What they lead to can depend
// on the manager's present state, which only Restore is given.
FranchiseImage ReadFranchise(std::string_view section)
{
    FieldReader r(section, SectionPlace(kFranchiseSection), 5);
    FranchiseImage image;
    image.tradeDeadline = r.Bool("tradeDeadline");
    image.year = r.IntIn("year", limits::kFirstYear, limits::kLastYear);
    image.currentDay = r.IntIn("currentDay", 0, 20);
    image.state = r.Text("state");
    image.substate = r.Text("substate");
    return image;
}

namespace {

// The state to resume in. The announce flag is set only for the international state, which
// ApplyFranchise has to make known itself.
struct RestoredState {
    State state;
    SubState substate;
    bool announce = false;
};

// Maps the stored names to the state a load resumes in, without changing anything. The state and
// substate passed in are the manager's present ones and are kept both when the name is unknown or
// is that of New.
RestoredState Restore(const FranchiseImage& image, State state, SubState substate)
{
    const auto named = FranchiseManager::StateFromName(image.state);
    if (!named || *named == State::New) {
        return {state, substate};
    }
    switch (*named) {
    // The deadline is not resumed as a state: a save made in it continues in the regular season,
    // before a game.
    case State::tradeDeadline: return {State::regularSeason, SubState::pregame};
    case State::offSeason: {
        // Only the offseason's own steps are taken from the file.
        const auto sub = FranchiseManager::SubStateFromName(image.substate);
        // The test of sub comes first because an unknown name gives no value to dereference.
        // Unknown names, pregame and postgame all keep the substate passed in; any other is taken
        // from the file.
        const bool own = sub && *sub != SubState::pregame && *sub != SubState::postgame;
        return {State::offSeason, own ? *sub : substate};
    }
    case State::draft: return {State::draft, SubState::draft};
    // The roster fill keeps the draft's substate until the new season; a load
    // keeps it too, so that loading changes nothing.
    case State::rosterFill:
        return {State::rosterFill, image.substate == "draft" ? SubState::draft : SubState::pregame};
    case State::international: return {State::international, SubState::pregame, true};
    // The other states keep their name but restart at pregame, so one saved in postgame comes back
    // before a game.
    default: return {*named, SubState::pregame};
    }
}

}  // namespace

// Tells which state a load would lead to without touching a manager or announcing anything. The
// pregame passed here is only a filler: the substate never affects the state that Restore returns.
State StateAfterRestore(const FranchiseImage& image, State current)
{
    return Restore(image, current, SubState::pregame).state;
}

void ApplyFranchise(const FranchiseImage& image, FranchiseManager& fm)
{
    fm.tradeDeadline = image.tradeDeadline;
    fm.year = image.year;
    fm.currentDay = image.currentDay;
    // Worked out before fm.state is assigned, because Restore may hand back the manager's present
    // state and substate.
    const RestoredState restored = Restore(image, fm.state, fm.substate);
    fm.state = restored.state;
    if (restored.announce) {
        // Entering the international state has no entry actions; it is announced.
        FranchiseManager::OnFranchiseStateChanged.Invoke(restored.state);
    }
    // Set after the announcement, so during the Invoke the manager already has its new state, year
    // and day but still its earlier substate.
    fm.substate = restored.substate;
}

void WriteMorale(std::string& out, const TeamMorale& m)
{
    FieldWriter(out)
        .Int(m.practice_facilities).Int(m.locker_facilities).Int(m.stadium_facilities).Int(m.rehab_facilities)
        .Int(m.morale);
}

// Facility levels start at 1, while the morale meter may be 0.
void ReadMorale(std::string_view section, TeamMorale& m)
{
    FieldReader r(section, SectionPlace(kMoraleSection), 5);
    m.practice_facilities = r.IntIn("practice_facilities", 1, limits::kMaxFacility);
    m.locker_facilities = r.IntIn("locker_facilities", 1, limits::kMaxFacility);
    m.stadium_facilities = r.IntIn("stadium_facilities", 1, limits::kMaxFacility);
    m.rehab_facilities = r.IntIn("rehab_facilities", 1, limits::kMaxFacility);
    m.morale = Meter(r, "morale");
}

void WriteFanbase(std::string& out, const Fanbase& f)
{
    FieldWriter(out).Int(f.ticketPrices).Int(f.sodaPrices).Int(f.hotdogPrices).Int(f.beerPrices).Int(f.morale);
}

// The four prices come first and the morale last, the order in which WriteFanbase puts them.
void ReadFanbase(std::string_view section, Fanbase& f)
{
    FieldReader r(section, SectionPlace(kFanbaseSection), 5);
    // Prices outside 1 to 10 have no fan points: the meter's formulas refuse them.
    f.ticketPrices = r.IntIn("ticketPrices", 1, 10);
    f.sodaPrices = r.IntIn("sodaPrices", 1, 10);
    f.hotdogPrices = r.IntIn("hotdogPrices", 1, 10);
    f.beerPrices = r.IntIn("beerPrices", 1, 10);
    f.morale = Meter(r, "morale");
}

void WriteOwner(std::string& out, const TeamOwnerSupport& o)
{
    FieldWriter(out)
        .Int(o.support).Int(o.daysSinceLastPayrollRequest).Bool(o.payrollHasIncreasedThisSeason).Int(o.payroll)
        .Int(o.morale);
}

// The payroll and the support each have an upper limit of their own; the day count may also be -1.
void ReadOwner(std::string_view section, TeamOwnerSupport& o)
{
    FieldReader r(section, SectionPlace(kOwnerSection), 5);
    o.support = r.IntIn("support", 0, limits::kMaxOwnerSupport);
    // -1 until the first request.
    o.daysSinceLastPayrollRequest = r.IntIn("daysSinceLastPayrollRequest", -1, limits::kMaxCareerCount);
    o.payrollHasIncreasedThisSeason = r.Bool("payrollHasIncreasedThisSeason");
    o.payroll = r.IntIn("payroll", 0, limits::kMaxPayrollBudget);
    o.morale = Meter(r, "morale");
}

void WriteAchievements(std::string& out, const Achievements& a)
{
    // careerHits stands before careerStrikeouts here, unlike the record's order.
    FieldWriter(out)
        .Int(a.hitsPG_10).Int(a.runsPG_10).Int(a.strikeoutsPG_10).Int(a.stolenBasesPG_5).Int(a.walksPG_7)
        .Int(a.doublesPG_5).Int(a.triplesPG_3).Int(a.homersPG4).Int(a.homersSeason).Int(a.strikeoutsSeason)
        .Int(a.hitsSeason).Int(a.grandslam).Int(a.foulPoleHomer).Int(a.noHitter).Int(a.perfectGame)
        .Int(a.careerHomers).Int(a.careerHits).Int(a.careerStrikeouts).Int(a.careerStolenBases).Int(a.playoffWin)
        .Int(a.championshipWin).Int(a.perfectSeason);
}

// All 22 fields have the same type and range, so two reads in the wrong order would raise no error
// and would just swap two counts. The order has to be checked by eye against WriteAchievements.
void ReadAchievements(std::string_view section, Achievements& a)
{
    FieldReader r(section, SectionPlace(kAchievementsSection), 22);
    a.hitsPG_10 = Count(r, "hitsPG_10");
    a.runsPG_10 = Count(r, "runsPG_10");
    a.strikeoutsPG_10 = Count(r, "strikeoutsPG_10");
    a.stolenBasesPG_5 = Count(r, "stolenBasesPG_5");
    a.walksPG_7 = Count(r, "walksPG_7");
    a.doublesPG_5 = Count(r, "doublesPG_5");
    a.triplesPG_3 = Count(r, "triplesPG_3");
    a.homersPG4 = Count(r, "homersPG4");
    a.homersSeason = Count(r, "homersSeason");
    a.strikeoutsSeason = Count(r, "strikeoutsSeason");
    a.hitsSeason = Count(r, "hitsSeason");
    a.grandslam = Count(r, "grandslam");
    a.foulPoleHomer = Count(r, "foulPoleHomer");
    a.noHitter = Count(r, "noHitter");
    a.perfectGame = Count(r, "perfectGame");
    a.careerHomers = Count(r, "careerHomers");
    // Read before careerStrikeouts, to match the order WriteAchievements uses.
    a.careerHits = Count(r, "careerHits");
    a.careerStrikeouts = Count(r, "careerStrikeouts");
    a.careerStolenBases = Count(r, "careerStolenBases");
    a.playoffWin = Count(r, "playoffWin");
    a.championshipWin = Count(r, "championshipWin");
    a.perfectSeason = Count(r, "perfectSeason");
}

}  // namespace pennantry::save
