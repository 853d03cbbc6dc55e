/*
 * Checks the two steps from an animator to a picture: ReadFigureAction turns the animator's
 * parameters into an action for a role, and FigureDrawing turns role, action and frame number into
 * a drawing. The animators run on small controllers with a single state, so the parameters are
 * what tells the cases apart. Drawings are compared by id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/field_figures.h"
#include "engine/anim/animator.h"
#include "field/presentation/figure_look.h"

namespace pennantry {
namespace {

using engine::ParameterType;

// Builds the smallest controller the tests need around the given parameters. The entry state must
// name a state in the list, so both are "Idle".
std::shared_ptr<const engine::AnimatorController> Controller(std::vector<engine::AnimatorParameter> parameters)
{
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "figure";
    c->parameters = std::move(parameters);
    c->states = {{"Idle", {"Idle", 1, true, {}}, 1}};
    c->entryState = "Idle";
    return c;
}

// The full set of a fielder's parameters, two speeds as floats and eight flags as bools, all
// starting at 0 so that a case names just what it turns on.
std::shared_ptr<const engine::AnimatorController> FielderController()
{
    std::vector<engine::AnimatorParameter> p = {{"speed_x", ParameterType::Float, 0}, {"speed_y", ParameterType::Float, 0}};
    for (const char* b : {"idle", "vertical", "horizontal", "catching", "catching_fly", "throw_horizontal", "throw_down",
                          "throw_up"}) {
        p.push_back({b, ParameterType::Bool, 0});
    }
    return Controller(p);
}

TEST(FigureLook, AFieldersParametersPickHisAction)
{
    struct Case {
        const char* name;
        std::vector<const char*> on;
        float speedX, speedY;
        FigureAction action;
    };
    // The cases also fix which parameter wins: a catch goes before a throw, and a throw before a
    // run. A direction flag alone is no run, as one of the speeds must differ from zero too; a
    // negative speed such as -0.7 counts as well.
    const Case cases[] = {
        {"standing by", {}, 0, 0, FigureAction::Stand},
        {"idle at his spot", {"idle", "horizontal"}, 0, 0, FigureAction::Stand},
        {"running sideways", {"horizontal"}, 1, 0, FigureAction::Run},
        {"running in", {"vertical"}, 0, -0.7f, FigureAction::Run},
        {"facing sideways but still", {"horizontal"}, 0, 0, FigureAction::Stand},
        {"under a fly ball", {"catching_fly"}, 0, 0, FigureAction::CatchHigh},
        {"taking a grounder", {"catching"}, 0, 0, FigureAction::CatchLow},
        {"the catch over the throw", {"catching", "throw_up"}, 0, 0, FigureAction::CatchLow},
        {"throwing down", {"throw_down"}, 0, 0, FigureAction::Throw},
        {"throwing on the run", {"throw_horizontal", "horizontal"}, 1, 0, FigureAction::Throw},
    };
    for (const Case& c : cases) {
        // A new animator for each case, so no flag is left on from the one before.
        engine::Animator a(FielderController());
        for (const char* b : c.on) {
            a.SetBool(b, true);
        }
        a.SetFloat("speed_x", c.speedX);
        a.SetFloat("speed_y", c.speedY);
        EXPECT_EQ(ReadFigureAction(FigureRole::Fielder, a), c.action) << c.name;
    }
}

TEST(FigureLook, ARunnerRunsSlidesOrStandsAndAMissingParameterIsOff)
{
    // The runner starts with idle on, which the first check reads as standing.
    const auto runner = Controller({{"idle", ParameterType::Bool, 1}, {"run", ParameterType::Bool, 0},
                                    {"slide", ParameterType::Bool, 0}});
    engine::Animator a(runner);
    EXPECT_EQ(ReadFigureAction(FigureRole::Runner, a), FigureAction::Stand);
    a.SetBool("idle", false);
    a.SetBool("run", true);
    EXPECT_EQ(ReadFigureAction(FigureRole::Runner, a), FigureAction::Run);
    // The run flag is still on here, so this shows that the slide wins over it.
    a.SetBool("slide", true);
    EXPECT_EQ(ReadFigureAction(FigureRole::Runner, a), FigureAction::Slide);

    // A fielder's reading of a controller with only some of his parameters.
    engine::Animator partial(Controller({{"catching", ParameterType::Float, 1}}));
    EXPECT_EQ(ReadFigureAction(FigureRole::Fielder, partial), FigureAction::Stand) << "a float is no bool";
}

TEST(FigureLook, ARunStridesRoundItsCycleAndAThrowLetsGoAfterTheArmIsBack)
{
    std::vector<std::string> strides;
    for (int frame = 0; frame < 40; ++frame) {
        const std::string id = FigureDrawing(FigureRole::Runner, FigureAction::Run, frame)->id;
        // Notes a drawing just when it changes, so a stride held for several frames counts once.
        if (strides.empty() || strides.back() != id) {
            strides.push_back(id);
        }
    }
    // One full cycle and the first stride of the next are needed, and the indexing below relies on
    // that length.
    ASSERT_GE(strides.size(), static_cast<size_t>(art::kRunFrames + 1));
    EXPECT_EQ(strides[0], strides[art::kRunFrames]) << "the cycle comes round";
    EXPECT_NE(strides[0], strides[1]);

    // The frame number alone takes the throw from the arm drawn back at 0 to the release, which
    // must be reached by 30.
    EXPECT_EQ(FigureDrawing(FigureRole::Fielder, FigureAction::Throw, 0)->id,
              art::FielderFigure(art::FielderPose::ThrowBack)->id);
    EXPECT_EQ(FigureDrawing(FigureRole::Fielder, FigureAction::Throw, 30)->id,
              art::FielderFigure(art::FielderPose::ThrowRelease)->id);
    EXPECT_NE(FigureDrawing(FigureRole::Fielder, FigureAction::Run, 0)->id,
              FigureDrawing(FigureRole::Runner, FigureAction::Run, 0)->id)
        << "a fielder runs with his glove";
}

}  // namespace
}  // namespace pennantry
