#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class buttonPressed;
class EditTeamManager;
class GlobalSettings;
class Pennantry;
class SaveSystem;
class TeamBadge;
class TeamSelectButton;

// Team selection: one league's clubs at a time under its tab, the chosen
// club's colours and division, the walkthrough switch and Continue, which
// makes the new league (every roster, the franchise's start, its first save
// and backup in the slot chosen on the home page) and opens the hub. Its
// builder sets every handle.
class TeamSelectManager : public engine::Component {
public:
    static inline engine::InstanceSlot<TeamSelectManager> Instance;

    /* LIFECYCLE */
    // Publishes Instance; Continue and the team editor's button off.
    void Awake() override;
    // Every club back to its original name, code and colours and none the
    // user's; the second league's tab; the walkthrough switch from the
    // tutorial flags.
    void Start() override;

    /* HANDLERS */
    void EVRSelected();
    void WVRSelected();
    // A club's button was tapped: it is chosen, or unchosen when it was.
    void teamWasSelected(TeamSelectButton* t);
    void TutorialPressed();
    // Opens the team editor on the chosen club.
    void EditTeam();
    void TeamEdited();
    // Makes the league and opens the hub; on a fault stays here and says why.
    void Continue();
    void Back();

    TeamSelectButton* selectedTeam = nullptr;
    GlobalSettings* gSettings = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* editButton = nullptr;
    buttonPressed* tut = nullptr;
    buttonPressed* EVRButton = nullptr;
    buttonPressed* WVRButton = nullptr;
    engine::Node* EVR = nullptr;
    engine::Node* WVR = nullptr;
    // The team editor's panel and manager.
    engine::Node* editGO = nullptr;
    EditTeamManager* teamEditor = nullptr;
    Pennantry* pny = nullptr;
    // The save system of the game, taken for writing before the first save;
    // none where the league is saved otherwise (tests).
    SaveSystem* saves = nullptr;
    // The chosen club: badge, name, league and division, its three colours.
    TeamBadge* chosenBadge = nullptr;
    engine::Text* chosenName = nullptr;
    engine::Text* chosenDivision = nullptr;
    engine::Node* chosenColorsGO = nullptr;
    std::vector<engine::Image*> chosenColors;
    engine::Text* note = nullptr;

private:
    void ShowLeague(bool first);
    void Choose(TeamSelectButton* t);
    void ShowChosen();
};

}  // namespace pennantry
