#pragma once

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace pennantry {

// The close button of an overlay popup: hides its own popup, then lets the
// overlay tidy what goes with it.
class uiPopup : public engine::Component {
public:
    void ClosePitchSpeed();
    void CloseExitVelo();

    engine::Node* go = nullptr;
};

}  // namespace pennantry
