#pragma once

#include <string>
#include <string_view>

#include "league/season/achievements.h"
#include "league/economy/bytes.h"
#include "league/economy/fanbase.h"
#include "league/franchise/franchise_manager.h"
#include "league/season/general_manager.h"
#include "league/core/pennantry_settings.h"
#include "league/economy/team_morale.h"
#include "league/economy/team_owner_support.h"

// The sections of the league's single state objects: settings (0), manager (1),
// currency (2), franchise state (3), morale (7), fan base (8), owner (9) and
// achievements (10).
//
// Each reader fills an image: a copy of the live object whose saved fields it
// overwrites, so that fields the file does not hold keep their values and a
// clean read is applied by plain assignment. A reader throws SaveFormatError
// and leaves the image half-filled; the live object is never touched.
namespace pennantry::save {

void WriteSettings(std::string& out, const PennantrySettings& s);
void ReadSettings(std::string_view section, PennantrySettings& image);

void WriteManager(std::string& out, const GeneralManager& gm);
void ReadManager(std::string_view section, GeneralManager& image);

void WriteCurrency(std::string& out, const Bytes& b);
void ReadCurrency(std::string_view section, Bytes& image);

// The franchise section; the state is applied through the names (see
// ApplyFranchise), as restoring a state may announce it.
struct FranchiseImage {
    bool tradeDeadline = false;
    int year = 0;
    int currentDay = 0;
    std::string state;
    std::string substate;
};
void WriteFranchise(std::string& out, const FranchiseManager& fm);
FranchiseImage ReadFranchise(std::string_view section);
// The state that restoring `image` over a franchise in state `current` gives.
FranchiseManager::FranchiseState StateAfterRestore(const FranchiseImage& image,
                                                   FranchiseManager::FranchiseState current);
// Sets the year, day and deadline flag and restores the state from its names:
// "tradeDeadline" becomes the regular season, "offSeason" keeps an unknown
// substate, "rosterFill" keeps the draft's substate, "international" is entered through UpdateFranchiseState (which
// announces it), an unknown state changes nothing.
void ApplyFranchise(const FranchiseImage& image, FranchiseManager& fm);

void WriteMorale(std::string& out, const TeamMorale& m);
void ReadMorale(std::string_view section, TeamMorale& image);

void WriteFanbase(std::string& out, const Fanbase& f);
void ReadFanbase(std::string_view section, Fanbase& image);

void WriteOwner(std::string& out, const TeamOwnerSupport& o);
void ReadOwner(std::string_view section, TeamOwnerSupport& image);

void WriteAchievements(std::string& out, const Achievements& a);
void ReadAchievements(std::string_view section, Achievements& image);

}  // namespace pennantry::save
