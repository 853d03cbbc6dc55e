/*
 * Puts the draft's picks in order and makes the choice of a CPU team. A CPU pick runs from a
 * position to a player: the position comes from the last entry of a full roster or from the holes
 * the table gives, and the draft class then supplies the prospect for it. Ordering the picks
 * rearranges the league's own team list, and drawing a hole uses the shared rules stream, so both
 * leave a mark beyond their return value.
 */
#include "league/franchise/offseason_draft.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/random.h"
#include "league/franchise/free_agents.h"
#include "league/core/pennantry.h"
#include "league/player/player_enums.h"
#include "league/franchise/season_rollover.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

constexpr int kRounds = 3;
constexpr size_t kFullRoster = 15;

// A category's holes by how many players it already has (index = count; 3 and
// more want nothing).
struct CategoryHoles {
    positionCategory category;
    std::array<std::vector<std::string_view>, 3> byCount;
};

// A position named several times weighs more in the draw. A team with no players has 1 + 2 + 3 + 3
// + 3 + 3 = 15 entries, so SP comes up 3 times in 15 and C once.
const std::array<CategoryHoles, 6>& HoleTable()
{
    static const std::array<CategoryHoles, 6> table = {{
        {positionCategory::C, {{{"C"}, {}, {}}}},
        {positionCategory::MIF, {{{"SS", "2B"}, {"SS"}, {}}}},
        {positionCategory::CIF, {{{"3B", "1B", "DH"}, {"3B", "1B"}, {"3B"}}}},
        {positionCategory::OF, {{{"LF", "CF", "RF"}, {"CF", "RF"}, {"CF"}}}},
        {positionCategory::SP, {{{"SP", "SP", "SP"}, {"SP", "SP"}, {"SP"}}}},
        {positionCategory::RP, {{{"RP", "RP", "RP"}, {"RP", "RP"}, {"RP"}}}},
    }};
    return table;
}

}  // namespace

std::vector<DraftPickPtr> BuildDraftOrder(Pennantry& pny)
{
    std::stable_sort(pny.teams.begin(), pny.teams.end(),
                     [](const Team* a, const Team* b) { return a->wins < b->wins; });
    std::vector<DraftPickPtr> order;
    for (int round = 1; round <= kRounds; ++round) {
        for (Team* team : pny.teams) {
            for (const DraftPickPtr& pick : team->picks) {
                // An empty pick slot is passed over, and a pick whose round is outside 1 to 3
                // never enters the order.
                if (pick != nullptr && pick->Round == round) {
                    order.push_back(pick);
                }
            }
        }
    }
    return order;
}

std::vector<std::string> DraftHoleList(const Team& team)
{
    std::vector<std::string> holes;
    for (const auto& row : HoleTable()) {
        const auto count = static_cast<size_t>(std::count_if(team.players.begin(), team.players.end(),
                                                             [&](const PlayerPtr& p) { return p->posCat == row.category; }));
        // Guards the index: a category with three or more players has no entry in the table.
        if (count < row.byCount.size()) {
            for (std::string_view pos : row.byCount[count]) {
                holes.emplace_back(pos);
            }
        }
    }
    return holes;
}

std::string WantedDraftPosition(const Team& team)
{
    // A full roster swaps its last entry (rosters are sorted by grade whenever
    // rebuilt) for the best prospect at his position. A roster past full, which
    // the draft itself never makes, is treated the same.
    if (team.players.size() >= kFullRoster) {
        return team.players.back()->position;
    }
    const auto holes = DraftHoleList(team);
    // Without holes there is nothing to draw from, so the rules stream is left where it was.
    if (holes.empty()) {
        return {};
    }
    return holes[static_cast<size_t>(engine::RulesRandom().Range(0, static_cast<int>(holes.size()), "draft.hole"))];
}

PlayerPtr MakeCpuPick(Team& team, FreeAgents& draftClass, int year)
{
    const std::string wanted = WantedDraftPosition(team);
    if (wanted.empty()) {
        return nullptr;
    }
    // The prospect is taken before anyone is let go, so a pick that finds nobody leaves the roster
    // as it was.
    const PlayerPtr prospect = draftClass.DraftPlayer(wanted);
    if (prospect == nullptr) {
        return nullptr;
    }
    if (team.players.size() >= kFullRoster) {
        // The roster has not changed since the position was chosen, so this is the same last entry
        // whose position was wanted.
        LeaveRoster(team, team.players.back().get());
    }
    JoinTeam(team, prospect, year);
    team.ResetTeam();
    return prospect;
}

}  // namespace pennantry
