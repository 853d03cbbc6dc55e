/*
 * Runs the roster and player generator of a test league under GoogleTest and checks what it
 * produces. Random output is judged in two ways: hard limits on each player, and counts over many
 * draws that must lie near an expected share. The generator reads the league's settings, so a test
 * sets the difficulty or league type before it asks for a roster. Further tests load name lists
 * from disk, real ones and prepared ones, and check that a generator works only while a league is
 * bound to it.
 */
#include "league/generation/create_team_players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/text_resources.h"
#include "league/generation/generation_tables.h"
#include "league/generation/new_league.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

using Difficulty = PennantrySettings::Difficulty;
using LeagueType = PennantrySettings::LeagueType;
using testing::TestLeague;

// Linear, case-sensitive search for the whole string; an empty list gives false.
bool InList(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The first-name and last-name list positions of a country and gender.
std::pair<int, int> ListsFor(const std::string& country, Gender g)
{
    using G = CreateTeamPlayers;
    // Gender changes only the first-name list; men and women of one country group share the same
    // last-name list.
    const bool f = g == Gender::female;
    // A group other than the first three falls to the hisp lists, so pass only countries whose
    // names should come from there when nothing else matches.
    switch (generation::NameGroupForCountry(country)) {
    case generation::NameGroup::english:
        return {f ? G::f_eng_f : G::eng_f, G::eng_l};
    case generation::NameGroup::asian:
        return {f ? G::f_asia_f : G::asia_f, G::asia_l};
    case generation::NameGroup::korean:
        return {f ? G::f_korean_f : G::m_korean_f, G::korean_lname};
    default:
        return {f ? G::f_hisp_f : G::hisp_f, G::hisp_l};
    }
}

// Within four standard deviations of the expected count, plus a little slack.
void ExpectNear(int observed, int draws, double p, const std::string& what)
{
    // With 750 draws at p = 0.05 the expected count is 37.5 and the tolerance is 4 * 5.97 + 2,
    // about 25.9, so 12 to 63 pass. The added 2 keeps the band from closing up when p is very
    // small.
    const double expected = draws * p;
    const double tolerance = 4.0 * std::sqrt(draws * p * (1.0 - p)) + 2.0;
    EXPECT_NEAR(observed, expected, tolerance) << what;
}

// GoogleTest constructs this fixture anew for each test, so a test can change settings without
// putting them back.
class CreateTeamPlayersTest : public ::testing::Test {
protected:
    // The index is not range-checked; it must name a team the test league already holds.
    Team& team(int i = 0) { return *league.pny.teams[static_cast<size_t>(i)]; }
    CreateTeamPlayers& gen() { return league.generator(); }

    // Declared before the league, so it is in force while the league is constructed and outlives
    // it. Swapping the two members would change that order.
    engine::ScopedStreams streams{20480};
    TestLeague league;
};

TEST_F(CreateTeamPlayersTest, EveryRosterHoldsEachOfTheFifteenPlacesOnce)
{
    // Both sides are sorted and compared as vectors, not sets, so a place listed several times
    // must be filled exactly that many times, in whatever order the roster comes.
    std::vector<std::string> expected(CreateTeamPlayers::PositionsList.begin(),
                                      CreateTeamPlayers::PositionsList.end());
    std::sort(expected.begin(), expected.end());
    for (Difficulty d : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::harder}) {
        league.pny.settings.difficulty = d;
        for (int i = 0; i < 20; ++i) {
            // The two builders take turns on the same team, so each must replace the other's
            // players; a builder that appended would give 30 positions on the second round.
            if (i % 2 == 0) {
                gen().CreateTeamRoster(team());
            } else {
                gen().CreateOpponentRoster(team());
            }
            std::vector<std::string> got;
            for (const auto& p : team().players) {
                got.push_back(p->position);
            }
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, expected);
        }
    }
}

// Each row of widths adds up to 1000, and column g stands for grade 20 + 10 * g.
TEST_F(CreateTeamPlayersTest, GradesFollowTheBandsOfTheirRowOverManyRosters)
{
    // Band widths per 1000 of the grades 20 to 80.
    const std::map<generation::RosterRow, std::array<int, 7>> widths = {
        {generation::RosterRow::user, {50, 100, 300, 425, 75, 40, 10}},
        {generation::RosterRow::easy, {75, 115, 310, 390, 60, 40, 10}},
        {generation::RosterRow::normal, {25, 95, 230, 350, 150, 125, 25}},
        {generation::RosterRow::hard, {25, 65, 60, 350, 250, 150, 100}},
        {generation::RosterRow::harder, {0, 0, 0, 0, 100, 400, 500}},
    };
    // 50 rosters of 15 players give 750 draws for each row, the sample size ExpectNear works with.
    constexpr int kRosters = 50;
    for (const auto& [row, width] : widths) {
        std::array<int, 7> counts{};
        int draws = 0;
        for (int i = 0; i < kRosters; ++i) {
            if (row == generation::RosterRow::user) {
                // The user row holds whatever the difficulty.
                league.pny.settings.difficulty = static_cast<Difficulty>(i % 4);
                gen().CreateTeamRoster(team());
            } else {
                // Relies on the opponent rows of RosterRow standing in the same order as
                // Difficulty, one value later. Reordering either enum would test a row against the
                // wrong difficulty.
                league.pny.settings.difficulty = static_cast<Difficulty>(static_cast<int>(row) - 1);
                gen().CreateOpponentRoster(team());
            }
            for (const auto& p : team().players) {
                // Maps grade 20 to index 0 and grade 80 to index 6. A grade outside 20 to 80 has
                // no slot of its own here.
                counts[static_cast<size_t>(p->fv / 10 - 2)] += 1;
                draws += 1;
            }
        }
        for (size_t g = 0; g < 7; ++g) {
            const std::string what = "row " + std::to_string(static_cast<int>(row)) + " grade " +
                                     std::to_string(20 + 10 * g);
            // A band of zero width must stay exactly empty. ExpectNear would not do, because at p
            // = 0 its tolerance is still 2 and it would let two such players pass.
            if (width[g] == 0) {
                EXPECT_EQ(counts[g], 0) << what;
            } else {
                ExpectNear(counts[g], draws, width[g] / 1000.0, what);
            }
        }
    }
}

TEST_F(CreateTeamPlayersTest, RosterPlayersHaveContractsSalariesAndAgesOfTheTables)
{
    for (int i = 0; i < 30; ++i) {
        league.pny.settings.difficulty = static_cast<Difficulty>(i % 4);
        gen().CreateOpponentRoster(team());
        for (const auto& p : team().players) {
            // The pay range is looked up by the player's own grade, so the check ties salary to fv
            // and not just to an overall minimum and maximum.
            const auto pay = generation::RosterSalaryFor(p->fv);
            EXPECT_GE(p->salary, pay.min);
            EXPECT_LE(p->salary, pay.max);
            EXPECT_GE(p->contract_years, 1);
            EXPECT_LE(p->contract_years, 3);
            EXPECT_GE(p->age, 21);
            EXPECT_LE(p->age, 35);
            EXPECT_GE(p->fv_potential, p->fv);
            // 80 is the top grade, so no room for growth is left and the potential must equal it.
            if (p->fv == 80) {
                EXPECT_EQ(p->fv_potential, 80);
            }
        }
    }
}

TEST_F(CreateTeamPlayersTest, ARosterEndsSortedWithItsListsAndCoaches)
{
    gen().CreateOpponentRoster(team(0));
    gen().CreateTeamRoster(team(1));
    for (Team* t : {&team(0), &team(1)}) {
        // The comparison is a strict greater-than, so the order is best grade first and players of
        // equal grade may stand either way round.
        EXPECT_TRUE(std::is_sorted(t->players.begin(), t->players.end(),
                                   [](const PlayerPtr& a, const PlayerPtr& b) { return a->fv > b->fv; }));
        EXPECT_EQ(t->hitting_coach.type, "Hitting");
        EXPECT_EQ(t->pitching_coach.type, "Pitching");
        EXPECT_EQ(t->hitting_coach.level, 1);
    }
    // A CPU roster is reset whole: its derived lists stand.
    EXPECT_EQ(team(0).hitters.size(), 9u);
    EXPECT_EQ(team(0).rotation.size(), 3u);
    EXPECT_EQ(team(0).bullpen.size(), 3u);
    EXPECT_GT(team(0).payroll, 0);
}

TEST_F(CreateTeamPlayersTest, ANewRosterKeepsNothingOfThePreviousLeague)
{
    Team& t = team();
    // This first roster must exist before the lines below, since front() and back() need a team
    // with players.
    gen().CreateTeamRoster(t);
    // A player of the old league on the sideline, one retiring, one leaving.
    auto sidelined = std::make_shared<Player>();
    sidelined->is_injured = true;
    sidelined->position = "SS";
    t.injuredPlayers.push_back(sidelined);
    // This player and the one added to freeAgents are still on the roster too, so the next build
    // has to drop them from both lists.
    t.retiringPlayers.push_back(t.players.front());
    t.freeAgents.push_back(t.players.back());

    gen().CreateTeamRoster(t);
    EXPECT_TRUE(t.injuredPlayers.empty());
    EXPECT_TRUE(t.retiringPlayers.empty());
    EXPECT_TRUE(t.freeAgents.empty());
    EXPECT_EQ(t.players.size(), 15u);
}

TEST_F(CreateTeamPlayersTest, LeagueTypeDecidesGenderAndCoachesAreAlwaysMen)
{
    // Which genders may appear under a league type. The flags choose the check below: no women at
    // all, nothing but women, or about half.
    struct Case {
        LeagueType type;
        bool men;
        bool women;
    };
    for (const Case& c : {Case{LeagueType::male, true, false}, Case{LeagueType::female, false, true},
                          Case{LeagueType::coed, true, true}}) {
        league.pny.settings.leagueType = c.type;
        int women = 0;
        int players = 0;
        for (int i = 0; i < 20; ++i) {
            gen().CreateOpponentRoster(team());
            for (const auto& p : team().players) {
                women += p->gender == Gender::female ? 1 : 0;
                players += 1;
            }
            // The lookup passes male whatever the league type, so in a women's league a coach with
            // a name found only on a female list fails.
            for (const Coach* coach : {&team().hitting_coach, &team().pitching_coach}) {
                const auto lists = ListsFor(coach->country, Gender::male);
                EXPECT_TRUE(InList(gen().NameList(lists.first), coach->fname)) << coach->fname;
                EXPECT_TRUE(InList(gen().NameList(lists.second), coach->lname)) << coach->lname;
            }
        }
        if (!c.women) {
            EXPECT_EQ(women, 0);
        } else if (!c.men) {
            EXPECT_EQ(women, players);
        } else {
            // 20 rosters make 300 players, so 150 women are expected and 114 to 186 pass.
            ExpectNear(women, players, 0.5, "coed women");
        }
    }
}

TEST_F(CreateTeamPlayersTest, NamesComeFromTheListsOfTheCountryAndGender)
{
    std::map<std::string, int> countries;
    int players = 0;
    for (int i = 0; i < 40; ++i) {
        gen().CreateOpponentRoster(team());
        // Copies the list, so adding the free agent does not touch the team's roster. Each round
        // then checks 16 players, 640 in all.
        auto all = team().players;
        all.push_back(gen().CreateFreeAgent(i % 2 == 0));
        for (const auto& p : all) {
            const auto lists = ListsFor(p->country, p->gender);
            EXPECT_TRUE(InList(gen().NameList(lists.first), p->fname)) << p->fname << " of " << p->country;
            EXPECT_TRUE(InList(gen().NameList(lists.second), p->lname)) << p->lname << " of " << p->country;
            EXPECT_FALSE(p->fname.empty());
            countries[p->country] += 1;
            players += 1;
        }
    }
    // The expected shares add up to 1: a half for the USA, an eighth each for Japan and South
    // Korea, and a twentieth for each of the five others.
    ExpectNear(countries["USA"], players, 0.5, "USA");
    ExpectNear(countries["Japan"], players, 0.125, "Japan");
    ExpectNear(countries["South Korea"], players, 0.125, "South Korea");
    for (const char* latin : {"Venezuela", "Puerto Rico", "Cuba", "Mexico", "Dominican Republic"}) {
        // Indexing the map gives 0 for a country that was never drawn. With 32 expected and a
        // tolerance of about 24, that fails.
        ExpectNear(countries[latin], players, 0.05, latin);
    }
}

TEST_F(CreateTeamPlayersTest, FreeAgentPotentialsFollowTheirGrade)
{
    std::set<int> potentialsOfTwenty;
    std::set<std::string> positions;
    // Even rounds ask for an ordinary free agent and odd ones for a draft player, 1500 of each.
    // The large number lets rare grades and potentials turn up for the set checks at the end.
    for (int i = 0; i < 3000; ++i) {
        const bool draft = i % 2 == 1;
        const auto p = gen().CreateFreeAgent(draft);
        positions.insert(p->position);
        EXPECT_EQ(p->contract_years, 1);
        EXPECT_GE(p->fv_potential, p->fv);
        // Potential lies a whole number of grade steps above fv: 40 may go with 40 or 50, never
        // with 45.
        EXPECT_EQ((p->fv_potential - p->fv) % 10, 0);
        switch (p->fv) {
        case 20:
            potentialsOfTwenty.insert(p->fv_potential);
            EXPECT_EQ(p->salary, 1);
            break;
        case 40:
            EXPECT_LE(p->fv_potential, 50);
            // Draft players of the same grade are paid less; at grade 40 the two ranges meet only
            // at 3.
            EXPECT_TRUE(draft ? p->salary >= 2 && p->salary <= 3 : p->salary >= 3 && p->salary <= 5) << p->salary;
            break;
        case 70:
            EXPECT_EQ(p->fv_potential, 70);
            EXPECT_TRUE(draft ? p->salary >= 11 && p->salary <= 12 : p->salary >= 20 && p->salary <= 28);
            break;
        case 80:
            EXPECT_EQ(p->fv_potential, 80);
            break;
        default:
            break;
        }
    }
    // A grade 20 player may reach any grade, so each of the seven potentials has to be seen at
    // least once.
    EXPECT_EQ(potentialsOfTwenty, (std::set<int>{20, 30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(positions.size(), 11u);
}

TEST_F(CreateTeamPlayersTest, NationalPlayersAreStrongAndOfTheirCountry)
{
    // Coed lets both genders occur, so the name check below can meet both first-name lists for
    // Japan.
    league.pny.settings.leagueType = LeagueType::coed;
    for (int i = 0; i < 100; ++i) {
        const auto p = gen().CreateNationalTeamPlayer("Japan", "SS");
        EXPECT_EQ(p->country, "Japan");
        EXPECT_EQ(p->position, "SS");
        EXPECT_EQ(p->salary, 20);
        EXPECT_EQ(p->contract_years, 1);
        EXPECT_TRUE(p->fv == 60 || p->fv == 70 || p->fv == 80) << p->fv;
        if (p->fv == 60) {
            EXPECT_TRUE(p->fv_potential == 60 || p->fv_potential == 70) << p->fv_potential;
        } else {
            EXPECT_EQ(p->fv_potential, p->fv);
        }
        const auto lists = ListsFor("Japan", p->gender);
        EXPECT_TRUE(InList(gen().NameList(lists.first), p->fname));
        EXPECT_TRUE(InList(gen().NameList(lists.second), p->lname));
    }
}

TEST_F(CreateTeamPlayersTest, ANameForAnUnknownCountryLeavesTheNamesAsTheyWere)
{
    // The names are passed by reference and overwritten only when the country is known. The later
    // call for Cuba shows that the same variables do change then.
    std::string fname = "Keep";
    std::string lname = "Me";
    gen().CreateNameForGivenCountry(fname, lname, Gender::male, "Atlantis");
    EXPECT_EQ(fname, "Keep");
    EXPECT_EQ(lname, "Me");
    gen().CreateNameForGivenCountry(fname, lname, Gender::female, "Cuba");
    EXPECT_TRUE(InList(gen().NameList(CreateTeamPlayers::f_hisp_f), fname));
    EXPECT_TRUE(InList(gen().NameList(CreateTeamPlayers::hisp_l), lname));
}

TEST_F(CreateTeamPlayersTest, SpecialNamesSetTheTopOrTheBottomWhateverWasRolled)
{
    for (const auto& special : CreateTeamPlayers::SpecialNames) {
        // One fielder and one pitcher, because the ratings checked below differ between the two.
        for (const char* position : {"SS", "SP"}) {
            Player p;
            // Starts from middle grades, with potential above fv, so that raising and lowering
            // both show and both values have to move.
            p.InitPlayer(50, 60, "USA", std::string(special.fname), std::string(special.lname), Gender::male, 1, 5,
                         position, kNewFranchiseYear);
            gen().CheckForSpecialPlayerName(p);
            const int grade = special.raise ? 80 : 20;
            const int rating = special.raise ? 10 : 1;
            EXPECT_EQ(p.fv, grade);
            EXPECT_EQ(p.fv_potential, grade);
            EXPECT_EQ(p.speed, rating);
            EXPECT_EQ(p.defense_potential, rating);
            if (p.IsPitcher()) {
                EXPECT_EQ(p.velo, rating);
                EXPECT_EQ(p.stamina_potential, rating);
            } else {
                EXPECT_EQ(p.hit, rating);
                EXPECT_EQ(p.power_potential, rating);
            }
        }
    }
    // The match is exact and needs both names.
    Player nearMiss;
    nearMiss.InitPlayer(50, 50, "USA", "thaddeus", "Quillfeather", Gender::male, 1, 5, "SS", kNewFranchiseYear);
    // Read after InitPlayer, so the check compares the player with itself and does not depend on
    // the grade that was passed in.
    const int fv = nearMiss.fv;
    gen().CheckForSpecialPlayerName(nearMiss);
    EXPECT_EQ(nearMiss.fv, fv);
}

TEST_F(CreateTeamPlayersTest, AGeneratedPlayerWithASpecialNameEndsAtTheTop)
{
    // A men's league makes the first name come from eng_f, the list replaced below, and not from
    // f_eng_f.
    league.pny.settings.leagueType = LeagueType::male;
    gen().ReadNames();
    gen().names_list[CreateTeamPlayers::eng_f] = {"Thaddeus"};
    gen().names_list[CreateTeamPlayers::eng_l] = {"Quillfeather"};
    // Fixes the country draw so that the player is named from the two one-entry lists; without it
    // another group's names could be chosen and the special name would not arise.
    engine::RulesRandom().Force("gen.country_group", {0});
    const auto p = gen().CreatePlayer(20, 20, 1, 1, "CF");
    // Puts the full lists back; the player made above keeps the name it was given.
    gen().ReadNames();
    EXPECT_EQ(p->fname, "Thaddeus");
    EXPECT_EQ(p->fv, 80);
    EXPECT_EQ(p->hit, 10);
}

TEST(CreateTeamPlayersNames, EveryListIsLongAndHoldsNoBlankOrDuplicate)
{
    TestLeague league;
    auto& gen = league.generator();
    gen.ReadNames();
    // The second read must replace the first. If it appended, the generator would hold 24 lists
    // instead of 12.
    gen.ReadNames();
    ASSERT_EQ(gen.names_list.size(), 12u);
    for (int i = 0; i < CreateTeamPlayers::kNameLists; ++i) {
        const auto& list = gen.NameList(i);
        EXPECT_GE(list.size(), 150u) << CreateTeamPlayers::NameResources[static_cast<size_t>(i)];
        // A set drops repeats, so equal sizes mean that no name occurs twice in the list.
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size())
            << CreateTeamPlayers::NameResources[static_cast<size_t>(i)];
        EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const std::string& n) { return n.empty(); }));
    }
}

// Name lists in a scratch assets folder, restored afterwards.
class ScratchNames : public ::testing::Test {
protected:
    ScratchNames()
    {
        // The process id in the folder name keeps test processes running at the same time out of
        // each other's files.
        dir = std::filesystem::temp_directory_path() / ("pennantry_names_" + std::to_string(::getpid()));
        // The resource paths begin with names/, so that subfolder must exist before the first file
        // is written.
        std::filesystem::create_directories(dir / "names");
        for (std::string_view resource : CreateTeamPlayers::NameResources) {
            // Every list starts out valid but untidy: a blank line, trailing spaces and a carriage
            // return. A test then spoils just the one file it is about.
            Write(resource, "Alpha\n\nBeta  \r\n");
        }
        engine::SetAssetsDir(dir);
    }
    ~ScratchNames() override
    {
        // The assets folder is switched back first, because the ReadNames call at the end must
        // load the regular lists and not the deleted scratch files. The league member is still
        // alive here, as members are destroyed after this body.
        engine::SetAssetsDir({});
        std::filesystem::remove_all(dir);
        league.generator().ReadNames();
    }
    void Write(std::string_view resource, const std::string& text)
    {
        // Binary mode keeps \r\n as written on every platform. The temporary stream closes at the
        // end of the statement, so the text is on disk before a read, and opening it again
        // replaces the earlier content.
        std::ofstream(dir / resource, std::ios::binary) << text;
    }

    std::filesystem::path dir;
    // Constructed before the constructor body runs, so the league is set up while the regular
    // assets folder is still in use.
    TestLeague league;
};

TEST_F(ScratchNames, BlankLinesAndTrailingBreaksAreNeverNames)
{
    league.generator().ReadNames();
    // Reading twice again shows that names do not pile up: each list stays at the two entries
    // Alpha and Beta.
    league.generator().ReadNames();
    ASSERT_EQ(league.generator().names_list.size(), 12u);
    for (const auto& list : league.generator().names_list) {
        EXPECT_EQ(list, (std::vector<std::string>{"Alpha", "Beta"}));
    }
}

TEST_F(ScratchNames, AListWithoutNamesIsRefusedByName)
{
    // The file exists and has lines, yet yields no name. The other lists stay valid, so the error
    // has to point at this one.
    Write("names/k_lnames.txt", "\n\n");
    try {
        league.generator().ReadNames();
        FAIL() << "an empty list was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("names/k_lnames.txt"), std::string::npos) << e.what();
    }
}

TEST_F(ScratchNames, ANameASaveCannotHoldIsRefusedWithItsLine)
{
    // The comma is on the second line, so the message must carry the file name followed by :2,
    // counting from 1.
    Write("names/e_l_names.txt", "Smith\nJones, Jr\n");
    try {
        league.generator().ReadNames();
        FAIL() << "a name with a comma was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("names/e_l_names.txt:2"), std::string::npos) << e.what();
    }
}

TEST(CreateTeamPlayersAttach, AnUnattachedGeneratorRefusesToGuessTheLeagueType)
{
    // No league is bound, so there are no settings to read; both calls must throw instead of
    // falling back on a default.
    CreateTeamPlayers loose;
    EXPECT_THROW(loose.RollForGender(), std::logic_error);
    EXPECT_THROW(loose.CreateTeams(), std::logic_error);
}

TEST(CreateTeamPlayersAttach, ALeagueThatIsGoneIsForgotten)
{
    // Declared outside the inner block so that it outlives the league bound to it.
    CreateTeamPlayers generator;
    {
        Pennantry league;
        league.BindServices({.generator = &generator});
        EXPECT_EQ(generator.pny, &league);
    }
    // The pointer is cleared when the league goes out of scope. The generator then refuses work
    // just as one that was never bound does, instead of reading a destroyed league.
    EXPECT_EQ(generator.pny, nullptr);
    EXPECT_THROW(generator.CreateFreeAgent(false), std::logic_error);
}

}  // namespace
}  // namespace pennantry
