#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "league/season/award.h"
#include "league/player/player_enums.h"
#include "league/player/player_stats.h"

namespace pennantry {

// True for "SP" and "RP"; every other position is a hitter. Inline: every
// game line of every game asks it.
inline bool IsPitcherPosition(std::string_view pos)
{
    return pos.size() == 2 && pos[1] == 'P' && (pos[0] == 'S' || pos[0] == 'R');
}

// One player: names, ratings with potentials, value grades, contract,
// experience, injury state, portrait choices, season lines and awards.
//
// A player has no identifier: he is the object itself, held by reference in
// the lists of teams, pools, award winners and the game record (PlayerPtr).
// Made in two ways only: the generator calls InitPlayer on an empty record, the
// save reader calls InitForLoad and sets every saved field.
class Player {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    // Upper bound of every rating and potential during the roll.
    static constexpr int max_attribute_points = 10;
    static constexpr std::array<std::string_view, 11> Positions = {"C",  "1B", "2B", "3B", "SS", "LF",
                                                                   "CF", "RF", "DH", "SP", "RP"};

    /* creation */
    // The new player's one season line is of `seasonYear`.
    void InitPlayer(int fv_in, int fv_pot_in, std::string country_in, std::string fname_in, std::string lname_in,
                    Gender g, int contract_years_in, int salary_in, std::string position_in, int seasonYear);
    // Fresh empty season-line and award lists for a record the save reader fills.
    void InitForLoad();
    void RollIndividualAttributes(std::string_view pos, int fv_in, int fv_pot_in);
    void assignRatingPoints(int max_rating_points, int max_pot_points, int is_pitcher);

    /* special names */
    void CheckForSpecialNames();
    void CheckForOxtavel();
    void CheckForFrumbish();
    void CheckForVexmoor();
    void MaxOutStats();
    void MinStats();

    /* grades, contract, experience */
    void RecalculateFV();
    void Resigned();
    bool CanResign() const;
    void LevelUp();
    // The grade text of one rating: "20" to "80", "0" outside 1 to 10.
    static std::string getFvFromAttribute(int attr);
    // Sets `posCat` from `position`; an unknown position leaves it as it was.
    void SetPosCat();

    void AddStatline(PlayerStats ps) { myStats.push_back(ps); }
    void AddAward(Award a) { myAwards.push_back(a); }
    void setFirstName(std::string n) { fname = std::move(n); }
    void setLastName(std::string n) { lname = std::move(n); }

    bool IsPitcher() const { return IsPitcherPosition(position); }
    // The four ratings of the player's group (pitching or hitting) and their
    // potentials, in roll order: velo, control, movement, stamina or
    // hit, power, speed, defense.
    std::array<int*, 4> GroupRatings();
    std::array<int*, 4> GroupPotentials();

    std::string fname;
    std::string lname;
    Gender gender = Gender::male;
    std::string country;
    int age = 0;
    int headNumber = 0;
    int hairColor = 0;
    int skinTone = 0;
    // Portrait layer indices; -1 means no such layer.
    int hairImgIndex = -1;
    int facialHairImgIndex = -1;
    int earingsImgIndex = -1;
    int eyeblackImgIndex = -1;
    int chainImgIndex = -1;
    // Seasons of service: age - 21 at creation, never changed afterwards.
    int years = 0;
    Handedness handedness = Handedness::right;
    int contract_years = 0;
    int salary = 0;
    std::string position;
    positionCategory posCat = positionCategory::MIF;
    int fv = 0;
    int fv_potential = 0;
    // Slot in the team's lineup, 0 to 8.
    int battingOrder = 0;
    int hit = 0;
    int hit_potential = 0;
    int power = 0;
    int power_potential = 0;
    int speed = 0;
    int speed_potential = 0;
    int defense = 0;
    int defense_potential = 0;
    int velo = 0;
    int velo_potential = 0;
    int control = 0;
    int control_potential = 0;
    int movement = 0;
    int movement_potential = 0;
    int stamina = 0;
    int stamina_potential = 0;
    int current_xp = 0;
    int level = 1;
    int level_up_xp = 40;
    bool is_injured = false;
    int games_injured = 0;
    // Set by a re-signing; not saved, so a loaded player starts with it false.
    bool hasRecentlyResigned = false;
    // Called up to stand in for an injured player.
    bool isReplacement = false;
    // One line per season, oldest first; the last is the current season's.
    std::vector<PlayerStats> myStats;
    std::vector<Award> myAwards;
};

using PlayerPtr = std::shared_ptr<Player>;

}  // namespace pennantry
