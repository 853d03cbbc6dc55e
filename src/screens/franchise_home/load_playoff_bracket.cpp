/*
 * Draws the bracket in two passes over a flat array of labels, seven per league. Draw first puts
 * teams on the labels of the rounds reached, and Put records each in shown_; the second pass then
 * colours all the labels from that record. Labels of a round not reached are left untouched.
 */
#include "screens/franchise_home/load_playoff_bracket.h"

#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/views/bracket_view.h"
#include "league/views/view_text.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"

namespace pennantry {

namespace {

// Offsets of a league's labels from its first one.
constexpr int kSemi = 4;
// Last of a league's seven labels, so indices 6 and 13.
constexpr int kFinalist = 6;

bool Holds(const BracketGame& game, const Team* team)
{
    return game.sides[0].team == team || game.sides[1].team == team;
}

}  // namespace

std::string LoadPlayoffBracket::LabelName(int index)
{
    // The quotient picks the league and the remainder the suffix: index 9 is in the second league
    // with 9 % 7 = 2, so WVR1_3.
    static constexpr const char* kSuffix[kPerLeague] = {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "3_1"};
    return std::string(index < kPerLeague ? "EVR" : "WVR") + kSuffix[index % kPerLeague];
}

void LoadPlayoffBracket::Start() { Draw(); }

void LoadPlayoffBracket::Put(int index, const Team* team)
{
    shown_[static_cast<size_t>(index)] = team;
    ShowTeamChip(*chips[static_cast<size_t>(index)], team);
    // Only a finalist in the large bracket is named by location, which needs a team that is not
    // null.
    labels[static_cast<size_t>(index)]->text = expanded && index % kPerLeague == kFinalist
                                                   ? team->location
                                                   : ShownCode(team);
}

void LoadPlayoffBracket::Draw()
{
    const BracketView view = ReadBracket(*playoffs);
    const bool semisOn = playoffs->round != Round::quarter_final;
    for (size_t league = 0; league < 2; ++league) {
        const int first = static_cast<int>(league) * kPerLeague;
        // Quarter-finals: seed 1 against 4 above seed 2 against 3.
        if (view.quarterFinals.size() == 4) {
            // The games lie league by league: 0 and 1 belong to the first, 2 and 3 to the second.
            const BracketGame& upper = view.quarterFinals[league * 2];
            const BracketGame& lower = view.quarterFinals[league * 2 + 1];
            Put(first + 0, upper.sides[0].team);
            Put(first + 1, upper.sides[1].team);
            Put(first + 2, lower.sides[0].team);
            Put(first + 3, lower.sides[1].team);
            // The winner of the upper pairing stays on top.
            if (semisOn && view.semiFinals.size() == 2) {
                const BracketGame& semi = view.semiFinals[league];
                // If the first side came from the lower pairing, the sides are swapped: side 1
                // goes to label 2_1 and side 0 to 2_2.
                const bool inOrder = Holds(upper, semi.sides[0].team);
                Put(first + kSemi, semi.sides[inOrder ? 0 : 1].team);
                Put(first + kSemi + 1, semi.sides[inOrder ? 1 : 0].team);
            }
        }
        if (playoffs->round == Round::finals && !view.finals.empty()) {
            // The final's side 0 goes to the first league's label, side 1 to the second's.
            Put(first + kFinalist, view.finals.front().sides[league].team);
        }
    }
    // The champion stands out only once this post-season has one: the
    // bracket keeps last season's until the next final, and the final is
    // decided only as the post-season ends.
    const bool decided = pny->franchiseManager.state != FranchiseManager::FranchiseState::postSeason;
    const Team* champion = expanded && decided ? view.champion : nullptr;
    for (size_t i = 0; i < labels.size(); ++i) {
        const Team* t = shown_[i];
        // The null test comes first because champion is often null too, and an empty label would
        // otherwise match it.
        const bool marked = t != nullptr && (t == pny->userTeam || t == champion);
        labels[i]->color = marked ? style::kHighlight : style::kInk;
    }
}

}  // namespace pennantry
