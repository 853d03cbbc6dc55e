/*
 * Lays out the pre-game screen and connects it to a LoadPreGame component on the canvas. The
 * component is created first, so the button callbacks can point at it, and its fields are then
 * filled as each panel is made. The title row is settled here, from the league as it stands when
 * the scene is built; the team names, starters, park and note begin empty and are written by
 * LoadPreGame. Its Start uses these pointers without checking them, so all of them must be set by
 * the time it runs.
 */
#include "screens/pregame/pregame_scene.h"

#include <string>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/franchise/todays_game.h"
#include "screens/common/ballpark_showcases.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/load_matchup_data.h"
#include "screens/common/nav_button.h"
#include "screens/common/panels.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"
#include "screens/pregame/load_pre_game.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The screen on the 1280 x 720 canvas: the title row; the user's team, the
// ballpark and the opponent side by side; the matchup preview below, with
// Play and Simulate on the right.
constexpr engine::Rect kUser{24, 96, 360, 364};
// The three panels stand 16 apart and end at 460. The matchup preview starts 16 lower and is 856
// wide, as much as the user's panel and this one with their gap.
constexpr engine::Rect kBallpark{400, 96, 480, 364};
constexpr engine::Rect kOpponent{896, 96, 360, 364};
constexpr engine::Rect kMatchup{24, 476, 856, 228};
// The column of the note, Play and Simulate, lined up under the opponent's panel.
constexpr float kActionsX = 896;
constexpr float kActionsW = 360;

// "Ashmere at Port Calder", and the day of the season or the round.
void AddTitleRow(engine::Node& canvas, const Pennantry& pny)
{
    // Empty when the user's team does not play today, in which case the teams must not be read and
    // the heading says so.
    const auto game = TodaysUserGame(pny);
    const std::string title = game ? game->away->location + " at " + game->home->location : "No game today";
    engine::Text* heading = ui::AddText(canvas, "Title", {24, 12, 1040, 44}, title, style::kPageTitleSize);
    heading->bold = true;
    heading->wrap = false;
    // Stays empty in any state other than the regular season and the post-season.
    std::string day;
    const FranchiseManager& fm = pny.franchiseManager;
    if (fm.state == FranchiseManager::FranchiseState::regularSeason) {
        // Days are counted from 0 but shown from 1, so the first reads "day 1". The total is the
        // length of the user's schedule.
        day = "Regular season, day " + std::to_string(fm.currentDay + 1) + " of " +
              std::to_string(pny.schedule.User_Schedule.size());
    } else if (fm.state == FranchiseManager::FranchiseState::postSeason) {
        // Indexed by the value of the round, so the texts must keep the order of that enum, and it
        // has to lie between 0 and 2 here.
        static constexpr const char* kRounds[] = {"Post-season: quarter-final", "Post-season: semi-final",
                                                  "Post-season: the final"};
        day = kRounds[static_cast<int>(pny.playoffs.round)];
    }
    ui::AddText(canvas, "Day", {24, 56, 1040, 30}, day, style::kBodySize)->color = style::kMutedInk;
    AddNavButton(canvas, "Back", {1096, 20, 160, 52}, "Hub", scenes::kFranchiseHome);
}

// The node names that differ between the two sides. All four are plain strings filled by position,
// so two of them swapped would still compile.
struct TeamSide {
    const char* panel;
    const char* location;
    const char* portrait;
    const char* uniformButton;
};

// What a finished side panel hands back for the caller to copy into the matching user or opponent
// fields. AddTeamSide fills it by position, and three members are of the same type, so the order
// there must follow the order here.
struct SideWidgets {
    engine::Node* panel;
    engine::Text* location;
    engine::Text* homeAway;
    PlayerDisplay* portrait;
    engine::Text* starter;
};

// One team's panel: its name, home or away, its probable starter in its
// uniform and the button that moves the uniform on.
SideWidgets AddTeamSide(engine::Node& canvas, engine::Rect rect, const TeamSide& names, std::function<void()> nextUniform)
{
    // The panel's title doubles as the team name: it is made empty and its node renamed, so the
    // text can be found under the name given by the caller.
    TitledPanel panel = AddTitledPanel(canvas, names.panel, rect, "");
    panel.title->node().SetName(names.location);
    // Narrowed so that a long team name leaves room for the home-or-away label, which starts at
    // 244 on a panel 360 wide.
    panel.title->node().size.x = rect.w - 140;
    engine::Text* homeAway = ui::AddText(*panel.node, "homeAway", {rect.w - 116, 8, 96, kPanelTitleHeight - 8}, "",
                                         style::kBodySize, engine::TextAlign::Right);
    homeAway->color = style::kHighlight;
    homeAway->bold = true;
    const float portrait = 210;
    // Centred: on a panel 360 wide it starts at (360 - 210) / 2 = 75. It ends at 262, just above
    // the starter's name at 266.
    PlayerDisplay* display = AddPlayerDisplay(*panel.node, names.portrait, {(rect.w - portrait) / 2, 52, portrait, portrait});
    engine::Text* starter = ui::AddText(*panel.node, "starter", {16, 266, rect.w - 32, 30}, "", style::kSmallSize,
                                        engine::TextAlign::Center);
    starter->wrap = false;
    engine::Button* next = ui::AddButton(*panel.node, names.uniformButton, {60, 304, rect.w - 120, 48},
                                         "Next uniform", std::move(nextUniform), art::ButtonSprite(), style::kAction);
    ButtonCaption(next)->fontSize = style::kBodySize;
    return {panel.node, panel.title, homeAway, display, starter};
}

void AddBallpark(engine::Node& canvas, LoadPreGame& pre)
{
    // As on the team panels, the title is left empty and its node renamed, here to hold the park's
    // name.
    TitledPanel panel = AddTitledPanel(canvas, "Ballpark", kBallpark, "");
    pre.ballpark = panel.node;
    panel.title->node().SetName("fieldName");
    pre.fieldName = panel.title;
    // ShowBallpark reads the size of this node when it asks for the picture, so a change here also
    // changes the size requested, now 448 by 248.
    pre.field = ui::AddImage(*panel.node, "field", {16, 52, kBallpark.w - 32, 248}, {1, 1, 1, 1});
    pre.field->preserveAspect = true;
    pre.field->raycastTarget = false;
    const float buttonW = 160;
    // A group around the text, so that a park without a note can switch it off as a whole. Its
    // width is what remains after the button and three gaps of 16: 480 - 48 - 160 = 272.
    pre.disclaimer = ui::AddGroup(*panel.node, "disclaimer", {16, 306, kBallpark.w - 48 - buttonW, 48});
    pre.disclaimerText = ui::AddText(*pre.disclaimer, "disclaimerText", {0, 0, kBallpark.w - 48 - buttonW, 48}, "",
                                     16);
    pre.disclaimerText->color = style::kMutedInk;
    engine::Button* next = ui::AddButton(*panel.node, "LoadFieldImage", {kBallpark.w - 16 - buttonW, 308, buttonW, 44},
                                         "Next park", [&pre] { pre.LoadFieldImage(); }, art::ButtonSprite(),
                                         style::kAction);
    ButtonCaption(next)->fontSize = style::kBodySize;
}

void AddActions(engine::Node& canvas, LoadPreGame& pre)
{
    // Sits above the buttons and tells why one of them cannot go on. The three stack from 476 to
    // 704, ending level with the matchup preview.
    pre.note = ui::AddText(canvas, "note", {kActionsX, 476, kActionsW, 84}, "", style::kSmallSize,
                           engine::TextAlign::Center);
    pre.note->color = style::kMutedInk;
    // Whether it can be pressed is not decided here: LoadPreGame sets that once it knows the game
    // and the park.
    pre.playButton = ui::AddButton(canvas, "PlayBall", {kActionsX, 568, kActionsW, 56}, "Play",
                                   [&pre] { pre.PlayBall(); }, art::ButtonSprite(), style::kAction);
    ButtonCaption(pre.playButton)->color = {1, 1, 1, 1};
    // Larger, bolder and in another colour than Play, which makes it stand out as the main action.
    pre.simulateButton = ui::AddButton(canvas, "SimulateGame", {kActionsX, 636, kActionsW, 68}, "Simulate",
                                       [&pre] { pre.SimulateGame(); }, art::ButtonSprite(), style::kGo);
    engine::Text* caption = ButtonCaption(pre.simulateButton);
    caption->fontSize = style::kPageTitleSize;
    caption->bold = true;
    caption->color = {1, 1, 1, 1};
}

}  // namespace

void BuildPreGameScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    auto* pre = canvas.AddComponent<LoadPreGame>();
    // These are addresses of objects owned elsewhere, so the session, its league and its simulator
    // must outlive the scene.
    pre->pny = &pny;
    pre->franchiseManager = &pny.franchiseManager;
    pre->simGame = &session.simulator();
    pre->matchup = &pny.matchup;
    // The list of parks is referred to, not copied, and has to stay in place as long as the
    // component uses it.
    pre->ballparks = &InstalledBallparks(canvas.app());
    AddTitleRow(canvas, pny);
    // The callback copies the pointer to the component, which both uniform handlers need because
    // `pre` itself is a local of this function.
    const SideWidgets user = AddTeamSide(canvas, kUser, {"User", "userTeamLocation", "userUniform", "loadUserUniform"},
                                         [pre] { pre->loadUserUniform(); });
    pre->userSide = user.panel;
    pre->userTeamLocation = user.location;
    pre->userHomeAway = user.homeAway;
    pre->userUniform = user.portrait;
    pre->userStarter = user.starter;
    // Built by the same function as the user's side, so both panels keep one layout and differ
    // only in place, names and handler.
    const SideWidgets opponent =
        AddTeamSide(canvas, kOpponent, {"Opponent", "opponentTeamLocation", "opponentUniform", "loadOppUniform"},
                    [pre] { pre->loadOppUniform(); });
    pre->opponentSide = opponent.panel;
    pre->opponentTeamLocation = opponent.location;
    pre->opponentHomeAway = opponent.homeAway;
    pre->opponentUniform = opponent.portrait;
    pre->opponentStarter = opponent.starter;
    // Passes the component itself, because this function and AddActions write their widgets
    // straight into its fields instead of returning them.
    AddBallpark(canvas, *pre);
    AddMatchupPreview(canvas, "Matchup", kMatchup, pny);
    AddActions(canvas, *pre);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

}  // namespace pennantry
