#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/player/player.h"
#include "league/save/save_format.h"

// A player as the save holds him: three parts joined by "|PLAYER_BREAK|" (the 43
// fields, the award names, the season lines joined by "|?|"), and the lists of
// such records that the team and free-agent sections are made of.
namespace pennantry::save {

void WriteSeasonLine(std::string& out, const PlayerStats& line);
void WritePlayer(std::string& out, const Player& player);
// Records joined by "|PLAYER|"; nothing for no players.
void WritePlayerList(std::string& out, const std::vector<PlayerPtr>& players);

PlayerStats ReadSeasonLine(std::string_view text, const PlaceRef& place);
// A new player filled from the record. `place` names the record.
PlayerPtr ReadPlayer(std::string_view record, const PlaceRef& place);
// `place` is the owner ("team 7 (KSR)"); each player is numbered from 1.
std::vector<PlayerPtr> ReadPlayerList(std::string_view text, const PlaceRef& place);

}  // namespace pennantry::save
