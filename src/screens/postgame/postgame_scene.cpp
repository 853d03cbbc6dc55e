/*
 * Builds the post-game screen as a tree of widgets under one canvas and hands the pointers to a
 * PostGameManager component on that canvas. The Add functions create panels with empty texts and
 * store each widget the manager needs in its fields. The buttons hold no logic of their own: each
 * calls one manager method. The steps on the left share one area and the two panes on the right
 * share another, so which of them is active decides what the player sees. Building must finish
 * before the hiding at the end, which uses pointers the Add functions have set.
 */
#include "screens/postgame/postgame_scene.h"

#include "art/ui_sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/load_team_info.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/postgame/post_game_manager.h"
#include "screens/postgame/postgame_views.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The screen on the 1280 x 720 canvas: the title row; on the left one step
// at a time (line score and reward, results, level-up cards); on the right
// the team bars or the achievements, and the Bytes.
constexpr engine::Rect kMain{24, 96, 856, 608};
// Starts 16 to the right of kMain, which ends at 880, and stops at 592 to leave room below for the
// Bytes label at 604 and the counter from 640 to 704, level with the bottom of kMain.
constexpr engine::Rect kPane{896, 96, 360, 496};
// The height of the line-score panel inside the boxscore group; the reward panel takes what is
// left of kMain below it, less one gap.
constexpr float kLineScoreH = 406;

// Places the button from the panel's own width and height, leaving 16 to the right and below; the
// x and y of panelRect are not used. In a panel the size of kMain, 856 by 608, it lands at 620,
// 532.
engine::Button* AddContinue(engine::Node& panel, const char* name, engine::Rect panelRect, std::function<void()> onClick)
{
    engine::Button* button = ui::AddButton(panel, name, {panelRect.w - 236, panelRect.h - 76, 220, 60}, "Continue",
                                           std::move(onClick), art::ButtonSprite(), style::kAction);
    ButtonCaption(button)->color = {1, 1, 1, 1};
    ButtonCaption(button)->bold = true;
    return button;
}

// Both texts start empty, and their nodes sit on the canvas rather than in a panel, so they stay
// up whichever step is showing.
void AddTitleRow(engine::Node& canvas, PostGameManager& post)
{
    post.headline = ui::AddText(canvas, "headline", {24, 12, 840, 44}, "", style::kPageTitleSize);
    post.headline->bold = true;
    post.finalScore = ui::AddText(canvas, "finalScore", {24, 56, 840, 30}, "", style::kBodySize);
    post.finalScore->color = style::kMutedInk;
}

void AddLineScore(engine::Node& boxscore, PostGameManager& post)
{
    // Starts at 0, 0 because the parent is the boxscore group, which already stands at kMain's
    // corner. The other panels are children of the canvas and take canvas coordinates.
    const engine::Rect rect{0, 0, kMain.w, kLineScoreH};
    TitledPanel panel = AddTitledPanel(boxscore, "LineScore", rect, "Line score");
    const engine::Rect board{16, 52, kMain.w - 32, 184};
    // The two boards fill the same rectangle, so only one can be read at a time. Both are built
    // here because the columns are fixed when a board is made.
    post.boxscore6 = AddLineScoreBoard(*panel.node, board, 6);
    post.boxscore9 = AddLineScoreBoard(*panel.node, board, 9);
    post.resultLine = ui::AddText(*panel.node, "resultLine", {20, 246, 560, 30}, "", style::kBodySize);
    post.resultLine->color = style::kMutedInk;
    post.note = ui::AddText(*panel.node, "note", {20, 284, 560, 56}, "", style::kSmallSize);
    // The capture refers to the manager itself, not to this function's parameter, so the callback
    // stays valid after the function returns for as long as the component lives.
    post.boxscoreContinue = AddContinue(*panel.node, "BoxscoreContinue", rect, [&post] { post.BoxscoreContinue(); });
}

// Morale times 128 times fans: the Bytes the game earned.
void AddReward(engine::Node& boxscore, PostGameManager& post)
{
    const engine::Rect rect{0, kLineScoreH + style::kGap, kMain.w, kMain.h - kLineScoreH - style::kGap};
    TitledPanel panel = AddTitledPanel(boxscore, "Reward", rect, "Game reward");
    post.reward = panel.node;
    // Ties a caption and a node name to the manager field that receives the text, so one loop can
    // build the three columns. The node names are also the last part of the widget paths in the
    // header.
    struct Column {
        const char* caption;
        const char* name;
        engine::Text* PostGameManager::*field;
    };
    static constexpr Column kColumns[] = {{"Team morale", "moraleByteMult", &PostGameManager::moraleByteMult},
                                          {"Fan support", "fanbaseByteMult", &PostGameManager::fanbaseByteMult},
                                          {"Bytes earned", "totalBytesReward", &PostGameManager::totalBytesReward}};
    // With 16 kept free on each side, 856 gives columns of about 274.7, starting at 16, 290.7 and
    // 565.3.
    const float w = (rect.w - 32) / 3;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        const float x = 16 + static_cast<float>(i) * w;
        ui::AddText(*panel.node, std::string(kColumns[i].name) + "Caption", {x, 52, w, 30}, kColumns[i].caption,
                    style::kSmallSize, engine::TextAlign::Center)
            ->color = style::kMutedInk;
        engine::Text* value = ui::AddText(*panel.node, kColumns[i].name, {x, 84, w, 60}, "", 40,
                                          engine::TextAlign::Center);
        value->bold = true;
        post.*kColumns[i].field = value;
    }
    // Must follow the loop, which is what sets this pointer.
    post.totalBytesReward->color = style::kHighlight;
}

void AddResults(engine::Node& canvas, PostGameManager& post)
{
    TitledPanel panel = AddTitledPanel(canvas, "GameResults", kMain, "Game results");
    // The width of the row list, 824. The headings are placed from the same left edge of 16, so
    // they line up with the cells of the rows.
    const float w = kMain.w - 32;
    // The x values repeat the left edges of the position, name and stats texts in AddResultRow;
    // move a column there and its heading must move here too.
    static constexpr struct {
        const char* text;
        float x;
    } kHeadings[] = {{"Pos", 8}, {"Player", 68}, {"Line", 284}};
    for (const auto& h : kHeadings) {
        ui::AddText(*panel.node, std::string("Heading") + h.text, {16 + h.x, 52, 200, 28}, h.text, style::kSmallSize)
            ->color = style::kMutedInk;
    }
    // Placed from the right edge like the experience bar in AddResultRow, with the same 164 offset
    // and 156 width.
    ui::AddText(*panel.node, "HeadingExperience", {16 + w - 164, 52, 156, 28}, "Experience", style::kSmallSize)->color =
        style::kMutedInk;
    // The list is 432 high and ends at 516, which leaves 16 above the Continue button at 532.
    post.resultRows = ui::AddScrollList(*panel.node, "Rows", {16, 84, w, kMain.h - 84 - 92}, 0);
    AddContinue(*panel.node, "Continue", kMain, [&post] { post.Continue(); });
    post.GameResults = panel.node;
}

void AddRightPane(engine::Node& canvas, Pennantry& pny, PostGameManager& post)
{
    // Takes the same rectangle as the team bars. Its own title stays empty because pane2text, on
    // the canvas, names either pane and must not vanish when this panel is hidden.
    TitledPanel achievements = AddTitledPanel(canvas, "AchievementsGO", kPane, "");
    post.AchievementsGO = achievements.node;
    // The layout group stacks the rows of AddAchievementRow. Each is 52 high with 8 between them,
    // so six take 352 of the 360 here, and a seventh would run into the total below.
    post.achievementsLayout = ui::AddGroup(*achievements.node, "achievementsLayout", {16, 60, kPane.w - 32, 360});
    post.achievementsLayout->AddComponent<engine::LayoutGroup>()->spacing = 8;
    ui::AddText(*achievements.node, "totalCaption", {20, kPane.h - 64, 160, 48}, "Bytes won", style::kBodySize);
    post.achievementBytesText = ui::AddText(*achievements.node, "achievementBytesText",
                                            {kPane.w - 180, kPane.h - 64, 160, 48}, "", style::kPanelTitleSize,
                                            engine::TextAlign::Right);
    post.achievementBytesText->bold = true;
    post.achievementBytesText->color = style::kHighlight;
    // The one title of whichever pane is shown.
    post.pane2text = ui::AddText(canvas, "pane2text", {kPane.x + 20, kPane.y + 12, kPane.w - 40, 40}, "", 26);
    post.pane2text->bold = true;
    ui::AddText(canvas, "BytesLabel", {kPane.x, 604, kPane.w, 30}, "Bytes", style::kBodySize)->bold = true;
    post.bytesCounter = AddBytesCounter(canvas, "Bytes", {kPane.x, 640, kPane.w, 64}, pny);
}

void AddElimination(engine::Node& canvas, PostGameManager& post)
{
    // Centred across the canvas: 340 on either side of 600.
    const engine::Rect box{340, 200, 600, 300};
    Modal notice = AddModal(canvas, "elimination", box, "Knocked out",
                            "Your team is out of the post-season. The rest of it has been played, and the "
                            "offseason begins.");
    engine::Button* go = ui::AddButton(*notice.panel.node, "EliminationContinue", {box.w - 240, box.h - 76, 220, 56},
                                       "Continue", [&post] { post.EliminationContinue(); }, art::ButtonSprite(),
                                       style::kAction);
    ButtonCaption(go)->color = {1, 1, 1, 1};
    // Keeps the cover rather than the panel, so that switching this one node takes the whole
    // notice with it.
    post.elimination = notice.cover;
}

}  // namespace

void BuildPostGameScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // The team bars recompute the meters first, from the records before this
    // game, and the reward is paid on what they show.
    LoadTeamInfo* teamInfo = AddTeamSummary(canvas, "teamInfoGO", kPane, pny, true);
    auto* post = canvas.AddComponent<PostGameManager>();
    post->teamInfoGO = &teamInfo->node();
    // Only the address is kept, so the session's league must outlive this scene.
    post->pny = &pny;
    AddTitleRow(canvas, *post);
    engine::Node* boxscore = ui::AddGroup(canvas, "boxscore", kMain);
    post->boxscore = boxscore;
    AddLineScore(*boxscore, *post);
    AddReward(*boxscore, *post);
    AddResults(canvas, *post);
    AddLevelUpCard(canvas, kMain, *post);
    AddRightPane(canvas, pny, *post);
    AddElimination(canvas, *post);
    // The line score first: the later panels wait hidden, so that the scene's
    // first drawn frame shows only it, before the manager has started.
    post->GameResults->SetActive(false);
    post->LevelUpCard->SetActive(false);
    post->AchievementsGO->SetActive(false);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

}  // namespace pennantry
