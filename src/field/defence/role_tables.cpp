/*
 * Turns a batted ball into a list of fielder roles, with one table for each of the four
 * trajectories. RolesInPlay picks the table, which splits on the sign of vx and writes its entries
 * through a small collector. A fielder can be listed twice, and the later entry is the one that
 * stands, so the order of the calls inside a table is part of its result. LastRoles reduces such a
 * list to one final role per fielder.
 */
#include "field/defence/role_tables.h"

namespace pennantry {

namespace {

using P = FielderPosition;
using R = FielderRole;

// Collects assignments in call order and settles the ball-or-otherwise choices from the
// BattedBall. It keeps only a reference to that, so it must not outlive it. Done moves the list
// out and has to be the last call.
class Roles {
public:
    explicit Roles(const BattedBall& b) : b_(b) {}
    void Give(P who, R role) { out_.push_back({who, role}); }
    void BallOr(P who, bool takes, R otherwise) { Give(who, takes ? R::Ball : otherwise); }
    void Outfield(P a, P b, P c)
    {
        for (P f : {a, b, c}) {
            Give(f, R::Ball);
        }
    }
    void Pitcher(R otherwise) { BallOr(P::Pitcher, b_.pitcherTakes, otherwise); }
    void Catcher() { BallOr(P::Catcher, b_.catcherTakes, R::CoverHome); }
    std::vector<RoleAssignment> Done() { return std::move(out_); }

private:
    const BattedBall& b_;
    std::vector<RoleAssignment> out_;
};

void GroundBall(const BattedBall& b, Roles& r)
{
    r.Give(P::First, R::CoverFirst);
    if (b.vx <= 0) {
        r.Give(P::Second, R::CoverSecond);
        r.Give(P::Shortstop, R::Ball);
        r.Give(P::Third, R::Ball);
        r.Outfield(P::Left, P::Center, P::Right);
        // The third baseman is after the ball on this side, so the pitcher takes his base unless
        // the ball lands in the pitcher's own zone.
        r.Pitcher(R::CoverThird);
    } else {
        r.Give(P::Second, R::Ball);
        r.Give(P::Shortstop, R::CoverSecond);
        r.Give(P::Third, R::CoverThird);
        r.Outfield(P::Right, P::Center, P::Left);
        r.Pitcher(R::BackupHome);
    }
    r.Catcher();
}

// A vx of exactly 0 takes the second branch here, while in the other three tables it takes the
// first.
void LineDrive(const BattedBall& b, Roles& r)
{
    r.Outfield(P::Left, P::Center, P::Right);
    r.Pitcher(R::CoverThird);
    r.Catcher();
    if (b.vx < 0) {
        r.BallOr(P::Shortstop, b.mifTakes, R::LfRelay);
        r.Give(P::Third, R::Ball);
        r.Give(P::Second, R::CoverSecond);
        // Overrides the earlier Pitcher call: even if the ball lands in his zone he ends up at
        // third, which the third baseman has left.
        r.Give(P::Pitcher, R::CoverThird);
    } else {
        r.Give(P::Shortstop, R::CoverSecond);
        r.Give(P::Third, R::CoverThird);
        r.BallOr(P::Second, b.mifTakes, R::RfRelay);
        r.Pitcher(R::CoverThird);
    }
    r.Give(P::First, R::CoverFirst);
}

void FlyBall(const BattedBall& b, Roles& r)
{
    if (b.vx <= 0) {
        r.Give(P::Second, R::CoverSecond);
        r.Give(P::Third, R::CoverThird);
        r.BallOr(P::Shortstop, b.mifTakes, R::LfRelay);
        r.Give(P::First, R::CoverFirst);
        r.Outfield(P::Left, P::Center, P::Right);
    } else {
        r.Give(P::First, R::CoverFirst);
        r.BallOr(P::Second, b.mifTakes, R::RfRelay);
        r.Give(P::Shortstop, R::CoverSecond);
        r.Give(P::Third, R::CoverThird);
        r.Outfield(P::Right, P::Center, P::Left);
    }
    r.Pitcher(R::BackupHome);
    r.Catcher();
}

void PopUp(const BattedBall& b, const PopupLimits& limits, Roles& r)
{
    // Both limits are strict. With deepY 5 and centralX 2, a landing at (1, 6) is deep and central
    // and calls for the center field relay; (3, 6) calls for the left or right one by vx, and (1,
    // 5) isn't deep.
    const bool deep = b.landing.y > limits.deepY;
    const bool central = b.landing.x > -limits.centralX && b.landing.x < limits.centralX;
    if (b.vx <= 0) {
        r.Give(P::Second, R::CoverSecond);
        if (deep) {
            r.Give(P::Third, R::CoverThird);
            r.Give(P::Shortstop, central ? R::CfRelay : R::LfRelay);
        } else {
            r.Give(P::Shortstop, R::Ball);
            r.Give(P::Third, R::Ball);
            r.Give(P::Pitcher, R::CoverThird);
        }
        r.Give(P::Left, R::Ball);
        r.Give(P::Center, R::Ball);
        r.Give(P::Right, R::Ball);
    } else {
        r.Give(P::Second, deep ? (central ? R::CfRelay : R::RfRelay) : R::Ball);
        r.Give(P::Shortstop, R::CoverSecond);
        r.Give(P::Third, R::CoverThird);
        r.Give(P::Right, R::Ball);
        r.Give(P::Center, R::Ball);
        r.Give(P::Left, R::Ball);
    }
    r.Give(P::First, R::CoverFirst);
    r.Pitcher(R::BackupHome);
    r.Catcher();
}

}  // namespace

// An unknown trajectory gives an empty list, which leaves the fielders in the roles they already
// had.
std::vector<RoleAssignment> RolesInPlay(const BattedBall& b, const PopupLimits& limits)
{
    Roles r(b);
    switch (b.trajectory) {
    case 1: GroundBall(b, r); break;
    case 2: LineDrive(b, r); break;
    case 3: FlyBall(b, r); break;
    case 4: PopUp(b, limits, r); break;
    default: break;
    }
    return r.Done();
}

// Later entries overwrite earlier ones: a pitcher listed with Ball and then CoverThird comes out
// as CoverThird. given tells a fielder with a role from one who was never listed.
FinalRoles LastRoles(const std::vector<RoleAssignment>& roles)
{
    FinalRoles out;
    for (const RoleAssignment& a : roles) {
        const auto i = static_cast<size_t>(a.who);
        out.given[i] = true;
        out.role[i] = a.role;
    }
    return out;
}

}  // namespace pennantry
