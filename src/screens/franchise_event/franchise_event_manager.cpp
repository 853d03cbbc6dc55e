/*
 * Runs one between-games card from the draw to the way out. Start draws the card and shows it as
 * news or as a question; after that both buttons enter through ContinueScene, where _Answered and
 * the card's kind decide whether a press judges an answer or leaves. A right answer asks for the
 * reward and saves the league only if something was paid. Either outcome ends in the one-button
 * layout, whose button leads to Leave. The builder must have set the handles before Start, which
 * writes through them without a null check.
 */
#include "screens/franchise_event/franchise_event_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/franchise/event_reward.h"
#include "screens/common/load_bytes.h"
#include "screens/common/player_display.h"
#include "screens/franchise_event/franchise_event_scene.h"

namespace pennantry {

namespace {

// Adjacent literals without a comma join into one string, so the last two lines are a single
// remark. A comma forgotten between two remarks would merge them just as quietly.
constexpr const char* kRightRemarks[] = {
    "Coach, we've heard rumors Team Ownership has given you a performance bonus, Can you confirm that?",
    "Coach, Have you heard you're the favorite to win Coach of the Year?",
    "Coach, We're starting to wonder if you might end up in the Coaching Hall of Fame one day...",
    "Coach, Did I ask you that question last week?",
    "Well, at least you've got a stronger grasp of the blatantly obvious. Better than the last coach, that's for "
    "sure.",
};

constexpr const char* kWrongRemarks[] = {
    "Uhhh, Coach? You have met your players before, right? The fanbase is going to have a field day with that "
    "answer...",
    "Coach, we are starting to wonder if you are the right person for the job.",
    "Coach, we've heard rumors you've lost the locker room, but it's now clear you've never had it.",
    "Coach, if you were a contestant on Survivor, I think you'd be voted off the island first.",
    "*Winces in pain* That's gonna be a yikes for me dawg.",
    "Uhhh, Coach? Have you been to the eye doctor recently? You should get your eyes checked.",
};

// Moves `node` halfway towards `other`: a lone player or a lone button stands
// between the two places of a pair.
void StandBetween(engine::Node& node, const engine::Node& other)
{
    // Only x changes, and it is worked out from where the node stands now: 520 and 120 give 320. A
    // second call would move it again, to 220, so it must run once per card.
    node.position.x = (node.position.x + other.position.x) / 2;
}

// N is taken from the array, so a remark can be added without touching a count. The range includes
// its upper end, hence N - 1. The draw uses the looks stream because a remark changes words only.
template <size_t N>
std::string Remark(const char* const (&remarks)[N])
{
    return remarks[engine::LooksRandom().RangeInclusive(0, static_cast<int>(N) - 1, "event.remark")];
}

}  // namespace

void FranchiseEventManager::Awake() { Instance.Publish(this); }

void FranchiseEventManager::Start()
{
    _Answered = false;
    // The draw must come first: ShowCard reads the kind, text, answers and players it leaves in
    // fevent.
    fevent.CreateEvent();
    ShowCard();
}

void FranchiseEventManager::ShowCard()
{
    question->text = fevent.eventText;
    if (fevent.IsNews()) {
        header->text = "Breaking News";
        OneWayOn();
        // The card's node is reached as button2's parent, so the buttons must stay direct children
        // of the card. OneWayOn sets the button's x and this call its y, so neither undoes the
        // other.
        LayOutNewsCard(*button2->parent());
    } else {
        header->text = "Reporter Question";
        answer1->text = fevent.answers[0];
        answer2->text = fevent.answers[1];
    }
    ShowPortraits();
}

void FranchiseEventManager::ShowPortraits()
{
    Team* team = pny->userTeam;
    // These are borrowed pointers; fevent's own handles keep the players. A rating question fills
    // only the first place, and a card without players hides both portraits.
    Player* first = fevent.isComparison ? fevent.player1.get() : fevent.player.get();
    Player* second = fevent.isComparison ? fevent.player2.get() : nullptr;
    portrait1->node().SetActive(first != nullptr);
    portrait2->node().SetActive(second != nullptr);
    if (first == nullptr) {
        return;
    }
    portrait1->Init(team, first);
    if (second != nullptr) {
        portrait2->Init(team, second);
    } else {
        // The hidden second portrait still lends its position: 200 and 600 put the lone one at
        // 400, the middle of the card.
        StandBetween(portrait1->node(), portrait2->node());
    }
}

void FranchiseEventManager::ContinueScene(int i)
{
    // On a question the first press answers and the next one leaves; news leaves at once. When
    // leaving, `i` is not looked at, so it does not matter which button was left standing.
    if (_Answered || fevent.IsNews()) {
        Leave();
        return;
    }
    // Set before the answer is judged, so one card can ask for its reward only once.
    _Answered = true;
    Answered(i);
}

void FranchiseEventManager::Answered(int i)
{
    if (fevent.IsRight(i)) {
        AnsweredCorrectly();
    } else {
        AnsweredIncorrectly();
    }
}

void FranchiseEventManager::AnsweredCorrectly()
{
    // The amount paid decides both the extra sentence and the save: with 0 the remark stands alone
    // and nothing is written.
    const int paid = AnswerEventCard(*pny, true);
    std::string remark = "\"" + Remark(kRightRemarks) + "\"";
    // Once a day: a card seen again says nothing of Bytes it does not pay.
    if (paid > 0) {
        remark += "<br><br>You've been awarded " + std::to_string(paid) + " Bytes.";
    }
    ShowAnswer("Correct", remark);
    // Refreshed after the payment, so the counter is not read too early.
    counter->loadBytes();
    if (paid > 0) {
        SaveReward();
    }
}

void FranchiseEventManager::SaveReward()
{
    // The reward changes the league for good, so it is saved at once rather
    // than left in memory until the next day's save.
    try {
        pny->SaveGame();
    } catch (const std::exception& e) {
        // The exception ends here, so the player can still press Continue after a failed save.
        engine::Log(std::string("franchise_event: the reward was not saved: ") + e.what());
        note->text = "The league could not be saved just now; the Bytes are kept for the next save.";
    }
}

void FranchiseEventManager::AnsweredIncorrectly()
{
    AnswerEventCard(*pny, false);
    ShowAnswer("Incorrect", Remark(kWrongRemarks));
}

void FranchiseEventManager::ShowAnswer(const char* title, const std::string& remark)
{
    header->text = title;
    question->text = remark;
    OneWayOn();
}

void FranchiseEventManager::OneWayOn()
{
    answer2->text = "Continue";
    button1->SetActive(false);
    // Hiding button1 does not move it, so its x still serves to find the middle.
    StandBetween(*button2, *button1);
}

void FranchiseEventManager::Leave()
{
    // The backup is a second copy of a save already written: when it cannot
    // be made, the league is still whole, so the day goes on.
    try {
        LeaveEventCard(*pny);
    } catch (const std::exception& e) {
        engine::Log(std::string("franchise_event: no backup of the save: ") + e.what());
    }
    // If the hub cannot be loaded the card stays open, and another press runs all of Leave again,
    // the backup included.
    if (!LoadSceneIfRegistered(scenes::kFranchiseHome)) {
        note->text = "The franchise hub is not in the game yet.";
    }
}

}  // namespace pennantry
