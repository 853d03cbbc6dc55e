#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Node;
class Rigidbody2D;
}  // namespace engine

namespace pennantry {

// The bat the batter throws away after contact: shown at his hands, tossed
// up and aside, and lying still once it falls into the bat's ground.
class BatFlip : public engine::Component {
public:
    static inline engine::InstanceSlot<BatFlip> Instance;

    void Awake() override { Instance.Publish(this); }

    // 0 throws nothing; 1 to 4 (the kind of batted ball, 4 a pop-up) throw
    // the bat, any other value shows it without a toss.
    void FlipBat(int trajectory);
    void HitGround();

    /* Set by the scene */
    engine::Rigidbody2D* bat = nullptr;
    engine::Node* bat_go = nullptr;
    engine::Node* hands = nullptr;  // where a thrown bat starts (the batter)
};

// The strip below the batter where a thrown bat comes to rest.
class BatGround : public engine::Component {
public:
    void OnTriggerEnter(engine::Node& other) override;
};

}  // namespace pennantry
