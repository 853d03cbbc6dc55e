// Each record's own GetSaveString: its part of the text save, written by the
// section code of league/save so that the file's form lives in one place.
#include "league/season/achievements.h"
#include "league/economy/bytes.h"
#include "league/franchise/draft_pick.h"
#include "league/economy/fanbase.h"
#include "league/franchise/franchise_manager.h"
#include "league/season/general_manager.h"
#include "league/core/pennantry_settings.h"
#include "league/player/player.h"
#include "league/save/bracket_section.h"
#include "league/save/picks_section.h"
#include "league/save/player_record.h"
#include "league/save/schedule_section.h"
#include "league/save/state_sections.h"
#include "league/save/team_section.h"
#include "league/season/schedule.h"
#include "league/team/team.h"
#include "league/economy/team_morale.h"
#include "league/economy/team_owner_support.h"
#include "league/season/tournament.h"

namespace pennantry {

namespace {

// Bridges the save writers, which append to a string they are given, and GetSaveString, which
// returns one: each call starts from an empty string, so the result holds that record alone.
// Writer is deduced from the function passed, so a writer with several overloads would not compile
// here without a cast.
template <typename Record, typename Writer>
std::string Written(const Record& record, Writer write)
{
    std::string out;
    write(out, record);
    return out;
}

}  // namespace

std::string Player::GetSaveString() const { return Written(*this, save::WritePlayer); }
std::string PlayerStats::GetSaveString() const { return Written(*this, save::WriteSeasonLine); }
std::string PennantrySettings::GetSaveString() const { return Written(*this, save::WriteSettings); }
std::string GeneralManager::GetSaveString() const { return Written(*this, save::WriteManager); }
std::string Bytes::GetSaveString() const { return Written(*this, save::WriteCurrency); }
std::string FranchiseManager::GetSaveString() const { return Written(*this, save::WriteFranchise); }
std::string TeamMorale::GetSaveString() const { return Written(*this, save::WriteMorale); }
std::string Fanbase::GetSaveString() const { return Written(*this, save::WriteFanbase); }
std::string TeamOwnerSupport::GetSaveString() const { return Written(*this, save::WriteOwner); }
std::string Achievements::GetSaveString() const { return Written(*this, save::WriteAchievements); }
std::string Team::GetSaveString() const { return Written(*this, save::WriteTeam); }
std::string Tournament::GetSaveString() const { return Written(*this, save::WriteBracket); }

// The days written are those passed in, not ones held by the object: the record handed to Written
// is the vector itself.
std::string Schedule::GetSaveString(const std::vector<GameDay>& schedule)
{
    return Written(schedule, save::WriteLeagueSchedule);
}

// WritePick takes the owning team as a third argument, which Written cannot pass on, so the string
// is built here. The owner is handed over by reference and must exist: a pick whose
// currentTeamOwner is null gives an empty string, and a caller joining picks has to expect that.
std::string DraftPick::GetSaveString() const
{
    std::string out;
    if (currentTeamOwner != nullptr) {
        save::WritePick(out, *this, *currentTeamOwner);
    }
    return out;
}

std::string TournamentEntry::GetSaveString() const { return Written(*this, save::WriteEntry); }

}  // namespace pennantry
