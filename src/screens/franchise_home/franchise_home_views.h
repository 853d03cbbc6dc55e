#pragma once

#include "engine/gfx/rect.h"

namespace engine {
class Node;
}

namespace pennantry {

class LoadPlayoffBracket;
class LoadUpcomingGames;
class Pennantry;
class loadDivStandings;

// The hub's league views, each a titled panel under the canvas with the
// names its component and the tests use (franchise_home_scene.h).

// "Schedule": the six upcoming games.
LoadUpcomingGames* AddUpcomingGames(engine::Node& canvas, engine::Rect rect, Pennantry& pny);
// "Matchup": the user team and the day's opponent.
engine::Node* AddMatchupPanel(engine::Node& canvas, engine::Rect rect, Pennantry& pny);
// "Standings": a division's four teams and the next-division button.
loadDivStandings* AddDivisionStandings(engine::Node& canvas, engine::Rect rect, Pennantry& pny);
// The bracket's fourteen labels in `area` of `panel`, small (codes) or
// expanded (the finalists by name, the champion marked).
LoadPlayoffBracket* AddBracket(engine::Node& panel, engine::Rect area, Pennantry& pny, bool expanded);

}  // namespace pennantry
