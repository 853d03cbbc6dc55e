/*
 * Rolls coaches and players, singly or as whole rosters, for the attached league. A grade roll
 * goes through the lookups of generation_tables.h to give potential and salary, a country and name
 * are drawn, InitPlayer receives the results, and FinishPlayer then applies the special names and
 * the portrait. The league supplies league type, difficulty and year, so it must be attached
 * before players are made. Rules draws share one stream, so adding, dropping or reordering one
 * changes what later draws give.
 */
#include "league/generation/create_team_players.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/text_resources.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/core/user_text.h"

namespace pennantry {

using namespace generation;

namespace {

// A draw over the range, or its one value without drawing: a fixed value
// spends nothing, so it never shifts the draws that follow.
int RollIn(IntRange range, std::string_view draw)
{
    return range.min == range.max ? range.min : engine::RulesRandom().RangeInclusive(range.min, range.max, draw);
}

}  // namespace

// Keeps a plain pointer and takes no ownership, so the league must be detached before it is
// destroyed. A second call replaces the first league.
void CreateTeamPlayers::Attach(Pennantry& league) { pny = &league; }

void CreateTeamPlayers::Detach(const Pennantry& league)
{
    // Compares addresses, so a league that has already been replaced can go away without cutting
    // off the one attached after it.
    if (pny == &league) {
        pny = nullptr;
    }
}

Pennantry& CreateTeamPlayers::League() const
{
    if (pny == nullptr) {
        throw std::logic_error("the player generator is not attached to a league (Pennantry::BindServices)");
    }
    return *pny;
}

PennantrySettings& CreateTeamPlayers::Settings() const { return League().settings; }

int CreateTeamPlayers::SeasonYear() const { return League().franchiseManager.year; }

/* league creation */

void CreateTeamPlayers::CreateTeams()
{
    // Fetched first, so a detached generator throws before a year or a roster has changed.
    Pennantry& league = League();
    // The new players' first season lines take the franchise year: the new
    // franchise's, not that of whatever league was open before.
    league.franchiseManager.year = kNewFranchiseYear;
    for (Team* team : league.teams) {
        if (team->is_user_controlled) {
            CreateTeamRoster(*team);
            league.userTeam = team;
        } else {
            CreateOpponentRoster(*team);
        }
        team->Init();
    }
}

void CreateTeamPlayers::CreateTeamRoster(Team& team) { CreateRoster(team, true); }

void CreateTeamPlayers::CreateOpponentRoster(Team& team) { CreateRoster(team, false); }

// Fills the 15 places by drawing without replacement: each pass rolls a grade, takes one of the
// places still open and draws the contract. The coaches come first on the same rules stream, so
// their draws shift those of the players.
void CreateTeamPlayers::CreateRoster(Team& team, bool userTeam)
{
    auto& rng = engine::RulesRandom();
    std::vector<std::string_view> places(PositionsList.begin(), PositionsList.end());
    ReadNames();
    team.hitting_coach = CreateCoach("Hitting");
    team.pitching_coach = CreateCoach("Pitching");
    // A new roster starts from nothing: a previous league's injured, pending
    // or retiring players must not stay attached to the team.
    team.ClearTeam();
    const RosterRow row = RosterRowFor(userTeam, Settings().difficulty);
    for (size_t i = 0; i < PositionsList.size(); ++i) {
        const int r = rng.RangeInclusive(0, 999, "gen.roster_grade");
        // The upper bound is exclusive, so the draw is a valid index. The list shrinks from 15
        // entries to 1 over the loop and is not empty at this point.
        const int place = rng.Range(0, static_cast<int>(places.size()), "gen.roster_place");
        const int fv = RosterGradeForRoll(row, r);
        const int potential = fv == 80 ? 80 : GetPotential(fv);
        const int years = rng.RangeInclusive(1, 3, "gen.contract_years");
        // Grades 20 and 30 have the fixed salary 1 and spend no draw. On the normal row a roll of
        // 500 gives grade 50, whose salary is then drawn from 5 to 9.
        const int salary = RollIn(RosterSalaryFor(fv), "gen.salary");
        team.players.push_back(CreatePlayer(fv, potential, years, salary, std::string(places[place]), &team));
        // Removing the entry hands each place out once, so every roster ends with three SP, three
        // RP and one of each other position.
        places.erase(places.begin() + place);
    }
    if (userTeam) {
        team.SortPlayers();
    } else {
        team.ResetTeam();
    }
}

/* names */

void CreateTeamPlayers::ReadNames()
{
    // The lists are built aside and moved into names_list at the end, so a throw part way leaves
    // the earlier names in place.
    std::vector<std::vector<std::string>> lists;
    lists.reserve(NameResources.size());
    for (std::string_view resource : NameResources) {
        const auto& lines = engine::TextResourceLines(resource);
        auto& names = lists.emplace_back();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) {
                continue;  // a trailing line break is not a name
            }
            // A name that the filter would alter is refused here rather than changed. Blank lines
            // count in i, so i + 1 is the line's own number in the resource.
            if (FilterNameText(lines[i]) != lines[i]) {
                throw std::runtime_error(std::string(resource) + ":" + std::to_string(i + 1) + ": the name '" +
                                         lines[i] + "' holds a character a save cannot keep");
            }
            names.push_back(lines[i]);
        }
        if (names.empty()) {
            throw std::runtime_error("the name list " + std::string(resource) + " holds no names");
        }
    }
    // References handed out earlier by NameList or PickName are invalid from here on.
    names_list = std::move(lists);
}

const std::vector<std::string>& CreateTeamPlayers::NameList(int listPosition) { return NonEmptyList(listPosition); }

// Loads the lists on first use. A position outside 0 to 11 makes at() throw std::out_of_range, a
// negative one included, since the cast turns it into a huge index.
const std::vector<std::string>& CreateTeamPlayers::NonEmptyList(int listPosition)
{
    if (names_list.size() != NameResources.size()) {
        ReadNames();
    }
    const auto& list = names_list.at(static_cast<size_t>(listPosition));
    // ReadNames already refuses an empty list, but names_list is public and can be filled
    // elsewhere. The check keeps PickName from drawing over zero entries.
    if (list.empty()) {
        throw std::runtime_error("the name list " + std::string(NameResources.at(static_cast<size_t>(listPosition))) +
                                 " holds no names");
    }
    return list;
}

const std::string& CreateTeamPlayers::PickName(int listPosition, std::string_view draw)
{
    const auto& list = NonEmptyList(listPosition);
    return list[static_cast<size_t>(engine::RulesRandom().Range(0, static_cast<int>(list.size()), draw))];
}

void CreateTeamPlayers::NameFromGroup(std::string& fname, std::string& lname, Gender gender, NameGroup group)
{
    // Men and women of a group share one last-name list; gender decides the first-name list alone.
    struct GroupLists {
        int male, female, last;
    };
    // By NameGroup: english, asian, korean, hispanic.
    constexpr GroupLists kLists[] = {
        {eng_f, f_eng_f, eng_l}, {asia_f, f_asia_f, asia_l}, {m_korean_f, f_korean_f, korean_lname},
        {hisp_f, f_hisp_f, hisp_l}};
    // Must come before the index below, as kLists has no row for none. No draw is spent in this
    // case.
    if (group == NameGroup::none) {
        return;
    }
    const GroupLists& lists = kLists[static_cast<size_t>(group)];
    fname = PickName(gender == Gender::female ? lists.female : lists.male, "gen.first_name");
    lname = PickName(lists.last, "gen.last_name");
}

void CreateTeamPlayers::rollForCountryAndCreateName(std::string& fname, std::string& lname, std::string& country,
                                                    Gender gender)
{
    auto& rng = engine::RulesRandom();
    // A roll of 20 gives the United States alone, so RollIn returns it without a second draw. A
    // roll of 60 gives the range VENEZUELA to DR, and a second draw picks the country.
    const IntRange indices = CountryIndicesForRoll(rng.RangeInclusive(0, 99, "gen.country_group"));
    const int index = RollIn(indices, "gen.country");
    country = std::string(Countries[static_cast<size_t>(index)]);
    NameFromGroup(fname, lname, gender, NameGroupForCountry(country));
}

void CreateTeamPlayers::CreateNameForGivenCountry(std::string& fname, std::string& lname, Gender gender,
                                                  std::string_view country)
{
    NameFromGroup(fname, lname, gender, NameGroupForCountry(country));
}

/* players and coaches */

Coach CreateTeamPlayers::CreateCoach(const std::string& type)
{
    std::string fname;
    std::string lname;
    std::string country;
    // The gender is fixed, so a coach spends no gender draw whatever the league type.
    rollForCountryAndCreateName(fname, lname, country, Gender::male);
    return Coach(fname, lname, country, type);
}

int CreateTeamPlayers::GetPotential(int fv)
{
    if (fv == 80) {
        return 80;
    }
    // Every grade but 80 costs one draw, even when the result is raised back to the grade itself.
    return PotentialForRoll(fv, engine::RulesRandom().RangeInclusive(0, 999, "gen.potential"));
}

Gender CreateTeamPlayers::RollForGender()
{
    switch (Settings().leagueType) {
    case PennantrySettings::LeagueType::male:
        return Gender::male;
    case PennantrySettings::LeagueType::female:
        return Gender::female;
    case PennantrySettings::LeagueType::coed:
        break;
    }
    // Reached by coed leagues; a league of one gender has returned above without spending a draw.
    return engine::RulesRandom().RangeInclusive(0, 1, "gen.gender") == 1 ? Gender::female : Gender::male;
}

// Call it after InitPlayer: the name check compares the player's names, and the portrait roll
// reads gender and country.
void CreateTeamPlayers::FinishPlayer(Player& player)
{
    CheckForSpecialPlayerName(player);
    SetPlayerImage(player, player.country);
}

PlayerPtr CreateTeamPlayers::CreatePlayer(int FV, int potential, int contractYears, int salary,
                                          const std::string& position, Team* /*team*/)
{
    // Gender comes before the name because it selects the first-name list.
    const Gender gender = RollForGender();
    std::string fname;
    std::string lname;
    std::string country;
    rollForCountryAndCreateName(fname, lname, country, gender);
    auto player = std::make_shared<Player>();
    player->InitPlayer(FV, potential, country, fname, lname, gender, contractYears, salary, position, SeasonYear());
    FinishPlayer(*player);
    return player;
}

PlayerPtr CreateTeamPlayers::CreateFreeAgent(bool isDraft)
{
    auto& rng = engine::RulesRandom();
    const Gender gender = RollForGender();
    const FreeAgentRow row = FreeAgentRowForRoll(rng.RangeInclusive(0, 999, "gen.free_agent_grade"));
    // Steps are worth ten points each: grade 30 with 5 steps can reach 30 to 80. A row with 0
    // steps spends no draw and leaves the potential at the grade.
    const int potential = row.fv + 10 * RollIn({0, row.potentialSteps}, "gen.free_agent_potential");
    const int salary = RollIn(isDraft ? row.prospectSalary : row.freeAgentSalary, "gen.salary");
    const auto place = static_cast<int>(PositionsList.size());
    // SP and RP stand three times each in the table, so each comes up 3 times in 15 and every
    // other position once in 15.
    const std::string position(PositionsList[static_cast<size_t>(rng.Range(0, place, "gen.free_agent_position"))]);
    std::string fname;
    std::string lname;
    std::string country;
    rollForCountryAndCreateName(fname, lname, country, gender);
    auto player = std::make_shared<Player>();
    player->InitPlayer(row.fv, potential, country, fname, lname, gender, 1, salary, position, SeasonYear());
    FinishPlayer(*player);
    return player;
}

PlayerPtr CreateTeamPlayers::CreateNationalTeamPlayer(const std::string& country, const std::string& position)
{
    auto& rng = engine::RulesRandom();
    // Runs before any draw, so a bad name list throws without moving the rules stream.
    ReadNames();
    const Gender gender = RollForGender();
    const NationalRow row = NationalRowForRoll(rng.RangeInclusive(0, 99, "gen.national_grade"));
    const int potential = row.fv + 10 * RollIn({0, row.potentialSteps}, "gen.national_potential");
    std::string fname;
    std::string lname;
    // A country without a name group spends no draws here and leaves both names empty.
    CreateNameForGivenCountry(fname, lname, gender, country);
    auto player = std::make_shared<Player>();
    // The contract is fixed at one year and a salary of 20, so neither is drawn.
    player->InitPlayer(row.fv, potential, country, fname, lname, gender, 1, 20, position, SeasonYear());
    FinishPlayer(*player);
    return player;
}

/* special names */

void CreateTeamPlayers::CheckForSpecialPlayerName(Player& player)
{
    // Both names must match exactly, case included. The check follows all the rolls and overwrites
    // their results, so a special name does not shift the draws.
    for (const SpecialName& special : SpecialNames) {
        if (player.fname == special.fname && player.lname == special.lname) {
            if (special.raise) {
                MaxAttributes(player);
            } else {
                MinAttributes(player);
            }
        }
    }
}

namespace {

// The fields MaxAttributes and MinAttributes set: the grades, the player's
// group ratings (a hitter's hit and power only) and, for everyone, speed and
// defense, each with its potential.
void SetSpecialAttributes(Player& p, int grade, int rating)
{
    p.fv = grade;
    p.fv_potential = grade;
    // The group that is not chosen keeps the ratings it had.
    if (p.IsPitcher()) {
        for (int* field : {&p.stamina, &p.stamina_potential, &p.velo, &p.velo_potential, &p.control,
                           &p.control_potential, &p.movement, &p.movement_potential}) {
            *field = rating;
        }
    } else {
        for (int* field : {&p.hit, &p.hit_potential, &p.power, &p.power_potential}) {
            *field = rating;
        }
    }
    for (int* field : {&p.speed, &p.speed_potential, &p.defense, &p.defense_potential}) {
        *field = rating;
    }
}

}  // namespace

// Grades and ratings change, while salary and contract stay as they were rolled.
void CreateTeamPlayers::MaxAttributes(Player& player) { SetSpecialAttributes(player, 80, 10); }

void CreateTeamPlayers::MinAttributes(Player& player) { SetSpecialAttributes(player, 20, 1); }

}  // namespace pennantry
