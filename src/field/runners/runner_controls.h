#pragma once

namespace engine {
class Node;
}

namespace pennantry {

// The names of the runners' buttons in the batting controls.
namespace runner_controls {
inline constexpr const char* kAdvance = "Advance";
inline constexpr const char* kReturn = "Return";
inline constexpr const char* kSteal = "Steal";
}  // namespace runner_controls

// The advance and return buttons (held) and the steal button under the
// batting controls `group`, with what makes them pressable: the two hold
// buttons from contact to the next pitch, the steal button before a pitch
// while runners are on base.
void AddRunnerControls(engine::Node& group);

}  // namespace pennantry
