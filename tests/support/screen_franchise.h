#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/test_driver.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/save_system.h"
#include "screens/common/team_editor/team_editor_panel.h"
#include "screens/draft/draft_scene.h"
#include "screens/editors/editor_page.h"
#include "screens/editors/editors_scene.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "screens/free_agent/free_agent_scene.h"
#include "screens/frontoffice/front_office_scene.h"
#include "screens/home/home_scene.h"
#include "screens/league_setup/league_setup_scene.h"
#include "screens/offseason/offseason_scene.h"
#include "screens/roster/roster_scene.h"
#include "screens/roster/trade_panel.h"
#include "screens/team_select/team_select_scene.h"
#include "support/save_test_league.h"
#include "support/screen_day.h"

// A franchise played through the screens with the UI driver alone, beyond
// the day (screen_day.h): a new league from the home page, the side trips a
// manager takes between games, the offseason, the new season and the way
// back through the home page. Shared by the flow tests and the benchmarks.
// A screen that is not where a step expects it throws std::runtime_error.
namespace pennantry::screen_franchise {

using State = FranchiseManager::FranchiseState;

inline void Expect(engine::TestDriver& driver, const char* scene, const char* after)
{
    if (driver.SceneName() != scene) {
        throw std::runtime_error(std::string("after ") + after + " the scene is \"" + driver.SceneName() +
                                 "\", not \"" + scene + "\"");
    }
}

// What is wrong with the league after a day through the screens, one line per
// fault: the game day `day`, `simmed` games simulated by the manager, wins and
// losses that add up, every roster passing the roster check, Bytes not below
// zero, and the slot's save reading back as the league in memory.
inline std::vector<std::string> DayProblems(Pennantry& pny, int day, int simmed)
{
    std::vector<std::string> problems;
    const FranchiseManager& fm = pny.franchiseManager;
    if (fm.currentDay != day) {
        problems.push_back("the day is " + std::to_string(fm.currentDay));
    }
    if (pny.GM.simmedGames != simmed) {
        problems.push_back("the manager simulated " + std::to_string(pny.GM.simmedGames) + " games");
    }
    int wins = 0;
    int losses = 0;
    for (Team* team : pny.teams) {
        wins += team->wins;
        losses += team->losses;
        if (!team->VerifyRosterIntegrity()) {
            problems.push_back(team->location_code + " fails the roster check");
        }
    }
    if (wins != losses) {
        problems.push_back(std::to_string(wins) + " wins and " + std::to_string(losses) + " losses");
    }
    if (pny.bytes.bytes < 0) {
        problems.push_back("the Bytes are " + std::to_string(pny.bytes.bytes));
    }
    GameSession reloaded;
    LoadLeagueFile(reloaded.league());
    SaveSystem().LoadGame(reloaded.league(), std::to_string(pny.saveNumber), pny.currentSave);
    const std::string difference = save_test::FirstDifference(reloaded.league().GetSaveString(), pny.GetSaveString());
    if (!difference.empty()) {
        problems.push_back("the save reloads otherwise: " + difference);
    }
    return problems;
}

/* the way in */

// From the home page: Play, empty slot `slot`, the manager's names typed, men,
// nine innings, hard, team selection's club `code` of the first league, and
// the hub of the new franchise.
inline void NewLeague(engine::TestDriver& driver, int slot, const std::string& code)
{
    using Key = engine::TestDriver::Key;
    Expect(driver, scenes::kHome, "the start");
    driver.Click(home::kContinue);
    driver.Click(home::Slot(slot));
    Expect(driver, scenes::kLeagueSetup, "an empty slot");
    if (!driver.TryType(league_setup::kFname, "Ada", false)) {
        throw std::runtime_error("league setup takes no first name");
    }
    driver.PressKey(Key::Tab);
    if (!driver.TryType(league_setup::kLname, "Lane", false)) {
        throw std::runtime_error("league setup takes no last name");
    }
    driver.Click(league_setup::kMale);
    driver.Click(league_setup::kInnings9);
    driver.Click(league_setup::kHard);
    driver.Click(league_setup::kContinue);
    Expect(driver, scenes::kTeamSelect, "league setup");
    driver.Click(team_select::kEVRTab);
    driver.Click(team_select::TeamButton("EVR", code));
    driver.Click(team_select::kContinue);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "team selection");
}

/* side trips from the hub, each back on the hub */

// Free agency: the first free agent whose card opens (one the Bytes and the
// budget allow), on the first page that has one; the roster's category being
// full, the chooser's first player goes; a signature on the cheque, the
// signing, the roster, the hub. False when nobody could be afforded.
inline bool SignAFreeAgent(engine::TestDriver& driver)
{
    driver.Click("Canvas/FreeAgents");
    screen_day::Arrive(driver, scenes::kFreeAgent, "the hub's Free agents");
    bool opened = false;
    for (int page = 0; page < 3 && !opened; ++page) {
        for (int k = 0; k < 15 && !opened; ++k) {
            opened = driver.TryClick(free_agent::kCardButton(k));
        }
        if (!opened && !driver.TryClick(free_agent::kNextPage)) {
            break;
        }
    }
    if (!opened) {
        driver.Click(free_agent::kBack);
        screen_day::Arrive(driver, scenes::kFranchiseHome, "free agency's Back");
        return false;
    }
    driver.Click(free_agent::kSign);
    if (driver.Visible(free_agent::kChooser)) {
        driver.Click(free_agent::kCutCard(0));
        driver.Click(free_agent::kCutContinue);
    }
    engine::Node& pad = driver.Get(free_agent::kPad);
    const engine::Point2 o = pad.WorldPosition();
    driver.PointerDown({o.x + 20, o.y + 60});
    driver.PointerMove({o.x + 200, o.y + 90});
    driver.PointerUp({o.x + 200, o.y + 90});
    driver.Click(free_agent::kConfirm);
    screen_day::Arrive(driver, scenes::kRoster, "the signing");
    driver.Click(roster::kBack);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the roster's Back");
    return true;
}

// The roster's next clubs, card by card: the trade panel for each player,
// the user's first candidate offered, and the offer made once the interest
// bar is full, until a club accepts. False when none does.
inline bool TradeAPlayer(engine::TestDriver& driver, int clubs)
{
    driver.Click("Canvas/Roster");
    screen_day::Arrive(driver, scenes::kRoster, "the hub's Roster");
    bool traded = false;
    for (int club = 0; club < clubs && !traded; ++club) {
        driver.Click(roster::kNextTeam);
        for (int k = 0; k < 15 && !traded; ++k) {
            if (!driver.TryClick(roster::kCardButton(k))) {
                continue;
            }
            if (driver.TryClick(roster::kTrade) && driver.TryClick(roster::kTradeUserCardButton(0)) &&
                driver.ReadFill(roster::kTradeBar) >= 1.0f) {
                driver.Click(roster::kTradeOfferButton);
                if (driver.ReadText(roster::kTradeResultHeader) == "Accepted!") {
                    driver.Click(roster::kTradeToRoster);
                    driver.Frames(1);
                    traded = true;
                    break;
                }
                driver.Click(roster::kTradeBackToOffer);
            }
            // Escape steps back one panel at a time, to the roster's cards.
            while (driver.SceneName() == scenes::kRoster && !driver.Visible(roster::kNextTeam)) {
                driver.PressKey(engine::TestDriver::Key::Escape);
            }
        }
    }
    driver.Click(roster::kBack);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the roster's Back");
    return traded;
}

// The lineup's second and fifth hitters, the first two starters and the left
// and centre fielders swapped, each editor left by its Back.
inline void SwapInTheEditors(engine::TestDriver& driver)
{
    const struct {
        const char* button;
        const char* scene;
        std::string first;
        std::string second;
    } swaps[] = {
        {"Canvas/Lineup", scenes::kLineup, editors::LineupCardButton(1), editors::LineupCardButton(4)},
        {"Canvas/Rotation", scenes::kRotation, editors::RotationCardButton(0), editors::RotationCardButton(1)},
        {"Canvas/Defense", scenes::kDefense, editors::DefenseCardButton("LF"), editors::DefenseCardButton("CF")},
    };
    for (const auto& swap : swaps) {
        driver.Click(swap.button);
        screen_day::Arrive(driver, swap.scene, swap.button);
        driver.Click(swap.first);
        driver.Click(swap.second);
        driver.Click(editor_page::kBack);
        screen_day::Arrive(driver, scenes::kFranchiseHome, "an editor's Back");
    }
}

// The roster's first player whose training can be paid: his first rating
// trained. False when none could be.
inline bool TrainAPlayer(engine::TestDriver& driver)
{
    driver.Click("Canvas/Roster");
    screen_day::Arrive(driver, scenes::kRoster, "the hub's Roster");
    bool trained = false;
    for (int k = 0; k < 15 && !trained; ++k) {
        if (!driver.TryClick(roster::kCardButton(k))) {
            continue;
        }
        if (driver.TryClick(roster::kTrain) && driver.TryClick(roster::kTrainingRow(1)) &&
            driver.TryClick(roster::kTrainingConfirm)) {
            trained = true;
            driver.Frames(1);
            break;
        }
        while (driver.SceneName() == scenes::kRoster && !driver.Visible(roster::kNextTeam)) {
            driver.PressKey(engine::TestDriver::Key::Escape);
        }
    }
    if (driver.SceneName() != scenes::kRoster) {
        throw std::runtime_error("the training left the roster for \"" + driver.SceneName() + "\"");
    }
    driver.Click(roster::kBack);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the roster's Back");
    return trained;
}

// The front office's first facility whose upgrade can be paid. False when none could be.
inline bool UpgradeAFacility(engine::TestDriver& driver)
{
    driver.Click("Canvas/FrontOffice");
    screen_day::Arrive(driver, scenes::kFrontOffice, "the hub's Front office");
    bool bought = false;
    for (int f = 0; f < 4 && !bought; ++f) {
        if (driver.TryClick(front_office::Upgrade(f))) {
            bought = driver.TryClick(front_office::kConfirmYes);
            if (!bought) {
                driver.Click(front_office::kConfirmNo);
            }
        }
    }
    driver.Click(front_office::kBack);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the front office's Back");
    return bought;
}

// The roster's first player's head changed in the player editor and saved;
// then the user club's code replaced by `code` in the team editor.
inline void EditAPlayerAndTheTeamCode(engine::TestDriver& driver, const std::string& code)
{
    driver.Click("Canvas/Roster");
    screen_day::Arrive(driver, scenes::kRoster, "the hub's Roster");
    driver.Click(roster::kCardButton(0));
    driver.Click(roster::kEditPlayer);
    driver.Click(std::string(roster::kEditPanel) + "/SetHead");
    driver.Click(std::string(roster::kEditPanel) + "/SavePlayerEdit");
    driver.Frames(1);
    while (!driver.Visible(roster::kNextTeam)) {
        driver.PressKey(engine::TestDriver::Key::Escape);
    }
    driver.Click(roster::kEditTeam);
    const std::string field = std::string("Canvas/") + team_editor::kCode;
    if (!driver.TryReplaceText(field, code)) {
        throw std::runtime_error("the team editor takes no code");
    }
    driver.Click(std::string("Canvas/") + team_editor::kSave);
    driver.Click(roster::kBack);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the roster's Back");
}

/* the offseason */

// From the hub in the offseason: the champion, the awards and the retiring
// players stepped through, then the first pending free agent whose card
// opens re-signed when `resign` is set, and the step into the draft. Whether
// a player was re-signed.
inline bool WalkTheOffseason(engine::TestDriver& driver, bool resign)
{
    driver.Click(franchise_home::kContinue);
    screen_day::Arrive(driver, scenes::kOffseason, "the hub's Continue in the offseason");
    for (const char* step : {offseason::kChampionPanel, offseason::kAwardsPanel, offseason::kRetirePanel}) {
        if (!driver.Visible(step)) {
            throw std::runtime_error(std::string("the offseason does not show ") + step);
        }
        driver.Click(offseason::kContinue);
    }
    if (!driver.Visible(offseason::kFreeAgentPanel)) {
        throw std::runtime_error("the offseason does not show its pending free agents");
    }
    bool resigned = false;
    for (int k = 0; k < 15 && resign && !resigned; ++k) {
        if (driver.TryClick(std::string(offseason::kFreeAgentCardPrefix) + std::to_string(k) + offseason::kCardButton)) {
            driver.Click(offseason::kResign);
            resigned = driver.TryClick(offseason::kResignConfirm);
            if (!resigned) {
                driver.Click(offseason::kResignCancel);
            }
        }
    }
    driver.Click(offseason::kContinue);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the offseason's last Continue");
    return resigned;
}

// The user's pick: the first prospect whose card opens (one the payroll
// budget allows), from the class's first page on, and the cut chooser's first
// player when his category is full. False when nobody on any page opens.
inline bool DraftFirstAffordable(engine::TestDriver& driver)
{
    while (driver.TryClick(draft::kPrevPage)) {
    }
    for (int page = 0; page < 10; ++page) {
        for (int k = 0; k < 15; ++k) {
            if (!driver.TryClick(draft::kCardButton(k))) {
                continue;
            }
            if (!driver.TryClick(draft::kDraftPlayer)) {
                driver.Click(draft::kDetailBack);
                continue;
            }
            if (driver.Visible(draft::kChooser)) {
                driver.Click(draft::kCutCard(0));
                driver.Click(draft::kCutContinue);
            }
            return true;
        }
        if (!driver.TryClick(draft::kNextPage)) {
            break;
        }
    }
    return false;
}

// The draft room from the hub: each of the user's picks the first affordable
// prospect (a skip when there is none), the results, the roster, the hub.
// How many prospects the user drafted.
inline int TakeTheDraft(engine::TestDriver& driver)
{
    int drafted = 0;
    driver.Click(franchise_home::kContinue);
    screen_day::Arrive(driver, scenes::kDraft, "the hub's Draft");
    // Three rounds, with room for picks a trade brought.
    for (int pick = 0; pick < 12 && !driver.Visible(draft::kResults); ++pick) {
        if (DraftFirstAffordable(driver)) {
            ++drafted;
        } else {
            driver.Click(draft::kSkip);
            driver.Click(draft::kSkipYes);
        }
    }
    driver.Click(draft::kLeave);
    screen_day::Arrive(driver, scenes::kRoster, "the draft's results");
    driver.Click(roster::kBack);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the roster's Back");
    return drafted;
}

// The hub in the roster-fill state: Continue (the roster check), then the new
// season, and the hub of the new season.
inline void StartTheNewSeason(engine::TestDriver& driver)
{
    driver.Click(franchise_home::kContinue);
    driver.Click(franchise_home::kAdvanceSeason);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the new season");
}

/* the way out and back */

// The hub's Home (which saves the league), and the home page.
inline void GoHome(engine::TestDriver& driver)
{
    driver.Click(franchise_home::kHome);
    screen_day::Arrive(driver, scenes::kHome, "the hub's Home");
}

// From the home page: Play and slot `slot`, the league read back, on the hub.
inline void LoadSlot(engine::TestDriver& driver, int slot)
{
    driver.Click(home::kContinue);
    driver.Click(home::Slot(slot));
    screen_day::Arrive(driver, scenes::kFranchiseHome, "loading the slot");
}

/* the whole run */

// What the two seasons met on their way.
struct TwoSeasons {
    bool signedAFreeAgent = false;
    bool traded = false;
    bool trained = false;
    bool upgraded = false;
    bool resigned = false;
    int drafted = 0;
    // The first season's schedule, and the league's save text as the home page had it.
    std::string firstSchedule;
    std::string leftForTheHomePage;
};

// The steps after which the run hears from its caller.
enum class Step { day, sideTrip, offseason, draft, newSeason };

// A new league in slot 1 (club `code`), the first season's twenty days with
// a side trip after each of the first six (a signing with a cut, a trade,
// the three editors' swaps, a training, a front-office purchase, a player
// edit and the club's code changed to `newCode`), its post-season, the
// offseason with one re-signing, the draft (the first affordable prospect
// at each pick) and the new season, two days of
// it, the home page and the slot loaded again. `after` hears each step, on
// the hub (the last one on the reloaded hub is a day of the second season).
inline TwoSeasons PlayTwoSeasons(engine::TestDriver& driver, Pennantry& pny, const std::string& code,
                                 const std::string& newCode, const std::function<void(Step)>& after)
{
    TwoSeasons run;
    NewLeague(driver, 1, code);
    for (int day = 1; day <= 20; ++day) {
        screen_day::PlayDay(driver);
        after(Step::day);
        switch (day) {
        case 1: run.signedAFreeAgent = SignAFreeAgent(driver); break;
        case 2: run.traded = TradeAPlayer(driver, static_cast<int>(pny.teams.size()) - 1); break;
        case 3: SwapInTheEditors(driver); break;
        case 4: run.trained = TrainAPlayer(driver); break;
        case 5: run.upgraded = UpgradeAFacility(driver); break;
        case 6: EditAPlayerAndTheTeamCode(driver, newCode); break;
        default: continue;
        }
        after(Step::sideTrip);
    }
    // Three rounds at the most.
    for (int game = 0; game < 3 && pny.franchiseManager.state == State::postSeason; ++game) {
        screen_day::PlayDay(driver);
        after(Step::day);
    }
    run.resigned = WalkTheOffseason(driver, true);
    after(Step::offseason);
    run.drafted = TakeTheDraft(driver);
    after(Step::draft);
    run.firstSchedule = Schedule::GetSaveString(pny.schedule.EVQ_Schedule);
    StartTheNewSeason(driver);
    after(Step::newSeason);
    for (int day = 1; day <= 2; ++day) {
        screen_day::PlayDay(driver);
        after(Step::day);
    }
    GoHome(driver);
    run.leftForTheHomePage = pny.GetSaveString();
    LoadSlot(driver, 1);
    return run;
}

}  // namespace pennantry::screen_franchise
