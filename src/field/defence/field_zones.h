#pragma once

#include "engine/scene/component.h"

namespace pennantry {

// A zone of the field that reassigns fielders as the play moves on: the
// ball's shadow leaving the catcher's, the pitcher's or the middle
// infielders' zone (while the ball is in play and not thrown) sends those
// fielders back to their bases; an outfielder leaving the outfield stops
// chasing.
class FieldZone : public engine::Component {
public:
    enum class Kind { Catcher, Pitcher, InfielderCutoff, Outfield };
    explicit FieldZone(Kind kind) : kind_(kind) {}

    void OnTriggerExit(engine::Node& other) override;

private:
    Kind kind_;
};

}  // namespace pennantry
