/*
 * Shows one team's matchup details as a badge above a column of text lines. AddMatchupSide builds
 * the labels empty, and Show must be called to fill them; it can be called again for another team.
 */
#include "screens/common/matchup_side.h"

#include "engine/ui/widgets.h"
#include "league/views/matchup_preview_view.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"

namespace pennantry {
namespace ui = engine::ui;

void MatchupSide::Show(const MatchupPreviewSide& side)
{
    badge->Show(side.team);
    teamName->text = side.name;
    offense->text = "Offense: " + side.offenseRank;
    defense->text = "Defense: " + side.defenseRank;
    pitching->text = "Pitching: " + side.pitchingRank;
    // A team without a named starter shows a dash instead of a bare label.
    starter->text = side.starter.empty() ? "Starter: -" : "Starter: " + side.starter;
}

MatchupSide* AddMatchupSide(engine::Node& parent, std::string name, engine::Rect rect, bool onTheRight)
{
    engine::Node* root = ui::AddGroup(parent, std::move(name), rect);
    auto* side = root->AddComponent<MatchupSide>();
    const engine::TextAlign align = onTheRight ? engine::TextAlign::Right : engine::TextAlign::Left;
    const float badgeW = 88;
    // On the right side the badge ends at the group's edge: with a width of 400 it starts at 312.
    side->badge = AddTeamBadge(*root, "Badge", {onTheRight ? rect.w - badgeW : 0, 0, badgeW, 60}, 26);
    side->teamName = ui::AddText(*root, "Name", {0, 68, rect.w, 36}, "", style::kPanelTitleSize + 2, align);
    side->teamName->bold = true;
    side->teamName->wrap = false;
    // Addresses of the component's fields, so the loop can store each new text there. `names` must
    // keep the same order.
    engine::Text** lines[] = {&side->offense, &side->defense, &side->pitching, &side->starter};
    const char* names[] = {"Offense", "Defense", "Pitching", "Starter"};
    // Lines stand 34 apart, at y 112, 146, 180 and 214.
    for (size_t i = 0; i < 4; ++i) {
        *lines[i] = ui::AddText(*root, names[i], {0, 112 + static_cast<float>(i) * 34, rect.w, 32}, "",
                                style::kBodySize, align);
        (*lines[i])->wrap = false;
    }
    return side;
}

}  // namespace pennantry
