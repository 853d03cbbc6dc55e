/*
 * Lays out the advance, return and steal buttons and switches them on and off with the game state.
 * AddRunnerControls puts a component on each button's node to act on its input, then adds one gate
 * to the group that holds references to all three. The gate changes only whether a button can be
 * pressed; the hold flags and the steal itself are handled by the other components.
 */
#include "field/runners/runner_controls.h"

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "field/game/game_manager.h"
#include "field/runners/runner_buttons.h"
#include "field/runners/runner_manager.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace {

// Makes the runners' buttons pressable only when they mean something.
class RunnerControlsGate : public engine::Component {
public:
    RunnerControlsGate(engine::Button& advance, engine::Button& back, engine::Button& steal)
        : advance_(advance), back_(back), steal_(steal)
    {
    }

    void Awake() override
    {
        // Nothing can be pressed until a game state says so, as the subscription reports only
        // later changes.
        SetRunButtons(false);
        steal_.interactable = false;
        subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
    }
    void OnDestroy() override { subscription_.Reset(); }

private:
    void OnGameStateChanged(GameState s)
    {
        // States not named here leave the buttons as they were, so the run buttons stay pressable
        // through EndPlay until PrePitch turns them off.
        switch (s) {
        case GameState::InPlay: SetRunButtons(true); break;
        case GameState::PrePitch:
            SetRunButtons(false);
            // The runner manager heard PrePitch first and stands everyone on his base.
            steal_.interactable = RunnerManager::Instance && RunnerManager::Instance->RunnerCount() > 0;
            break;
        // A steal can be asked for only before the pitch, so its button goes off as soon as the
        // ball is on its way.
        case GameState::MidPitch:
        case GameState::EndGame:
        case GameState::Derby:
            SetRunButtons(false);
            steal_.interactable = false;
            break;
        default: break;
        }
    }
    void SetRunButtons(bool on) { advance_.interactable = back_.interactable = on; }

    engine::Button& advance_;
    engine::Button& back_;
    engine::Button& steal_;
    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace

void AddRunnerControls(engine::Node& group)
{
    namespace ui = engine::ui;
    constexpr float kWidth = 220;
    constexpr float kHeight = 72;
    const float right = 1280 - kWidth - style::kMargin;
    // Above the swing button: return, then advance nearest the thumb.
    engine::Button* advance = ui::AddButton(group, runner_controls::kAdvance,
                                        {right, 720 - 96 - kHeight - 2 * style::kMargin, kWidth, kHeight}, "Run", nullptr,
                                        nullptr, style::kGo);
    advance->node().AddComponent<runForwards>();
    // One button height and one margin above advance: its top is at 480 less three margins,
    // against 552 less two, with y growing downward.
    engine::Button* back = ui::AddButton(group, runner_controls::kReturn,
                                     {right, 720 - 96 - 2 * kHeight - 3 * style::kMargin, kWidth, kHeight}, "Back",
                                     nullptr, nullptr, style::kStop);
    back->node().AddComponent<runBackwards>();
    // Above the pitch button.
    engine::Button* steal = ui::AddButton(group, runner_controls::kSteal,
                                      {style::kMargin, 720 - 96 - kHeight - 2 * style::kMargin, kWidth, kHeight}, "Steal",
                                      nullptr, nullptr, style::kAction);
    auto* stealer = steal->node().AddComponent<RunnersSteal>();
    stealer->buttonImg = steal->node().GetComponent<engine::Image>();
    // Steal acts on a click, not while held, so it needs a listener; the captured component sits
    // on the button's own node.
    steal->onClick.AddListener([stealer] { stealer->StealButtonPressed(); });
    // Added last because the gate takes references to all three buttons, which must live as long
    // as it does.
    group.AddComponent<RunnerControlsGate>(*advance, *back, *steal);
}

}  // namespace pennantry
