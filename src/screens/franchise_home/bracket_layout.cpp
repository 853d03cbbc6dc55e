// The bracket's drawing: each league's quarter-finals, semi-finals and
// finalist in columns from its side of the panel in, joined by lines, the
// final in the middle.
#include <array>
#include <string>

#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/screen_style.h"
#include "screens/franchise_home/franchise_home_views.h"
#include "screens/franchise_home/load_playoff_bracket.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

constexpr engine::Color kLine{0.7f, 0.71f, 0.74f, 1};
constexpr float kLineWidth = 2;

// Column widths from the left: the first league's quarter-finals, semi-finals
// and finalist, the middle, then the second league's in mirror order.
struct Geometry {
    // Index 3 is the middle, 0 to 2 belong to the first league and 4 to 6 to the second. The
    // widths must mirror about the middle, since the headings and the lines count on it.
    std::array<float, 7> columns;
    float slotH;
    int fontSize;
};

Geometry GeometryFor(engine::Rect area, bool expanded)
{
    if (!expanded) {
        const float c = area.w / 7;
        return {{c, c, c, c, c, c, c}, 40, style::kBodySize};
    }
    // Finalists go by full name, so their columns are wider.
    const float c = area.w / 9;
    // The factors add up to 9 (1 + 1 + 1.75 + 1.5 + 1.75 + 1 + 1), so the columns fill the area
    // exactly. Changing one factor means changing the divisor too.
    return {{c, c, c * 1.75f, c * 1.5f, c * 1.75f, c, c}, 48, style::kBodySize};
}

void Line(engine::Node& parent, float x, float y, float w, float h)
{
    ui::AddImage(parent, "Line", {x, y, w, h}, kLine)->raycastTarget = false;
}

// Joins slots a and b to the slot they lead to, on the side facing it.
void Join(engine::Node& parent, const engine::Rect& a, const engine::Rect& b, const engine::Rect& to)
{
    // The left edges tell the direction: the first league runs rightwards, the second leftwards.
    // `from` and `into` are then the two edges that face each other.
    const bool rightward = to.x > a.x;
    const float from = rightward ? a.x + a.w : a.x;
    const float into = rightward ? to.x : to.x + to.w;
    const float mid = (from + into) / 2;
    // A rectangle starts at its left edge, so on the way left the first half begins at `mid`. With
    // slots at 606 to 694 leading to 506 to 594, `from` is 606, `into` 594, `mid` 600 and `half`
    // 6.
    const float left = rightward ? from : mid;
    const float half = (into > from ? into - from : from - into) / 2;
    Line(parent, left, a.y + a.h / 2, half, kLineWidth);
    Line(parent, left, b.y + b.h / 2, half, kLineWidth);
    // Slot `a` must be the upper one, or the height turns negative. The extra line width closes
    // the corner at the lower line.
    Line(parent, mid, a.y + a.h / 2, kLineWidth, b.y - a.y + kLineWidth);
    Line(parent, rightward ? mid : into, to.y + to.h / 2, half, kLineWidth);
}

}  // namespace

LoadPlayoffBracket* AddBracket(engine::Node& panel, engine::Rect area, Pennantry& pny, bool expanded)
{
    const Geometry g = GeometryFor(area, expanded);
    // Eight edges for seven columns: x[i] is the left edge of column i and x[7] the right edge of
    // the last.
    std::array<float, 8> x{};
    x[0] = area.x;
    for (size_t i = 0; i < g.columns.size(); ++i) {
        x[i + 1] = x[i] + g.columns[i];
    }
    const float headingH = 32;
    // Four equal rows under the heading. With a step of 100 the quarter-finals are centred 50,
    // 150, 250 and 350 below `top`, the semi-finals at 100 and 300 and the finalists at 200.
    const float step = (area.h - headingH) / 4;
    // An inset of 6 on each side leaves 12 between neighbouring slots, which is the gap Join draws
    // in.
    const auto slot = [&](size_t column, float centreY) {
        return engine::Rect{x[column] + 6, centreY - g.slotH / 2, g.columns[column] - 12, g.slotH};
    };
    const float top = area.y + headingH;
    const float qf[4] = {top + step * 0.5f, top + step * 1.5f, top + step * 2.5f, top + step * 3.5f};
    const float sf[2] = {(qf[0] + qf[1]) / 2, (qf[2] + qf[3]) / 2};
    const float final = (sf[0] + sf[1]) / 2;

    auto* bracket = panel.AddComponent<LoadPlayoffBracket>();
    bracket->pny = &pny;
    bracket->playoffs = &pny.playoffs;
    bracket->expanded = expanded;
    const std::array<std::string, 2> leagueNames = {pny.EVR.league_name, pny.WVR.league_name};
    for (size_t league = 0; league < 2; ++league) {
        // Columns from the league's own edge inwards.
        const size_t qc = league == 0 ? 0 : 6;
        const size_t sc = league == 0 ? 1 : 5;
        const size_t fc = league == 0 ? 2 : 4;
        // The order is the order of the label indices: four quarter-finals, two semi-finals, then
        // the finalist. Joins, labels and chips all depend on it.
        const std::array<engine::Rect, 7> rects = {slot(qc, qf[0]), slot(qc, qf[1]), slot(qc, qf[2]), slot(qc, qf[3]),
                                                   slot(sc, sf[0]), slot(sc, sf[1]), slot(fc, final)};
        Join(panel, rects[0], rects[1], rects[4]);
        Join(panel, rects[2], rects[3], rects[5]);
        Join(panel, rects[4], rects[5], rects[6]);
        // Each heading is as wide as its league's three columns. The second starts at x[4], just
        // past the middle, and by the mirrored widths ends at the area's right edge.
        const float headingX = league == 0 ? x[0] : x[4];
        engine::Text* heading = ui::AddText(panel, "League" + std::to_string(league), {headingX, area.y, x[3] - x[0], headingH},
                                            leagueNames[league], style::kSmallSize,
                                            league == 0 ? engine::TextAlign::Left : engine::TextAlign::Right);
        heading->color = style::kMutedInk;
        heading->bold = true;
        for (size_t i = 0; i < rects.size(); ++i) {
            // The second league's indices follow the first's, so its upper semi-final is
            // kPerLeague + 4.
            const int index = static_cast<int>(league) * LoadPlayoffBracket::kPerLeague + static_cast<int>(i);
            const std::string name = LoadPlayoffBracket::LabelName(index);
            ui::AddImage(panel, name + "Slot", rects[i], style::kBand)->raycastTarget = false;
            // Starts fully transparent, a strip 6 wide at the slot's left edge, and is kept in the
            // bracket's chips under the same index as the label.
            engine::Image* chip =
                ui::AddImage(panel, name + "Chip", {rects[i].x, rects[i].y, 6, rects[i].h}, {0, 0, 0, 0});
            chip->raycastTarget = false;
            bracket->chips[static_cast<size_t>(index)] = chip;
            engine::Text* label = ui::AddText(panel, name, rects[i], "", g.fontSize, engine::TextAlign::Center);
            label->bold = true;
            label->wrap = false;
            bracket->labels[static_cast<size_t>(index)] = label;
        }
    }
    engine::Text* caption =
        ui::AddText(panel, "FinalCaption", {x[3], final - 40, g.columns[3], 28}, "Final", style::kSmallSize,
                    engine::TextAlign::Center);
    caption->color = style::kMutedInk;
    // Runs from the first finalist's right edge, x[3] - 6, to the second's left edge, x[4] + 6.
    // The 6 and 12 repeat the inset in `slot` and must change with it.
    Line(panel, x[3] - 6, final, g.columns[3] + 12, kLineWidth);
    return bracket;
}

}  // namespace pennantry
