/*
 * Loads whole text saves, sound and damaged, and checks both what the league then holds and what a
 * refused load leaves as it was. A load has two steps: ParseLeague reads the text into an image
 * and throws SaveFormatError on a bad part, and ApplyLeague then puts the image into the league.
 * Some tests call these steps directly on an empty league, others go through LoadGame and real
 * files. The DamagedFiles fixture first saves and loads slot 1; its tests then ask for another
 * slot and, around a refusal, compare Look snapshots.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/kv_store.h"
#include "league/player/portrait_catalogue.h"
#include "league/save/league_text.h"
#include "league/save/player_record.h"
#include "league/save/save_error.h"
#include "league/save/save_format.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::NewLeague;
using save_test::SaveFolder;

// One player record: name, ratings, flags, awards and season lines.
std::string PlayerRecord(const std::string& fname, const std::string& pos, int age, int contract, int order)
{
    // Three parts joined by |PLAYER_BREAK|: the fields, the awards and the season lines, which are
    // split by |?|. The eighth field is worked out from the age, so 36 gives 15 and 25 gives 4; an
    // age below 21 would make it negative. The first season line has figures for 2048, and the
    // second is all zeros for 2049.
    return fname + ",Ortiz,male,Mexico," + std::to_string(age) + ",2,3," + std::to_string(age - 21) + ",left," +
           std::to_string(contract) + ",4," + pos + ",50,60,6,7,5,6,4,5,5,6,0,0,0,0,0,0,0,0,10,1,40,False,False,0,2,1,"
           "-1,-1,0,2," + std::to_string(order) + "|PLAYER_BREAK|ROTY|PLAYER_BREAK|2048,20,70,21,4,1,3,6,14,2,11,1,0,0,0,0,0,2|?|"
           "2049,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
}

// A small save written by hand: the user's team with two players, the other
// 31 teams without any, a short schedule, three picks, a decided final.
std::string HandWrittenSave(const Pennantry& league)
{
    // One entry for each section, in the order the reader expects, so the position in this list is
    // the section's index: 0 for settings, 4 for teams, 12 for the bracket. A section added to the
    // format needs its entry here at the same place.
    std::vector<std::string> s;
    s.push_back("male,9,True,False,True,hard,False,True,True");
    // The manager's numbers end with a comma before |GM_SEP|, and the game results after it are
    // split by commas, so a result must not contain one.
    s.push_back("Rosa,Quint,30,10,1,2,45,40,0,2,180,135,300,90,40,1100,25,60,8,70,|GM_SEP|W 4-2 vs ASH,L 1-3 at MB");
    s.push_back("250000,400000,150000,0");
    s.push_back("True,2049,20,offSeason,retiredPlayers");
    std::string teams;
    for (const Team* t : league.teams) {
        if (!teams.empty()) {
            teams += "|TEAM|";
        }
        // The user's team has two different codes: KPX in the record's third field is the current
        // one, and KP at the end is the original one, by which picks, schedule and bracket refer
        // to it.
        if (t->ogLocCode == "KP") {
            teams += "True,Kestrel Pointe,KPX,9,14,6,90,70,20,10,20,30,200,210,220,0,0,0,True,KP|PLAYERS|" +
                     PlayerRecord("Luis", "SS", 36, 1, 0) + "|PLAYER|" + PlayerRecord("Juan", "SP", 30, 0, 0);
        } else {
            teams += "False,Town " + t->ogLocCode + "," + t->ogLocCode + ",0,3,17,40,80,-40,1,2,3,4,5,6,7,8,9,False," +
                     t->ogLocCode + "|PLAYERS|";
        }
    }
    s.push_back(teams);
    // Original owner, current owner, round: the first entry is KP's own third-round pick, now held
    // by ASH.
    s.push_back("KP,ASH,3|?|PCL,KP,2|?|KP,KP,1");
    // |!| parts the two leagues, a single bar the days and a comma the games, with the home team
    // first in each pair. KP_MB is thus the second game of the first day, with KP at home. The
    // franchise section's day 20 lies past these two days and still loads in offSeason; the
    // damaged files below expect such a day to be refused in regularSeason.
    s.push_back("PCL_ASH,KP_MB|MB_PCL|!|EMB_SAB");
    s.push_back("3,4,5,6,70");
    s.push_back("6,3,4,7,55");
    s.push_back("50,3,True,120,4");
    // Each value equals its position, so fields read in the wrong order would show: careerHits is
    // the 17th and perfectSeason the 22nd.
    s.push_back("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22");
    s.push_back(PlayerRecord("Pablo", "CF", 25, 2, 0));
    // Round, champion, then 14 entries: four quarter-final and two semi-final places for the first
    // league, the same for the second, and two for the final. DV stands in none of the entries,
    // which shows that the champion is read from its own field and not worked out from the
    // bracket.
    s.push_back("finals|?|DV|?|PCL,1,True|KP,2,False|THD,3,False|NWF,4,True|PCL,1,True|NWF,4,False|"
                "EMB,1,True|JG,2,False|TSB,3,True|FRM,4,False|EMB,1,False|TSB,3,True|PCL,1,False|TSB,3,True");
    std::string text;
    for (size_t i = 0; i < s.size(); ++i) {
        text += (i > 0 ? "|SAVE_SEPERATOR|" : "") + s[i];
    }
    return text;
}

TEST(SaveLoad, AHandWrittenSaveGivesItsValues)
{
    auto pny = EmptyLeague();
    auto image = save::ParseLeague(HandWrittenSave(*pny), *pny);
    save::ApplyLeague(image, *pny);

    EXPECT_EQ(pny->settings.leagueType, PennantrySettings::LeagueType::male);
    EXPECT_EQ(pny->settings.Innings, 9);
    EXPECT_EQ(pny->settings.difficulty, PennantrySettings::Difficulty::hard);
    EXPECT_FALSE(pny->settings.tradesAllowed);
    EXPECT_TRUE(pny->settings.commissionerMode);
    EXPECT_EQ(pny->GM.lname, "Quint");
    EXPECT_EQ(pny->GM.atbats, 1100);
    EXPECT_EQ(pny->GM.bb, 70);
    EXPECT_EQ(pny->GM.gameResults, (std::vector<std::string>{"W 4-2 vs ASH", "L 1-3 at MB"}));
    EXPECT_EQ(pny->bytes.bytesSpent, 150000);
    EXPECT_EQ(pny->franchiseManager.year, 2049);
    EXPECT_EQ(pny->franchiseManager.state, FranchiseManager::FranchiseState::offSeason);
    EXPECT_EQ(pny->franchiseManager.substate, FranchiseManager::FranchiseSubState::retiredPlayers);
    EXPECT_TRUE(pny->franchiseManager.tradeDeadline);

    Team& kp = pny->TeamForCode("KP");
    EXPECT_EQ(pny->userTeam, &kp);
    EXPECT_TRUE(kp.league->isUserLeague);
    EXPECT_FALSE(pny->WVR.isUserLeague);
    EXPECT_EQ(kp.location_code, "KPX");
    EXPECT_EQ(pny->GetTeamByLocationCode("KPX"), &kp);
    EXPECT_EQ(kp.run_differential, 20);
    // The text holds three numbers for the colour; the alpha of 255 is filled in on reading.
    EXPECT_EQ(kp.editSecondary, (engine::Color32{200, 210, 220, 255}));
    EXPECT_TRUE(kp.customTeam);
    ASSERT_EQ(kp.players.size(), 2u);
    EXPECT_EQ(kp.hitters.size(), 1u);
    EXPECT_EQ(kp.rotation.size(), 1u);
    // The offseason lists are rebuilt: a 36-year-old retires, an unsigned 30-year-old is a free agent.
    ASSERT_EQ(kp.retiringPlayers.size(), 1u);
    EXPECT_EQ(kp.retiringPlayers[0]->fname, "Luis");
    ASSERT_EQ(kp.freeAgents.size(), 1u);
    EXPECT_EQ(kp.freeAgents[0]->fname, "Juan");
    const Player& luis = *kp.retiringPlayers[0];
    // The record has no such field; the category is worked out from the position SS.
    EXPECT_EQ(luis.posCat, positionCategory::MIF);
    ASSERT_EQ(luis.myAwards.size(), 1u);
    EXPECT_EQ(luis.myAwards[0].type, AwardType::ROTY);
    ASSERT_EQ(luis.myStats.size(), 2u);
    EXPECT_EQ(luis.myStats[0].H, 21);
    EXPECT_EQ(luis.myStats[0].HR, 3);
    EXPECT_EQ(luis.myStats[0].RBI, 11);
    EXPECT_EQ(luis.myStats[1].Year, 2049);
    EXPECT_TRUE(pny->TeamForCode("PCL").players.empty());
    EXPECT_EQ(pny->TeamForCode("PCL").losses, 17);

    ASSERT_EQ(kp.picks.size(), 2u);
    EXPECT_EQ(kp.picks[0]->originalTeamOwner, &pny->TeamForCode("PCL"));
    EXPECT_EQ(kp.picks[1]->Round, 1);
    ASSERT_EQ(pny->TeamForCode("ASH").picks.size(), 1u);
    EXPECT_EQ(pny->TeamForCode("ASH").picks[0]->originalTeamOwner, &kp);

    ASSERT_EQ(pny->schedule.EVQ_Schedule.size(), 2u);
    EXPECT_EQ(pny->schedule.EVQ_Schedule[0][1][Schedule::home_index], &kp);
    ASSERT_EQ(pny->schedule.WVQ_Schedule.size(), 1u);

    EXPECT_EQ(pny->morale()->rehab_facilities, 6);
    EXPECT_EQ(pny->fanbase()->beerPrices, 7);
    EXPECT_EQ(pny->owner()->support, 50);
    EXPECT_EQ(pny->owner()->daysSinceLastPayrollRequest, 3);
    EXPECT_TRUE(pny->owner()->payrollHasIncreasedThisSeason);
    EXPECT_EQ(pny->owner()->payroll, 120);
    EXPECT_EQ(pny->owner()->morale, 4);
    EXPECT_EQ(pny->achievements.hitsPG_10, 1);
    EXPECT_EQ(pny->achievements.careerHits, 17);
    EXPECT_EQ(pny->achievements.careerStrikeouts, 18);
    EXPECT_EQ(pny->achievements.perfectSeason, 22);
    ASSERT_EQ(pny->freeAgents.players.size(), 1u);
    EXPECT_EQ(pny->freeAgents.players[0]->position, "CF");

    const Tournament& t = pny->playoffs;
    EXPECT_EQ(t.round, Round::finals);
    EXPECT_EQ(t.champion, &pny->TeamForCode("DV"));
    EXPECT_EQ(t.EVRQuarterFinals.size(), 4u);
    EXPECT_EQ(t.EVRSemiFinals.size(), 2u);
    EXPECT_EQ(t.WVRSemiFinals.size(), 2u);
    ASSERT_EQ(t.finals.size(), 2u);
    EXPECT_EQ(t.finals[1]->team, &pny->TeamForCode("TSB"));
    // TSB is written once for each round it played, but in memory its semi-final and final entries
    // are the same object, so a change to one shows in both.
    EXPECT_EQ(t.finals[1], t.WVRSemiFinals[1]);
}

// What a damaged file must not change: the league in memory and every file and key.
struct Untouched {
    std::string league;
    std::map<std::string, std::string> files;
    std::vector<std::optional<std::string>> keys;
};

Untouched Look(const Pennantry& pny, SaveFolder& f)
{
    // The league is compared by its save text. saveNumber and currentSave are not in that text, so
    // a test that cares about them checks them itself.
    Untouched u{pny.GetSaveString(), {}, {}};
    for (const auto& [name, content] : f.Files()) {
        // SQLite's side files change when it is only read.
        if (!name.ends_with("-shm") && !name.ends_with("-wal")) {
            u.files[name] = content;
        }
    }
    for (const char* key : {"currentSaveSlot", "1_KP", "1_settings", "2_KP", "2_pennantry"}) {
        u.keys.push_back(f.saves.Store().Get(key));
    }
    return u;
}

std::string ReplaceSection(const std::string& text, int section, const std::string& with)
{
    // The pieces are views into text, which must outlive them. An index with no such section
    // returns the text unchanged and without a complaint.
    auto sections = save::Split(text, save::kSectionSep);
    std::string out;
    for (size_t i = 0; i < sections.size(); ++i) {
        out += (i > 0 ? "|SAVE_SEPERATOR|" : "") + (static_cast<int>(i) == section ? with : std::string(sections[i]));
    }
    return out;
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // The first match alone is replaced. When there is none the test fails, since the case would
    // otherwise run on undamaged text.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class DamagedFiles : public ::testing::Test {
protected:
    DamagedFiles() : pny(NewLeague(21))
    {
        // The slot number goes in first, since the save is written for that slot as 1_KP_2048.txt.
        // The league is then loaded from that file and good is taken last, so it is the text of a
        // loaded league that belongs to slot 1.
        pny->saveNumber = 1;
        f.saves.SaveGame(*pny);
        f.saves.CreateBackupFile(*pny);
        f.saves.LoadGame(*pny, "1", "1_KP_2048.txt");
        good = pny->GetSaveString();
    }

    SaveFolder f;
    save_test::SessionLeague pny;
    std::string good;
};

TEST_F(DamagedFiles, EachGivesItsErrorAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string text;
        int section;        // where the error is found
        const char* field;  // the field it names, or ""
    };
    const auto sections = save::Split(good, save::kSectionSep);
    std::string withoutMorale;
    for (size_t i = 0; i < sections.size(); ++i) {
        if (i != save::kMoraleSection) {
            withoutMorale += (withoutMorale.empty() ? "" : "|SAVE_SEPERATOR|") + std::string(sections[i]);
        }
    }
    // Sections count from 0, and their number is checked before their contents. An empty file has
    // just piece 0, so the error names 1; the cut in the teams leaves 0 to 4 and names 5, not the
    // half record in 4; without morale 12 are left and the error names 12. A wrong number of
    // fields names the section but no field, as with the comma in a name. A day or state that does
    // not fit is reported at the schedule or the bracket, not at the franchise section.
    const Case cases[] = {
        {"empty file", "", 1, ""},
        {"cut in the teams", good.substr(0, good.size() / 3), 5, ""},
        {"cut at the last character", good.substr(0, good.size() - 1), 12, ""},
        {"a section missing", withoutMorale, 12, ""},
        {"a section too many", good + "|SAVE_SEPERATOR|", 12, ""},
        {"bad number", ReplaceSection(good, save::kCurrencySection, "100000,1OOOOO,0,0"), 2, "bytesEarned"},
        {"unknown team in the schedule", Replace(good, "PCL_ASH", "PCL_XYZ"), 6, "away"},
        {"unknown pick owner", Replace(good, "PCL,PCL,3", "PCL,QQQ,3"), 5, "currentTeamOwner"},
        {"unknown team record", Replace(good, "False,PCL|PLAYERS|", "False,PCX|PLAYERS|"), 4, "ogLocCode"},
        {"a team twice", Replace(good, "False,ASH|PLAYERS|", "False,PCL|PLAYERS|"), 4, "ogLocCode"},
        {"two user teams", Replace(good, "False,Port Calder", "True,Port Calder"), 4, ""},
        {"a comma in a name", Replace(good, "Rosa,Quint", "Ro,sa,Quint"), 1, ""},
        {"a bad team code", Replace(good, "Port Calder,PCL,", "Port Calder,P-L,"), 4, "location_code"},
        {"a player field short", Replace(good, ",False,False,0,", ",False,False,"), 4, ""},
        {"a day past the schedule", ReplaceSection(good, save::kFranchiseSection, "False,2048,19,regularSeason,pregame"),
         6, ""},
        {"no bracket in the post-season",
         ReplaceSection(good, save::kFranchiseSection, "False,2048,20,postSeason,pregame"), 12, ""},
        {"Bytes past any a career earns", ReplaceSection(good, save::kCurrencySection, "2147483647,100000,0,0"), 2,
         "bytes"},
        {"the most negative year",
         ReplaceSection(good, save::kFranchiseSection, "False,-2147483648,0,regularSeason,pregame"), 3, "year"},
        {"text after the last section", good + "garbage", 12, ""},
        {"text after the bracket's last entry",
         ReplaceSection(good, 12, "quarter_final|?||?|PCL,1,True|ASH,2,True|EMB,3,True|SAB,4,True|KP,1,True|"
                                  "MB,2,True|DV,3,True|THD,4,True and more"),
         12, "alive"},
        {"a damaged bracket",
         ReplaceSection(ReplaceSection(good, save::kFranchiseSection, "False,2048,20,postSeason,pregame"), 12,
                        "quarter_final|?||?|PCL,1,True"),
         12, ""},
    };
    // The schedule of the "day past" case is cut to one day a league.
    for (const Case& c : cases) {
        std::string text = c.text;
        if (std::string(c.name) == "a day past the schedule") {
            text = ReplaceSection(text, save::kScheduleSection, "PCL_ASH|!|EMB_SAB");
        }
        // The file is written before the snapshot, or the file itself would count as a change.
        engine::WriteFile("2_KP_2048.txt", text);
        const Untouched before = Look(*pny, f);
        pny->saveNumber = 2;  // the home page chose the slot
        try {
            f.saves.LoadGame(*pny, "2", "2_KP_2048.txt");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const SaveFormatError& e) {
            EXPECT_EQ(e.place().sectionIndex, c.section) << c.name << ": " << e.what();
            EXPECT_EQ(e.place().field, c.field) << c.name << ": " << e.what();
        }
        const Untouched after = Look(*pny, f);
        EXPECT_EQ(after.league, before.league) << c.name;
        EXPECT_EQ(after.files, before.files) << c.name;
        EXPECT_EQ(after.keys, before.keys) << c.name;
        // The league still belongs to its own slot and file.
        EXPECT_EQ(pny->saveNumber, 1) << c.name;
        EXPECT_EQ(pny->currentSave, "1_KP_2048.txt") << c.name;
    }
}

TEST_F(DamagedFiles, AMissingFileIsAFileErrorAndChangesNothing)
{
    const Untouched before = Look(*pny, f);
    EXPECT_THROW(f.saves.LoadGame(*pny, "3", "3_KP_2048.txt"), engine::FileError);
    EXPECT_THROW(f.saves.LoadGame(*pny, "3", "1_KP_2048.txt"), engine::FileError);  // not slot 3's
    // Slot 9 has no file either, yet the error is invalid_argument: the slot number is judged
    // before the file is looked for.
    EXPECT_THROW(f.saves.LoadGame(*pny, "9", "9_KP_2048.txt"), std::invalid_argument);
    const Untouched after = Look(*pny, f);
    EXPECT_EQ(after.league, before.league);
    EXPECT_EQ(after.files, before.files);
}

TEST_F(DamagedFiles, AnEmptyPoolOrPickSectionLoadsAsNone)
{
    // An empty section is a list of no items. Were it read as one empty item, that player or pick
    // would lack its fields and the load would fail.
    std::string text = ReplaceSection(good, save::kFreeAgentsSection, "");
    text = ReplaceSection(text, save::kPicksSection, "");
    engine::WriteFile("2_KP_2048.txt", text);
    f.saves.LoadGame(*pny, "2", "2_KP_2048.txt");
    EXPECT_TRUE(pny->freeAgents.players.empty());
    for (const Team* t : pny->teams) {
        EXPECT_TRUE(t->picks.empty()) << t->ogLocCode;
    }
    EXPECT_EQ(pny->saveNumber, 2);
    EXPECT_EQ(f.saves.Store().Get("currentSaveSlot"), "2");
    EXPECT_EQ(pny->GetSaveString(), text);
}

// A portrait index the game never writes is refused by its field, the league
// and files untouched; the ones it writes (a blank layer, the last entry of
// each list) load and write back the same.
TEST_F(DamagedFiles, UndrawablePortraitIndicesAreRefusedByTheirField)
{
    namespace pc = portrait;
    using Index = int Player::*;
    struct Case {
        Gender gender;
        std::vector<std::pair<Index, int>> set;
        const char* refusedField;  // "" when it loads
    };
    const Index hair = &Player::hairImgIndex;
    const Index facial = &Player::facialHairImgIndex;
    const Index earring = &Player::earingsImgIndex;
    const Index chain = &Player::chainImgIndex;
    const Index color = &Player::hairColor;
    const Gender m = Gender::male;
    const Gender w = Gender::female;
    // Each portrait constant is a number of entries, so that value itself is the first index
    // refused and one less is the last accepted. When several are bad, the field read first is
    // named: hair -2 with facial -5 gives hairImgIndex. A hairColor of 7 is refused even on a
    // player with no hair drawn.
    const Case cases[] = {
        {m, {{hair, pc::kMaleHairStyles}}, "hairImgIndex"},
        {w, {{hair, pc::kFemaleHairStyles}}, "hairImgIndex"},
        {m, {{facial, pc::kFacialHairStyles}}, "facialHairImgIndex"},
        {m, {{earring, pc::kMaleEarrings}}, "earingsImgIndex"},
        {w, {{earring, pc::kFemaleEarrings}}, "earingsImgIndex"},
        {m, {{chain, pc::kNecklaces}}, "chainImgIndex"},
        {w, {{chain, 1000}}, "chainImgIndex"},
        {m, {{color, pc::kHairColors}}, "hairColor"},
        {w, {{color, -1}}, "hairColor"},
        {m, {{hair, -1}, {facial, 0}, {color, 7}}, "hairColor"},
        {m, {{hair, pc::kMaleHairStyles - 1}, {facial, pc::kFacialHairStyles - 1}, {earring, pc::kMaleEarrings - 1},
             {chain, pc::kNecklaces - 1}, {color, pc::kHairColors - 1}},
         ""},
        {w, {{hair, pc::kFemaleHairStyles - 1}, {earring, pc::kFemaleEarrings - 1}, {color, pc::kHairColors - 1}}, ""},
        {m, {{hair, -1}, {facial, -1}, {earring, -1}, {chain, -1}, {&Player::eyeblackImgIndex, -1}}, ""},
        {m, {{hair, -2}, {facial, -5}, {earring, -3}, {chain, -9}}, "hairImgIndex"},
        {m, {{hair, -1}, {facial, -1}, {color, 7}}, "hairColor"},
        {w, {{hair, -1}, {facial, 40}, {color, -4}}, "facialHairImgIndex"},
        {m, {{&Player::headNumber, 0}, {&Player::eyeblackImgIndex, 6}}, "eyeblackImgIndex"},
        {w, {{&Player::headNumber, 9}}, "headNumber"},
        {m, {{&Player::skinTone, 4}}, "skinTone"},
    };
    PlayerPtr man;
    PlayerPtr woman;
    for (const Team* t : pny->teams) {
        for (const PlayerPtr& p : t->players) {
            (p->gender == Gender::male ? man : woman) = p;
        }
    }
    ASSERT_TRUE(man && woman);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Player& p = c.gender == Gender::male ? *man : *woman;
        // The damage goes into a copy. The loaded league must stay as it is, since good was
        // written from it and the later cases look for its records there.
        Player damaged = p;
        for (const auto& [index, value] : c.set) {
            damaged.*index = value;
        }
        std::string record;
        std::string changed;
        save::WritePlayer(record, p);
        save::WritePlayer(changed, damaged);
        const std::string text = Replace(good, record, changed);
        if (*c.refusedField == '\0') {
            // An accepted text goes into a fresh league, so pny stays in slot 1 for the cases that
            // follow.
            auto fresh = EmptyLeague();
            try {
                auto image = save::ParseLeague(text, *fresh);
                save::ApplyLeague(image, *fresh);
                EXPECT_EQ(save_test::FirstDifference(fresh->GetSaveString(), text), "") << "case " << i;
            } catch (const SaveFormatError& e) {
                ADD_FAILURE() << "case " << i << ": " << e.what();
            }
            continue;
        }
        engine::WriteFile("2_KP_2048.txt", text);
        const Untouched before = Look(*pny, f);
        try {
            f.saves.LoadGame(*pny, "2", "2_KP_2048.txt");
            ADD_FAILURE() << "case " << i << ": loaded";
        } catch (const SaveFormatError& e) {
            EXPECT_EQ(e.place().sectionIndex, save::kTeamsSection) << "case " << i << ": " << e.what();
            EXPECT_EQ(e.place().field, c.refusedField) << "case " << i << ": " << e.what();
        }
        const Untouched after = Look(*pny, f);
        EXPECT_EQ(after.league, before.league) << "case " << i;
        EXPECT_EQ(after.files, before.files) << "case " << i;
        EXPECT_EQ(after.keys, before.keys) << "case " << i;
    }
}

// Texts the fuzzer found, kept as cases: each reads cleanly, and the league's
// own text then reads back to itself, so a second save never differs.
TEST(SaveLoad, TextsTheFuzzerFoundSettleAfterOneRead)
{
    struct Case {
        const char* name;
        std::string from, to;
    };
    const Case cases[] = {
        // Control characters in a position made a reliever a hitter until the next save dropped them.
        {"control characters in a text field", ",RP,", ",RP\n\n\t,"},
        {"innings that are not 6", "coed,6,", "coed,7,"},
    };
    for (const Case& c : cases) {
        auto source = NewLeague(61);
        const std::string text = Replace(source->GetSaveString(), c.from, c.to);
        auto once = EmptyLeague();
        auto image = save::ParseLeague(text, *once);
        save::ApplyLeague(image, *once);
        // This may differ from the text that was read, since reading can clean it. The check is
        // therefore between the first and the second writing, not with the input.
        const std::string first = once->GetSaveString();
        auto twice = EmptyLeague();
        auto again = save::ParseLeague(first, *twice);
        save::ApplyLeague(again, *twice);
        EXPECT_EQ(save_test::FirstDifference(twice->GetSaveString(), first), "") << c.name;
    }
}

}  // namespace
}  // namespace pennantry
