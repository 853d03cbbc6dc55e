#pragma once

#include <array>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Node;
}

namespace pennantry {

class BaseRole;
struct Ballpark;

// The diamond's fixed points and the landing zones: the base points that
// runners and fielders run to and throws aim at, the relay and backing-up
// spots (each a node, so a throw can aim at it), the four bases, and the
// zones whose bounds hand a landing ball to the pitcher, the catcher or a
// middle infielder. The same three landing zones are the triggers whose
// exit by the ball's shadow sends those fielders back to their bases.
class Field : public engine::Component {
public:
    static inline engine::InstanceSlot<Field> Instance;

    void Awake() override { Instance.Publish(this); }

    // Its points as child nodes of `fieldNode`, from the park.
    void PlacePoints(const Ballpark& park);

    // First, second, third for 1, 2, 3; null for anything else (home plate
    // is never looked up this way).
    BaseRole* getBase(int b) const;
    // 1..4, home included; null outside.
    BaseRole* BaseAt(int b) const;
    // The base point of base 1..4 (null outside).
    engine::Node* BasePoint(int b) const;

    engine::Node* first = nullptr;
    engine::Node* second = nullptr;
    engine::Node* third = nullptr;
    engine::Node* home = nullptr;
    engine::Node* lfCutoff = nullptr;
    engine::Node* cfCutoff = nullptr;
    engine::Node* rfCutoff = nullptr;
    engine::Node* backupFirst = nullptr;
    engine::Node* backupThird = nullptr;
    engine::Node* backupHome = nullptr;
    // First, second, third, home.
    std::array<BaseRole*, 4> bases{};
    engine::Shape pitcherZone;
    engine::Shape CatcherZone;
    engine::Shape infielderCutoff;
    float popupDeepY = 0;
    float popupCentralX = 0;
};

}  // namespace pennantry
