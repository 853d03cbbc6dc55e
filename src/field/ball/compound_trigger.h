#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace pennantry {

// One trigger made of many overlapping shapes (a wall, the home-run line):
// each other object is told it entered when the first shape meets it and
// that it left when the last one stops, however many shapes it overlaps.
// A move from one shape to the next in one overlap pass (out of one, into
// the other) is no exit: an exit waits for the next step, and an enter
// before then takes it back. An object destroyed inside is told at once,
// while it still exists; one destroyed with its exit waiting is dropped.
class CompoundTrigger : public engine::Component {
public:
    // Makes every node of `parts` (each with its own trigger) a part of this.
    void Join(const std::vector<engine::Node*>& parts);

    // The next step: exits still standing are delivered.
    void FixedUpdate() override;
    // Whether `other` is inside now (an exit waiting counts as out).
    bool Inside(const engine::Node& other) const;

protected:
    virtual void OnCompoundEnter(engine::Node& other) = 0;
    virtual void OnCompoundExit(engine::Node& other) { (void)other; }

private:
    friend class CompoundPart;
    void PartEntered(engine::Node& other);
    void PartLeft(engine::Node& other);

    struct Contact {
        int shapes = 0;
        bool exitPending = false;
        // Expires with the other object's collider, when it has one.
        std::weak_ptr<int> life;
        bool tracked = false;
    };
    std::map<engine::Node*, Contact> contacts_;
};

// A shape of a compound trigger: hands its contacts on.
class CompoundPart : public engine::Component {
public:
    explicit CompoundPart(CompoundTrigger& owner) : owner_(owner) {}
    void OnTriggerEnter(engine::Node& other) override { owner_.PartEntered(other); }
    void OnTriggerExit(engine::Node& other) override { owner_.PartLeft(other); }

private:
    CompoundTrigger& owner_;
};

}  // namespace pennantry
