#include "league/views/bracket_view.h"

#include <algorithm>

#include "league/season/tournament.h"
#include "league/views/view_text.h"

namespace pennantry {

namespace {

using Entries = std::vector<TournamentEntryPtr>;

BracketSide Side(const TournamentEntry& e) { return {e.team, e.seed, ShownCode(e.team)}; }

// A game of a round whose winners are in `next`; its winner is known once they are.
BracketGame RoundGame(const char* league, const TournamentEntryPtr& a, const TournamentEntryPtr& b, const Entries& next)
{
    BracketGame game{league, {Side(*a), Side(*b)}, std::nullopt};
    if (!next.empty()) {
        game.winner = std::find(next.begin(), next.end(), a) != next.end() ? 0 : 1;
    }
    return game;
}

}  // namespace

BracketView ReadBracket(const Tournament& t)
{
    BracketView view;
    const struct {
        const char* name;
        const Entries& quarters;
        const Entries& semis;
    } leagues[] = {{"EVR", t.EVRQuarterFinals, t.EVRSemiFinals}, {"WVR", t.WVRQuarterFinals, t.WVRSemiFinals}};
    for (const auto& l : leagues) {
        if (l.quarters.size() == 4) {
            view.quarterFinals.push_back(RoundGame(l.name, l.quarters[0], l.quarters[3], l.semis));
            view.quarterFinals.push_back(RoundGame(l.name, l.quarters[1], l.quarters[2], l.semis));
        }
        if (l.semis.size() == 2) {
            view.semiFinals.push_back(RoundGame(l.name, l.semis[0], l.semis[1], t.finals));
        }
    }
    if (t.finals.size() == 2) {
        BracketGame final{"", {Side(*t.finals[0]), Side(*t.finals[1])}, std::nullopt};
        // The champion stays named until the next final, so last season's
        // decides nothing about this one.
        for (size_t i = 0; i < 2; ++i) {
            if (t.champion != nullptr && t.finals[i]->team == t.champion) {
                final.winner = i;
            }
        }
        view.finals.push_back(std::move(final));
    }
    view.champion = t.champion;
    return view;
}

}  // namespace pennantry
