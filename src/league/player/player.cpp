/*
 * Creates a player from a value grade and keeps his grade, contract and experience up to date.
 * InitPlayer sets the identity fields, turns both grades into point budgets, scatters those points
 * at random over the four ratings of his group, and last applies the fixed name pairs.
 * RecalculateFV goes the other way, from the sum of the ratings back to a grade, so its bands and
 * the budget table have to agree.
 */
#include "league/player/player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "league/core/league_limits.h"

namespace pennantry {

namespace {

// The category of a position text; false for a text outside the eleven codes.
bool CategoryOf(std::string_view pos, positionCategory& out)
{
    if (pos == "C") {
        out = positionCategory::C;
    } else if (pos == "1B" || pos == "3B" || pos == "DH") {
        out = positionCategory::CIF;
    } else if (pos == "SS" || pos == "2B") {
        out = positionCategory::MIF;
    } else if (pos == "LF" || pos == "CF" || pos == "RF") {
        out = positionCategory::OF;
    } else if (pos == "SP") {
        out = positionCategory::SP;
    } else if (pos == "RP") {
        out = positionCategory::RP;
    } else {
        // `out` is left untouched here. SetPosCat relies on that, while InitPlayer supplies its
        // own fallback.
        return false;
    }
    return true;
}

// Fixed name pairs that make a player the best or the worst there is.
struct NamePair {
    std::string_view first;
    std::string_view last;
};
constexpr NamePair kOxtavel{"Rasmus", "Oxtavel"};
constexpr NamePair kFrumbish{"Dibble", "Frumbish"};
constexpr NamePair kVexmoor{"Corwin", "Vexmoor"};

bool Matches(const Player& p, NamePair pair) { return p.fname == pair.first && p.lname == pair.last; }

// Writes only the four ratings and potentials of the player's own group; a pitcher's speed and
// defense, for example, keep their values.
void SetGroup(Player& p, int value)
{
    for (int* rating : p.GroupRatings()) {
        *rating = value;
    }
    for (int* potential : p.GroupPotentials()) {
        *potential = value;
    }
}

}  // namespace

// The pointers lead into this object, so they must not outlive it. GroupPotentials uses the same
// order, which lets index k mean the same attribute in both.
std::array<int*, 4> Player::GroupRatings()
{
    if (IsPitcher()) {
        return {&velo, &control, &movement, &stamina};
    }
    return {&hit, &power, &speed, &defense};
}

std::array<int*, 4> Player::GroupPotentials()
{
    if (IsPitcher()) {
        return {&velo_potential, &control_potential, &movement_potential, &stamina_potential};
    }
    return {&hit_potential, &power_potential, &speed_potential, &defense_potential};
}

void Player::InitPlayer(int fv_in, int fv_pot_in, std::string country_in, std::string fname_in, std::string lname_in,
                        Gender g, int contract_years_in, int salary_in, std::string position_in, int seasonYear)
{
    age = engine::RulesRandom().RangeInclusive(21, 35, "player.age");
    // Ages 21 to 35 give 0 to 14 years of service.
    years = age - 21;
    gender = g;
    fv = fv_in;
    fv_potential = fv_pot_in;
    country = std::move(country_in);
    fname = std::move(fname_in);
    lname = std::move(lname_in);
    position = std::move(position_in);
    contract_years = contract_years_in;
    salary = salary_in;

    if (!CategoryOf(position, posCat)) {
        posCat = positionCategory::MIF;
    }

    myStats.assign(1, PlayerStats(seasonYear));
    myAwards.clear();

    current_xp = 0;
    level = 1;
    level_up_xp = 40;
    is_injured = false;
    hasRecentlyResigned = false;
    isReplacement = false;
    games_injured = 0;
    hairImgIndex = -1;
    facialHairImgIndex = -1;
    earingsImgIndex = -1;
    eyeblackImgIndex = -1;
    chainImgIndex = -1;

    handedness = static_cast<Handedness>(engine::RulesRandom().Range(0, 2, "player.handedness"));

    // `position` must be set by now: the roll reads the member, not just the argument, to
    // recognise a starter. The name check has to follow, or the roll would overwrite its result.
    RollIndividualAttributes(position, fv, fv_potential);
    CheckForSpecialNames();
}

void Player::InitForLoad()
{
    myAwards.clear();
    myStats.clear();
}

void Player::RollIndividualAttributes(std::string_view pos, int fv_in, int fv_pot_in)
{
    // Per grade: the rating budget, and the range the potential budget is drawn from.
    struct Budget {
        int grade;
        int rating;
        int potentialLow;
        int potentialHigh;
    };
    // Each rating budget is the lowest sum of its band in RecalculateFV, so a fresh roll
    // recomputes to the same grade: 50 gives a sum of 21, and 21 to 25 reads as 50. The potential
    // range starts at the rating budget, so equal grades never put the potential total below the
    // rating total.
    static constexpr std::array<Budget, 7> kBudgets = {{{20, 10, 10, 12},
                                                        {30, 13, 13, 15},
                                                        {40, 16, 16, 20},
                                                        {50, 21, 21, 25},
                                                        {60, 26, 26, 30},
                                                        {70, 31, 31, 35},
                                                        {80, 36, 36, 40}}};
    // A grade missing from the table leaves its budget at 0, and the ratings then stay at their
    // starting values.
    int ratingBudget = 0;
    int potentialBudget = 0;
    for (const Budget& b : kBudgets) {
        if (b.grade == fv_in) {
            ratingBudget = b.rating;
        }
    }
    for (const Budget& b : kBudgets) {
        if (b.grade == fv_pot_in) {
            potentialBudget = engine::RulesRandom().RangeInclusive(b.potentialLow, b.potentialHigh,
                                                                   "player.potential_budget");
        }
    }
    assignRatingPoints(ratingBudget, potentialBudget, IsPitcherPosition(pos) ? 1 : 0);
}

void Player::assignRatingPoints(int max_rating_points, int max_pot_points, int is_pitcher)
{
    int r = max_rating_points;
    int p = max_pot_points;
    std::array<int*, 4> ratings{};
    std::array<int*, 4> potentials{};
    if (is_pitcher != 0) {
        velo = velo_potential = 1;
        control = control_potential = 1;
        movement = movement_potential = 1;
        stamina = stamina_potential = 1;
        // A pitcher's speed and defense are fixed and do not count against the budget.
        speed = speed_potential = 2;
        defense = defense_potential = 4;
        if (position == "SP") {
            // A starter's stamina begins three points higher, and those points are charged to both
            // budgets so that his total still matches his grade.
            stamina = stamina_potential = 4;
            r -= 3;
            p -= 3;
        }
        ratings = {&velo, &control, &movement, &stamina};
        potentials = {&velo_potential, &control_potential, &movement_potential, &stamina_potential};
    } else {
        hit = hit_potential = 1;
        power = power_potential = 1;
        speed = speed_potential = 1;
        defense = defense_potential = 1;
        ratings = {&hit, &power, &speed, &defense};
        potentials = {&hit_potential, &power_potential, &speed_potential, &defense_potential};
    }
    // Pays for the starting 1 in each of the four ratings. A grade 50 hitter has 21 - 4 = 17
    // points left to scatter, a grade 50 starter 21 - 3 - 4 = 14.
    r -= 4;
    p -= 4;

    auto allAtMax = [](const std::array<int*, 4>& values) {
        for (const int* v : values) {
            if (*v < max_attribute_points) {
                return false;
            }
        }
        return true;
    };

    // The grade tables never ask for more than the room below the maximum; the
    // check only keeps a caller's odd budget from spinning forever.
    while (r > 0 && !allAtMax(ratings)) {
        const int k = engine::RulesRandom().RangeInclusive(0, 3, "player.rating_pick");
        // A pick that lands on a full rating costs nothing and is drawn again. Each point raises
        // the potential along with the rating, so the two are equal when this loop ends.
        if (*ratings[k] < max_attribute_points) {
            ++*ratings[k];
            ++*potentials[k];
            --r;
            --p;
        }
    }

    // What is left of `p` is the gap between the two budgets: with 21 and 28, seven picks remain
    // for potential alone. Unlike above, a pick on a full potential still uses up its turn. A zero
    // or negative `p` skips the loop.
    for (int i = 0; i < p; ++i) {
        if (allAtMax(potentials)) {
            break;
        }
        const int k = engine::RulesRandom().RangeInclusive(0, 3, "player.potential_pick");
        if (*potentials[k] < max_attribute_points) {
            ++*potentials[k];
        }
    }
}

void Player::CheckForSpecialNames()
{
    CheckForOxtavel();
    CheckForFrumbish();
    CheckForVexmoor();
}

void Player::CheckForOxtavel()
{
    if (Matches(*this, kOxtavel)) {
        MaxOutStats();
    }
}

void Player::CheckForFrumbish()
{
    if (Matches(*this, kFrumbish)) {
        MinStats();
    }
}

void Player::CheckForVexmoor()
{
    if (Matches(*this, kVexmoor)) {
        MinStats();
    }
}

void Player::MaxOutStats() { SetGroup(*this, max_attribute_points); }

void Player::MinStats() { SetGroup(*this, 1); }

void Player::RecalculateFV()
{
    // Only current ratings count, never potentials. A hitter with 5, 6, 5 and 5 sums to 21 and
    // grades 50; one point less would make him a 40.
    const int s = IsPitcher() ? velo + movement + control + stamina : hit + power + speed + defense;
    if (s <= 12) {
        fv = 20;
    } else if (s <= 15) {
        fv = 30;
    } else if (s <= 20) {
        fv = 40;
    } else if (s <= 25) {
        fv = 50;
    } else if (s <= 30) {
        fv = 60;
    } else if (s <= 35) {
        fv = 70;
    } else {
        fv = 80;
    }
}

void Player::Resigned()
{
    // Each re-signing adds a year up to the limit. Grades 20 and 30 match no branch below and keep
    // their salary.
    AddCapped(contract_years, 1, limits::kMaxContractYears);
    if (fv == 40 || fv == 50) {
        AddCapped(salary, 1, limits::kMaxSalary);
    } else if (fv == 60 || fv == 70) {
        AddCapped(salary, 2, limits::kMaxSalary);
    } else if (fv == 80) {
        AddCapped(salary, 3, limits::kMaxSalary);
    }
    hasRecentlyResigned = true;
}

// The contract must run out before age 36: a player of 33 with two years left qualifies (35), one
// of 34 does not (36).
bool Player::CanResign() const { return !hasRecentlyResigned && age + contract_years < 36; }

void Player::LevelUp()
{
    // Takes off the old threshold before it is raised, so surplus experience carries over: 45
    // against 40 leaves 5.
    AddToCareer(current_xp, -static_cast<long long>(level_up_xp));
    // The fraction is dropped at each step, giving 40, 52, 67, 87. The cap is applied while the
    // value is still a double, so the cast back to int stays in range.
    const double next = std::trunc(static_cast<double>(level_up_xp) * 1.3);
    level_up_xp = static_cast<int>(std::min(next, static_cast<double>(limits::kMaxLevelUpXp)));
}

std::string Player::getFvFromAttribute(int attr)
{
    // Ten ratings share seven grades, so 1 and 2, 6 and 7, and 8 and 9 read alike.
    switch (attr) {
    case 1:
    case 2:
        return "20";
    case 3:
        return "30";
    case 4:
        return "40";
    case 5:
        return "50";
    case 6:
    case 7:
        return "60";
    case 8:
    case 9:
        return "70";
    case 10:
        return "80";
    default:
        return "0";
    }
}

void Player::SetPosCat() { CategoryOf(position, posCat); }

}  // namespace pennantry
