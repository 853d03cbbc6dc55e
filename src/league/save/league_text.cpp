#include "league/save/league_text.h"

#include <algorithm>
#include <map>

#include "league/core/pennantry.h"
#include "league/save/player_record.h"
#include "league/save/save_format.h"

namespace pennantry::save {

namespace {

using State = FranchiseManager::FranchiseState;

// From the post-season, which builds it, until the rollover, which clears it.
bool HasBracket(const Tournament& t)
{
    return !t.EVRQuarterFinals.empty() || !t.WVRQuarterFinals.empty() || !t.EVRSemiFinals.empty() ||
           !t.WVRSemiFinals.empty() || !t.finals.empty();
}

// Whether a part read from the file must be put into the league: always on a
// load, only when it differs from the live league's own text on a reload
// (written only then: writing costs as much as reading).
template <typename LiveText>
bool NeedsApply(ApplyMode mode, const std::string& fileText, LiveText liveText)
{
    return mode == ApplyMode::kReplaceAll || fileText != liveText();
}

void CheckAcrossSections(const LeagueImage& image)
{
    // The day step plays day `currentDay`; a schedule without it would end the step in an error.
    const int day = image.franchise.currentDay;
    if (image.stateAfterLoad == State::regularSeason && day < Schedule::kDays) {
        for (const auto* days : {&image.schedule.EVQ_Schedule, &image.schedule.WVQ_Schedule}) {
            if (static_cast<int>(days->size()) <= day) {
                throw SaveFormatError(SectionPlace(kScheduleSection),
                                      "has " + std::to_string(days->size()) + " days for a league, day " +
                                          std::to_string(day) + " of the regular season needs more");
            }
        }
    }
    // The post-season is played from the bracket.
    if (image.stateAfterLoad == State::postSeason && image.bracket.EVRQuarterFinals.empty()) {
        throw SaveFormatError(SectionPlace(kBracketSection), "is empty, the post-season needs its bracket");
    }
}

void KeepFileOrder(std::vector<PlayerPtr>& roster, const std::vector<PlayerPtr>& fileOrder)
{
    std::map<const Player*, size_t> place;
    for (size_t i = 0; i < fileOrder.size(); ++i) {
        place.emplace(fileOrder[i].get(), i);
    }
    std::stable_sort(roster.begin(), roster.end(), [&](const PlayerPtr& a, const PlayerPtr& b) {
        return place[a.get()] < place[b.get()];
    });
}

// Unless the hitters hold the nine slots once each, ReloadTeam starts the
// lineup over from the grades and numbers it anew. The saved slots are put
// back all the same (only a load reads them, and the next save then writes
// what this one read), and a roster short of hitters whose slots are still
// distinct, as in the offseason after retirements, keeps its lineup in them.
void KeepSavedSlots(Team& team, const std::map<Player*, int>& savedSlots)
{
    std::vector<PlayerPtr> bySlot(9);
    bool distinct = team.hitters.size() < bySlot.size();
    for (const PlayerPtr& h : team.hitters) {
        const int slot = savedSlots.at(h.get());
        if (slot < 0 || slot >= 9 || bySlot[static_cast<size_t>(slot)]) {
            distinct = false;
            break;
        }
        bySlot[static_cast<size_t>(slot)] = h;
    }
    if (distinct) {
        team.lineup.clear();
        for (const PlayerPtr& h : bySlot) {
            if (h) {
                team.lineup.push_back(h);
            }
        }
    }
    for (const auto& [player, slot] : savedSlots) {
        player->battingOrder = slot;
    }
}

}  // namespace

void ApplyTeamRecord(const TeamImage& image, Team& team, bool offSeason)
{
    team.ClearTeam();
    team.location = image.location;
    team.location_code = image.location_code;
    team.wins = image.wins;
    team.losses = image.losses;
    team.runs_scored = image.runs_scored;
    team.runs_allowed = image.runs_allowed;
    team.run_differential = image.run_differential;
    team.editPrimary = image.editPrimary;
    team.editSecondary = image.editSecondary;
    team.editAlternate = image.editAlternate;
    team.customTeam = image.customTeam;
    team.players = image.players;
    std::map<Player*, int> savedSlots;
    for (const PlayerPtr& p : image.players) {
        savedSlots.emplace(p.get(), p->battingOrder);
    }
    team.SortPlayers();
    team.ReloadTeam();
    KeepSavedSlots(team, savedSlots);
    // The roster keeps the order it was saved in (a level-up or an injury may
    // have changed it since the last sort), and the saved payroll stands over
    // ReloadTeam's sum: a load gives back the league exactly as it was saved.
    KeepFileOrder(team.players, image.players);
    team.payroll = image.payroll;
    team.SetUniformMaterialColors();
    // Neither list is saved: in the offseason both are rebuilt from ages and contracts.
    if (offSeason) {
        for (const PlayerPtr& p : team.players) {
            if (p->age == 36) {
                team.retiringPlayers.push_back(p);
            } else if (p->contract_years == 0 && p->age <= 35) {
                team.freeAgents.push_back(p);
            }
        }
    }
}

std::string WriteSection(const Pennantry& pny, int section)
{
    std::string out;
    switch (section) {
    case kSettingsSection: WriteSettings(out, pny.settings); break;
    case kManagerSection: WriteManager(out, pny.GM); break;
    case kCurrencySection: WriteCurrency(out, pny.bytes); break;
    case kFranchiseSection: WriteFranchise(out, pny.franchiseManager); break;
    case kTeamsSection: WriteTeams(out, pny.teams); break;
    case kPicksSection: WritePicks(out, pny.teams); break;
    case kScheduleSection: WriteSchedule(out, pny.schedule); break;
    // The root's meters are the user team's; a league without one writes the starting values.
    case kMoraleSection: WriteMorale(out, pny.morale() != nullptr ? *pny.morale() : TeamMorale{}); break;
    case kFanbaseSection: WriteFanbase(out, pny.fanbase() != nullptr ? *pny.fanbase() : Fanbase{}); break;
    case kOwnerSection: WriteOwner(out, pny.owner() != nullptr ? *pny.owner() : TeamOwnerSupport{}); break;
    case kAchievementsSection: WriteAchievements(out, pny.achievements); break;
    case kFreeAgentsSection: WritePlayerList(out, pny.freeAgents.players); break;
    case kBracketSection:
        if (HasBracket(pny.playoffs)) {
            WriteBracket(out, pny.playoffs);
        }
        break;
    default: break;
    }
    return out;
}

std::string WriteLeague(const Pennantry& pny)
{
    std::string out;
    out.reserve(256 * 1024);
    for (int i = 0; i < kSectionCount; ++i) {
        if (i > 0) {
            out += kSectionSep;
        }
        out += WriteSection(pny, i);
    }
    return out;
}

LeagueImage StartImage(const Pennantry& live)
{
    LeagueImage image;
    image.sectionTexts.resize(kSectionCount);
    image.userTeam = live.userTeam;
    image.stateAfterLoad = live.franchiseManager.state;
    image.settings = live.settings;
    image.GM = live.GM;
    image.bytes = live.bytes;
    image.achievements = live.achievements;
    return image;
}

void ParseSection(int section, std::string_view text, const Pennantry& live, LeagueImage& image)
{
    const TeamIndex index(live.teams);
    image.sectionTexts[static_cast<size_t>(section)] = std::string(text);
    switch (section) {
    case kSettingsSection: ReadSettings(text, image.settings); break;
    case kManagerSection: ReadManager(text, image.GM); break;
    case kCurrencySection: ReadCurrency(text, image.bytes); break;
    case kFranchiseSection:
        image.franchise = ReadFranchise(text);
        image.stateAfterLoad = StateAfterRestore(image.franchise, live.franchiseManager.state);
        break;
    case kTeamsSection: {
        image.teams = ReadTeams(text, index);
        image.teamTexts.clear();
        for (const std::string_view record : SplitItems(text, kTeamSep)) {
            image.teamTexts.emplace_back(record);
        }
        for (const TeamImage& team : image.teams) {
            if (team.is_user_controlled) {
                image.userTeam = team.team;
            }
        }
        break;
    }
    case kPicksSection: image.picks = ReadPicks(text, index); break;
    case kScheduleSection: image.schedule = ReadSchedule(text, index); break;
    // The meters are read over the values of the team that will be the user's.
    case kMoraleSection:
        image.morale = image.userTeam != nullptr ? image.userTeam->morale : TeamMorale{};
        ReadMorale(text, image.morale);
        break;
    case kFanbaseSection:
        image.fanbase = image.userTeam != nullptr ? image.userTeam->fanbase : Fanbase{};
        ReadFanbase(text, image.fanbase);
        break;
    case kOwnerSection:
        image.owner = image.userTeam != nullptr ? image.userTeam->owner : TeamOwnerSupport{};
        ReadOwner(text, image.owner);
        break;
    case kAchievementsSection: ReadAchievements(text, image.achievements); break;
    case kFreeAgentsSection: {
        SavePlace place = SectionPlace(kFreeAgentsSection);
        image.freeAgents = ReadPlayerList(text, place);
        break;
    }
    case kBracketSection: image.bracket = ReadBracket(text, index); break;
    default: break;
    }
}

LeagueImage ParseLeague(std::string_view text, const Pennantry& live)
{
    if (text.size() > kMaxSaveBytes) {
        throw SaveFormatError(SavePlace{}, "is " + std::to_string(text.size()) + " bytes, more than the " +
                                               std::to_string(kMaxSaveBytes) + " a save may have");
    }
    const auto sections = Split(text, kSectionSep);
    if (sections.size() < static_cast<size_t>(kSectionCount)) {
        const int missing = static_cast<int>(sections.size());
        throw SaveFormatError(SectionPlace(missing), "is missing: the text has " + std::to_string(sections.size()) +
                                                         " of 13 sections (cut short?)");
    }
    if (sections.size() > static_cast<size_t>(kSectionCount)) {
        throw SaveFormatError(SectionPlace(kBracketSection), "is followed by more sections: the text has " +
                                                                 std::to_string(sections.size()) + " of 13");
    }
    LeagueImage image = StartImage(live);
    for (int i = 0; i < kSectionCount; ++i) {
        ParseSection(i, sections[static_cast<size_t>(i)], live, image);
    }
    CheckAcrossSections(image);
    return image;
}

void ApplySection(int section, LeagueImage& image, Pennantry& pny, ApplyMode mode)
{
    const std::string& fileText = image.sectionTexts[static_cast<size_t>(section)];
    switch (section) {
    case kSettingsSection: pny.settings = image.settings; break;
    case kManagerSection: pny.GM = image.GM; break;
    case kCurrencySection: pny.bytes = image.bytes; break;
    case kFranchiseSection: ApplyFranchise(image.franchise, pny.franchiseManager); break;
    case kTeamsSection: {
        // The list keeps the order the file has: the draft sorts it, and it stays so.
        for (size_t i = 0; i < image.teams.size() && i < pny.teams.size(); ++i) {
            pny.teams[i] = image.teams[i].team;
        }
        const bool offSeason = pny.franchiseManager.state == State::offSeason;
        for (size_t i = 0; i < image.teams.size(); ++i) {
            const TeamImage& record = image.teams[i];
            Team& team = *record.team;
            // The user flags are set on every load, changed records or not.
            team.is_user_controlled = record.is_user_controlled;
            if (record.is_user_controlled) {
                pny.userTeam = &team;
                if (team.league != nullptr) {
                    team.league->isUserLeague = true;
                }
            }
            if (NeedsApply(mode, image.teamTexts[i], [&team] { return team.GetSaveString(); })) {
                ApplyTeamRecord(record, team, offSeason);
            }
        }
        break;
    }
    case kPicksSection:
        // Rebuilt teams lost their picks; the list is small, so always rebuild it.
        ApplyPicks(image.picks, pny.teams);
        break;
    case kScheduleSection:
        if (NeedsApply(mode, fileText, [&pny] { return WriteSection(pny, kScheduleSection); })) {
            pny.schedule.InitForLoad();
            pny.schedule.EVQ_Schedule = image.schedule.EVQ_Schedule;
            pny.schedule.WVQ_Schedule = image.schedule.WVQ_Schedule;
        }
        pny.schedule.PopulateUserSchedule(pny.EVR, pny.WVR);
        break;
    case kMoraleSection:
        if (pny.morale() != nullptr) {
            *pny.morale() = image.morale;
        }
        break;
    case kFanbaseSection:
        if (pny.fanbase() != nullptr) {
            *pny.fanbase() = image.fanbase;
        }
        break;
    case kOwnerSection:
        if (pny.owner() != nullptr) {
            *pny.owner() = image.owner;
        }
        break;
    case kAchievementsSection:
        if (NeedsApply(mode, fileText, [&pny] { return WriteSection(pny, kAchievementsSection); })) {
            // Unlocked titles are not saved: they are restored from the counters,
            // so a title reached before the save is not paid a second time.
            pny.achievements = image.achievements;
            pny.achievements.RebuildDictionaryPostLoad();
        }
        break;
    case kFreeAgentsSection:
        if (NeedsApply(mode, fileText, [&pny] { return WriteSection(pny, kFreeAgentsSection); })) {
            pny.freeAgents.players = image.freeAgents;
        }
        break;
    case kBracketSection:
        if (NeedsApply(mode, fileText, [&pny] { return WriteSection(pny, kBracketSection); })) {
            ApplyBracket(image.bracket, pny.playoffs);
        }
        break;
    default: break;
    }
}

void ApplyLeague(LeagueImage& image, Pennantry& pny, ApplyMode mode)
{
    pny.EVR.isUserLeague = false;
    pny.WVR.isUserLeague = false;
    pny.LoadTeamsDict();
    for (int i = 0; i < kSectionCount; ++i) {
        ApplySection(i, image, pny, mode);
    }
}

}  // namespace pennantry::save
