#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "screens/franchise_event/franchise_event.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class LoadBytes;
class PlayerDisplay;

// The between-games card: draws it when the screen starts and shows it;
// a reporter's question is answered with one of its two buttons, then the
// remaining button leaves the card (a news card offers only that one). Its
// builder sets every handle.
class FranchiseEventManager : public engine::Component {
public:
    static inline engine::InstanceSlot<FranchiseEventManager> Instance;

    explicit FranchiseEventManager(Pennantry& league) : pny(&league), fevent(league) {}

    /* LIFECYCLE */
    void Awake() override;
    // Draws the card and shows it.
    void Start() override;

    /* HANDLERS (the first button calls ContinueScene(0), the second ContinueScene(1)) */
    // An answered question or a news card: the backup of the day's save, then
    // the franchise hub. Otherwise the answer `i`.
    void ContinueScene(int i);
    void Answered(int i);
    // The remark, and the day's reward if it is still open, saved at once.
    void AnsweredCorrectly();
    void AnsweredIncorrectly();

    Pennantry* pny = nullptr;
    engine::Text* header = nullptr;
    engine::Text* question = nullptr;
    engine::Text* answer1 = nullptr;
    engine::Text* answer2 = nullptr;
    FranchiseEvent fevent;
    engine::Node* button1 = nullptr;
    engine::Node* button2 = nullptr;
    // The question has been answered.
    bool _Answered = false;
    // The players asked about, in the team's uniform: a comparison's over
    // their answers, a rating question's alone between them.
    PlayerDisplay* portrait1 = nullptr;
    PlayerDisplay* portrait2 = nullptr;
    LoadBytes* counter = nullptr;
    // Says why the card stayed.
    engine::Text* note = nullptr;

private:
    void ShowCard();
    void ShowPortraits();
    // The card after an answer: its remark and one way on.
    void ShowAnswer(const char* title, const std::string& remark);
    // The first button goes; the second, "Continue", stands alone in the middle.
    void OneWayOn();
    void SaveReward();
    void Leave();
};

}  // namespace pennantry
