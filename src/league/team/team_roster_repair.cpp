// The roster checks against a complete roster (one C; 1B, 3B, DH; SS, 2B; LF,
// CF, RF; three SP and three RP) and the repairs that relabel within a group
// or generate cheap fill-ins. A surplus is never removed: a team with two
// catchers keeps failing its check without further change.

#include <array>
#include <string>
#include <string_view>

#include "league/generation/create_team_players.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

// Hitters of category `cat`, and those of them at `pos`.
int CountCategory(const std::vector<PlayerPtr>& list, positionCategory cat)
{
    int n = 0;
    for (const PlayerPtr& p : list) {
        n += p != nullptr && p->posCat == cat ? 1 : 0;
    }
    return n;
}

int CountAt(const std::vector<PlayerPtr>& list, positionCategory cat, std::string_view pos)
{
    int n = 0;
    for (const PlayerPtr& p : list) {
        n += p != nullptr && p->posCat == cat && p->position == pos ? 1 : 0;
    }
    return n;
}

// Exactly N members of the group, one at each of its positions.
template <size_t N>
bool GroupComplete(const std::vector<PlayerPtr>& hitters, positionCategory cat,
                   const std::array<std::string_view, N>& positions)
{
    if (CountCategory(hitters, cat) != static_cast<int>(N)) {
        return false;
    }
    for (std::string_view pos : positions) {
        if (CountAt(hitters, cat, pos) != 1) {
            return false;
        }
    }
    return true;
}

Player* FirstOf(const std::vector<PlayerPtr>& list, positionCategory cat)
{
    for (const PlayerPtr& p : list) {
        if (p != nullptr && p->posCat == cat) {
            return p.get();
        }
    }
    return nullptr;
}

void Relabel(Player& p, std::string_view pos)
{
    p.position = std::string(pos);
    p.SetPosCat();
}

constexpr std::array<std::string_view, 3> kCornerInfield = {"1B", "3B", "DH"};
constexpr std::array<std::string_view, 2> kMiddleInfield = {"SS", "2B"};
constexpr std::array<std::string_view, 3> kOutfield = {"LF", "CF", "RF"};

}  // namespace

/* checks */

bool Team::VerifyRosterIntegrity()
{
    ResetTeam();
    if (players.size() < 15 || pitchers.size() < 6 || hitters.size() < 9 || rotation.size() < 3 ||
        bullpen.size() < 3) {
        return false;
    }
    if (!VerifyOF() || !VerifyMIF() || !VerifyCIF() || !VerifyC()) {
        return false;
    }
    return VerifyP();
}

bool Team::VerifyC()
{
    int catchers = 0;
    for (const PlayerPtr& p : hitters) {
        catchers += p != nullptr && p->position == "C" ? 1 : 0;
    }
    return catchers == 1;
}

bool Team::VerifyCIF() { return GroupComplete(hitters, positionCategory::CIF, kCornerInfield); }

bool Team::VerifyMIF() { return GroupComplete(hitters, positionCategory::MIF, kMiddleInfield); }

bool Team::VerifyOF() { return GroupComplete(hitters, positionCategory::OF, kOutfield); }

bool Team::VerifyP()
{
    std::vector<Player*> starters;
    std::vector<Player*> relievers;
    for (const PlayerPtr& p : pitchers) {
        if (p == nullptr) {
            continue;
        }
        if (p->posCat == positionCategory::SP) {
            starters.push_back(p.get());
        } else if (p->posCat == positionCategory::RP) {
            relievers.push_back(p.get());
        }
    }
    const bool even = starters.size() == 3 && relievers.size() == 3;
    // An uneven split of six: the surplus changes sides, and the check fails
    // this time so that the lists are rebuilt before it passes.
    if (starters.size() + relievers.size() == 6) {
        for (size_t i = 3; i < starters.size(); ++i) {
            Relabel(*starters[i], "RP");
        }
        for (size_t i = 0; relievers.size() > 3 && i < relievers.size() - 3; ++i) {
            Relabel(*relievers[i], "SP");
        }
    }
    return even;
}

/* repairs */

namespace {

// A fill-in from the generator, appended to the roster.
void AddFillIn(CreateTeamPlayers& generator, Team& team, std::string_view pos)
{
    team.players.push_back(generator.CreatePlayer(20, 20, 1, 0, std::string(pos), &team));
}

// Unless the group has its size, a fill-in for each of its positions nobody holds, in order.
template <size_t N>
void FillGroup(CreateTeamPlayers& generator, Team& team, positionCategory cat,
               const std::array<std::string_view, N>& positions)
{
    if (CountCategory(team.hitters, cat) == static_cast<int>(N)) {
        return;
    }
    generator.ReadNames();
    for (std::string_view pos : positions) {
        if (CountAt(team.hitters, cat, pos) == 0) {
            AddFillIn(generator, team, pos);
        }
    }
}

}  // namespace

void Team::CreateMissingC(CreateTeamPlayers& generator)
{
    generator.ReadNames();
    for (const PlayerPtr& p : hitters) {
        if (p != nullptr && p->position == "C") {
            return;
        }
    }
    AddFillIn(generator, *this, "C");
}

void Team::CreateMissingCIF(CreateTeamPlayers& generator)
{
    FillGroup(generator, *this, positionCategory::CIF, kCornerInfield);
}

void Team::CreateMissingMIF(CreateTeamPlayers& generator)
{
    if (CountCategory(hitters, positionCategory::MIF) == 2) {
        return;
    }
    generator.ReadNames();
    const int shortstops = CountAt(hitters, positionCategory::MIF, "SS");
    const int seconds = CountAt(hitters, positionCategory::MIF, "2B");
    Player* first = FirstOf(hitters, positionCategory::MIF);
    if (seconds == 0) {
        AddFillIn(generator, *this, "2B");
    } else if (seconds == 2 && first != nullptr) {
        Relabel(*first, "SS");
    }
    if (shortstops == 2) {
        if (first != nullptr) {
            Relabel(*first, "2B");
        }
        return;
    }
    if (shortstops == 0) {
        AddFillIn(generator, *this, "SS");
    }
}

void Team::CreateMissingOF(CreateTeamPlayers& generator) { FillGroup(generator, *this, positionCategory::OF, kOutfield); }

void Team::CreateMissingP(CreateTeamPlayers& generator)
{
    generator.ReadNames();
    const int starters = CountCategory(pitchers, positionCategory::SP);
    const int relievers = CountCategory(pitchers, positionCategory::RP);
    for (int i = starters; i < 3; ++i) {
        AddFillIn(generator, *this, "SP");
    }
    for (int i = relievers; i < 3; ++i) {
        AddFillIn(generator, *this, "RP");
    }
}

}  // namespace pennantry
