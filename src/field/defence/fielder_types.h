#pragma once

#include "field/park/ballpark.h"

namespace pennantry {

// The nine fielders, in the order the field's roles use (the park's own).
using FielderPosition = FielderSpot;

// What a fielder is doing. `Caught` is never entered: a catch goes straight
// on to the next decision.
enum class FielderState { Idle, RunToPosition, RunToBall, RunToBase, Catching, Caught, Throw, Tag };

// How far along the state is.
enum class FielderSubState { none, inProgress, Interupt, Complete };

// A fielder's next move as a plain record.
struct FielderAction {
    enum class Action { Throw, RunToTarget, Wait };
    Action action = Action::Wait;
};

inline bool IsOutfielder(FielderPosition p)
{
    return p == FielderPosition::Left || p == FielderPosition::Center || p == FielderPosition::Right;
}

}  // namespace pennantry
