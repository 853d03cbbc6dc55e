// The league root's saving and loading operations: thin doors to league/save.
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/player_record.h"
#include "league/save/save_format.h"
#include "league/save/save_system.h"

namespace pennantry {

namespace {

// Loads a single section outside a full load. The image starts from the live league, so a section
// that leans on another finds current values there: the meters their user team, the franchise its
// state. Parsing ends before the first change to the league, so a SaveFormatError leaves it as it
// was. The checks across sections belong to ParseLeague and do not run here.
void ReloadSection(Pennantry& pny, int section, std::string_view text)
{
    save::LeagueImage image = save::StartImage(pny);
    save::ParseSection(section, text, pny, image);
    // ApplySection only ever sets this flag, so without the reset a user who moved from one league
    // to the other would leave both marked.
    if (section == save::kTeamsSection) {
        // As in a load, the user's league is found again from the team records.
        pny.EVR.isUserLeague = false;
        pny.WVR.isUserLeague = false;
    }
    save::ApplySection(section, image, pny, save::ApplyMode::kReplaceAll);
}

}  // namespace

void Pennantry::SaveGame() { SaveService::Current().SaveGame(*this); }
std::string Pennantry::GetSaveString() const { return save::WriteLeague(*this); }
void Pennantry::SaveSnapshot() { SaveService::Current().SaveSnapshot(*this); }
void Pennantry::UpdateFileName() { SaveService::Current().UpdateFileName(*this); }

void Pennantry::LoadGame(std::string_view n, std::string_view fname) { SaveSystem::Current().LoadGame(*this, n, fname); }
void Pennantry::HotReload(std::string_view n, std::string_view fname)
{
    SaveSystem::Current().HotReload(*this, n, fname);
}

void Pennantry::ReloadSettings(std::string_view section) { ReloadSection(*this, save::kSettingsSection, section); }
void Pennantry::ReloadGM(std::string_view section) { ReloadSection(*this, save::kManagerSection, section); }
void Pennantry::ReloadBytes(std::string_view section) { ReloadSection(*this, save::kCurrencySection, section); }
// Applying teams reads the live state to decide on the offseason lists, so when both sections are
// reloaded this one goes first.
void Pennantry::ReloadFranchiseManager(std::string_view section)
{
    ReloadSection(*this, save::kFranchiseSection, section);
}
void Pennantry::ReloadTeams(std::string_view section) { ReloadSection(*this, save::kTeamsSection, section); }
void Pennantry::ReloadDraftPicks(std::string_view section) { ReloadSection(*this, save::kPicksSection, section); }
void Pennantry::ReloadSchedule(std::string_view section) { ReloadSection(*this, save::kScheduleSection, section); }
// The three meters are read over the current user team's values, so a team reload that moves the
// user comes before them.
void Pennantry::ReloadTeamMorale(std::string_view section) { ReloadSection(*this, save::kMoraleSection, section); }
void Pennantry::ReloadFanbase(std::string_view section) { ReloadSection(*this, save::kFanbaseSection, section); }
void Pennantry::ReloadOwner(std::string_view section) { ReloadSection(*this, save::kOwnerSection, section); }
void Pennantry::ReloadAchievements(std::string_view section)
{
    ReloadSection(*this, save::kAchievementsSection, section);
}
void Pennantry::ReloadFreeAgents(std::string_view section) { ReloadSection(*this, save::kFreeAgentsSection, section); }
void Pennantry::ReloadPlayoffs(std::string_view section) { ReloadSection(*this, save::kBracketSection, section); }

void Pennantry::ReloadPlayer(Player& player, std::string_view record) const
{
    // Assigns over the existing object, so rosters that point to this player keep pointing to it.
    // A bad record throws before the assignment.
    player = *save::ReadPlayer(record, SavePlace{});
}

}  // namespace pennantry
