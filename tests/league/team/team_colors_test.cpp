/*
 * Checks how a team's three colours reach its three materials. InitTeam takes the team's identity
 * from the og fields, SetUniformMaterialColors paints the materials from the edit colours by the
 * style in UniformIdx, and IncrUniform moves to the next style and repaints. Changing or reverting
 * the edit colours alone does not touch a material, so a repaint has to follow.
 */
#include <gtest/gtest.h>

#include "league/team/team.h"

namespace pennantry {
namespace {

const engine::Color32 kPrimary{200, 10, 20, 255};
const engine::Color32 kSecondary{30, 40, 250, 255};
const engine::Color32 kAlternate{90, 180, 60, 128};

class TeamColorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The og fields must be filled before InitTeam, which reads the team's working identity
        // from them.
        team.OgLocation = "Port Calder";
        team.ogLocCode = "PCL";
        team.ogPrimary = kPrimary;
        team.ogSecondary = kSecondary;
        team.ogAlternate = kAlternate;
        team.InitTeam();
    }

    engine::Color Get(const engine::Material& m, const char* property) const { return m.GetColor(property).value(); }

    Team team;
};

TEST_F(TeamColorsTest, EachStylePaintsItsTable)
{
    const engine::Color p = engine::Color::From(kPrimary);
    const engine::Color s = engine::Color::From(kSecondary);
    const engine::Color a = engine::Color::From(kAlternate);
    const engine::Color w{1, 1, 1, 1};
    const engine::Color g{0.6f, 0.6f, 0.6f, 1};
    // One painted property: the pointer to member says which of the team's materials holds it, and
    // byStyle is indexed by UniformIdx. The belt row, for example, is secondary for style 1 and
    // primary for the other five.
    struct Row {
        engine::Material Team::*material;
        const char* property;
        std::array<engine::Color, 6> byStyle;
    };
    const std::vector<Row> rows = {
        {&Team::UniformSmall, "_TargetHatDome", {p, p, s, p, p, a}},
        {&Team::UniformSmall, "_TargetHatBrim", {p, p, s, p, s, a}},
        {&Team::UniformSmall, "_TargetBelt", {p, s, p, p, p, p}},
        {&Team::UniformSmall, "_TargetPants1", {w, w, w, g, g, g}},
        {&Team::UniformSmall, "_TargetPants2", {w, w, w, g, g, g}},
        {&Team::UniformSmall, "_TargetShoulder", {w, p, s, g, s, a}},
        {&Team::UniformSmall, "_TargetChest", {w, p, s, g, s, a}},
        {&Team::UniformSmall, "_TargetSocks", {p, p, p, p, s, p}},
        {&Team::Hat, "_TargetDome", {p, p, s, p, p, a}},
        {&Team::Hat, "_TargetBrim", {p, p, s, p, s, a}},
        {&Team::Hat, "_TargetIcon", {s, s, a, s, s, p}},
        {&Team::Uniform, "_TargetJerseyBase", {w, s, s, g, g, a}},
        {&Team::Uniform, "_TargetPiping", {p, p, a, p, s, p}},
        {&Team::Uniform, "_TargetButtons", {p, p, a, p, s, p}},
    };
    for (int style = 0; style <= Team::MAX_UNI_IDX; ++style) {
        team.UniformIdx = style;
        team.SetUniformMaterialColors();
        for (const Row& row : rows) {
            EXPECT_EQ(Get(team.*row.material, row.property), row.byStyle[static_cast<size_t>(style)])
                << row.property << " style " << style;
        }
    }
    // The table has 14 rows, so a total of 14 colours shows that no property outside it was
    // painted.
    EXPECT_EQ(team.Uniform.Colors().size() + team.Hat.Colors().size() + team.UniformSmall.Colors().size(), 14u);
}

TEST_F(TeamColorsTest, AlphaIsPassedAsAFractionOf255)
{
    // Style 5 paints the hat dome in the alternate colour, the one test colour that is not opaque.
    // Its alpha of 128 becomes about 0.502.
    team.UniformIdx = 5;
    team.SetUniformMaterialColors();
    EXPECT_FLOAT_EQ(Get(team.Hat, "_TargetDome").a, 128.0f / 255.0f);
}

TEST_F(TeamColorsTest, StyleOutsideZeroToFiveSetsNothing)
{
    // Starts from an empty material, so that any colour found afterwards could come only from this
    // call.
    team.Uniform = engine::Material();
    team.UniformIdx = 6;
    team.SetUniformMaterialColors();
    EXPECT_TRUE(team.Uniform.Colors().empty());
}

TEST_F(TeamColorsTest, IncrUniformCyclesThroughTheSixStyles)
{
    team.UniformIdx = 0;
    team.IncrUniform();
    EXPECT_EQ(team.UniformIdx, 1);
    EXPECT_EQ(Get(team.Uniform, "_TargetJerseyBase"), engine::Color::From(kSecondary));
    // Style 5 is the last one, so the next step wraps to 0, where the jersey base is white.
    team.UniformIdx = 5;
    team.IncrUniform();
    EXPECT_EQ(team.UniformIdx, 0);
    EXPECT_EQ(Get(team.Uniform, "_TargetJerseyBase"), (engine::Color{1, 1, 1, 1}));
}

TEST_F(TeamColorsTest, RevertRestoresTheDefaultsAndInitTeamTheIdentity)
{
    team.editPrimary = {1, 2, 3, 255};
    team.editSecondary = {4, 5, 6, 255};
    team.editAlternate = {7, 8, 9, 255};
    team.UniformIdx = 0;
    // Paints the edited colours first, so the hat icon, which is secondary in style 0, can show
    // that the revert left the material alone.
    team.SetUniformMaterialColors();
    team.RevertColorChanges();
    EXPECT_EQ(team.editPrimary, kPrimary);
    EXPECT_EQ(team.editSecondary, kSecondary);
    EXPECT_EQ(team.editAlternate, kAlternate);
    // The materials are painted only when asked.
    EXPECT_EQ(Get(team.Hat, "_TargetIcon"), engine::Color::From(engine::Color32{4, 5, 6, 255}));
    team.SetUniformMaterialColors();
    EXPECT_EQ(Get(team.Hat, "_TargetIcon"), engine::Color::From(kSecondary));

    team.location = "Somewhere";
    team.location_code = "SW";
    team.customTeam = true;
    // Running InitTeam again discards the custom name and code and clears the customTeam flag.
    team.InitTeam();
    EXPECT_EQ(team.location, "Port Calder");
    EXPECT_EQ(team.location_code, "PCL");
    EXPECT_FALSE(team.customTeam);
}

}  // namespace
}  // namespace pennantry
