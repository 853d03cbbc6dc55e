#pragma once

namespace engine {
class Node;
}

namespace pennantry {

class DraftManager;
class Pennantry;

// The draft room's panels, each over the whole canvas, built shown (the
// builder puts them away as the scene wakes): the list of prospects, the
// prospect's card, the cut chooser, the results, the skip prompt and the
// information panel.
void AddDraftees(engine::Node& canvas, Pennantry& pny, DraftManager& m);
void AddDrafteeCard(engine::Node& canvas, DraftManager& m);
void AddDraftCutChooser(engine::Node& canvas, Pennantry& pny, DraftManager& m);
void AddDraftResults(engine::Node& canvas, DraftManager& m);
void AddSkipConfirm(engine::Node& canvas, DraftManager& m);
void AddDraftInfo(engine::Node& canvas, DraftManager& m);

}  // namespace pennantry
