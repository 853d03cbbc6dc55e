/*
 * Builds the draft room's panels and ties their buttons to the DraftManager. Each function adds a
 * group or modal to the canvas, stores in the manager the nodes and texts it will need later, and
 * gives the buttons lambdas that call it. No draft rule is decided here: a tap is passed on, and
 * the manager answers by changing the widgets it was handed. The lambdas hold the manager by
 * reference, so it has to live as long as the buttons do.
 */
#include "screens/draft/draft_views.h"

#include <string>

#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "league/franchise/draft_board.h"
#include "screens/common/cards/load_fa_card.h"
#include "screens/common/cards/load_fa_roster_cuts.h"
#include "screens/common/cards/player_detail_card.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/draft/draft_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The whole canvas. A group with this rect starts at 0, 0, so the rects of its children read as
// canvas coordinates.
constexpr engine::Rect kFull{0, 0, 1280, 720};
// The class's cards under the page row, above the roster breakdown.
constexpr engine::Rect kGrid{24, 156, 1232, 484};

// A panel's way back to the list, which Escape presses too.
void AddBackToList(engine::Node& parent, engine::Rect rect, DraftManager& m)
{
    // Both callers use the node name Back, but under different parents, so the paths in
    // draft_scene.h stay distinct.
    engine::Button* back = AddActionButton(parent, "Back", rect, "Back", [&m] { m.BackToDraftees(); }, style::kMutedInk);
    parent.app().system<engine::UiSystem>().AddCancelButton(back);
}

}  // namespace

void AddDraftees(engine::Node& canvas, Pennantry& pny, DraftManager& m)
{
    engine::Node* list = ui::AddGroup(canvas, "Draftees", kFull);
    m.Draftees = list;
    // The tap's lambda reads m.pages when the tap comes, not when the lambda is made; m.pages is
    // assigned only once AddCardPages returns. k is the card's place on the page, not the
    // prospect's place in the class.
    m.pages = AddCardPages(
        *list, kGrid, pny, [&m] { m.LoadPreviousPage(); }, [&m] { m.LoadNextPage(); },
        [&m](size_t k) { m.pages.Cards[k]->DrafteeClicked(); });
    for (loadFACard* fa : m.pages.Cards) {
        // Set on each card widget, not on each prospect: the player arrives as the argument, so
        // the callback needs no change when a card shows somebody else.
        fa->onDrafteeSelected = [&m](Player* p) { m.DrafteeSelected(p); };
    }
    // Who is on the clock, beside the page row.
    m.roundText = AddCardLine(*list, "roundText", {548, 100, 130, 44}, style::kBodySize, true);
    m.pickText = AddCardLine(*list, "pickText", {680, 100, 250, 44}, style::kBodySize);
    AddActionButton(*list, "InfoButton", {936, 100, 140, 44}, "How it works", [&m] { m.ShowInfo(); }, style::kMutedInk,
                    style::kSmallSize);
    AddActionButton(*list, "Skip", {1088, 100, 168, 44}, "Skip pick", [&m] { m.ShowSkipConfirm(); }, style::kStop);

    // The user team's players by position, along the foot.
    engine::Node* strip = &ui::AddImage(*list, "breakdown", {24, 652, 1232, 48}, style::kPanel)->node();
    // Eleven positions share the strip: 1232 / 11 = 112 wide each, so C starts at 0 and RP, at
    // index 10, at 1120. The position strings also serve as node names, which kBreakdown's paths
    // rely on.
    const float w = 1232.0f / static_cast<float>(DraftManager::kBreakdownPositions.size());
    for (size_t i = 0; i < DraftManager::kBreakdownPositions.size(); ++i) {
        m.breakdown[i] = AddCardLine(*strip, DraftManager::kBreakdownPositions[i], {static_cast<float>(i) * w, 4, w, 40},
                                 style::kBodySize, true, engine::TextAlign::Center);
    }
}

void AddDrafteeCard(engine::Node& canvas, DraftManager& m)
{
    // The card has to be stored before its panel is used. Both buttons below hang on that panel,
    // so they come and go with it.
    m.detail = AddPlayerDetailCard(canvas, "FACard", "Draft prospect", nullptr);
    engine::Node& c = *m.detail.panel;
    m.FACard = &c;
    AddBackToList(c, detail_card::kLeftButton, m);
    m.draftButton = AddActionButton(c, "Draft", detail_card::kRightButton, "Draft player",
                                    [&m] { m.PlayerChoseToDraft(); }, style::kGo);
}

void AddDraftCutChooser(engine::Node& canvas, Pennantry& pny, DraftManager& m)
{
    // Leaves 8 below the prompt, which ends at 184, and 12 above the hint at 544, as the chooser
    // ends at 532. Changing its height moves the Back button with it, but not the hint.
    constexpr engine::Rect kChooser{140, 192, 1000, 340};
    engine::Node* group = ui::AddGroup(canvas, "roster", kFull);
    m.roster = group;
    m.cutPrompt = ui::AddText(*group, "prompt", {140, 120, 1000, 64}, "", style::kBodySize);
    m.cutPrompt->bold = true;
    // Releasing a player takes two steps: a tap on card k only hands its index to SetPlayerToCut,
    // and the second callback goes on to CompleteUserPick.
    m.PlayersElligibleToCut = AddRosterCutChooser(
        *group, "Chooser", kChooser, pny, [&m](int k) { m.SetPlayerToCut(k); }, [&m] { m.CompleteUserPick(); });
    // Built shown so that the cards wake with the scene; the group is put away with the other panels.
    engine::Node& chooser = m.PlayersElligibleToCut->node();
    chooser.SetActive(true);
    for (engine::Node* card : m.PlayersElligibleToCut->Cards) {
        card->SetActive(true);
    }
    // Placed from the chooser's foot: 340 - 72 = 268, and with a height of 56 it ends at 324,
    // leaving the same 16 below as at its left.
    AddBackToList(chooser, {16, kChooser.h - 72, 220, 56}, m);
    engine::Text* hint = ui::AddText(*group, "hint", {140, 544, 1000, 28},
                                     "The player you release leaves the league. The draftee takes his place.",
                                     style::kSmallSize);
    hint->color = style::kMutedInk;
}

void AddDraftResults(engine::Node& canvas, DraftManager& m)
{
    engine::Node* group = ui::AddGroup(canvas, "draft", kFull);
    m.draft = group;
    const engine::Rect box{24, 104, 1232, 480};
    TitledPanel board = AddTitledPanel(*group, "Board", box, "Draft results");
    m.resultsTitle = board.title;
    engine::Node* lines = ui::AddGroup(*board.node, "lines", {0, kPanelTitleHeight, box.w, box.h - kPanelTitleHeight});
    // Two columns of 16 picks.
    constexpr int kPerColumn = DraftManager::kResultLines / 2;
    // The title and a margin of 8 come off the height before the 16 rows share the rest.
    const float lineH = (box.h - kPanelTitleHeight - 8) / kPerColumn;
    const float colW = box.w / 2;
    for (int k = 0; k < DraftManager::kResultLines; ++k) {
        const float x = static_cast<float>(k / kPerColumn) * colW;
        const float y = static_cast<float>(k % kPerColumn) * lineH;
        engine::Node* line = &ui::AddImage(*lines, "Line" + std::to_string(k), {x + 12, y, colW - 24, lineH},
                                           k % 2 == 0 ? style::kBand : style::kPanel)
                                  ->node();
        // The line and its three texts are pushed in the same pass, so index k means the same pick
        // line in both vectors.
        m.draftResultLines.push_back(line);
        // A line is 616 - 24 = 592 wide. The last text starts at 470 and is 114 wide, ending 8
        // short of the line's edge.
        m.draftResultEntries.push_back({AddCardLine(*line, "text0", {8, 0, 110, lineH}, style::kSmallSize, true),
                                        AddCardLine(*line, "text1", {124, 0, 340, lineH}, style::kSmallSize),
                                        AddCardLine(*line, "text2", {470, 0, colW - 24 - 478, lineH}, style::kSmallSize)});
    }
    // Only the sign of the argument counts: below 0 goes back a round, anything else goes forward.
    m.prevRoundButton = AddActionButton(*group, "prevRound", {24, 610, 220, 64}, "Previous round",
                                        [&m] { m.LoadNewDraftResultsPage(-1); }, style::kAction);
    m.nextRoundButton = AddActionButton(*group, "nextRound", {260, 610, 220, 64}, "Next round",
                                        [&m] { m.LoadNewDraftResultsPage(1); }, style::kAction);
    AddMainAction(*group, "Leave", "To the roster", [&m] { m.LeaveDraft(); });
}

void AddSkipConfirm(engine::Node& canvas, DraftManager& m)
{
    // Centred across the canvas: 290 + 700 + 290 = 1280.
    const engine::Rect box{290, 200, 700, 300};
    Modal confirm = AddModal(canvas, "skipConfirm", box, "Skip this pick?",
                             "You pass on this pick and earn " + std::to_string(DraftBoard::kSkipReward) +
                                 " Bytes. The next team is on the clock.");
    // The manager keeps the cover, while the buttons go on the panel.
    m.skipConfirm = confirm.cover;
    engine::Node& panel = *confirm.panel.node;
    AddActionButton(panel, "Yes", {20, box.h - 76, 270, 56}, "Skip", [&m] { m.PlayerConfirmedSkip(); }, style::kStop);
    engine::Button* no =
        AddActionButton(panel, "No", {box.w - 290, box.h - 76, 270, 56}, "Keep pick", [&m] { m.HideSkipConfirm(); });
    // Escape presses Keep pick, not Skip, so backing out of the prompt can't give the pick away.
    canvas.app().system<engine::UiSystem>().AddCancelButton(no);
}

void AddDraftInfo(engine::Node& canvas, DraftManager& m)
{
    const engine::Rect box{240, 150, 800, 420};
    // The rules are written out by hand, so a change to the rounds or the order must be made here
    // too; only the reward is read from DraftBoard, as in the skip prompt.
    Modal info = AddModal(canvas, "Info", box, "The draft",
                          "Three rounds, the team with the fewest wins picks first in each; a traded pick is used "
                          "by the team that holds it. When you are on the clock, tap a prospect, then Draft player. "
                          "When his group is full you choose who makes room. Skip pick passes for " +
                              std::to_string(DraftBoard::kSkipReward) +
                              " Bytes. Locked cards do not fit the owner's payroll budget.");
    m.Info = info.cover;
    // The node is named Close, which kInfoClose looks for, though the button reads Back.
    engine::Button* close = AddActionButton(*info.panel.node, "Close", {box.w - 290, box.h - 76, 270, 56}, "Back",
                                            [&m] { m.HideInfo(); });
    canvas.app().system<engine::UiSystem>().AddCancelButton(close);
}

}  // namespace pennantry
