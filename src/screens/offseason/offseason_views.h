#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace pennantry {

class OffseasonSceneManager;
class Pennantry;

// The offseason's panels, each at the page's panel place, built shown (the
// builder puts them away as the scene wakes) with its handles set on `m`.

// The champion's badge and the congratulations.
void AddChampionPanel(engine::Node& canvas, OffseasonSceneManager& m);
// Each league's four award winners, with their teams' badges.
void AddAwardsPanel(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m);
// The retiring players' cards, and the pending free agents' with the payroll.
void AddRetiringPanel(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m);
void AddFreeAgentPanel(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m);
// The player card with its way back and its re-sign button, and the re-signing prompt.
void AddPlayerCardAndPrompt(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m);

}  // namespace pennantry
