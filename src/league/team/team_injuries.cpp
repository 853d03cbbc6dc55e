// Injured players and their replacements. See the model described on Team.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "league/player/player_list.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

// Takes `out` (if there) off `list` and puts `in` at its end.
void Swap(std::vector<PlayerPtr>& list, const Player* out, const PlayerPtr& in)
{
    if (out != nullptr) {
        RemoveFirst(list, out);
    }
    list.push_back(in);
}

}  // namespace

void Team::AddInjuredPlayer(const PlayerPtr& injured, const PlayerPtr& replacement)
{
    // Only a player on the roster can be replaced; anything else would bring a
    // stranger onto the team.
    if (!injured || !replacement || !Contains(players, injured.get())) {
        return;
    }
    replacement->isReplacement = true;
    if (!Contains(injuredPlayers, injured.get())) {
        injuredPlayers.push_back(injured);
    }
    Swap(players, injured.get(), replacement);
    if (injured->position == "SP") {
        Swap(rotation, injured.get(), replacement);
        Swap(pitchers, injured.get(), replacement);
    } else if (injured->position == "RP") {
        Swap(bullpen, injured.get(), replacement);
        Swap(pitchers, injured.get(), replacement);
    } else {
        Swap(hitters, injured.get(), replacement);
        Swap(lineup, injured.get(), replacement);
        NumberLineup();
    }
}

void Team::ReduceInjuries()
{
    std::vector<PlayerPtr> healed;
    const std::vector<PlayerPtr> listed = injuredPlayers;
    for (const PlayerPtr& p : listed) {
        // A count already at 0 would otherwise never come back; it stays at 0.
        p->games_injured = std::max(p->games_injured - 1, 0);
        if (p->games_injured == 0) {
            healed.push_back(p);
        }
    }
    for (const PlayerPtr& p : healed) {
        RemoveInjuredPlayer(p);
    }
}

void Team::RemoveInjuredPlayer(const PlayerPtr& p)
{
    if (!p) {
        return;
    }
    // Injured without a replacement: he never left the roster.
    if (Contains(players, p.get())) {
        RemoveFirst(injuredPlayers, p.get());
        p->is_injured = false;
        return;
    }
    PlayerPtr replacement;
    for (const PlayerPtr& q : players) {
        if (q->position == p->position && q->isReplacement) {
            replacement = q;
            break;
        }
    }
    // Without a replacement (traded, or relabelled to another position) the
    // player still comes back, as an extra man, rather than stay out for good.
    const Player* out = replacement.get();
    if (p->position == "SP") {
        Swap(rotation, out, p);
        Swap(pitchers, out, p);
    } else if (p->position == "RP") {
        Swap(bullpen, out, p);
        Swap(pitchers, out, p);
    } else {
        Swap(hitters, out, p);
        if (replacement) {
            Swap(lineup, out, p);
            ResetLineup();
            NumberLineup();
        }
    }
    RemoveFirst(injuredPlayers, p.get());
    if (replacement) {
        RemoveFirst(players, replacement.get());
    }
    players.push_back(p);
    p->is_injured = false;
}

std::vector<PlayerPtr> Team::SidelinedPlayers() const
{
    std::vector<PlayerPtr> out;
    for (const PlayerPtr& p : injuredPlayers) {
        if (p && !Contains(players, p.get())) {
            out.push_back(p);
        }
    }
    return out;
}

void Team::RebuildInjuredList()
{
    std::vector<PlayerPtr> rebuilt = SidelinedPlayers();
    for (const PlayerPtr& p : players) {
        if (p->is_injured && !Contains(rebuilt, p.get())) {
            rebuilt.push_back(p);
        }
        if (p->is_injured && !Contains(injuredPlayers, p.get())) {
            engine::Log("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! Add injured Player to " + location);
        }
    }
    injuredPlayers = std::move(rebuilt);
}

void Team::SidelineReplacedPlayers()
{
    // A save holds the sidelined players among the roster records; each one
    // goes back to the sideline while a replacement for his position plays.
    std::vector<const Player*> used;
    const std::vector<PlayerPtr> roster = players;
    for (const PlayerPtr& p : roster) {
        if (!p->is_injured) {
            continue;
        }
        for (const PlayerPtr& q : roster) {
            const bool free = std::find(used.begin(), used.end(), q.get()) == used.end();
            if (q != p && q->isReplacement && !q->is_injured && q->position == p->position && free) {
                used.push_back(q.get());
                RemoveFirst(players, p.get());
                if (!Contains(injuredPlayers, p.get())) {
                    injuredPlayers.push_back(p);
                }
                break;
            }
        }
    }
}

}  // namespace pennantry
