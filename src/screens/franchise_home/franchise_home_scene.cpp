/*
 * Builds the hub's widgets and wires them up: BuildFranchiseHomeScene puts two components on the
 * canvas, and the helpers place widgets in fixed regions, storing pointers where those components
 * need them later. Presses of Home, Continue and the prompts go to the hub component, the panel
 * swap to the switcher, and both hold the same Schedule, Matchup and PlayoffBracket nodes. The
 * league is passed by reference and kept by pointer, so it has to outlive the scene. Order
 * matters: the small bracket must exist before the large one's button is attached to it, and later
 * widgets cover earlier ones.
 */
#include "screens/franchise_home/franchise_home_scene.h"

#include "art/ui_sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/load_team_info.h"
#include "screens/common/nav_button.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/common/tutorial_panels.h"
#include "screens/common/tutorial_texts.h"
#include "screens/franchise_home/franchise_home_manager.h"
#include "screens/franchise_home/franchise_home_views.h"
#include "screens/franchise_home/load_upcoming_games.h"
#include "screens/franchise_home/schedule_matchup_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The hub on the 1280 x 720 canvas: a title row, then the team's column on
// the left (bars, then the way to the other screens) and the league's on the
// right (next games, matchup or bracket above; standings, Bytes and Continue below).
constexpr engine::Rect kInfo{468, 96, 788, 330};
// Starts 16 below kInfo, whose bottom edge is 96 + 330 = 426, and ends at x = 848, which leaves 24
// before the Continue column. That column's position is written as plain numbers, so it does not
// follow a change here.
constexpr engine::Rect kStandings{468, 442, 380, 258};
// Ends at y = 96 + 344 = 440. AddNavigation starts its first row at a literal 456, which has to be
// moved by hand if this height changes.
constexpr engine::Rect kTeamInfo{24, 96, 420, 344};

// Needs a user team, since the badge and the name are read from it at once; the null check in
// BuildFranchiseHomeScene runs before this.
void AddTitleRow(engine::Node& canvas, Pennantry& pny, FranchiseHomeManager& hub)
{
    AddTeamBadge(canvas, "TeamBadge", {24, 16, 88, 60}, 26)->Show(pny.userTeam);
    engine::Text* team = ui::AddText(canvas, "TeamName", {128, 12, 760, 40}, pny.userTeam->location, style::kPageTitleSize);
    team->bold = true;
    team->wrap = false;
    hub.managerString = ui::AddText(canvas, "managerString", {128, 52, 760, 28}, "", style::kBodySize);
    hub.managerString->color = style::kMutedInk;
    // Capturing the reference parameter binds to the component itself, so the handler stays valid
    // after this function returns, for as long as the component lives.
    ui::AddButton(canvas, "Home", {1096, 20, 160, 52}, "Home", [&hub] { hub.GoHome(); }, art::ButtonSprite(),
                  style::kPanel);
}

// The other screens, two by two under the team bars.
void AddNavigation(engine::Node& canvas)
{
    struct Nav {
        const char* name;
        const char* label;
        const char* scene;
    };
    // In reading order: even indices go to the left column, odd ones to the right, so an inserted
    // entry shifts all those after it.
    static constexpr Nav kNavs[] = {
        {"Roster", "Roster", scenes::kRoster},          {"Lineup", "Lineup", scenes::kLineup},
        {"Rotation", "Rotation", scenes::kRotation},    {"Defense", "Defense", scenes::kDefense},
        {"FreeAgents", "Free agents", scenes::kFreeAgent}, {"FrontOffice", "Front office", scenes::kFrontOffice},
        {"LeagueSummary", "League summary", scenes::kLeagueSummary}, {"Settings", "Settings", scenes::kSettings},
    };
    // Two equal columns and one gap fill exactly the width of the team panel above.
    const float w = (kTeamInfo.w - style::kGap) / 2;
    // The remainder picks the column and the integer division the row: FreeAgents, index 4, lands
    // on the left at y = 456 + 2 * 62 = 580. The fourth row ends at 692; a fifth would end at 754,
    // below the 720-high canvas.
    for (size_t i = 0; i < std::size(kNavs); ++i) {
        const float x = kTeamInfo.x + static_cast<float>(i % 2) * (w + style::kGap);
        const float y = 456 + static_cast<float>(i / 2) * 62;
        AddNavButton(canvas, kNavs[i].name, {x, y, w, 50}, kNavs[i].label, kNavs[i].scene);
    }
}

// Stacks three panels in the one rectangle kInfo and leaves only Schedule active: AddMatchupPanel
// hides its own, and the bracket is hidden here. The hub's pointers are filled first because the
// switcher's are copied from them.
void AddInfoPanels(engine::Node& canvas, Pennantry& pny, FranchiseHomeManager& hub, ScheduleMatchupManager& switcher)
{
    // The component sits on the panel's own node, so this is the whole panel with its title, not
    // just the table.
    hub.Schedule = &AddUpcomingGames(canvas, kInfo, pny)->node();
    hub.Matchup = AddMatchupPanel(canvas, kInfo, pny);
    TitledPanel bracket = AddTitledPanel(canvas, "PlayoffBracket", kInfo, "Post-season");
    AddBracket(*bracket.node, {16, kPanelTitleHeight, kInfo.w - 32, kInfo.h - kPanelTitleHeight - 12}, pny, false);
    bracket.node->SetActive(false);
    hub.PlayoffBracket = bracket.node;

    // A child of the canvas rather than of a panel, so hiding one of the three does not hide the
    // button, and added after them so that it lies on top.
    engine::Button* swap = ui::AddButton(canvas, "matchupSwap", {kInfo.x + kInfo.w - 196, kInfo.y + 8, 180, 38},
                                         "Matchup", [&switcher] { switcher.SwitchInfo(); }, art::ButtonSprite(),
                                         style::kAction);
    hub.matchupSwap = &swap->node();
    switcher.matchupInfo = hub.Matchup;
    switcher.upcomingGamesInfo = hub.Schedule;
    switcher.playoffBracket = hub.PlayoffBracket;
    switcher.franchise = &pny.franchiseManager;
    switcher.caption = ButtonCaption(swap);
    ButtonCaption(swap)->fontSize = style::kBodySize;
}

// The large bracket, over the whole hub; the small one's button opens it.
void AddLargeBracket(engine::Node& canvas, Pennantry& pny, engine::Node& smallBracket)
{
    Modal large = AddModal(canvas, "ExpandedBracket", {24, 40, 1232, 640}, "Post-season", "");
    AddBracket(*large.panel.node, {16, kPanelTitleHeight + 8, 1200, 500}, pny, true);
    // The handlers outlive the local `large`, so they capture a copy of this pointer instead.
    engine::Node* cover = large.cover;
    ui::AddButton(*large.panel.node, "closeBracket", {1232 - 196, 640 - 76, 180, 56}, "Close",
                  [cover] { cover->SetActive(false); }, art::ButtonSprite(), style::kAction);
    // As a child of the small bracket it appears and disappears with it. On the canvas it takes
    // the same place as matchupSwap, 468 + 592 = 1060 across and 104 down, so the two would
    // overlap if both were active.
    engine::Button* expand = ui::AddButton(smallBracket, "expandBracket", {kInfo.w - 196, 8, 180, 38}, "Full bracket",
                                           [cover] { cover->SetActive(true); }, art::ButtonSprite(), style::kAction);
    ButtonCaption(expand)->fontSize = style::kBodySize;
}

void AddContinueColumn(engine::Node& canvas, Pennantry& pny, FranchiseHomeManager& hub)
{
    // The column runs from 872 to 1256, in line with kInfo's right edge, and its button ends at
    // 598 + 102 = 700, level with the bottom of the standings.
    const float x = 872;
    const float w = 384;
    ui::AddText(canvas, "BytesLabel", {x, 442, w, 30}, "Bytes", style::kBodySize)->bold = true;
    AddBytesCounter(canvas, "Bytes", {x, 474, w, 60}, pny);
    hub.note = ui::AddText(canvas, "note", {x, 540, w, 52}, "", style::kSmallSize, engine::TextAlign::Center);
    hub.note->color = style::kMutedInk;
    engine::Button* play = ui::AddButton(canvas, "continueButton", {x, 598, w, 102}, "Play", [&hub] { hub.Continue(); },
                                         art::ButtonSprite(), style::kGo);
    // This holds the button's caption, not the button: wording and colour can be changed through
    // it, but hiding its node would leave the button standing.
    hub.continueButton = ButtonCaption(play);
    hub.continueButton->fontSize = style::kPageTitleSize;
    hub.continueButton->bold = true;
    hub.continueButton->color = {1, 1, 1, 1};
}

// The two prompts of the season's end, over the whole hub.
void AddPrompts(engine::Node& canvas, FranchiseHomeManager& hub)
{
    // The box is in canvas coordinates, the buttons in the panel's own: they sit at y = 300 - 76 =
    // 224, the left one from x = 20 to 290 and the right one from 310 to 580.
    const engine::Rect box{340, 200, 600, 300};
    Modal season = AddModal(canvas, "newSeasonGO", box, "The season is over",
                            "Start the next season, or fill the holes in your roster first.");
    ui::AddButton(*season.panel.node, "AdvanceSeason", {20, box.h - 76, 270, 56}, "New season",
                  [&hub] { hub.AdvanceSeason(); }, art::ButtonSprite(), style::kGo);
    ui::AddButton(*season.panel.node, "PromptToFixRoster", {box.w - 290, box.h - 76, 270, 56}, "Fix roster",
                  [&hub] { hub.PromptToFixRoster(); }, art::ButtonSprite(), style::kAction);
    // The cover is the outer node with the panel under it, so this one pointer switches the whole
    // prompt.
    hub.newSeasonGO = season.cover;
    // Same box as the season prompt but added later, so it lies on top when both are active.
    Modal fix = AddModal(canvas, "promptToFixRosterGO", box, "Fix your roster",
                         "Every empty place on your roster gets a fill-in player.");
    ui::AddButton(*fix.panel.node, "FixPlayerRoster", {box.w - 290, box.h - 76, 270, 56}, "Fix roster",
                  [&hub] { hub.FixPlayerRoster(); }, art::ButtonSprite(), style::kGo);
    hub.promptToFixRosterGO = fix.cover;
}

}  // namespace

void BuildFranchiseHomeScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // The widgets below read the user's team, so without one the scene ends at this message, with
    // no components, buttons or music.
    if (pny.userTeam == nullptr) {
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, "No league is loaded: open a save first.", style::kBodySize);
        return;
    }
    LoadTeamInfo* info = AddTeamSummary(canvas, "TeamInfo", kTeamInfo, pny);
    // The manager line stands in the title row; the bars' panel is titled instead.
    info->userManager->node().SetActive(false);
    engine::Text* barsTitle = ui::AddText(info->node(), "Title", {20, 12, kTeamInfo.w - 40, 40}, "Your team",
                                          style::kPanelTitleSize);
    barsTitle->bold = true;
    AddNavigation(canvas);
    AddDivisionStandings(canvas, kStandings, pny);
    // The panel switch starts before the hub, so that the hub's choice of
    // panels for its state is the one shown.
    auto* switcher = canvas.AddComponent<ScheduleMatchupManager>();
    auto* hub = canvas.AddComponent<FranchiseHomeManager>();
    // The pointers of both components are set from here on and by the helpers, so they are
    // complete only once the helpers have run.
    hub->pny = &pny;
    hub->franchise = &pny.franchiseManager;
    AddTitleRow(canvas, pny, *hub);
    AddInfoPanels(canvas, pny, *hub, *switcher);
    AddContinueColumn(canvas, pny, *hub);
    // What opens over the hub comes last, so that it covers everything.
    AddLargeBracket(canvas, pny, *hub->PlayoffBracket);
    AddPrompts(canvas, *hub);
    // The walkthrough goes last, over everything; it covers only the next
    // games, which none of its panels are about.
    AddHubWalkthrough(canvas, kInfo, pny.globalSettings, tutorial_texts::kHub);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

}  // namespace pennantry
