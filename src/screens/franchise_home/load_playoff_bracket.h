#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;
class Team;
class Tournament;

// The post-season bracket as far as it has come, drawn when its panel
// starts: per league the four quarter-finalists, the two semi-finalists and
// the finalist. The user team's labels, and in the large bracket the
// champion's once there is one, stand out.
class LoadPlayoffBracket : public engine::Component {
public:
    // Label indices: per league (first league 0..6, second 7..13) the
    // quarter-finals 1_1..1_4, the semi-finals 2_1, 2_2 and the finalist 3_1.
    static constexpr int kLabels = 14;
    static constexpr int kPerLeague = 7;
    // "EVR1_1" ... "WVR3_1", in label order.
    static std::string LabelName(int index);

    void Start() override;
    void Draw();

    Pennantry* pny = nullptr;
    Tournament* playoffs = nullptr;
    // EVR1_1..EVR1_4, EVR2_1, EVR2_2, EVR3_1, then the same for WVR.
    std::array<engine::Text*, kLabels> labels{};
    // A stripe of the team's colour on each label's slot.
    std::array<engine::Image*, kLabels> chips{};
    // The large bracket: finalists by full name, the champion marked.
    bool expanded = false;

private:
    void Put(int index, const Team* team);

    // The team each label shows, null while its round is not reached.
    std::array<const Team*, kLabels> shown_{};
};

}  // namespace pennantry
