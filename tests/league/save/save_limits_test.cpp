// The numbers of the text save: every one is read within the range the game
// can produce over a long career and refused past it, naming where; and a
// league whose counters all stand at those limits plays on without any of
// them overflowing, and still reads back.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "league/core/league_limits.h"
#include "league/franchise/season_driver.h"
#include "league/save/league_text.h"
#include "league/save/save_format.h"
#include "support/franchise_test_league.h"
#include "support/league_at_limits.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using namespace limits;
using Field = std::function<int&(Pennantry&)>;

// One number of the save: the section and field its refusal must name, how to reach it in a live
// league, and its range with both ends included. The bounds are long long so that lo - 1 and hi +
// 1 can be worked out without overflowing an int.
struct Case {
    int section;
    const char* field;
    Field at;
    long long lo;
    long long hi;
};

// Joins a way to the record with a member pointer, so Of(Manager, &GeneralManager::wins) called on
// a league gives its GM.wins. The record is looked up at each call, so the table can be built
// without a league and stays right when the pool is replaced.
template <typename Record>
Field Of(Record& (*record)(Pennantry&), int Record::*field)
{
    // Without the written int& the lambda would return a copy, and the tests could not set the
    // field through it.
    return [record, field](Pennantry& pny) -> int& { return record(pny).*field; };
}

GeneralManager& Manager(Pennantry& pny) { return pny.GM; }
Bytes& Currency(Pennantry& pny) { return pny.bytes; }
// The league must have a team, as front() of an empty list is undefined; Pooled and Line need a
// player and a season line in the same way.
Team& FirstTeam(Pennantry& pny) { return *pny.teams.front(); }
TeamMorale& Morale(Pennantry& pny) { return *pny.morale(); }
Fanbase& Fans(Pennantry& pny) { return *pny.fanbase(); }
TeamOwnerSupport& Owner(Pennantry& pny) { return *pny.owner(); }
Achievements& Milestones(Pennantry& pny) { return pny.achievements; }
Player& Pooled(Pennantry& pny) { return *pny.freeAgents.players.front(); }
PlayerStats& Line(Pennantry& pny) { return Pooled(pny).myStats.back(); }

std::vector<Case> Cases()
{
    // The names are those the reader reports, so a field renamed there has to be renamed here as
    // well. Fields with the same range share a loop; those with a range of their own are added
    // singly.
    std::vector<Case> cases;
    for (const auto& [name, field] : std::vector<std::pair<const char*, int GeneralManager::*>>{
             {"wins", &GeneralManager::wins},         {"losses", &GeneralManager::losses},
             {"championships", &GeneralManager::championships}, {"playoffs", &GeneralManager::playoffs},
             {"gamesPlayed", &GeneralManager::gamesPlayed}, {"simmedGames", &GeneralManager::simmedGames},
             {"seasons", &GeneralManager::seasons},   {"RS", &GeneralManager::RS},
             {"RA", &GeneralManager::RA},             {"hits", &GeneralManager::hits},
             {"walks", &GeneralManager::walks},       {"homers", &GeneralManager::homers},
             {"atbats", &GeneralManager::atbats},     {"sb", &GeneralManager::sb},
             {"doubles", &GeneralManager::doubles},   {"triples", &GeneralManager::triples},
             {"bb", &GeneralManager::bb}}) {
        cases.push_back({save::kManagerSection, name, Of(Manager, field), 0, kMaxCareerCount});
    }
    // A difference can be negative: two counters between 0 and N differ by anything from -N to N.
    cases.push_back({save::kManagerSection, "runDif", Of(Manager, &GeneralManager::runDif), -kMaxCareerCount,
                     kMaxCareerCount});
    for (const auto& [name, field] : std::vector<std::pair<const char*, int Bytes::*>>{
             {"bytes", &Bytes::bytes}, {"bytesEarned", &Bytes::bytesEarned}, {"bytesSpent", &Bytes::bytesSpent},
             {"bytesPurchased", &Bytes::bytesPurchased}}) {
        cases.push_back({save::kCurrencySection, name, Of(Currency, field), 0, kMaxBytes});
    }
    cases.push_back({save::kFranchiseSection, "year", [](Pennantry& p) -> int& { return p.franchiseManager.year; },
                     kFirstYear, kLastYear});
    cases.push_back({save::kTeamsSection, "payroll", Of(FirstTeam, &Team::payroll), 0, kMaxPayroll});
    for (const auto& [name, field] : std::vector<std::pair<const char*, int Team::*>>{
             {"wins", &Team::wins}, {"losses", &Team::losses}, {"runs_scored", &Team::runs_scored},
             {"runs_allowed", &Team::runs_allowed}}) {
        cases.push_back({save::kTeamsSection, name, Of(FirstTeam, field), 0, kMaxSeasonCount});
    }
    cases.push_back({save::kTeamsSection, "run_differential", Of(FirstTeam, &Team::run_differential),
                     -kMaxSeasonCount, kMaxSeasonCount});
    // The pick sits behind two lists of pointers, so a lambda reaches it instead of Of. The first
    // team must hold a pick. Rounds 0 and 4 are the nearest ones refused.
    cases.push_back({save::kPicksSection, "Round",
                     [](Pennantry& p) -> int& { return p.teams.front()->picks.front()->Round; }, 1, 3});
    for (const auto& [name, field] : std::vector<std::pair<const char*, int TeamMorale::*>>{
             {"practice_facilities", &TeamMorale::practice_facilities},
             {"locker_facilities", &TeamMorale::locker_facilities},
             {"stadium_facilities", &TeamMorale::stadium_facilities},
             {"rehab_facilities", &TeamMorale::rehab_facilities}}) {
        // Facilities start at 1, so a 0 is refused here, while the morale meter below accepts it.
        cases.push_back({save::kMoraleSection, name, Of(Morale, field), 1, kMaxFacility});
    }
    cases.push_back({save::kMoraleSection, "morale", Of(Morale, &TeamMorale::morale), 0, kMaxMeter});
    for (const auto& [name, field] : std::vector<std::pair<const char*, int Fanbase::*>>{
             {"ticketPrices", &Fanbase::ticketPrices}, {"sodaPrices", &Fanbase::sodaPrices},
             {"hotdogPrices", &Fanbase::hotdogPrices}, {"beerPrices", &Fanbase::beerPrices}}) {
        cases.push_back({save::kFanbaseSection, name, Of(Fans, field), 1, 10});
    }
    cases.push_back({save::kFanbaseSection, "morale", Of(Fans, &Fanbase::morale), 0, kMaxMeter});
    cases.push_back({save::kOwnerSection, "support", Of(Owner, &TeamOwnerSupport::support), 0, kMaxOwnerSupport});
    // Here -1 is a legal value, so -2 is the nearest one refused below.
    cases.push_back({save::kOwnerSection, "daysSinceLastPayrollRequest",
                     Of(Owner, &TeamOwnerSupport::daysSinceLastPayrollRequest), -1, kMaxCareerCount});
    cases.push_back({save::kOwnerSection, "payroll", Of(Owner, &TeamOwnerSupport::payroll), 0, kMaxPayrollBudget});
    cases.push_back({save::kOwnerSection, "morale", Of(Owner, &TeamOwnerSupport::morale), 0, kMaxMeter});
    // A sample of the section's 22 fields, with the first and the last of them among the four.
    for (const auto& [name, field] : std::vector<std::pair<const char*, int Achievements::*>>{
             {"hitsPG_10", &Achievements::hitsPG_10}, {"strikeoutsSeason", &Achievements::strikeoutsSeason},
             {"careerHomers", &Achievements::careerHomers}, {"perfectSeason", &Achievements::perfectSeason}}) {
        cases.push_back({save::kAchievementsSection, name, Of(Milestones, field), 0, kMaxCareerCount});
    }
    const int maxRating = kMaxRating;
    // Each field carries its own bounds. The five portrait layers accept -1 for a blank layer, so
    // hairImgIndex reads from -1 to 9 and refuses -2 and 10, while hairColor starts at 0.
    // battingOrder counts from 0, which makes its top kMaxRoster - 1.
    const std::vector<std::tuple<const char*, int Player::*, long long, long long>> player = {
        {"age", &Player::age, kMinAge, kMaxAge},
        {"headNumber", &Player::headNumber, 0, 4},
        {"skinTone", &Player::skinTone, 0, 3},
        {"years", &Player::years, 0, kRetirementAge - kMinAge},
        {"contract_years", &Player::contract_years, -kMaxContractYears, kMaxContractYears},
        {"salary", &Player::salary, 0, kMaxSalary},
        {"fv", &Player::fv, 0, kMaxGrade},
        {"fv_potential", &Player::fv_potential, 0, kMaxGrade},
        {"hit", &Player::hit, 0, maxRating},
        {"power_potential", &Player::power_potential, 0, maxRating},
        {"speed", &Player::speed, 0, maxRating},
        {"defense_potential", &Player::defense_potential, 0, maxRating},
        {"velo", &Player::velo, 0, maxRating},
        {"stamina_potential", &Player::stamina_potential, 0, maxRating},
        {"movement", &Player::movement, 0, maxRating},
        {"control_potential", &Player::control_potential, 0, maxRating},
        {"current_xp", &Player::current_xp, -kMaxCareerCount, kMaxCareerCount},
        {"level", &Player::level, 1, kMaxCareerCount},
        {"level_up_xp", &Player::level_up_xp, 1, kMaxLevelUpXp},
        {"games_injured", &Player::games_injured, 0, kMaxSeasonCount},
        {"hairImgIndex", &Player::hairImgIndex, -1, 9},
        {"facialHairImgIndex", &Player::facialHairImgIndex, -1, 10},
        {"earingsImgIndex", &Player::earingsImgIndex, -1, 3},
        {"eyeblackImgIndex", &Player::eyeblackImgIndex, -1, 1},
        {"chainImgIndex", &Player::chainImgIndex, -1, 4},
        {"hairColor", &Player::hairColor, 0, 3},
        {"battingOrder", &Player::battingOrder, 0, kMaxRoster - 1},
    };
    for (const auto& [name, field, lo, hi] : player) {
        cases.push_back({save::kFreeAgentsSection, name, Of(Pooled, field), lo, hi});
    }
    // A season line's year may be as low as 0, unlike the franchise year, which starts at
    // kFirstYear.
    cases.push_back({save::kFreeAgentsSection, "Year", Of(Line, &PlayerStats::Year), 0, kLastYear});
    for (const auto& [name, field] : std::vector<std::pair<const char*, int PlayerStats::*>>{
             {"Games", &PlayerStats::Games}, {"AB", &PlayerStats::AB}, {"HR", &PlayerStats::HR},
             {"RBI", &PlayerStats::RBI}, {"IP", &PlayerStats::IP}, {"outsRecorded", &PlayerStats::outsRecorded},
             {"errors", &PlayerStats::errors}}) {
        cases.push_back({save::kFreeAgentsSection, name, Of(Line, field), 0, kMaxSeasonCount});
    }
    return cases;
}

// Reads one section of the league as it stands; the error's place and problem when it is refused.
std::optional<SaveFormatError> ReadSection(const Pennantry& pny, int section, const Pennantry& reader)
{
    // Parsing fills the image and takes the reader as const; nothing is applied to a league. One
    // reader can therefore serve every case, and a refused section leaves nothing behind for the
    // next.
    save::LeagueImage image = save::StartImage(reader);
    try {
        save::ParseSection(section, save::WriteSection(pny, section), reader, image);
    } catch (const SaveFormatError& e) {
        return e;
    }
    return std::nullopt;
}

// Sets one number at a time, tries six values and puts the old one back. For a pick's Round these
// are 1 and 3, which must read, then 0, 4, INT_MIN and INT_MAX, which must be refused.
TEST(SaveLimits, EveryNumberIsReadWithinItsRangeAndRefusedPastIt)
{
    auto pny = save_test::NewLeague(17);
    const auto reader = save_test::EmptyLeague();
    // One male player in the pool: the portrait's lists are the man's.
    auto pooled = std::make_shared<Player>(*pny->teams.front()->players.front());
    // He is a copy, so this leaves the team's own player as he was. As the pool's single player he
    // is also certain to be the one Pooled returns.
    pooled->gender = Gender::male;
    pny->freeAgents.players = {pooled};
    for (const Case& c : Cases()) {
        int& value = c.at(*pny);
        const int kept = value;
        for (const long long inside : {c.lo, c.hi}) {
            value = static_cast<int>(inside);
            const auto error = ReadSection(*pny, c.section, *reader);
            EXPECT_FALSE(error) << c.field << " " << inside << ": " << error->what();
        }
        for (const long long outside : {c.lo - 1, c.hi + 1, static_cast<long long>(INT_MIN),
                                        static_cast<long long>(INT_MAX)}) {
            // This cast keeps its value only while both bounds lie strictly inside the range of
            // int; a limit of INT_MAX would turn hi + 1 into another number.
            value = static_cast<int>(outside);
            const auto error = ReadSection(*pny, c.section, *reader);
            ASSERT_TRUE(error) << c.field << " " << outside << " was read";
            EXPECT_EQ(error->place().sectionIndex, c.section) << error->what();
            EXPECT_EQ(error->place().field, c.field) << error->what();
            // The wording separates a range refusal from one for text that is not a number.
            EXPECT_NE(error->problem().find("is outside"), std::string::npos) << error->what();
        }
        // Left at INT_MAX, this field would be refused first and hide the next field of the same
        // section.
        value = kept;
    }
}

TEST(SaveLimits, AFieldPastItsRangeIsNamedWithItsRecord)
{
    auto pny = save_test::NewLeague(17);
    Team& third = *pny->teams[2];
    third.players[1]->myStats.back().HR = INT_MAX;
    const auto error = ReadSection(*pny, save::kTeamsSection, *save_test::EmptyLeague());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->place().record, "team 3 (" + third.ogLocCode + "), player 2, season line 1");
    EXPECT_EQ(error->problem(), "2147483647 is outside 0 to " + std::to_string(kMaxSeasonCount));
}

// Every counter at its limit, then a whole season and its offseason: nothing
// overflows (the sanitizer build checks every sum), and at every step the
// league's text still reads back.
TEST(SaveLimits, ALeagueAtEveryLimitPlaysASeasonAndStillReadsBack)
{
    franchise_test::FranchiseTestLeague league(5);
    league.Start();
    Pennantry& pny = league.pny;
    limits_test::PutAtLimits(pny);
    const auto reader = save_test::EmptyLeague();
    SeasonDriver driver(pny);
    using State = FranchiseManager::FranchiseState;
    std::set<State> reached;
    // The run ends at the first regular season after a rosterFill. Testing for regularSeason alone
    // could end it before any offseason was played. The cap of 200 steps makes a league that never
    // gets there leave the loop instead of hanging.
    for (int step = 0; step < 200 && !(reached.count(State::rosterFill) && league.fm.state == State::regularSeason);
         ++step) {
        ASSERT_TRUE(driver.Continue()) << "stopped in " << FranchiseManager::StateName(league.fm.state);
        reached.insert(league.fm.state);
        auto image = save::ParseLeague(pny.GetSaveString(), *reader);
        save::ApplyLeague(image, *reader);
    }
    EXPECT_EQ(league.fm.state, State::regularSeason);
    // A season and an offseason have passed, yet the year and the counters still stand at their
    // limits: they stop there and do not grow further.
    EXPECT_EQ(league.fm.year, kLastYear);
    EXPECT_EQ(pny.GM.seasons, kMaxCareerCount);
    EXPECT_EQ(pny.GM.simmedGames, kMaxCareerCount);
    EXPECT_EQ(pny.bytes.bytesEarned, kMaxBytes);
}

}  // namespace
}  // namespace pennantry
