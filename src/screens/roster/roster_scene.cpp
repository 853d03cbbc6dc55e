/*
 * Assembles the roster screen: a header, a row of browsing controls, a grid of cards and the
 * panels that open over them. Three components share the work: DisplayRoster fills the cards and
 * ranks, TeamViewManager takes the team browsing clicks, and RosterSceneManager takes the clicks
 * on cards, the injured list and the team editor. The helpers create widgets and store them in
 * these components' fields, so the components come first. The panels are gathered last, once the
 * fields that name them are filled.
 */
#include "screens/roster/roster_scene.h"

#include <functional>
#include <utility>
#include <vector>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/load_player_card.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/load_bytes.h"
#include "screens/common/nav_button.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/roster/display_roster.h"
#include "screens/roster/roster_scene_manager.h"
#include "screens/roster/roster_views.h"
#include "screens/roster/team_view_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The canvas: the header (the viewed team, the Bytes, the way back), the row
// of the browser, the ranks and the view buttons, then a 5 x 3 card grid.
constexpr engine::Rect kGrid{24, 148, 1232, 556};
// Columns times rows must stay equal to DisplayRoster::kCards, now 15, because the card loop runs
// to that count and not to the grid's last row.
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr float kCardGap = 12;

// Fills fields of two components: the badge and team name belong to the browser, the Bytes counter
// and the note to the controller.
void AddHeader(engine::Node& canvas, Pennantry& pny, RosterSceneManager& m, TeamViewManager& browser)
{
    engine::Node* header = ui::AddGroup(canvas, "baseballCard", {0, 0, 1280, 84});
    m.baseballCard = header;
    browser.badge = AddTeamBadge(*header, "badge", {24, 16, 76, 52});
    browser.teamname = ui::AddText(*header, "teamname", {116, 12, 560, 60}, "", style::kPageTitleSize);
    browser.teamname->bold = true;
    browser.teamname->wrap = false;
    ui::AddText(*header, "bytesCaption", {690, 16, 80, 48}, "Bytes", style::kBodySize, engine::TextAlign::Right)
        ->color = style::kMutedInk;
    m.bytesCounter = AddBytesCounter(*header, "Bytes", {780, 18, 280, 46}, pny);
    m.note = ui::AddText(*header, "note", {690, 64, 560, 20}, "", 16);
    m.note->color = style::kStop;
    m.note->wrap = false;
    // Escape leads back to the hub when no panel's back is over it.
    canvas.app().system<engine::UiSystem>().AddCancelButton(
        AddNavButton(*header, "Back", {1096, 16, 160, 52}, "Hub", scenes::kFranchiseHome));
}

// Previous, Next and Next uniform go to the browser, while the injured list and the team editor go
// to the controller. Their buttons are kept in the controller's fields, except Edit team.
void AddBrowserRow(engine::Node& roster, DisplayRoster& grid, RosterSceneManager& m, TeamViewManager& browser)
{
    engine::Node* sub = ui::AddGroup(roster, "rosterSub", {0, 84, 1280, 56});
    m.rosterSub = sub;
    m.previousTeamButton =
        AddActionButton(*sub, "DisplayPreviousTeam", {24, 0, 110, 48}, "Prev", [&browser] { browser.DisplayPreviousTeam(); });
    m.nextTeamButton =
        AddActionButton(*sub, "DisplayNextTeam", {142, 0, 110, 48}, "Next", [&browser] { browser.DisplayNextTeam(); });
    // Addresses of the grid's label fields, so the loop can assign the fields themselves. The
    // order must match the names beside it, or a rank would land in the wrong place.
    engine::Text** ranks[] = {&grid.Off, &grid.Def, &grid.Pit};
    const char* names[] = {"Off", "Def", "Pit"};
    for (int i = 0; i < 3; ++i) {
        *ranks[i] = ui::AddText(*sub, names[i], {276 + static_cast<float>(i) * 136, 0, 130, 48}, "", style::kBodySize);
        (*ranks[i])->bold = true;
        (*ranks[i])->wrap = false;
    }
    m.injuries = AddActionButton(*sub, "injuries", {700, 0, 180, 48}, "Injured list", [&m] { m.ToggleInjuredView(); });
    m.uniformButton =
        AddActionButton(*sub, "NextUniform", {892, 0, 180, 48}, "Next uniform", [&browser] { browser.NextUniform(); });
    AddActionButton(*sub, "EditTeam", {1084, 0, 172, 48}, "Edit team", [&m] { m.ShowTeamEditor(); });
}

void AddCardGrid(engine::Node& roster, DisplayRoster& grid, RosterSceneManager& m)
{
    engine::Node* cards = ui::AddGroup(roster, "Cards", {kGrid.x, kGrid.y, kGrid.w, kGrid.h});
    // The gaps are taken off before dividing: (1232 - 4 * 12) / 5 gives cards 236.8 wide, and (556
    // - 2 * 12) / 3 makes them about 177.3 high.
    const float w = (kGrid.w - (kColumns - 1) * kCardGap) / kColumns;
    const float h = (kGrid.h - (kRows - 1) * kCardGap) / kRows;
    for (int k = 0; k < DisplayRoster::kCards; ++k) {
        // Cards run left to right, then down. Card 7 is in column 2 of row 1, at x 2 * 248.8 =
        // 497.6 and y about 189.3.
        const float x = static_cast<float>(k % kColumns) * (w + kCardGap);
        const float y = static_cast<float>(k / kColumns) * (h + kCardGap);
        // The walkthrough hides the slot; the grid fills and hides the card in it.
        engine::Node* slot = ui::AddGroup(*cards, "Slot" + std::to_string(k), {x, y, w, h});
        m.PlayerCards.push_back(slot);
        // k is copied into the click handler, because the loop variable is gone by the time of a
        // click. The handler carries a card number and no player, since the player on a card
        // changes with the team and the view.
        engine::Node* card = AddPlayerCard(*slot, "Card", {0, 0, w, h}, {}, [&m, k] { m.ShowPlayerCard(k); });
        // Shown from the start: the grid hides the cards it has no player for.
        card->SetActive(true);
        // The position in this list is the card number: the grid draws its k-th player on
        // Cards[k], and PlayerOnCard uses the same k. The push order must therefore stay the slot
        // order.
        grid.Cards.push_back(card);
    }
}

// Every panel is built shown so that its widgets wake with the scene; the
// shared hider puts them away before anything is drawn.
void ShowPanelsToWake(engine::Scene& scene, RosterSceneManager& m)
{
    // Reads the panels from the controller, and some through its pCard, so the view builders must
    // have run. A new panel that should start hidden has to join this list.
    std::vector<engine::Node*> panels = {m.playerCard, m.pCard->EditCanvas, m.training, m.trainingConfirmation,
                                         m.resignConfirmation, m.trade, m.editTeamGO};
    // The stat rows of the player card are woken and put away in the same way as the panels.
    panels.insert(panels.end(), m.pCard->statRows.begin(), m.pCard->statRows.end());
    for (engine::Node* panel : panels) {
        panel->SetActive(true);
    }
    PutPanelsAwayOnWake(scene, std::move(panels));
}

}  // namespace

// The league is taken by reference from the session, and the components keep pointers into it, so
// the session's league must outlive the scene.
void BuildRosterScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // The browsing row and the cards go under this group, while the header is a child of the
    // canvas. Hiding the group therefore leaves the header in view.
    engine::Node* roster = ui::AddGroup(canvas, "roster", {0, 0, 1280, 720});
    // The grid draws first, the controller then works through it.
    auto* grid = roster->AddComponent<DisplayRoster>();
    // DisplayRoster's Awake uses the league, the cards and the rank labels, which are set only
    // from here on. The build relies on Awake running after it has finished.
    grid->pny = &pny;
    auto* m = canvas.AddComponent<RosterSceneManager>();
    m->pny = &pny;
    m->_bytes = &pny.bytes;
    m->gSettings = &pny.globalSettings;
    m->roster = roster;
    auto* browser = canvas.AddComponent<TeamViewManager>();
    browser->pny = &pny;
    AddHeader(canvas, pny, *m, *browser);
    AddBrowserRow(*roster, *grid, *m, *browser);
    AddCardGrid(*roster, *grid, *m);
    AddPlayerCardViews(canvas, pny, *m);
    AddTrainingViews(canvas, *m);
    AddResignPrompt(canvas, *m);
    AddTradeAndTeamEditPlaces(canvas, *m);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
    // Must follow the view builders above, which create the panels it shows and hands to the
    // hider.
    ShowPanelsToWake(scene, *m);
}

}  // namespace pennantry
