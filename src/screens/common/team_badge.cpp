/*
 * Shows a team as a coloured tile with its code, or as a bare colour chip. Both take their fill
 * from the team's primary edit colour at the time of the call, so they must be shown again after
 * that colour changes.
 */
#include "screens/common/team_badge.h"

#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "league/team/team.h"
#include "league/views/view_text.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace {

// Relative luminance by the usual weights: light tiles take black ink.
bool IsLight(engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.6f; }

// Alpha is forced to 1, so whatever alpha the stored colour has never makes a tile see-through.
engine::Color TeamColor(const Team* team)
{
    const engine::Color c = team != nullptr ? engine::Color::From(team->editPrimary) : style::kBand;
    return {c.r, c.g, c.b, 1};
}

}  // namespace

void ShowTeamChip(engine::Image& chip, const Team* team)
{
    // Null is handled before TeamColor, which would answer with the grey band colour instead of a
    // clear one.
    chip.color = team != nullptr ? TeamColor(team) : engine::Color{0, 0, 0, 0};
}

void TeamBadge::Show(const Team* team)
{
    const engine::Color fill = TeamColor(team);
    tile->color = fill;
    code->text = ShownCode(team);
    // Pure yellow scores 0.299 + 0.587 = 0.886 and takes dark ink; pure green scores 0.587, under
    // the 0.6 limit, and takes white.
    code->color = IsLight(fill) ? style::kInk : engine::Color{1, 1, 1, 1};
}

TeamBadge* AddTeamBadge(engine::Node& parent, std::string name, engine::Rect rect, int fontSize)
{
    // Until Show is called the badge is a band-coloured tile with an empty label.
    engine::Image* tile = engine::ui::AddImage(parent, std::move(name), rect, style::kBand, art::ButtonSprite());
    tile->raycastTarget = false;
    auto* badge = tile->node().AddComponent<TeamBadge>();
    badge->tile = tile;
    badge->code = engine::ui::AddText(tile->node(), "Code", {0, 0, rect.w, rect.h}, "", fontSize,
                                      engine::TextAlign::Center);
    badge->code->bold = true;
    badge->code->wrap = false;
    return badge;
}

}  // namespace pennantry
