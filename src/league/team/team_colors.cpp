// Uniform colours: the team's three colours painted on its three materials by style.
#include <array>

#include "league/team/team.h"

namespace pennantry {

namespace {

// What a property shows in one style: primary, secondary, alternate, white or grey .6.
enum class Paint { P, S, A, W, G };

// One material property and its paint in each style. The pointer to member names a material
// without naming a team, so one constant table serves all teams.
struct PropertyPaint {
    engine::Material Team::*material;
    const char* property;
    std::array<Paint, Team::MAX_UNI_IDX + 1> byStyle;
};

using enum Paint;
// Columns are styles 0 to 5. For example, "_TargetPiping" in style 2 is A, so it takes the team's
// `editAlternate`.
const std::array<PropertyPaint, 14> kPaints = {{
    {&Team::UniformSmall, "_TargetHatDome", {P, P, S, P, P, A}},
    {&Team::UniformSmall, "_TargetHatBrim", {P, P, S, P, S, A}},
    {&Team::UniformSmall, "_TargetBelt", {P, S, P, P, P, P}},
    {&Team::UniformSmall, "_TargetPants1", {W, W, W, G, G, G}},
    {&Team::UniformSmall, "_TargetPants2", {W, W, W, G, G, G}},
    {&Team::UniformSmall, "_TargetShoulder", {W, P, S, G, S, A}},
    {&Team::UniformSmall, "_TargetChest", {W, P, S, G, S, A}},
    {&Team::UniformSmall, "_TargetSocks", {P, P, P, P, S, P}},
    {&Team::Hat, "_TargetDome", {P, P, S, P, P, A}},
    {&Team::Hat, "_TargetBrim", {P, P, S, P, S, A}},
    {&Team::Hat, "_TargetIcon", {S, S, A, S, S, P}},
    {&Team::Uniform, "_TargetJerseyBase", {W, S, S, G, G, A}},
    {&Team::Uniform, "_TargetPiping", {P, P, A, P, S, P}},
    {&Team::Uniform, "_TargetButtons", {P, P, A, P, S, P}},
}};

}  // namespace

// Takes an int because Paint is local to this source file and the class declaration cannot name
// it. Team paints come from the edit colours, while white and grey are the same for every team.
engine::Color Team::PaintColor(int paint) const
{
    switch (static_cast<Paint>(paint)) {
    case P: return engine::Color::From(editPrimary);
    case S: return engine::Color::From(editSecondary);
    case A: return engine::Color::From(editAlternate);
    case W: return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    case G: return engine::Color{0.6f, 0.6f, 0.6f, 1.0f};
    }
    return engine::Color{};
}

void Team::SetUniformMaterialColors()
{
    // The style indexes `byStyle` below, so one out of range leaves the materials as they were.
    if (UniformIdx < 0 || UniformIdx > MAX_UNI_IDX) {
        return;
    }
    for (const PropertyPaint& paint : kPaints) {
        (this->*paint.material).SetColor(paint.property, PaintColor(static_cast<int>(paint.byStyle[static_cast<size_t>(UniformIdx)])));
    }
}

void Team::PaintSmallUniform(int style, engine::Material& target) const
{
    if (style < 0 || style > MAX_UNI_IDX) {
        return;
    }
    for (const PropertyPaint& paint : kPaints) {
        // Picks the eight small-figure rows; the others name properties of the hat and the large
        // uniform.
        if (paint.material == &Team::UniformSmall) {
            target.SetColor(paint.property, PaintColor(static_cast<int>(paint.byStyle[static_cast<size_t>(style)])));
        }
    }
}

void Team::IncrUniform()
{
    UniformIdx = UniformIdx == MAX_UNI_IDX ? 0 : UniformIdx + 1;
    SetUniformMaterialColors();
}

// Changes only the stored colours; the materials keep their old paint until
// SetUniformMaterialColors runs.
void Team::RevertColorChanges()
{
    editPrimary = ogPrimary;
    editSecondary = ogSecondary;
    editAlternate = ogAlternate;
}

void Team::InitTeam()
{
    location = OgLocation;
    location_code = ogLocCode;
    customTeam = false;
    RevertColorChanges();
    // Painting comes last because it reads the edit colours just restored.
    SetUniformMaterialColors();
}

}  // namespace pennantry
