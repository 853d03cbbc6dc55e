#pragma once

#include "league/core/pennantry_settings.h"

namespace pennantry {

// A fielder's ratings as speeds: the difficulty's factor times the table's
// value for the rating (1 to 10; anything else takes the middle value), the
// outfielders' column for players whose category is the outfield.
float DifficultyFactor(PennantrySettings::Difficulty d);
float RunSpeedForRating(int speed, bool outfielder);
float ThrowSpeedForRating(int defense, bool outfielder);

}  // namespace pennantry
