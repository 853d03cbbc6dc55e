/*
 * Builds and runs a panel on which one player of a full roster category is picked for release.
 * LoadPlayerFrames lists the category's players and resets the choice; a tap then goes through
 * SetButtonSelected, which updates the flags, the Continue button and the overlays in turn. The
 * flags in buttonSelected are the single source for both the button and the colours.
 */
#include "screens/common/cards/load_fa_roster_cuts.h"

#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace {
// The chooser's name for a roster category.
const char* CategoryLabel(positionCategory cat)
{
    switch (cat) {
    case positionCategory::CIF:
        return "corner infield";
    case positionCategory::MIF:
        return "middle infield";
    case positionCategory::OF:
        return "outfield";
    case positionCategory::C:
        return "catcher";
    case positionCategory::SP:
        return "starting pitcher";
    case positionCategory::RP:
        return "relief pitcher";
    }
    // Reached only for a value outside the cases above; it keeps the function defined for such a
    // value.
    return "";
}
}  // namespace

std::string CutPromptText(const Player& incoming)
{
    return std::string("Your roster is full at ") + CategoryLabel(incoming.posCat) + ". Choose who makes room for " +
           incoming.position + " " + incoming.fname + " " + incoming.lname + ".";
}

void LoadFaRosterCuts::LoadPlayerFrames(Team& team, positionCategory cat)
{
    players.clear();
    // Old choices refer to the previous list, so they are dropped before the cards are refilled.
    // Continue is recomputed from these flags at the end.
    buttonSelected.assign(kCards, false);
    for (engine::Node* card : Cards) {
        card->SetActive(false);
    }
    size_t k = 0;
    for (const PlayerPtr& p : team.players) {
        if (p == nullptr || p->posCat != cat) {
            continue;
        }
        // Both the list and the cards fill in team order, so card k shows players[k] and a tapped
        // index can be used on either.
        players.push_back(p.get());
        // More players of a category than cards: the rest stay in the list, undrawn.
        if (k < Cards.size()) {
            FillCard(*Cards[k], *p, nullptr);
            SetOverlay(*Cards[k], card_colors::kClear);
            ++k;
        }
    }
    ContinueButtonInteractable();
}

void LoadFaRosterCuts::SetButtonSelected(int index)
{
    for (int i = 0; i < kCards; ++i) {
        // One pass toggles the tapped card and clears the others. With card 1 chosen, a tap on 2
        // gives {false, false, true}; a second tap on 2 leaves none chosen.
        buttonSelected[static_cast<size_t>(i)] = i == index ? !buttonSelected[static_cast<size_t>(i)] : false;
    }
    ContinueButtonInteractable();
    updateButtonSpritesWhenSelected();
}

void LoadFaRosterCuts::ContinueButtonInteractable()
{
    bool any = false;
    for (bool chosen : buttonSelected) {
        any = any || chosen;
    }
    continueButton->interactable = any;
}

void LoadFaRosterCuts::updateButtonSpritesWhenSelected()
{
    for (size_t i = 0; i < Cards.size(); ++i) {
        SetOverlay(*Cards[i], buttonSelected[i] ? card_colors::kChosenCard : card_colors::kClear);
    }
}

LoadFaRosterCuts* AddRosterCutChooser(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                                      std::function<void(int)> onCardTapped, std::function<void()> onContinue)
{
    namespace ui = engine::ui;
    TitledPanel panel = AddTitledPanel(parent, std::move(name), rect, "Choose a player to release");
    auto* chooser = panel.node->AddComponent<LoadFaRosterCuts>();
    chooser->pny = &pny;
    const float gap = style::kGap;
    // The cards share what is left after a gap at each side and between neighbours. For a width of
    // 980 and a gap of 20 each card is 300 wide, at x 20, 340 and 660.
    const float cardW = (rect.w - 2 * gap - (LoadFaRosterCuts::kCards - 1) * gap) / LoadFaRosterCuts::kCards;
    const float cardH = rect.h - kPanelTitleHeight - 88;
    for (int k = 0; k < LoadFaRosterCuts::kCards; ++k) {
        const engine::Rect r{gap + static_cast<float>(k) * (cardW + gap), kPanelTitleHeight + 8, cardW, cardH};
        chooser->Cards[static_cast<size_t>(k)] =
            AddPlayerCard(*panel.node, "Card" + std::to_string(k), r, {}, [chooser, onCardTapped, k] {
                // The choice is updated before the hook runs, so the screen's handler already sees
                // the new flags. k is captured by value, which gives each button its own index.
                chooser->SetButtonSelected(k);
                if (onCardTapped) {
                    onCardTapped(k);
                }
            });
    }
    chooser->continueButton = ui::AddButton(*panel.node, "Continue", {rect.w - 236, rect.h - 72, 220, 56}, "Continue",
                                            std::move(onContinue), art::ButtonSprite(), style::kAction);
    ButtonCaption(chooser->continueButton)->color = {1, 1, 1, 1};
    chooser->continueButton->interactable = false;
    panel.node->SetActive(false);
    return chooser;
}

}  // namespace pennantry
