#pragma once

#include <vector>

#include "engine/core/vec2.h"
#include "field/defence/fielder_types.h"

namespace pennantry {

// What a fielder is sent to do when the ball is put in play.
enum class FielderRole {
    CoverFirst,
    CoverSecond,
    CoverThird,
    CoverHome,
    Ball,
    BackupHome,
    LfRelay,
    CfRelay,
    RfRelay,
};

struct RoleAssignment {
    FielderPosition who;
    FielderRole role;
    friend bool operator==(const RoleAssignment&, const RoleAssignment&) = default;
};

// The batted ball as the tables read it.
struct BattedBall {
    int trajectory = 0;  // 1 ground ball, 2 line drive, 3 fly ball, 4 pop-up
    float vx = 0;        // its side: negative is left field
    engine::Vec2 landing;
    // Its landing lies in the pitcher's, the catcher's, a middle infielder's zone.
    bool pitcherTakes = false;
    bool catcherTakes = false;
    bool mifTakes = false;
};

// Where a pop-up counts as deep (beyond this y) and central (within this x).
struct PopupLimits {
    float deepY = 0;
    float centralX = 0;
};

// The roles by kind of ball and side of the field, in the order they are
// given: a fielder named twice takes the later role (the earlier one's flags
// stay until the play's reset). Any other kind gives no roles.
std::vector<RoleAssignment> RolesInPlay(const BattedBall& b, const PopupLimits& limits);

// The last role each fielder was given (by FielderPosition), or none.
struct FinalRoles {
    bool given[kFielderCount] = {};
    FielderRole role[kFielderCount] = {};
};
FinalRoles LastRoles(const std::vector<RoleAssignment>& roles);

}  // namespace pennantry
