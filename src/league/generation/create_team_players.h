#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/team/coach.h"
#include "league/generation/generation_tables.h"
#include "league/player/player.h"

namespace pennantry {

class Pennantry;
class PennantrySettings;
class Team;

// The player generator: makes every player and coach the league holds apart
// from those read back from a save (new rosters, free agents, draft prospects,
// roster fill-ins, injury replacements, national-team players) and rolls each
// new player's portrait. It holds the twelve name lists, the country table
// and the portrait catalogue sizes (league/portrait_catalogue.h).
//
// The owner of the running league (flow's GameSession) makes one and binds it
// to the league root (Pennantry::BindServices); it reads the league type,
// difficulty and season year of the league it is attached to. Every rule
// draw goes through the rules stream under a "gen." name; portrait draws go
// through the looks stream under "portrait." names, so a change of art never
// shifts a rating or a name.
class CreateTeamPlayers {
public:
    // Positions of the name lists in `names_list`.
    static constexpr int asia_f = 0;
    static constexpr int asia_l = 1;
    static constexpr int eng_f = 2;
    static constexpr int eng_l = 3;
    static constexpr int hisp_f = 4;
    static constexpr int hisp_l = 5;
    static constexpr int f_asia_f = 6;
    static constexpr int f_eng_f = 7;
    static constexpr int f_hisp_f = 8;
    static constexpr int m_korean_f = 9;
    static constexpr int korean_lname = 10;
    static constexpr int f_korean_f = 11;
    static constexpr int kNameLists = 12;
    // The text resource of each list, in list position order.
    static constexpr std::array<std::string_view, kNameLists> NameResources = {
        "names/a_f_names.txt", "names/a_l_names.txt",   "names/e_f_names.txt",   "names/e_l_names.txt",
        "names/h_f_names.txt", "names/h_l_names.txt",   "names/f_a_f_names.txt", "names/f_e_f_names.txt",
        "names/f_h_f_names.txt", "names/k_fnames.txt", "names/k_lnames.txt",    "names/f_k_fnames.txt"};

    // The 15 roster places, also the position table of free agents.
    static constexpr std::array<std::string_view, 15> PositionsList = {
        "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "SP", "SP", "RP", "RP", "RP"};

    // Reads league type, difficulty and season year from `league` from now on.
    void Attach(Pennantry& league);
    // Forgets `league` if it is the one attached (the root does so as it goes).
    void Detach(const Pennantry& league);

    /* league creation */
    // Every team's roster, in league order: the user team's by the user row
    // (and it becomes the root's `userTeam`), the others by difficulty; each
    // team is then initialised (Team::Init). The players' first season lines
    // carry the new franchise's year (kNewFranchiseYear), whatever league was
    // open before. The franchise start follows (see GenerateNewLeague).
    void CreateTeams();
    void CreateTeamRoster(Team& team);
    void CreateOpponentRoster(Team& team);

    /* names */
    // (Re)loads the twelve lists; blank lines are skipped. A missing or empty
    // list throws std::runtime_error naming its file.
    void ReadNames();
    const std::vector<std::string>& NameList(int listPosition);

    /* players and coaches */
    Coach CreateCoach(const std::string& type);
    int GetPotential(int fv);
    // One player with the given grade and contract; `team` is not used.
    PlayerPtr CreatePlayer(int FV, int potential, int contractYears, int salary, const std::string& position,
                           Team* team = nullptr);
    Gender RollForGender();
    void rollForCountryAndCreateName(std::string& fname, std::string& lname, std::string& country, Gender gender);
    // Leaves both names as they were for a country outside the table.
    void CreateNameForGivenCountry(std::string& fname, std::string& lname, Gender gender,
                                   std::string_view country);
    // A free agent (false) or a draft prospect (true).
    PlayerPtr CreateFreeAgent(bool isDraft);
    PlayerPtr CreateNationalTeamPlayer(const std::string& country, const std::string& position);

    /* special names */
    // Name pairs that make a player the best there is (`raise`) or the worst.
    struct SpecialName {
        std::string_view fname;
        std::string_view lname;
        bool raise;
    };
    static constexpr std::array<SpecialName, 6> SpecialNames = {{
        {"Thaddeus", "Quillfeather", true},
        {"Marisol", "Brightwater", true},
        {"Kenji", "Stormhollow", true},
        {"Odalys", "Thornbury", true},
        {"Barnaby", "Gristlemoor", true},
        {"Percival", "Dunderbolt", false},
    }};
    void CheckForSpecialPlayerName(Player& player);
    static void MaxAttributes(Player& player);
    static void MinAttributes(Player& player);

    /* portraits (create_team_players_portrait.cpp) */
    // Rolls a new player's portrait: head shape, skin tone by country, and the
    // feature rolls of the appearance group. Returns whether the roll gave
    // sideburns, which the record does not keep (a portrait is drawn from
    // its saved indices alone, before and after a load alike).
    bool SetPlayerImage(Player& p, std::string_view country);
    bool RollWhiteFeatures(Player& p);
    bool RollBlackFeatures(Player& p);
    bool RollAsianOrHispanicFeatures(Player& p);
    void RollWhiteFemaleFeatures(Player& p);
    void RollBlackFemaleFeatures(Player& p);
    void RollAsianOrHispanicFemaleFeatures(Player& p);

    // The league attached, or null.
    Pennantry* pny = nullptr;
    // The twelve name lists, empty until the first ReadNames.
    std::vector<std::vector<std::string>> names_list;

private:
    void CreateRoster(Team& team, bool userTeam);
    // The attached league; std::logic_error while none is.
    Pennantry& League() const;
    PennantrySettings& Settings() const;
    // The attached league's season year: a new player's first line is of it.
    int SeasonYear() const;
    const std::vector<std::string>& NonEmptyList(int listPosition);
    const std::string& PickName(int listPosition, std::string_view draw);
    void NameFromGroup(std::string& fname, std::string& lname, Gender gender, generation::NameGroup group);
    void FinishPlayer(Player& player);
};

}  // namespace pennantry
