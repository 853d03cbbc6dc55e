#pragma once

#include "engine/core/material.h"

namespace pennantry::art {

// The plain cap and jersey of a player without a team: greys that no club wears.
const engine::Material& FreeAgentHat();
const engine::Material& FreeAgentJersey();

}  // namespace pennantry::art
