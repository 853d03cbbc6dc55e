// Who does what when the ball is put in play, by kind and side.
#include <gtest/gtest.h>

#include <string>

#include "field/defence/role_tables.h"

namespace pennantry {
namespace {

using P = FielderPosition;
using R = FielderRole;

// The pop-up cases stay clear of both limits, so neither is tested at its edge: 0.2 across is
// under both and 0.9 over both, while 2.0 up the field is over both and -1.0 under.
constexpr PopupLimits kLimits{0.6f, 0.5f};

// Reduces the list to one role a position, the last one given, so a role that is later replaced
// can't be seen through here.
R Final(const std::vector<RoleAssignment>& roles, P who)
{
    const FinalRoles f = LastRoles(roles);
    // EXPECT, not ASSERT: gtest's fatal checks need a void function. A position with no role is
    // reported by its label and the slot's value is still returned.
    EXPECT_TRUE(f.given[static_cast<size_t>(who)]) << kFielderLabels[static_cast<size_t>(who)];
    return f.role[static_cast<size_t>(who)];
}

struct Expected {
    P who;
    R role;
};

// Checks just the positions listed; one left out may hold any role, or none, without failing the
// case.
void ExpectRoles(const BattedBall& b, std::initializer_list<Expected> expected, const std::string& what)
{
    const auto roles = RolesInPlay(b, kLimits);
    for (const Expected& e : expected) {
        EXPECT_EQ(Final(roles, e.who), e.role) << what << ": " << kFielderLabels[static_cast<size_t>(e.who)];
    }
}

TEST(RoleTables, LeftSideGroundBallOutsideTheBatterysZones)
{
    BattedBall b{1, -2.0f, {-1.5f, -0.5f}, false, false, false};
    ExpectRoles(b,
                {{P::First, R::CoverFirst}, {P::Second, R::CoverSecond}, {P::Pitcher, R::CoverThird},
                 {P::Shortstop, R::Ball}, {P::Third, R::Ball}, {P::Left, R::Ball}, {P::Center, R::Ball},
                 {P::Right, R::Ball}, {P::Catcher, R::CoverHome}},
                "ground ball left");
    const auto roles = RolesInPlay(b, kLimits);
    // Nine entries with all nine positions found above means nobody is named twice. The order
    // counts too, since a later entry replaces an earlier one.
    ASSERT_EQ(roles.size(), 9u);
    EXPECT_EQ(roles.front(), (RoleAssignment{P::First, R::CoverFirst}));
    EXPECT_EQ(roles.back(), (RoleAssignment{P::Catcher, R::CoverHome}));
}

TEST(RoleTables, RightSideGroundBallTheBatteryTakesWhatLandsInItsZones)
{
    // The first flag sends the pitcher after the ball; with it clear, as in the next case, he
    // backs up home. The second flag does the same for the catcher in the dribbler.
    ExpectRoles({1, 1.0f, {0, -2.2f}, true, false, true},
                {{P::Second, R::Ball}, {P::Shortstop, R::CoverSecond}, {P::Third, R::CoverThird},
                 {P::Pitcher, R::Ball}, {P::Catcher, R::CoverHome}},
                "ground ball to the mound");
    ExpectRoles({1, 1.0f, {1.5f, -1}, false, false, false}, {{P::Pitcher, R::BackupHome}}, "ground ball right");
    ExpectRoles({1, 0.5f, {0, -3.7f}, false, true, false}, {{P::Catcher, R::Ball}}, "a dribbler");
}

TEST(RoleTables, ALeftSideLineDriveEndsWithThePitcherCoveringThird)
{
    BattedBall b{2, -3.0f, {0, -2.2f}, true, false, false};
    ExpectRoles(b,
                {{P::Pitcher, R::CoverThird}, {P::Shortstop, R::LfRelay}, {P::Third, R::Ball},
                 {P::Second, R::CoverSecond}, {P::First, R::CoverFirst}},
                "line drive left");
    // Just this flag changes, so it alone moves the shortstop from the relay to the ball.
    b.mifTakes = true;
    ExpectRoles(b, {{P::Shortstop, R::Ball}}, "line drive left into the infield");
    // The pitcher is named twice: first the ball he would take, then third.
    int pitcherRoles = 0;
    // Counts over the raw list, because the reduced one would show third alone.
    for (const RoleAssignment& a : RolesInPlay(b, kLimits)) {
        pitcherRoles += a.who == P::Pitcher ? 1 : 0;
    }
    EXPECT_EQ(pitcherRoles, 2);
}

TEST(RoleTables, RightSideLineDriveAndFlyBallSendTheSecondBasemanToTheRelay)
{
    // Zero sideways speed falls to the right for a line drive but to the left for a fly ball, so
    // the two kinds can't share one sign test.
    ExpectRoles({2, 0.0f, {2, 3}, false, false, false},
                {{P::Second, R::RfRelay}, {P::Shortstop, R::CoverSecond}, {P::Third, R::CoverThird}},
                "line drive with vx 0 is the right side");
    ExpectRoles({3, 2.0f, {3, 4}, false, false, false},
                {{P::Second, R::RfRelay}, {P::Shortstop, R::CoverSecond}, {P::Pitcher, R::BackupHome},
                 {P::First, R::CoverFirst}},
                "fly ball right");
    ExpectRoles({3, 0.0f, {-3, 4}, false, false, false},
                {{P::Shortstop, R::LfRelay}, {P::Second, R::CoverSecond}, {P::Third, R::CoverThird}},
                "fly ball with vx 0 is the left side");
}

TEST(RoleTables, PopUpsByDepthAndCentre)
{
    ExpectRoles({4, 0.5f, {0.2f, 2.0f}, false, false, false},
                {{P::Second, R::CfRelay}, {P::Shortstop, R::CoverSecond}}, "deep central pop-up right");
    ExpectRoles({4, 0.5f, {0.9f, 2.0f}, false, false, false}, {{P::Second, R::RfRelay}}, "deep pop-up right");
    ExpectRoles({4, -0.5f, {-0.9f, 2.0f}, false, false, false},
                {{P::Shortstop, R::LfRelay}, {P::Third, R::CoverThird}}, "deep pop-up left");
    // Not deep on the left: the pitcher's first role (third) is replaced.
    ExpectRoles({4, -0.5f, {-0.5f, -1.0f}, false, false, false},
                {{P::Shortstop, R::Ball}, {P::Third, R::Ball}, {P::Pitcher, R::BackupHome}}, "shallow pop-up left");
}

// All three flags are set to show that they give no roles by themselves: kind 0 still yields an
// empty list.
TEST(RoleTables, AnyOtherKindGivesNoRoles) { EXPECT_TRUE(RolesInPlay({0, 1, {}, true, true, true}, kLimits).empty()); }

}  // namespace
}  // namespace pennantry
