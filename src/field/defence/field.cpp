/*
 * Builds the field's named points as child nodes from the park's data, copies its landing zones,
 * and looks bases up by number. PlacePoints leaves bases alone, so getBase and BaseAt return null
 * until it is filled.
 */
#include "field/defence/field.h"

#include "engine/scene/node.h"
#include "field/park/ballpark.h"

namespace pennantry {

namespace {

engine::Node* Point(engine::Node& parent, const char* name, engine::Vec2 at)
{
    engine::Node* n = parent.AddChild(name);
    n->position = at;
    return n;
}

}  // namespace

// Adds ten child nodes per call, so a second call would add ten more and repoint the fields at
// those.
void Field::PlacePoints(const Ballpark& park)
{
    engine::Node& n = node();
    first = Point(n, "first", park.firstBase);
    second = Point(n, "second", park.secondBase);
    third = Point(n, "third", park.thirdBase);
    home = Point(n, "home", park.homePlate);
    lfCutoff = Point(n, "lfCutoff", park.relayLeft);
    cfCutoff = Point(n, "cfCutoff", park.relayCenter);
    rfCutoff = Point(n, "rfCutoff", park.relayRight);
    backupFirst = Point(n, "backupFirst", park.backupFirst);
    backupThird = Point(n, "backupThird", park.backupThird);
    backupHome = Point(n, "backupHome", park.backupHome);
    pitcherZone = park.pitcherZone;
    CatcherZone = park.catcherZone;
    infielderCutoff = park.infielderZone;
    popupDeepY = park.popupDeepY;
    popupCentralX = park.popupCentralX;
}

BaseRole* Field::getBase(int b) const { return b >= 1 && b <= 3 ? bases[static_cast<size_t>(b - 1)] : nullptr; }

// Base 4 reads bases[3] here, where getBase(4) gives null; 0 and 5 give null in both.
BaseRole* Field::BaseAt(int b) const { return b >= 1 && b <= 4 ? bases[static_cast<size_t>(b - 1)] : nullptr; }

engine::Node* Field::BasePoint(int b) const
{
    switch (b) {
    case 1: return first;
    case 2: return second;
    case 3: return third;
    case 4: return home;
    default: return nullptr;
    }
}

}  // namespace pennantry
