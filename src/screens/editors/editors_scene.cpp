/*
 * Builds the node trees of the lineup, rotation and fielding editors and connects taps to the
 * components that do the editing. Each builder makes the page, stops if it has no canvas, sets up
 * the cards and the component, and finishes the scene last. The node names given here make up the
 * paths that the editors functions return, so renaming a node means changing its path too. The
 * lineup and rotation cards are created without a player; their components fill them in Start.
 */
#include "screens/editors/editors_scene.h"

#include <array>

#include "art/ui_sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/defense_card.h"
#include "screens/common/cards/pitcher_card.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/editors/defense_positioning.h"
#include "screens/editors/editor_page.h"
#include "screens/editors/lineup_manager.h"
#include "screens/editors/load_rotation_frames.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// Appended to a card's path to reach its tap target, hence the leading slash.
constexpr const char* kButton = "/player card Button";

// The nine batting places, one row each under the title.
constexpr float kLineupTop = 96;
constexpr float kLineupRow = 60;
// Measured from one row's top to the next, so 67 - 60 leaves a gap of 7. The ninth row starts at
// 96 + 8 * 67 = 632 and ends at 692.
constexpr float kLineupStep = 67;

// Two rows of three pitchers, under their headings.
constexpr float kPitcherRow = 78;
// Three steps take 252 units; with the 40 kept for the heading that is 292, inside the 300 each
// role gets.
constexpr float kPitcherStep = 84;

// Where each fielding tile stands, as on a field seen from behind home plate.
constexpr float kTileW = 230;
constexpr float kTileH = 104;
// Paired by index with DefensePositioning::kPositions: both must keep the same order, and each
// position needs a place here. A point is the tile's top left corner, so the DH tile covers x 1026
// to 1256 and y 606 to 710.
constexpr engine::Point2 kTilePlaces[] = {
    {525, 596},  // C
    {330, 330},  // SS
    {720, 330},  // 2B
    {930, 460},  // 1B
    {120, 460},  // 3B
    {1026, 606}, // DH
    {120, 170},  // LF
    {525, 110},  // CF
    {930, 170},  // RF
};

// The button's handler keeps a reference to `frames`, so the component must live as long as the
// button. The panel starts hidden, and frames.Info has to be set before a tap reaches ShowInfo,
// which uses it without a check.
void AddInfoPanel(engine::Node& canvas, LoadRotationFrames& frames)
{
    TitledPanel info = AddTitledPanel(canvas, "Info", {240, 120, 800, 440}, "How the rotation works");
    engine::Text* body = ui::AddText(
        *info.node, "Text", {24, kPanelTitleHeight + 8, 752, 290},
        "Your three starters take the mound in turn, one game each, in the order they are listed. "
        "The relievers come on when a starter tires.\n\n"
        "Tap a starter and then a reliever to swap their roles: the reliever joins the rotation and the "
        "starter goes to the bullpen. An injury fill-in (marked red) keeps his role.",
        style::kBodySize);
    body->valign = engine::TextVAlign::Top;
    // The left edge at 800 - 244 = 556 lets the 220 wide button end 24 units before the panel's
    // right edge, the same margin as the text has on the left.
    engine::Button* back = ui::AddButton(*info.node, "ResetView", {800 - 244, 440 - 76, 220, 56}, "Back to pitchers",
                                         [&frames] { frames.ResetView(); }, art::ButtonSprite(), style::kAction);
    ButtonCaption(back)->fontSize = style::kBodySize;
    info.node->SetActive(false);
    frames.Info = info.node;
}

}  // namespace

std::string editors::LineupCard(int i) { return "Canvas/Lineup/card" + std::to_string(i); }
std::string editors::LineupCardButton(int i) { return LineupCard(i) + kButton; }
std::string editors::RotationCard(int i)
{
    // The row comes from i < 3 and the card within it from i % 3: card 4 is
    // "Canvas/Pitchers/RPCards/card1".
    return std::string(kPitchers) + (i < 3 ? "/SPCards/card" : "/RPCards/card") + std::to_string(i % 3);
}
std::string editors::RotationCardButton(int i) { return RotationCard(i) + kButton; }
std::string editors::DefenseCard(const std::string& position) { return "Canvas/Field/" + position; }
std::string editors::DefenseCardButton(const std::string& position) { return DefenseCard(position) + kButton; }

void BuildLineupScene(engine::Scene& scene, GameSession& session)
{
    Pennantry& pny = session.league();
    EditorPage page = AddEditorPage(scene, pny, "Lineup", "Tap two players to swap their batting places.");
    if (page.canvas == nullptr) {
        return;
    }
    auto* manager = page.canvas->AddComponent<LineupManager>();
    auto* frames = page.canvas->AddComponent<loadLineupFrames>();
    manager->pny = &pny;
    manager->loadLineup = frames;
    manager->note = page.note;
    frames->pny = &pny;
    // Points at the manager's vector, not at its elements, so the cards pushed below are seen even
    // when the vector moves its storage.
    frames->Cards = &manager->Cards;
    engine::Node* rows = ui::AddGroup(*page.canvas, "Lineup", {24, kLineupTop, 1232, 9 * kLineupStep});
    for (int i = 0; i < 9; ++i) {
        const float y = static_cast<float>(i) * kLineupStep;
        engine::Text* order = ui::AddText(*rows, "order" + std::to_string(i), {0, y, 44, kLineupRow},
                                          std::to_string(i + 1), style::kPanelTitleSize, engine::TextAlign::Center);
        order->bold = true;
        manager->Cards.push_back(
            AddPlayerCardRow(*rows, "card" + std::to_string(i), {52, y, 1180, kLineupRow}, nullptr));
    }
    for (engine::Node* card : manager->Cards) {
        // The overlay's address is what the manager later finds the card by. The pointer is
        // captured by value, because the local variable ends with each pass of the loop.
        engine::Image* overlay = &CardOverlay(*card);
        CardButton(*card).onClick.AddListener([manager, overlay] { manager->updateButtonSpritesWhenSelected(overlay); });
    }
    FinishEditorScene(scene, session, pny);
}

void BuildRotationScene(engine::Scene& scene, GameSession& session)
{
    Pennantry& pny = session.league();
    EditorPage page = AddEditorPage(scene, pny, "Rotation", "Tap a starter and a reliever to swap their roles.");
    if (page.canvas == nullptr) {
        return;
    }
    // The cards come first, so that each PitcherCard has started before the editor draws them.
    engine::Node* pitchers = ui::AddGroup(*page.canvas, "Pitchers", {24, 96, 1232, 600});
    std::array<PitcherCard*, 6> pCards{};
    for (int row = 0; row < 2; ++row) {
        const float top = static_cast<float>(row) * 300;
        engine::Text* heading = ui::AddText(*pitchers, row == 0 ? "SPHeading" : "RPHeading", {0, top, 600, 34},
                                            row == 0 ? "Starters" : "Relievers", style::kPanelTitleSize);
        heading->bold = true;
        engine::Node* cards =
            ui::AddGroup(*pitchers, row == 0 ? "SPCards" : "RPCards", {0, top + 40, 1232, 3 * kPitcherStep});
        for (int k = 0; k < 3; ++k) {
            engine::Node* card = AddPlayerCardRow(*cards, "card" + std::to_string(k),
                                                  {0, static_cast<float>(k) * kPitcherStep, 1232, kPitcherRow}, nullptr);
            // Relievers follow starters, so row 1, k 2 lands in slot 5. LoadRotationFrames and
            // editors::RotationCard count on this numbering.
            pCards[static_cast<size_t>(row * 3 + k)] = AddPitcherCard(*card, pny);
        }
    }
    auto* frames = page.canvas->AddComponent<LoadRotationFrames>();
    frames->pny = &pny;
    frames->note = page.note;
    frames->Pitchers = pitchers;
    frames->pCards = pCards;
    // Each handler holds its own card pointer, and CardSelected reads the player from the card at
    // the tap, so the handlers stay valid when the cards get other players.
    for (PitcherCard* pc : pCards) {
        pc->b->onClick.AddListener([frames, pc] { frames->CardSelected(*pc); });
    }
    engine::Button* show = ui::AddButton(*page.canvas, "ShowInfo", {920, 20, 160, 52}, "How it works",
                                         [frames] { frames->ShowInfo(); }, art::ButtonSprite(), style::kPanel);
    ButtonCaption(show)->fontSize = style::kBodySize;
    AddInfoPanel(*page.canvas, *frames);
    FinishEditorScene(scene, session, pny);
}

void BuildDefenseScene(engine::Scene& scene, GameSession& session)
{
    Pennantry& pny = session.league();
    EditorPage page = AddEditorPage(scene, pny, "Defense", "Tap two fielders of one group to swap positions.");
    if (page.canvas == nullptr) {
        return;
    }
    auto* defense = page.canvas->AddComponent<DefensePositioning>();
    defense->pny = &pny;
    defense->note = page.note;
    // The group starts at the canvas origin, which makes the points in kTilePlaces canvas
    // coordinates as well.
    engine::Node* field = ui::AddGroup(*page.canvas, "Field", {0, 0, 1280, 720});
    for (size_t i = 0; i < DefensePositioning::kPositions.size(); ++i) {
        DefenseCard* card = AddDefenseCard(*field, DefensePositioning::kPositions[i],
                                           {kTilePlaces[i].x, kTilePlaces[i].y, kTileW, kTileH});
        // The tile must have a "TeamStripe" child with an Image, as both lookups are used
        // directly. The stripe depends on the team alone, so a swap of fielders does not call for
        // a new one.
        ShowTeamChip(*card->node().Find("TeamStripe")->GetComponent<engine::Image>(), pny.userTeam);
        card->onDefenderSelected = [defense](DefenseCard& d) { defense->DefenderSelected(d); };
        // The slot index is the position's index in kPositions, so cards[i] is the tile of
        // position i.
        defense->cards[i] = card;
    }
    FinishEditorScene(scene, session, pny);
}

}  // namespace pennantry
