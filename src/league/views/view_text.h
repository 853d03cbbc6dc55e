#pragma once

#include <string>

namespace pennantry {

class GeneralManager;
class Player;
class Team;

// Text that the screens and the tools show the same way.

// A record, wins first: "12-8".
std::string RecordText(int wins, int losses);
// "First Last"; empty when there is no player.
std::string FullName(const Player* p);
// The first character of a name (a whole UTF-8 sequence); empty for no name.
std::string Initial(const std::string& name);
// The first name's initial, ". " and the last name: "J. Smith"; empty when
// there is no player.
std::string ShortName(const Player* p);
// The manager's line on the hub and the team bars: the first name's initial,
// the last name and the season year, "R Alvarez - 2048". A part of the name
// that is empty is left out with its space, and without a name the line is
// the year alone (a league made by the tool has no manager's name).
std::string ManagerLine(const GeneralManager& gm, int year);
// The manager's "First Last", leaving out a part that is empty.
std::string ManagerName(const GeneralManager& gm);
// The code the league shows for a team: its editable `location_code`, not the
// fixed key `ogLocCode`; empty when there is no team.
std::string ShownCode(const Team* t);
// The re-signing prompt's sentence: the price, the salary rise, and whether
// it can go ahead.
std::string ResignQuote(int cost, int rise, bool affordable);

}  // namespace pennantry
