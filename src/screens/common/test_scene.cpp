/*
 * Fills a scene with sample widgets fed by a demo league that is built on first use and then kept.
 * BuildTestScene gets that league from TheGallery, turns a failure into a message on the canvas,
 * and otherwise fills the page from the portraits down to the right column. Button callbacks refer
 * straight into the demo league, which works because it is static and outlives each scene. Changes
 * made on the page, such as added bytes, are therefore still there on the next visit.
 */
#include "screens/common/test_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "art/ui_sprites.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/generation/create_team_players.h"
#include "league/core/league_file.h"
#include "league/generation/new_league.h"
#include "league/core/pennantry.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/load_bytes.h"
#include "screens/common/player_display.h"
#include "screens/common/prompt_canvas_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The gallery's own small league, made once per run with fixed seeds so the
// page looks the same every time and neither the game's league nor its
// streams are touched.
struct Gallery {
    // `demo` must stay declared before `pny`: members are initialised in declaration order, and
    // the reference is bound to the league inside the session.
    GameSession demo;
    Pennantry& pny = demo.league();
    // Runs parallel to `teams`: players[i] is drawn in the look of teams[i].
    std::vector<PlayerPtr> players;
    std::vector<Team*> teams;  // null for the free-agent look
};

// The static is set only when the lambda returns normally. If loading throws, the exception
// reaches the caller and the next call tries again from the start.
Gallery& TheGallery()
{
    static std::unique_ptr<Gallery> gallery = [] {
        auto g = std::make_unique<Gallery>();
        // Stays in force until the lambda returns, so it has to come before the roster and the
        // free agents are made.
        engine::ScopedStreams streams(2048);
        LoadLeagueFile(g->pny);
        g->pny.settings.leagueType = PennantrySettings::LeagueType::coed;
        g->pny.GM.SetName("Robin", "Alvarez");
        g->pny.bytes.bytes = 100000;
        // at() throws when the league file brought no teams; BuildTestScene catches that and shows
        // the message.
        Team& user = *g->pny.teams.at(0);
        SetUserTeam(g->pny, user);
        CreateTeamPlayers& maker = g->demo.generator();
        maker.CreateTeamRoster(user);
        user.owner.morale = 80;
        // Indexes into the league's teams, so the league needs at least 27 of them; at() throws
        // otherwise.
        const size_t picks[] = {0, 5, 11, 18, 26};
        for (size_t i = 0; i < 6; ++i) {
            // The players are made as free agents and join no roster here; the team stored beside
            // each one only serves the display.
            g->players.push_back(maker.CreateFreeAgent(false));
            // `picks` has five entries, and the test on `i` keeps the sixth round from reading
            // past them. That round stores null instead.
            g->teams.push_back(i < 5 ? g->pny.teams.at(picks[i]) : nullptr);
        }
        return g;
    }();
    return *gallery;
}

void AddPortraits(engine::Node& canvas, Gallery& g)
{
    for (size_t i = 0; i < g.players.size(); ++i) {
        // Portraits step by 204, so the sixth starts at 32 + 5 * 204 = 1052 and ends at 1232,
        // inside the 1280 wide page.
        const float x = 32 + static_cast<float>(i) * 204;
        const std::string name = "Portrait" + std::to_string(i);
        PlayerDisplay* d = AddPlayerDisplay(canvas, name, {x, 76, 180, 180});
        d->Init(g.teams[i], g.players[i].get());
        const Player& p = *g.players[i];
        const std::string team = g.teams[i] != nullptr ? g.teams[i]->location_code : "Free agent";
        // The captions are 20 wider than the portrait and start 10 to its left, which keeps them
        // centred under it.
        ui::AddText(canvas, name + "Name", {x - 10, 258, 200, 28}, p.fname + " " + p.lname, 20, engine::TextAlign::Center);
        ui::AddText(canvas, name + "Team", {x - 10, 284, 200, 24}, team, 18, engine::TextAlign::Center)->color = {
            0.35f, 0.37f, 0.42f, 1};
    }
}

void AddControls(engine::Node& canvas, Gallery& g)
{
    LoadBytes* counter = AddBytesCounter(canvas, "Bytes", {476, 356, 360, 60}, g.pny);
    ui::AddText(canvas, "BytesLabel", {476, 322, 360, 30}, "Bytes", 22)->bold = true;
    // The balance is changed before the counter reloads; the other way round it would show the old
    // amount.
    ui::AddButton(canvas, "AddBytes", {476, 426, 170, 52}, "+1234", [&g, counter] {
        g.pny.bytes.AddBytes(1234);
        counter->loadBytes();
    }, art::ButtonSprite(), {0.3f, 0.5f, 0.8f, 1});
    ui::AddText(canvas, "TogglesLabel", {476, 494, 360, 30}, "Toggles", 22)->bold = true;
    const char* names[] = {"Sound", "Music", "Injuries"};
    std::vector<buttonPressed*> group;
    for (int i = 0; i < 3; ++i) {
        const float y = 530 + static_cast<float>(i) * 58;
        group.push_back(AddTwoSpriteButton(canvas, std::string(names[i]) + "Toggle", {476, y, 96, 48}, true));
        ui::AddText(canvas, std::string(names[i]) + "Label", {584, y, 160, 48}, names[i], 22);
    }
    buttonPressed* push = AddTwoSpriteButton(canvas, "Push", {666, 426, 170, 52}, false);
    ui::AddText(push->node(), "Text", {0, 0, 170, 52}, "Push", 24, engine::TextAlign::Center);
}

void AddRightColumn(engine::Node& canvas)
{
    engine::Image* actions = ui::AddImage(canvas, "Actions", {868, 322, 380, 170}, {1, 1, 1, 1}, art::PanelSprite());
    ui::AddText(actions->node(), "Hint", {20, 14, 340, 60}, "The prompt replaces this panel.", 20);
    // The prompt takes the same rect as the Actions panel and is given that panel's node as the
    // one it trades places with.
    promptCanvasManager* prompt = AddPrompt(canvas, "Prompt", {868, 322, 380, 170}, actions->node(), nullptr, nullptr);
    ui::AddButton(actions->node(), "ShowPrompt", {20, 96, 340, 54}, "Show prompt",
                  [prompt] { prompt->DisplayPromptCanvas(); }, art::ButtonSprite(), {0.3f, 0.5f, 0.8f, 1});
    // Both answers do the same thing here: they bring the Actions panel back and leave the league
    // alone.
    auto back = [prompt] { prompt->DisplayOtherCanvas(); };
    prompt->node().Require("Positive").GetComponent<engine::Button>()->onClick.AddListener(back);
    prompt->node().Require("Negative").GetComponent<engine::Button>()->onClick.AddListener(back);
    prompt->SetContextText("Release this player?");
    prompt->SetConfirmationText("His contract ends today.");
    prompt->SetPositiveResponseText("Release");
    prompt->SetNegativeResponseText("Keep");
    // Called last, so the page opens with the prompt showing and its texts already set.
    prompt->DisplayPromptCanvas();
    ui::AddInputField(canvas, "Input", {868, 506, 380, 52}, "Team name", art::ButtonSprite())->characterLimit = 20;
    ui::AddColorPicker(canvas, "Picker", {868, 570, 182, 130});
}
}  // namespace

void BuildTestScene(engine::Scene& scene, GameSession& session)
{
    engine::Node* canvas = ui::AddCanvas(scene.root(), "Canvas");
    ui::AddImage(*canvas, "Background", {0, 0, 1280, 720}, {0.94f, 0.93f, 0.9f, 1})->raycastTarget = false;
    ui::AddText(*canvas, "Title", {32, 14, 1216, 50}, "Pennantry widget gallery", 34)->bold = true;
    // A pointer, because a reference could not be bound inside the try block and still be used
    // after it.
    Gallery* gallery = nullptr;
    try {
        gallery = &TheGallery();
    } catch (const std::exception& e) {
        engine::Log(std::string("test scene: no gallery league: ") + e.what());
        ui::AddText(*canvas, "Error", {32, 80, 1216, 60}, std::string("No league for the gallery: ") + e.what(), 22);
        // The page then consists of the background, the title and the message, and the menu music
        // is not added either.
        return;
    }
    AddPortraits(*canvas, *gallery);
    AddTeamSummary(*canvas, "Summary", {32, 322, 420, 380}, gallery->pny);
    AddControls(*canvas, *gallery);
    AddRightColumn(*canvas);
    // The music follows the player's own settings.
    AddMenuMusic(scene, session.league().settings);
}

}  // namespace pennantry
