#pragma once

#include "engine/core/color.h"

namespace engine {
class Node;
}

namespace pennantry {

class FrontOfficeSceneManager;
class Team;

// The panels of the front office's main panel, each setting its handles on
// the manager and binding its buttons; `ink` fills the marks and bars.
void AddMeterPanel(engine::Node& main, const Team& team, FrontOfficeSceneManager& m);
void AddFacilityPanel(engine::Node& main, engine::Color ink, FrontOfficeSceneManager& m);
void AddPricePanel(engine::Node& main, engine::Color ink, FrontOfficeSceneManager& m);
void AddPayrollPanel(engine::Node& main, engine::Color ink, FrontOfficeSceneManager& m);

// What opens in the main panel's place: the upgrade prompt, the owner's
// answer and the three meters' explanations.
void AddFrontOfficePrompts(engine::Node& canvas, FrontOfficeSceneManager& m);

}  // namespace pennantry
