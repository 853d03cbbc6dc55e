/*
 * Counts what the user team does, compares the counters with a fixed table of titles and pays
 * Bytes for those reached. The recording methods only raise counters; CheckAchievementUnlocked
 * later holds them against the thresholds, while the event methods unlock their title at once.
 * Both ways end in UnlockTitle, which sets the flag, lists the title and pays. Flags are found by
 * title text, so the table's text acts as the key. `bytes` must be set before a reward is paid.
 */
#include "league/season/achievements.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "league/economy/bytes.h"
#include "league/core/league_limits.h"

namespace pennantry {

namespace {

using A = Achievements;
using U = Achievements::Unlock;

// The table and the event methods share these constants. UnlockEvent does nothing for a title it
// cannot find, so two differing spellings would silently unlock nothing.
constexpr std::string_view kPlayoffGame = "Win playoff game";
constexpr std::string_view kDivision = "Win division";
constexpr std::string_view kChampionship = "Win championship";
constexpr std::string_view kPerfectSeason = "Perfect season";
constexpr std::string_view kTrade = "Trade completed";

}  // namespace

const std::array<Achievements::Title, 49>& Achievements::Titles()
{
    // Several rows may share one counter, each with its own threshold. A strikeoutsSeason of 110
    // reaches the 50, 75 and 100 rows, which together pay 128 + 256 + 512 = 896. Some rows have a
    // null counter, so test `unlock` or `counter` before reading through it.
    static const std::array<Title, 49> titles = {{
        {"10 hits in a game", U::counter, &A::hitsPG_10, 10, 128},
        {"10 runs in a game", U::counter, &A::runsPG_10, 10, 256},
        {"10 strikeouts in a game", U::counter, &A::strikeoutsPG_10, 10, 256},
        {"5 stolen bases in a game", U::counter, &A::stolenBasesPG_5, 5, 128},
        {"7 walks in a game", U::counter, &A::walksPG_7, 7, 512},
        {"5 doubles in a game", U::counter, &A::doublesPG_5, 5, 256},
        {"3 triples in a game", U::counter, &A::triplesPG_3, 3, 512},
        {"4 homeruns in a game", U::counter, &A::homersPG4, 4, 1024},
        {"20 homeruns in a season", U::counter, &A::homersSeason, 20, 128},
        {"30 homeruns in a season", U::none, nullptr, 0, 0},
        {"40 homeruns in a season", U::none, nullptr, 0, 0},
        {"50 homeruns in a season", U::none, nullptr, 0, 0},
        {"60 homeruns in a season", U::none, nullptr, 0, 0},
        {"70 homeruns in a season", U::none, nullptr, 0, 0},
        {"80 homeruns in a season", U::none, nullptr, 0, 0},
        {"90 homeruns in a season", U::none, nullptr, 0, 0},
        {"100 homeruns in a season", U::none, nullptr, 0, 0},
        {"50 strikeouts in a season", U::counter, &A::strikeoutsSeason, 50, 128},
        {"75 strikeouts in a season", U::counter, &A::strikeoutsSeason, 75, 256},
        {"100 strikeouts in a season", U::counter, &A::strikeoutsSeason, 100, 512},
        {"150 strikeouts in a season", U::counter, &A::strikeoutsSeason, 150, 1024},
        {"150 hits in a season", U::counter, &A::hitsSeason, 150, 512},
        {"200 hits in a season", U::counter, &A::hitsSeason, 200, 1024},
        {"250 hits in a season", U::counter, &A::hitsSeason, 250, 2048},
        {"Hit a grand slam", U::counter, &A::grandslam, 1, 512},
        {"Hit homerun off foul pole", U::counter, &A::foulPoleHomer, 1, 256},
        {"Throw no-hitter", U::counter, &A::noHitter, 1, 1024},
        {"Throw perfect game", U::counter, &A::perfectGame, 1, 2048},
        {"500 career homeruns", U::counter, &A::careerHomers, 500, 2048},
        {"1000 career homeruns", U::counter, &A::careerHomers, 1000, 4096},
        {"1000 career hits", U::counter, &A::careerHits, 1000, 512},
        {"2000 career hits", U::counter, &A::careerHits, 2000, 1024},
        {"3000 career hits", U::counter, &A::careerHits, 3000, 2048},
        {"4000 career hits", U::counter, &A::careerHits, 4000, 4096},
        {"5000 career hits", U::counter, &A::careerHits, 5000, 8192},
        {"1000 career strikeouts", U::counter, &A::careerStrikeouts, 1000, 512},
        {"2000 career strikeouts", U::counter, &A::careerStrikeouts, 2000, 1024},
        {"3000 career strikeouts", U::counter, &A::careerStrikeouts, 3000, 2048},
        {"4000 career strikeouts", U::counter, &A::careerStrikeouts, 4000, 4096},
        {"5000 career strikeouts", U::counter, &A::careerStrikeouts, 5000, 8192},
        {"100 career stolen bases", U::counter, &A::careerStolenBases, 100, 512},
        {"200 career stolen bases", U::counter, &A::careerStolenBases, 200, 1024},
        {"300 career stolen bases", U::counter, &A::careerStolenBases, 300, 2048},
        {"Win regular season game", U::none, nullptr, 0, 0},
        {kPlayoffGame, U::event, &A::playoffWin, 1, 1024},
        {kDivision, U::event, nullptr, 0, 1024},
        {kChampionship, U::event, &A::championshipWin, 1, 8192},
        // The reward listed and the reward paid are the same 8192.
        {kPerfectSeason, U::event, &A::perfectSeason, 1, 8192},
        {kTrade, U::event, nullptr, 0, 512},
    }};
    return titles;
}

/* lifecycle */

void Achievements::Init()
{
    // The counters are named one by one, so a new counter must be added here to start a franchise
    // at 0. `bytes` and `achievementsUnlocked` are left as they are.
    for (int A::*counter :
         {&A::hitsPG_10, &A::runsPG_10, &A::strikeoutsPG_10, &A::stolenBasesPG_5, &A::walksPG_7, &A::doublesPG_5,
          &A::triplesPG_3, &A::homersPG4, &A::homersSeason, &A::strikeoutsSeason, &A::hitsSeason, &A::grandslam,
          &A::foulPoleHomer, &A::noHitter, &A::perfectGame, &A::careerHomers, &A::careerStrikeouts, &A::careerHits,
          &A::careerStolenBases, &A::playoffWin, &A::championshipWin, &A::perfectSeason}) {
        this->*counter = 0;
    }
    BuildDictionary();
}

void Achievements::BuildDictionary()
{
    // Clearing first keeps a second call from doubling the titles. It also invalidates pointers
    // that Flag returned earlier.
    achievements.clear();
    for (const Title& t : Titles()) {
        achievements.emplace_back(std::string(t.title), false);
    }
}

void Achievements::RebuildDictionaryPostLoad()
{
    BuildDictionary();
    for (const Title& t : Titles()) {
        // Event titles with a saved counter are included, and the null test must come before the
        // counter is read. A careerHits of 2100 marks the 1000 and 2000 titles and leaves 3000
        // locked. Flag cannot return null here, because BuildDictionary has just added each title
        // of the same table.
        if (t.unlock != U::none && t.counter != nullptr && this->*t.counter >= t.threshold) {
            *Flag(t.title) = true;
        }
    }
}

// Run the unlock check before this reset: a season title reached but not yet checked would
// otherwise be lost with its counter.
void Achievements::ResetSeasonAchievements()
{
    homersSeason = 0;
    strikeoutsSeason = 0;
    hitsSeason = 0;
}

// The same order holds for a game: its titles must be checked before the next game's start clears
// these counters.
void Achievements::ResetPerGameAchievement()
{
    hitsPG_10 = 0;
    runsPG_10 = 0;
    strikeoutsPG_10 = 0;
    stolenBasesPG_5 = 0;
    walksPG_7 = 0;
    doublesPG_5 = 0;
    triplesPG_3 = 0;
    homersPG4 = 0;
}

void Achievements::ResetAchievementsCompleted() { achievementsUnlocked.clear(); }

/* unlocking */

bool* Achievements::Flag(std::string_view title)
{
    // Building the list on demand lets a title unlock even if Init was never called. The returned
    // pointer goes into the vector, so use it before the list is rebuilt.
    if (achievements.empty()) {
        BuildDictionary();
    }
    auto it = std::find_if(achievements.begin(), achievements.end(), [&](const auto& e) { return e.first == title; });
    return it != achievements.end() ? &it->second : nullptr;
}

// Being const, this does not build the list; an empty list or an unknown title reads as locked.
bool Achievements::IsUnlocked(std::string_view title) const
{
    auto it = std::find_if(achievements.begin(), achievements.end(), [&](const auto& e) { return e.first == title; });
    return it != achievements.end() && it->second;
}

void Achievements::UnlockTitle(const Title& title, bool pay)
{
    bool* flag = Flag(title.title);
    // This return makes a reward a single payment: counters stay above their thresholds, so later
    // checks arrive here again for the same title.
    if (flag == nullptr || *flag) {
        return;
    }
    if (pay && bytes == nullptr) {
        // A reward paid into nothing would be lost: refuse before changing anything.
        throw std::logic_error("the achievements have no Bytes record to pay \"" + std::string(title.title) +
                               "\" into");
    }
    // The list is searched apart from the flag because BuildDictionary resets the flags without
    // clearing the list, so a locked title may already be listed.
    const bool listed = std::any_of(achievementsUnlocked.begin(), achievementsUnlocked.end(),
                                    [&](const auto& e) { return e.first == title.title; });
    if (!listed) {
        achievementsUnlocked.emplace_back(std::string(title.title), title.reward);
    }
    *flag = true;
    if (pay) {
        awardBytes(title.reward);
    }
}

void Achievements::CheckAchievementUnlocked(bool loadFlag)
{
    for (const Title& t : Titles()) {
        // The kind is tested first, as rows of other kinds may have no counter to read.
        if (t.unlock == U::counter && this->*t.counter >= t.threshold) {
            // With loadFlag set, newly reached titles are flagged and listed but add nothing to
            // the balance.
            UnlockTitle(t, !loadFlag);
        }
    }
}

void Achievements::UnlockEvent(std::string_view title)
{
    for (const Title& t : Titles()) {
        if (t.title == title) {
            UnlockTitle(t, true);
            // The counter is raised even when the title was already unlocked. It comes after
            // UnlockTitle so that the exception for a missing Bytes record leaves the counter
            // unchanged.
            if (t.counter != nullptr) {
                AddToCareer(this->*t.counter);
            }
            return;
        }
    }
}

void Achievements::WonPlayoffGame() { UnlockEvent(kPlayoffGame); }
void Achievements::WonDivison() { UnlockEvent(kDivision); }
void Achievements::WonChampionship() { UnlockEvent(kChampionship); }
void Achievements::PerfectSeason() { UnlockEvent(kPerfectSeason); }
void Achievements::TradeCompleted() { UnlockEvent(kTrade); }

void Achievements::awardBytes(int b)
{
    // UnlockTitle has already made this test before paying; it is repeated for callers that use
    // this public method directly.
    if (bytes == nullptr) {
        throw std::logic_error("the achievements have no Bytes record to pay " + std::to_string(b) + " into");
    }
    AddCapped(bytes->bytes, b, limits::kMaxBytes);
}

/* counters */

void Achievements::HitRecorded(int hit)
{
    // Every hit raises these three, and extra-base hits add their own on top: a home run (4)
    // raises six counters, a single just these. No title is unlocked here.
    AddToCareer(hitsPG_10);
    AddToCareer(hitsSeason);
    AddToCareer(careerHits);
    if (hit == 2) {
        AddToCareer(doublesPG_5);
    } else if (hit == 3) {
        AddToCareer(triplesPG_3);
    } else if (hit == 4) {
        AddToCareer(homersPG4);
        AddToCareer(homersSeason);
        AddToCareer(careerHomers);
    }
}

void Achievements::RunScored() { AddToCareer(runsPG_10); }
void Achievements::WalkRecorded() { AddToCareer(walksPG_7); }

void Achievements::StolenBase()
{
    AddToCareer(stolenBasesPG_5);
    AddToCareer(careerStolenBases);
}

void Achievements::StrikeoutRecorded()
{
    AddToCareer(strikeoutsSeason);
    AddToCareer(careerStrikeouts);
}

void Achievements::GrandSlam() { AddToCareer(grandslam); }
void Achievements::FoulPoleHomer() { AddToCareer(foulPoleHomer); }

}  // namespace pennantry
